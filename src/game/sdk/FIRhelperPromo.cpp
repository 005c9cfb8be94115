// The cross-promotion selection: which of the maker's other games the
// promotion button, the list of other games and the native slots show, and
// what a click on one does. The games come from the stored list
// "cf_game_promo"; clicked games ("mem_game_promo_click", and
// "mem_game_ntpromo_click" for native slots) are passed over while others
// remain, and the next game is planned so the button rotates.

#include "sdk/FIRhelper.h"

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/JsonParse.h"
#include "level_data/cache/DownLoadUtil.h"
#include "level_data/cache/ImageLoader.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/services/Attribution.h"
#include "sdk/GameHelper.h"
#include "sdk/SdkUtil.h"

namespace zentrik::sdk {

namespace {

using engine::PlayerPrefs;
using nlohmann::json;

// A member that is absent or not a JSON string reads as empty text, so callers can compare and
// test the result without checking the type first.
std::string PromoText(const json& game, const char* member) {
    const auto it = game.find(member);
    return it != game.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The stored list's games; none when there is no list or it does not read.
std::optional<std::vector<json>> PromoGames() {
    const std::string text = PlayerPrefs::GetString(FIRhelper::kKeyGamePromo, "");
    // A text of kShortestPromoList characters or fewer counts as no list and is not parsed, which
    // covers the empty text that parserPromo stores when it drops an old list.
    if (text.size() <= FIRhelper::kShortestPromoList) return std::nullopt;
    const json list = engine::ParseJson(text);
    if (!list.is_object()) {
        engine::Log::Warning("travok: fir the stored promo list does not read");
        return std::nullopt;
    }
    const auto games = list.find("games");
    // A missing "games" member gives no value, while an empty array gives an empty vector.
    // getGame4Native treats the two differently, so keep them apart.
    if (games == list.end() || !games->is_array()) return std::nullopt;
    std::vector<json> out;
    // An entry that is not an object becomes an empty object instead of being dropped, so
    // positions here match those in the stored array and every member of such an entry reads as
    // empty.
    for (const json& game : *games) out.push_back(game.is_object() ? game : json::object());
    return out;
}

PromoGameOb PromoOf(const json& game, bool withCreatives) {
    return PromoGameOb::FromMembers([&game](const char* member) { return PromoText(game, member); }, withCreatives);
}

// The click text has the form ";pkg,time;pkg,time" and is searched for the package as plain text.
// A game without a package always counts as clicked, because a search for empty text succeeds at
// position 0; so a plan taken from an unclicked game is never empty.
bool PromoClicked(const std::string& clicks, const json& game) {
    return clicks.find(PromoText(game, "pkg")) != std::string::npos;
}

// Clearing a plan means storing empty text, which fails this test; the pickers then take the first
// unclicked game that suits them.
bool PromoHasPlan(const std::string& plan) { return plan.size() > FIRhelper::kShortestPromoPlan; }

// A game's first picture address: an animated game lists its frames in
// "icon", and its first frame is the picture that is cached ahead.
std::string PromoFirstIcon(const json& game) {
    PromoGameOb promo;
    promo.setImg(PromoText(game, "icon"));
    return promo.getImg(0);
}

// Both the prefetch and getGameHasIcon test this path, so they agree on which icons are already on
// disk. The name comes from the first frame's address only.
std::filesystem::path PromoIconFile(const json& game) {
    return std::filesystem::path(DownLoadUtil::pathCache()) / ImageLoader::url2nameData(PromoFirstIcon(game), 1);
}

// Fetches the icons of the five games from the given package on, wrapping.
void PromoPrefetchIcons(const std::vector<json>& games, const std::string& pkg) {
    std::size_t start = 0;
    if (!pkg.empty()) {
        // The size of the list stands for "not found": an unknown package leaves it in place and
        // the check below returns without fetching. An empty package starts at the first game
        // instead.
        start = games.size();
        for (std::size_t i = 0; i < games.size(); ++i)
            if (PromoText(games[i], "pkg") == pkg) {
                start = i;
                break;
            }
    }
    // This also catches an empty list, where the remainder by games.size() below would divide by
    // zero.
    if (start >= games.size()) return;
    for (int k = 0; k < FIRhelper::kPromoIconsAhead; ++k) {
        // The index wraps at the end of the list: with seven games and start 5, the order is 5, 6,
        // 0, 1, 2.
        const json& game = games[(start + static_cast<std::size_t>(k)) % games.size()];
        // With the error_code form, a file system failure does not throw; exists returns false and
        // the icon is requested again.
        std::error_code error;
        const std::string icon = PromoFirstIcon(game);
        if (!icon.empty() && !std::filesystem::exists(PromoIconFile(game), error))
            ImageLoader::loadImageTexture(icon, FIRhelper::kPromoIconSize, FIRhelper::kPromoIconSize);
    }
}

// The plugin's clock, else the platform's.
std::int64_t PromoClickTime() {
    try {
        return GameHelper::CurrentTimeMilisReal();
    } catch (const platform::android::AndroidJavaException&) {
        return SdkUtil::CurrentTimeMilis();
    }
}

// A click's shared part: remembered, logged, attributed; the game opens.
void PromoClick(const PromoGameOb& game, const char* clickKey, const char* eventName) {
    // Each click is appended, never merged: a first click on com.a.b at time 1000 stores
    // ";com.a.b,1000", and the next one follows it. PromoClicked depends on the package standing
    // in this text unchanged.
    PlayerPrefs::SetString(clickKey, PlayerPrefs::GetString(clickKey, "") + ";" + game.pkg + "," +
                                         std::to_string(PromoClickTime()));
    FIRhelper::logEvent(eventName);
    platform::services::Attribution::Current().attributeAndOpenStore(
        game.appid, FIRhelper::kPromoCampaign, {{"af_promo_appid", engine::Application::identifier()}});
}

// A store package id: dot-separated pieces of letters, digits and "_",
// each starting with a letter, so the store link carries nothing else.
bool PromoIsStoreId(const std::string& pkg) {
    if (pkg.empty() || pkg.size() > FIRhelper::kLongestStoreId) return false;
    // pieceStart is true while the next character must open a piece. "com.a_1" passes; "com..a"
    // fails at the second dot, and "com.1a" fails at the digit.
    bool pieceStart = true;
    for (const char c : pkg) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (c == '.') {
            if (pieceStart) return false;
            pieceStart = true;
        } else if (pieceStart) {
            if (!letter) return false;
            pieceStart = false;
        } else if (!letter && !digit && c != '_') {
            return false;
        }
    }
    // Still being at the start of a piece here means that the text ended in a dot, as in "com.a.".
    return !pieceStart;
}

void PromoOpen(const PromoGameOb& game) {
    GameHelper* device = GameHelper::Instance.get();
    if (!device) return;
    // A long enough link wins over the package, which is then not checked at all; the store id
    // rule applies only when the store page is opened by package.
    if (game.link.size() > FIRhelper::kShortestPromoLink) {
        device->gotoLink(game.link);
    } else if (PromoIsStoreId(game.pkg)) {
        device->gotoStore(game.pkg);
    } else {
        engine::Log::Warning("travok: fir promo package is not a store id, nothing opens: " + game.pkg);
    }
}

} // namespace

std::optional<PromoGameOb> FIRhelper::getGamePromo() {
    // The chosen game stays until nextGamePromo or a newer remote list resets it, so repeated
    // calls give the same game and do not move the plan.
    if (gamePromoCurr) return gamePromoCurr;
    if (PlayerPrefs::GetString(kKeyGamePromo, "").size() <= kShortestPromoList) return std::nullopt;
    const std::optional<std::vector<json>> games = PromoGames();
    if (!games) return std::nullopt;
    const std::string clicks = PlayerPrefs::GetString(kKeyGamePromoClick, "");
    const std::string plan = PlayerPrefs::GetString(kKeyGameWillPromo, "");
    const std::size_t n = games->size();
    std::optional<std::size_t> current;
    std::optional<std::size_t> fallback;
    for (std::size_t i = 0; i < n && !current; ++i) {
        const json& game = (*games)[i];
        if (PromoClicked(clicks, game)) continue;
        if (!PromoHasPlan(plan) || PromoText(game, "pkg") == plan) {
            current = i;
            // The search for the next game wraps and runs up to k == n, which is the chosen game
            // itself, so the only unclicked game plans itself again. With three games, i = 2 and
            // game 0 clicked, k = 1 is passed over and k = 2 plans game 1.
            if (n > 1)
                for (std::size_t k = 1; k <= n; ++k) {
                    const json& next = (*games)[(i + k) % n];
                    if (PromoClicked(clicks, next)) continue;
                    PlayerPrefs::SetString(kKeyGameWillPromo, PromoText(next, "pkg"));
                    break;
                }
        } else if (!fallback) {
            // The first unclicked game is kept in case the planned one has been clicked since or
            // is no longer in the list.
            fallback = i;
        }
    }
    if (!current) current = fallback;
    // When every game has been clicked there is no promotion. Unlike getGame4Native, this picker
    // does not clear the clicks to start over.
    if (!current) return std::nullopt;
    gamePromoCurr = PromoOf((*games)[*current], true);
    PromoPrefetchIcons(*games, gamePromoCurr->pkg);
    return gamePromoCurr;
}

std::optional<PromoGameOb> FIRhelper::nextGamePromo() {
    // Without the reset, getGamePromo would hand back the game it already holds.
    gamePromoCurr.reset();
    return getGamePromo();
}

std::optional<PromoGameOb> FIRhelper::getGameHasIcon() {
    const std::optional<std::vector<json>> games = PromoGames();
    if (!games) return std::nullopt;
    const std::string clicks = PlayerPrefs::GetString(kKeyGamePromoClick, "");
    // The first pass takes unclicked games only, the second any game; in both, the first icon must
    // already be on disk, so the result can be empty although the list has games.
    for (const bool unclickedOnly : {true, false})
        for (const json& game : *games) {
            if (unclickedOnly && PromoClicked(clicks, game)) continue;
            std::error_code error;
            if (!PromoFirstIcon(game).empty() && std::filesystem::exists(PromoIconFile(game), error))
                return PromoOf(game, true);
        }
    return std::nullopt;
}

std::vector<PromoGameOb> FIRhelper::getListGamePromo(int num) {
    std::vector<PromoGameOb> result;
    const std::optional<std::vector<json>> games = PromoGames();
    if (!games || games->empty() || num <= 0) return result;
    const auto n = static_cast<int>(games->size());
    int start = PlayerPrefs::GetInt(kKeyIdxPromo, 0);
    // The stored index may equal the list size after a run that ended on the last game, or exceed
    // it when a shorter list has arrived; both start over at 0.
    if (start < 0 || start >= n) start = 0;
    engine::Log::Info("travok: fir getListGamePromo idxproed=" + std::to_string(start));
    const std::string clicks = PlayerPrefs::GetString(kKeyGamePromoClick, "");
    std::vector<PromoGameOb> spare;
    int last = start;
    for (int k = 0; k < n && static_cast<int>(result.size()) < num; ++k) {
        last = (start + k) % n;
        const json& game = (*games)[static_cast<std::size_t>(last)];
        (PromoClicked(clicks, game) ? spare : result).push_back(PromoOf(game, false));
    }
    // The next call goes on after the last game looked at, clicked or not. With five unclicked
    // games, num = 2 and start 4, games 4 and 0 are listed and 1 is stored.
    PlayerPrefs::SetInt(kKeyIdxPromo, last + 1);
    // Clicked games fill the remaining places only after the loop has gone through the whole list
    // without finding num unclicked ones.
    for (std::size_t i = 0; i < spare.size() && static_cast<int>(result.size()) < num; ++i) result.push_back(spare[i]);
    if (!result.empty()) PromoPrefetchIcons(*games, result.back().pkg);
    return result;
}

void FIRhelper::onClickPromoGame(const std::optional<PromoGameOb>& game) {
    if (!game) return;
    PromoClick(*game, kKeyGamePromoClick, "click_promo");
    // The click is already stored at this point, so the new choice passes the clicked game over. A
    // click on a game other than the current one leaves the current one in place.
    if (!gamePromoCurr || gamePromoCurr->name == game->name) nextGamePromo();
    PromoOpen(*game);
}

std::optional<PromoGameOb> FIRhelper::getGame4Native(MyAdNativeOrient orient) {
    const std::int64_t now = SdkUtil::CurrentTimeMilis();
    // A negative value means that no time has been taken yet; the first call sets it.
    if (tMemPromo4Native < 0) tMemPromo4Native = now;
    if (gameNtPromoCurr && now - tMemPromo4Native < kNativePromoHoldMs) return gameNtPromoCurr;
    const std::optional<std::vector<json>> games = PromoGames();
    // An unreadable list keeps the native game already held, while a readable but empty one below
    // drops it along with its clicks and plan.
    if (!games) return gameNtPromoCurr;
    gameNtPromoCurr.reset();
    if (games->empty()) {
        PlayerPrefs::SetString(kKeyGameNtPromoClick, "");
        PlayerPrefs::SetString(kKeyGameWillNtPromo, "");
        return std::nullopt;
    }
    const char* creative = orient == MyAdNativeOrient::Horizontal ? "ad_h" : "ad_v";
    const std::string clicks = PlayerPrefs::GetString(kKeyGameNtPromoClick, "");
    const std::string plan = PlayerPrefs::GetString(kKeyGameWillNtPromo, "");
    std::optional<std::size_t> chosen, unclickedFallback, clickedFallback;
    bool allClicked = true;
    for (std::size_t i = 0; i < games->size() && !chosen; ++i) {
        const json& game = (*games)[i];
        // A game without a picture for this orientation is skipped before the click test, so it
        // does not affect allClicked either.
        if (!game.contains(creative)) continue;
        if (PromoClicked(clicks, game)) {
            if (!clickedFallback) clickedFallback = i;
            continue;
        }
        allClicked = false;
        if (!PromoHasPlan(plan) || PromoText(game, "pkg") == plan)
            chosen = i;
        else if (!unclickedFallback)
            unclickedFallback = i;
    }
    // Once each game with a fitting picture has been clicked, the clicks and the plan are cleared
    // and the round starts again, with the first such game chosen through clickedFallback.
    if (!chosen && allClicked) {
        PlayerPrefs::SetString(kKeyGameNtPromoClick, "");
        PlayerPrefs::SetString(kKeyGameWillNtPromo, "");
    }
    if (!chosen) chosen = unclickedFallback ? unclickedFallback : clickedFallback;
    if (!chosen) return std::nullopt;
    // The plan is simply the following entry, wrapping from the last to the first, with no test
    // for clicks or pictures. If that game does not qualify on the next choice, unclickedFallback
    // or clickedFallback takes its place.
    PlayerPrefs::SetString(kKeyGameWillNtPromo, PromoText((*games)[(*chosen + 1) % games->size()], "pkg"));
    gameNtPromoCurr = PromoOf((*games)[*chosen], true);
    return gameNtPromoCurr;
}

std::optional<PromoGameOb> FIRhelper::nextPromo4Native() {
    // An empty holder also ends the hold time early, since getGame4Native returns a held game only
    // when there is one.
    gameNtPromoCurr.reset();
    return getGame4Native(MyAdNativeOrient::Horizontal);
}

void FIRhelper::onclickNativePromo(const std::optional<PromoGameOb>& game) {
    if (!game) return;
    PromoClick(*game, kKeyGameNtPromoClick, "click_promont");
    if (!gameNtPromoCurr || gameNtPromoCurr->name == game->name) {
        // The held game has to go first, or getGame4Native could return the clicked game again
        // within the hold time.
        gameNtPromoCurr.reset();
        getGame4Native(MyAdNativeOrient::Horizontal);
    }
    PromoOpen(*game);
}

} // namespace zentrik::sdk
