// The SDK's own keys of an activated remote configuration, read after the ad
// keys: the cross-promotion list, the update notice, the more-games list and
// the SDK settings. Each becomes a preference mirror that its reader takes
// with a built-in default, and a call on its consumer where that consumer
// lives; an unset (empty) key changes nothing.
//
// Each of the four readers stands on its own: a document that cannot be read
// ends only that reader, with one "travok: fir" line.

#include "sdk/FIRhelper.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ad_networks/AdsAFbMy.h"
#include "ad_networks/AdsAdmobMy.h"
#include "ads/AdsHelper.h"
#include "ads/audio/AdAudioHelper.h"
#include "core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/JsonParse.h"
#include "flow/SplashLoadingCtr.h"
#include "platform/services/RemoteConfig.h"
#include "sdk/GameHelper.h"
#include "sdk/LogQuillbin.h"
#include "sdk/MoreGameOb.h"
#include "sdk/PromoGameOb.h"
#include "sdk/SDKManager.h"

namespace zentrik::sdk {

namespace {

using engine::PlayerPrefs;
using nlohmann::ordered_json;
using Reader = std::function<std::string(std::string_view)>;

// The remote and the stored list have separate keys because the remote text is not kept as it
// came: SdkPromoText writes the stored form, and the promotion pickers read only that.
constexpr const char* kSdkKeyPromoRemote = "cf_game_promo_android";
constexpr const char* kSdkKeyPromoStored = "cf_game_promo";
constexpr const char* kSdkKeyPromoVersion = "mem_ver_gamepromo";
// The two plans name packages of the stored list, so parserPromo clears them together with it when
// the version rises.
constexpr const char* kSdkKeyPromoWill = "mem_game_will_promo";
constexpr const char* kSdkKeyPromoWillNative = "mem_game_will_ntpromo";
constexpr const char* kSdkKeyUpdateRemote = "cf_game_update_android";
constexpr const char* kSdkKeyMoreGameRemote = "cf_more_game_android";
constexpr const char* kSdkKeyMoreGameId = "my_more_game_id_mem";
constexpr const char* kSdkKeyMoreGameButton = "my_more_game_btmore_mem";
constexpr const char* kSdkKeyIdfaLevel = "lv_show_request_idfa";
// This stands in when no level has been stored yet; being above 0, it lets the first remote level
// through.
constexpr int kSdkDefaultIdfaLevel = 2;
// A native creative text this short names none.
constexpr std::size_t kSdkShortestCreative = 4;

// An integer member given as a number (a fraction cut off) or as numeric
// text; `fallback` when absent. A number beyond 64 bits does not read.
std::int64_t SdkInt(const ordered_json& object, const char* member, std::int64_t fallback) {
    const auto it = object.find(member);
    // An explicit null counts as absent, here and in SdkText.
    if (it == object.end() || it->is_null()) return fallback;
    if (it->is_number()) return JsonFields::Get<std::int64_t>(*it, member);
    if (it->is_string()) {
        // Numeric text goes through the same ConfigValue conversion as a plain remote key, so "12"
        // and 12 give the same number.
        const platform::services::ConfigValue text{it->get<std::string>()};
        return text.LongValue();
    }
    // A boolean, list or object does not fall back to the default; it throws, and SdkGuard ends
    // the reader that asked.
    throw std::runtime_error(std::string(member) + " is no number");
}

std::int64_t SdkRequiredInt(const ordered_json& object, const char* member) {
    // Only the presence of the member is required: a member that is present but null passes and
    // reads as 0.
    if (!object.contains(member)) throw std::runtime_error(std::string("no ") + member);
    return SdkInt(object, member, 0);
}

std::string SdkText(const ordered_json& object, const char* member, const std::string& fallback = {}) {
    const auto it = object.find(member);
    if (it == object.end() || it->is_null()) return fallback;
    // A value of the wrong type is an error and not a reason for the fallback, so a malformed
    // document stops its reader instead of being half applied.
    if (!it->is_string()) throw std::runtime_error(std::string(member) + " is no text");
    return it->get<std::string>();
}

ordered_json SdkDocument(const std::string& text) {
    ordered_json document = engine::ParseJsonOrThrow<ordered_json>(text);
    // A valid list or bare number ends here as well, so the callers can look up members without
    // testing the type again.
    if (!document.is_object()) throw std::runtime_error("not a JSON object");
    return document;
}

// Runs one reader's work; a failure ends that reader with one line.
template <class Work>
void SdkGuard(const char* name, Work&& work) {
    // The reader methods throw freely and rely on this catch. What a reader stored before the
    // failure stays stored, so the order of reads and writes inside each of them matters.
    try {
        work();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("travok: fir ") + name + " ex=" + error.what());
    }
}

// The stored cross-promotion list: one object with the games in order, each
// member a JSON string.
std::string SdkPromoText(const std::vector<PromoGameOb>& games) {
    // The ordered JSON type keeps members in the order in which they are added, so the same games
    // give the same text.
    ordered_json list = ordered_json::array();
    for (const PromoGameOb& game : games) {
        ordered_json entry = ordered_json::object();
        entry["name"] = game.name;
        entry["pkg"] = game.pkg;
        entry["appid"] = game.appid;
        entry["icon"] = game.icons;
        entry["link"] = game.link;
        // A creative that is too short is left out altogether, not written as empty text:
        // getGame4Native tests only whether "ad_h" or "ad_v" is present.
        if (game.imgH.size() >= kSdkShortestCreative) entry["ad_h"] = game.imgH;
        if (game.imgV.size() >= kSdkShortestCreative) entry["ad_v"] = game.imgV;
        entry["des"] = game.des;
        list.push_back(std::move(entry));
    }
    ordered_json stored = ordered_json::object();
    stored["games"] = std::move(list);
    // The replace handler puts a substitute character in place of invalid UTF-8; the default
    // handler would throw and the list would not be stored.
    return stored.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// The packages of the stored list; none when it is empty or does not read.
std::vector<std::string> SdkStoredPromoPackages(const std::string& text) {
    std::vector<std::string> packages;
    // An empty result makes parserPromo write the list, so a cleared, unreadable or malformed
    // stored text is replaced by the next readable remote one.
    if (text.empty()) return packages;
    const ordered_json stored = engine::ParseJson<ordered_json>(text);
    if (!stored.is_object()) {
        engine::Log::Warning("travok: fir parserPromo the stored list does not read; it is written anew");
        return packages;
    }
    const auto games = stored.find("games");
    if (games == stored.end() || !games->is_array()) return packages;
    // Entries without a text package are passed over, so they cannot match a remote game.
    for (const ordered_json& game : *games)
        if (game.is_object())
            if (const auto pkg = game.find("pkg"); pkg != game.end() && pkg->is_string())
                packages.push_back(pkg->get<std::string>());
    return packages;
}

platform::services::ConfigValue SdkValue(const Reader& read, std::string_view key) { return {read(key)}; }

std::int32_t SdkInt32(const platform::services::ConfigValue& value) {
    return static_cast<std::int32_t>(value.LongValue());
}

AdsAdmobMy* SdkAdmobAdapter(AdsHelper* facade) {
    // The result is null when there is no facade, when the adapter is not set, or when the slot
    // holds another type. Callers test for null and still store the preference.
    return facade ? dynamic_cast<AdsAdmobMy*>(facade->adsAdmobMy.get()) : nullptr;
}

AdsAFbMy* SdkMetaAdapter(AdsHelper* facade) {
    return facade ? dynamic_cast<AdsAFbMy*>(facade->adsFb.get()) : nullptr;
}

} // namespace

void FIRhelper::parseSdkKeys(const Reader& read) {
    // Three readers work on one document each and are guarded as a whole. parserCfGame handles
    // many independent keys and catches failures of their effects one by one.
    SdkGuard("parserPromo", [&] { parserPromo(read); });
    SdkGuard("parserUpdateGame", [&] { parserUpdateGame(read); });
    SdkGuard("parserMoregame", [&] { parserMoregame(read); });
    parserCfGame(read);
}

void FIRhelper::parserPromo(const Reader& read) {
    const std::string text = read(kSdkKeyPromoRemote);
    if (text.empty()) return;
    const ordered_json remote = SdkDocument(text);
    // Without "ver" the version is 0, which never exceeds the stored default of 0; such a list can
    // still get in through a new package.
    const std::int64_t version = SdkInt(remote, "ver", 0);
    if (PlayerPrefs::GetInt(kSdkKeyPromoVersion, 0) < version) {
        // A newer list replaces the stored one in full, with the games planned from it.
        if (FIRhelper* fir = Instance.get()) fir->gamePromoCurr.reset();
        // The version is stored before the games are read. If a game then fails to read, the
        // stored list stays empty, and that emptiness makes a later readable document count as
        // changed although its version is no longer higher.
        PlayerPrefs::SetInt(kSdkKeyPromoVersion, static_cast<std::int32_t>(version));
        PlayerPrefs::SetString(kSdkKeyPromoStored, "");
        PlayerPrefs::SetString(kSdkKeyPromoWill, "");
        PlayerPrefs::SetString(kSdkKeyPromoWillNative, "");
    }
    // This must come after the clearing above: a raised version then yields no packages, which
    // forces the write even if all packages are the same.
    const std::vector<std::string> stored = SdkStoredPromoPackages(PlayerPrefs::GetString(kSdkKeyPromoStored, ""));

    std::vector<PromoGameOb> games;
    // A document without "games" leaves the vector empty; if nothing is stored either, an empty
    // list is written.
    if (const auto list = remote.find("games"); list != remote.end()) {
        if (!list->is_array()) throw std::runtime_error("games is no list");
        for (const ordered_json& entry : *list) {
            // One bad entry ends the reader before the new list is written, so a partly read list
            // is never stored.
            if (!entry.is_object()) throw std::runtime_error("a game is no object");
            games.push_back(PromoGameOb::FromMembers([&entry](const char* member) { return SdkText(entry, member); }));
        }
    }
    // Known packages keep the stored list as it is, edits included; a new
    // package, or a raised version, writes it anew.
    const bool changed = stored.empty() || std::any_of(games.begin(), games.end(), [&](const PromoGameOb& game) {
                             return std::find(stored.begin(), stored.end(), game.pkg) == stored.end();
                         });
    if (!changed) return;
    PlayerPrefs::SetString(kSdkKeyPromoStored, SdkPromoText(games));
    // The new text has to be stored first, because nextGamePromo drops the current game and
    // chooses again from the preference.
    if (FIRhelper* fir = Instance.get()) fir->nextGamePromo();
}

void FIRhelper::parserUpdateGame(const Reader& read) {
    const std::string text = read(kSdkKeyUpdateRemote);
    if (text.empty()) return;
    const ordered_json entry = SdkDocument(text);
    // All members are read before the first preference is written, so a missing status or a wrong
    // type leaves the previous notice whole.
    const std::int64_t status = SdkRequiredInt(entry, "status");
    const std::int64_t version = SdkRequiredInt(entry, "version");
    const std::int64_t day = SdkInt(entry, "day", 0);
    // Without a "gameid" the notice refers to the running application itself.
    const std::string gameId = SdkText(entry, "gameid", engine::Application::identifier());
    const std::string link = SdkText(entry, "link");
    const std::string title = SdkText(entry, "title");
    const std::string des = SdkText(entry, "des");
    PlayerPrefs::SetInt(kKeyUpdateVer, static_cast<std::int32_t>(version));
    PlayerPrefs::SetInt(kKeyUpdateStatus, static_cast<std::int32_t>(status));
    PlayerPrefs::SetInt(kKeyUpdateDayCf, static_cast<std::int32_t>(day));
    PlayerPrefs::SetString(kKeyUpdateGameId, gameId);
    PlayerPrefs::SetString(kKeyUpdateLink, link);
    PlayerPrefs::SetString(kKeyUpdateTitle, title);
    PlayerPrefs::SetString(kKeyUpdateDes, des);
    // The check comes last, when all seven mirrors belong to the same document.
    checkShowUpdate();
}

void FIRhelper::parserMoregame(const Reader& read) {
    const std::string text = read(kSdkKeyMoreGameRemote);
    if (text.empty()) return;
    const ordered_json remote = SdkDocument(text);
    const std::int64_t id = SdkRequiredInt(remote, "id");
    const int stored = PlayerPrefs::GetInt(kSdkKeyMoreGameId, 0);
    engine::Log::Info("travok: fir parserMoregame idcf=" + std::to_string(id) + ", idmem=" + std::to_string(stored));
    // The id works as a version: with 5 stored, a document with id 5 or lower is ignored and one
    // with 6 is taken.
    if (stored >= id) return;
    std::vector<MoreGameOb> games;
    if (const auto list = remote.find("games"); list != remote.end()) {
        if (!list->is_array()) throw std::runtime_error("games is no list");
        for (const ordered_json& entry : *list) {
            if (!entry.is_object()) throw std::runtime_error("a game is no object");
            MoreGameOb game;
            game.gameName = SdkText(entry, "name");
            game.icon = SdkText(entry, "icon");
            game.gameId = SdkText(entry, "gameId");
            game.playAbleAds = SdkText(entry, "playAbleAds");
            game.linkStore = SdkText(entry, "linkStore");
            game.isStatic = static_cast<int>(SdkInt(entry, "isStatic", 0));
            // The cached text form cannot carry "," or ";" in a value.
            if (!game.fitsTextForm()) {
                engine::Log::Warning("travok: fir parserMoregame drops \"" + game.gameName +
                                     "\": a text holds \",\" or \";\"");
                // Only the game that does not fit is dropped; the rest of the list is still taken.
                // A wrong member type, by contrast, throws and ends the reader.
                continue;
            }
            games.push_back(std::move(game));
        }
    }
    SDKManager* sdk = SDKManager::Instance.get();
    // The list in memory is emptied even when the document has no "games"; in that case nothing is
    // saved or downloaded below.
    if (sdk) sdk->listMoreGame.clear();
    if (const auto button = remote.find("btMore"); button != remote.end())
        PlayerPrefs::SetString(kSdkKeyMoreGameButton, SdkText(remote, "btMore"));
    if (sdk && remote.contains("games")) {
        // The list has to be in place before saveMoreGame and downMoreGame run, as neither gets it
        // as an argument.
        sdk->listMoreGame = std::move(games);
        sdk->saveMoreGame();
        sdk->downMoreGame();
    }
    // The id is stored last, so a failure on the way leaves the old id and the same document is
    // tried again on the next read.
    PlayerPrefs::SetInt(kSdkKeyMoreGameId, static_cast<std::int32_t>(id));
}

void FIRhelper::parserCfGame(const Reader& read) {
    using platform::services::ConfigValue;
    // Runs a key's effect when its text is set; a failing effect ends only that key.
    auto apply = [&read](std::string_view key, const std::function<void(const ConfigValue&)>& effect) {
        // Each key is read once here, and its effect runs before apply returns, so the references
        // and views that the effects capture stay valid.
        const ConfigValue value = SdkValue(read, key);
        // Empty text means unset, so the stored value and the consumer keep what they had. A key
        // cannot be reset by sending empty text.
        if (value.StringValue.empty()) return;
        try {
            effect(value);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("travok: fir parserCfGame key=").append(key) + " ex=" + error.what());
        }
    };
    auto mirrorInt = [&apply](std::string_view key, std::string_view stored = {}) {
        // Without a second name the preference has the same name as the remote key; with one, as
        // for "cf_flag_mylog", only "mem_flag_log" is written.
        apply(key, [key, stored](const ConfigValue& v) {
            PlayerPrefs::SetInt(stored.empty() ? key : stored, SdkInt32(v));
        });
    };
    auto mirrorText = [&apply](std::string_view key, std::string_view stored = {}) {
        // The text is stored as it came, with no check of its form.
        apply(key, [key, stored](const ConfigValue& v) { PlayerPrefs::SetString(stored.empty() ? key : stored, v.StringValue); });
    };
    // The facade may be null. The effects that use it test for that and store their preference in
    // any case.
    AdsHelper* facade = AdsHelper::Instance.get();

    // With nothing stored, the default 2 is above 0 and the remote level is taken; a stored 0
    // stays 0 whatever arrives.
    apply("level_show_request_IDFA_iOS", [](const ConfigValue& v) {
        // Only until the request was made (then the stored value is 0 or below).
        if (PlayerPrefs::GetInt(kSdkKeyIdfaLevel, kSdkDefaultIdfaLevel) > 0)
            PlayerPrefs::SetInt(kSdkKeyIdfaLevel, SdkInt32(v));
    });
    // Only the number 1 switches this on; any other number switches it off.
    apply("cf_log_quillbin", [](const ConfigValue& v) { LogQuillbin::CF_EnableLogQuillbin(v.LongValue() == 1); });
    // The text is stored before it is parsed, so it is kept even if the facade's parser throws.
    apply("cf_ads_placement", [facade](const ConfigValue& v) {
        PlayerPrefs::SetString("cf_ads_placement", v.StringValue);
        if (facade) facade->parserConfigAdsPlacement(v.StringValue);
    });
    mirrorInt("cf_ver_os_show_idfa");
    mirrorInt("cf_ver_game_show_idfa");
    mirrorText("LvShowRate", "mem_lv_showrate");
    mirrorInt("cf_count_open_checkcon");
    mirrorInt("cf_lv_checkcon");
    mirrorInt("cf_adcanvas_CMP");
    mirrorInt("cf_adcanvas_enable");
    mirrorInt("cf_adcanvas_alshow");
    mirrorInt("cf_adcanvas_click");
    mirrorInt("cf_adaudio_enable");
    mirrorInt("cf_adaudio_CMP");
    mirrorInt("cf_adaudio_deltatime");
    mirrorInt("cf_adaudio_cofull");
    mirrorInt("cf_flag_mylog", "mem_flag_log");
    mirrorText("cf_url_mylog", "mem_url_log");
    mirrorInt("is_unload_when_lowmem");
    apply("cf_per_post_adva", [](const ConfigValue& v) {
        // The value in memory takes effect in this session and the preference carries the same
        // number to a later one; several effects below follow this pattern.
        perPostAdVa = SdkInt32(v);
        PlayerPrefs::SetInt(kKeyPerPostAdVa, perPostAdVa);
    });
    apply("time_splash_scr", [](const ConfigValue& v) {
        // A running SDKManager gets the new time directly; without one, the preference alone
        // carries it.
        if (SDKManager* sdk = SDKManager::Instance.get()) sdk->updateTimeSplash(SdkInt32(v));
        PlayerPrefs::SetInt(SDKManager::kKeyTimeSplash, SdkInt32(v));
    });
    mirrorInt("cf_show_first_open");
    apply("cf_count_show_aodiomob", [](const ConfigValue& v) {
        PlayerPrefs::SetInt(AdAudioHelper::kKeyCountShowAudioMob, SdkInt32(v));
        if (AdAudioHelper* audio = AdAudioHelper::Instance.get()) audio->CfCountShowAudioMob = SdkInt32(v);
    });
    mirrorInt("cf_time_close_ntfull");
    mirrorInt("cf_time_close_ntfull2");
    mirrorInt("cf_show_langage");
    mirrorInt("cf_per_post_iap");
    apply("cf_use_native_cl", [facade](const ConfigValue& v) {
        if (facade) facade->useNativeCollapse = SdkInt32(v);
        PlayerPrefs::SetInt("cf_use_native_cl", SdkInt32(v));
    });
    mirrorInt("cf_bnnt_refresh");
    // The preference name differs from the remote key: a search for "cf_ntcl_closeclick" does not
    // lead to the code that reads "cf_ntcl_clos_w_click".
    apply("cf_ntcl_closeclick", [facade](const ConfigValue& v) {
        if (facade) facade->isNtclCloseWhenClick = SdkInt32(v);
        PlayerPrefs::SetInt("cf_ntcl_clos_w_click", SdkInt32(v));
    });
    mirrorInt("cf_ss_show2_first");
    // This list goes to both the AdMob and the Meta adapter, while the "cf_ntcl_fb_excluse" list
    // below goes to AdMob only.
    apply("cf_ntfull_fb_excluse", [facade](const ConfigValue& v) {
        PlayerPrefs::SetString("cf_ntfull_fb_excluse", v.StringValue);
        if (AdsAdmobMy* admob = SdkAdmobAdapter(facade)) admob->setCfNtFullFbExcluse(v.StringValue);
        if (AdsAFbMy* meta = SdkMetaAdapter(facade)) meta->setCfNtFullFbExcluse(v.StringValue);
    });
    apply("cf_ntcl_fb_excluse", [facade](const ConfigValue& v) {
        PlayerPrefs::SetString("cf_ntcl_fb_excluse", v.StringValue);
        if (AdsAdmobMy* admob = SdkAdmobAdapter(facade)) admob->setCfNtClFbExcluse(v.StringValue);
    });
    apply("cf_bnnt_showmedia", [facade](const ConfigValue& v) {
        PlayerPrefs::SetInt("cf_bnnt_showmedia", SdkInt32(v));
        if (AdsAdmobMy* admob = SdkAdmobAdapter(facade)) admob->setTypeBnnt(SdkInt32(v));
    });
    apply("cf_check_ad_err", [](const ConfigValue& v) {
        PlayerPrefs::SetInt("cf_check_ad_err", SdkInt32(v));
        // The preference keeps the full number, but GameHelper receives true only for 1.
        GameHelper::cfCheckAdErr(SdkInt32(v) == 1);
    });
    apply("flag_log_4check_err", [](const ConfigValue& v) {
        flagLog4CheckErr = SdkInt32(v);
        PlayerPrefs::SetInt(kKeyFlagLog4CheckErr, flagLog4CheckErr);
    });
    apply("cf_threshold_troas", [](const ConfigValue& v) {
        // Memory holds the amount divided by kThresholdUnit, while the preference holds the
        // undivided integer; code that loads the preference has to divide again.
        ValueDailyAdRevenew = static_cast<float>(SdkInt32(v)) / kThresholdUnit;
        PlayerPrefs::SetInt(kKeyThresholdTroas, SdkInt32(v));
    });
    apply("cf_threshold_troasgr", [](const ConfigValue& v) {
        // The raw text is stored, not the parsed result, so it has to go through parThresholdTroas
        // again after loading. The top threshold below works the same way.
        PlayerPrefs::SetString(kKeyThresholdTroasGroup, v.StringValue);
        parThresholdTroas(v.StringValue);
    });
    apply("cf_threshold_top", [](const ConfigValue& v) {
        PlayerPrefs::SetString(kKeyThresholdTop, v.StringValue);
        parThresholdTop(v.StringValue);
    });
    apply("cf_splash_vn", [](const ConfigValue& v) { SplashLoadingCtr::CFShowSplashVN(SdkInt32(v)); });
    // The key carries a percentage and both memory and preference hold the factor: 50 becomes 0.5
    // and 250 becomes 2.5. A reader of the preference must not divide by 100 again.
    apply(kKeyPostAdNtSplash, [](const ConfigValue& v) {
        // Kept between 0 and 100 (not 1, unlike the second full-screen factor).
        perPostAdsNtSplash = std::clamp(static_cast<float>(v.DoubleValue()) / 100.0f, 0.0f, 100.0f);
        PlayerPrefs::SetFloat(kKeyPostAdNtSplash, perPostAdsNtSplash);
    });
    apply(kKeyPostAdNtFull2, [](const ConfigValue& v) {
        // Here the factor stops at 1, so 250 gives 1.0 and a negative percentage gives 0.
        perPostAdsNtFull2 = std::clamp(static_cast<float>(v.DoubleValue()) / 100.0f, 0.0f, 1.0f);
        PlayerPrefs::SetFloat(kKeyPostAdNtFull2, perPostAdsNtFull2);
    });
    apply("cf_ntcl_flic", [facade](const ConfigValue& v) {
        // Stored under a "mem_" name of its own, unlike "cf_admob_targeting" below, which keeps
        // the remote name.
        PlayerPrefs::SetString("mem_cf_ntcl_flic", v.StringValue);
        if (AdsAdmobMy* admob = SdkAdmobAdapter(facade)) admob->setCfNtCl(v.StringValue);
    });
    apply("cf_admob_targeting", [facade](const ConfigValue& v) {
        PlayerPrefs::SetString("cf_admob_targeting", v.StringValue);
        if (AdsAdmobMy* admob = SdkAdmobAdapter(facade)) admob->targetTing(v.StringValue);
    });
    apply("cf_fb_per_post_ads", [](const ConfigValue& v) {
        // FbPerPost is a static member, so it can be set without a Meta adapter. The number is not
        // turned into a fraction as in the two factors above: 30 stays 30.0.
        AdsAFbMy::FbPerPost = static_cast<float>(SdkInt32(v));
        PlayerPrefs::SetInt("fb_mem_per_post", SdkInt32(v));
    });
}

} // namespace zentrik::sdk
