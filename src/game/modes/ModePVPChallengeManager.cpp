/*
 * Carries a challenge from the matching popup to a result that is drawn later. LoadingMatchBot
 * opens the popup and gives it two callbacks, one that loads the level and one that starts it.
 * SetResultTime stores when the result falls due and marks it pending through IsShowWin(false).
 * IsShowPopupWin then reports nothing until that time has passed, draws the outcome once through
 * RandomWinLosePopup and sets the mark again. The pending state is kept in PlayerPrefs, while the
 * opponent record is also cached in a static that the instances share.
 */
#include "modes/ModePVPChallengeManager.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "board/controllers/AbsLevelController.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/EFeature.h"
#include "core/GameEvent.h"
#include "core/MasterExtention.h"
#include "core/ZkTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/JsonParse.h"
#include "flow/GameManager.h"
#include "modes/NotifyPVPChallengeManager.h"
#include "modes/pvp_challenge/UIPVPChallengeMatching.h"
#include "online/DataUser.h"
#include "sdk/GameHelper.h"
#include "ui/UIManager.h"

namespace {

using PlayerPrefs = engine::PlayerPrefs;

// A draw from lo to hi, both ends included, from the engine's generator.
int ModeDraw(int lo, int hi) { return engine::Random::Range(lo, hi + 1); }

// Accepts the text only when the whole of it is one decimal number in range. "1500" gives 1500,
// while "1500x", an empty text or an overflowing number gives 0, which the callers treat as a time
// long past.
std::int64_t ModeParseMs(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

} // namespace

// ---------------------------------------------------------------------------
// Preferences

std::shared_ptr<DataUser> ModePVPChallengeManager::DataBot() {
    // The stored text is parsed only until a record is cached. A text that does not parse caches
    // nothing, so the next call tries it again and logs the warning again.
    if (_dataBot) return _dataBot;
    const std::string text = PlayerPrefs::GetString(kKeyDataBot, "");
    if (text.empty()) return nullptr;
    std::string reason;
    const nlohmann::ordered_json json = engine::ParseJson<nlohmann::ordered_json>(text, &reason);
    try {
        // Throwing here sends a syntax error down the same path as a record of the wrong shape, so
        // both end in one warning and a null result.
        if (json.is_discarded() || !reason.empty()) throw std::invalid_argument(reason);
        _dataBot = std::make_shared<DataUser>(json.get<DataUser>());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("ModePVPChallengeManager: the waiting opponent's record does not read (") +
                             e.what() + "); there is none");
        return nullptr;
    }
    return _dataBot;
}

// The cache keeps the very object passed in, with its game values, while the stored text goes
// without them. After a restart the record is therefore rebuilt from the plain fields alone. Null
// clears both the cache and the text.
void ModePVPChallengeManager::DataBot(std::shared_ptr<DataUser> value) {
    _dataBot = value;
    if (!value) {
        PlayerPrefs::SetString(kKeyDataBot, "");
        return;
    }
    nlohmann::ordered_json json = *value;
    // The game values are no plain field and are not kept.
    json.erase("game_info");
    PlayerPrefs::SetString(kKeyDataBot, json.dump());
}

float ModePVPChallengeManager::TimePlayerWaiting() { return PlayerPrefs::GetFloat(kKeyTimePlayerWaiting, 0.0f); }
void ModePVPChallengeManager::TimePlayerWaiting(float seconds) { PlayerPrefs::SetFloat(kKeyTimePlayerWaiting, seconds); }

std::int64_t ModePVPChallengeManager::TimePlayerWaitingChallenge() {
    return ModeParseMs(PlayerPrefs::GetString(kKeyTimePlayerWaitingChallenge, "0"));
}
void ModePVPChallengeManager::TimePlayerWaitingChallenge(std::int64_t unixMs) {
    PlayerPrefs::SetString(kKeyTimePlayerWaitingChallenge, std::to_string(unixMs));
}

// The default of 1 means that nothing is pending, so a player who has never finished a challenge
// gets no result popup.
bool ModePVPChallengeManager::IsShowWin() { return PlayerPrefs::GetInt(kKeyIsShowWin, 1) > 0; }
void ModePVPChallengeManager::IsShowWin(bool value) { PlayerPrefs::SetInt(kKeyIsShowWin, value ? 1 : 0); }

int ModePVPChallengeManager::CountUserPlayModePVPChallengeTutorial() {
    return PlayerPrefs::GetInt(kKeyCountUserPlayModePVPChallengeTutorial, 0);
}
void ModePVPChallengeManager::CountUserPlayModePVPChallengeTutorial(int value) {
    PlayerPrefs::SetInt(kKeyCountUserPlayModePVPChallengeTutorial, value);
}

int ModePVPChallengeManager::ScorePlayerPVP() { return DataManager::CUP_PVP(); }

std::int64_t ModePVPChallengeManager::TimeCurrent() { return gametime::ZkTime::UtcNow(); }

// Only memory is reset. The stored opponent text stays, so the next DataBot() call reads it again.
void ModePVPChallengeManager::ResetStatics() {
    stateMode = EStateModePVPChallenge::NONE;
    _dataBot.reset();
}

// ---------------------------------------------------------------------------
// Lifecycle

void ModePVPChallengeManager::Awake() {
    // The handlers hold a Ref and test it before each call instead of capturing a bare this. The
    // tokens are kept because OnDestroy needs them to unsubscribe.
    engine::Ref<ModePVPChallengeManager> self(this);
    receivedToken_ = GameEvent::OnReceivedDataToServer.Subscribe([self](const std::shared_ptr<DataUser>& user) {
        if (self) self->OnSyncData(user);
    });
    sendToken_ = GameEvent::OnSendDataToServer.Subscribe([self](const std::shared_ptr<DataUser>& user) {
        if (self) self->SendSyncData(user);
    });
}

void ModePVPChallengeManager::Start() { Init(); }

void ModePVPChallengeManager::OnDestroy() {
    GameEvent::OnReceivedDataToServer.Unsubscribe(receivedToken_);
    GameEvent::OnSendDataToServer.Unsubscribe(sendToken_);
}

// Clearing comes first because ClearAllNotify takes the ids to cancel from the stored record,
// which SetNotifyAllDay overwrites. New notices need the mode switched on, the unlock level
// reached and a first challenge search already made.
void ModePVPChallengeManager::Init() {
    if (NotifyPVPChallengeManager* notify = notifyManager.get()) notify->ClearAllNotify();
    stateMode = EStateModePVPChallenge::NONE;
    ConfigManager* config = ConfigManager::Instance();
    if (config->ISActiveModePVPChallenge() && DataManager::Level() >= config->GetLevelUnLockModePVPChallenge() &&
        CountUserPlayModePVPChallengeTutorial() != 0)
        if (NotifyPVPChallengeManager* notify = notifyManager.get()) notify->SetNotifyAllDay();
}

void ModePVPChallengeManager::SetUpNotify() {
    if (NotifyPVPChallengeManager* notify = notifyManager.get())
        notify->SetNotifyAllDay();
    else
        engine::Log::Warning("ModePVPChallengeManager: no notice planner; no notices are planned");
}

// ---------------------------------------------------------------------------
// Results

std::int32_t ModePVPChallengeManager::RandomScoreBot() {
    // Below 51 cups the draw is 10 to 49, giving 10, 20, 30 or 40. From 51 cups on, the lower end
    // cups - 50 is at least 1, so the score is never negative. With 120 cups the draw is 70 to
    // 169, and the integer division cuts 169 down to 160.
    const int cups = ScorePlayerPVP();
    const int draw = cups < 51 ? ModeDraw(10, 49) : ModeDraw(cups - 50, cups + 49);
    return draw / 10 * 10;
}

// The winner is decided first and the bot's time is then made up to fit, the lower time winning.
// Each call also changes a streak or the ratio flag in DataManager, so it must run once per
// challenge.
void ModePVPChallengeManager::RandomWinLosePopup(float& timePlayer, float& timeBot, bool& isWin) {
    const float p = TimePlayerWaiting();
    timePlayer = p;
    const int r = ModeDraw(0, 99);
    isWin = r <= DataManager::RatioWinLevelInModePVPChallenge();
    if (!isWin) {
        // The bot beats the player by 5 to 24 s. A player slower than 20 s gets a redraw until the
        // bot is above 10 s: with 22 s, a draw of 15 gives 7 and is repeated. The loop can end
        // because a draw of 1 always leaves more than 19 s.
        float bot = p - static_cast<float>(ModeDraw(5, 24));
        while (bot <= 10.0f && p > 20.0f) bot = p - static_cast<float>(ModeDraw(1, 24));
        // Reached by players of 20 s or less whose draw went to zero or below. With 12 s and a
        // draw of 15 the bot would be at -3, so it is drawn again as 8 to 11 s.
        if (bot <= 0.0f && p >= 5.0f) bot = p - static_cast<float>(ModeDraw(1, 4));
        // A player faster than 5 s still loses to a bot time above 0.
        if (bot <= 0.0f) bot = p > 0.0f ? p * static_cast<float>(ModeDraw(10, 90)) / 100.0f : 0.0f;
        timeBot = bot;
        DataManager::SetRatioWinInPVP(true);
        DataManager::ConsecutiveLoseStreakModePVPChallenge(DataManager::ConsecutiveLoseStreakModePVPChallenge() + 1);
        return;
    }
    DataManager::SetRatioWinInPVP(false);
    // On a win, 69 of 100 draws put the bot 5 to 24 s behind and the other 31 only 2 to 9 s. A
    // player time of 40 s thus meets a bot time of 45 to 64 or 42 to 49. The last branch covers a
    // missing time of 0 and gives 5 to 24.
    const int s = ModeDraw(0, 99);
    if (s >= 31)
        timeBot = p + static_cast<float>(ModeDraw(5, 24));
    else if (p > 0.0f)
        timeBot = p + static_cast<float>(ModeDraw(2, 9));
    else
        timeBot = 0.75f * p + static_cast<float>(ModeDraw(5, 24));
    // Wins count towards the streak only once the number of challenges played has reached the
    // configured value.
    if (DataManager::CountUserPlayModePVPChallengeFirst() >= ConfigManager::Instance()->GetLevelWinFirstPVPChallenge())
        DataManager::ConsecutiveWinStreakModePVPChallenge(DataManager::ConsecutiveWinStreakModePVPChallenge() + 1);
}

// The outputs are filled even when the answer is false: the stored player time, a bot time of 0
// and no win.
bool ModePVPChallengeManager::IsShowPopupWin(float& timePlayer, float& timeBot, bool& isWin) {
    timePlayer = TimePlayerWaiting();
    timeBot = 0.0f;
    isWin = false;
    const std::int64_t now = TimeCurrent();
    const std::int64_t due = TimePlayerWaitingChallenge();
    // If a result was due in 60 s and the clock goes back an hour, it lies 3,660,000 ms ahead,
    // over the 119,000 ms limit, and counts as due instead of blocking the player for that hour.
    const bool clockBack = due - now > kLongestResultDelayMs;
    const bool timeUp = now > due || clockBack;
    engine::Log::Info("ModePVPChallengeManager: now " + std::to_string(now) + ", result time " + std::to_string(due) +
                      (timeUp ? ", due" : ", not due") + (clockBack ? " (the clock was set back)" : ""));
    if (!DataBot() || DataManager::CountUserPlayModePVPChallengeFirst() <= 0 || IsShowWin() || !timeUp) return false;
    RandomWinLosePopup(timePlayer, timeBot, isWin);
    // Set once the draw is done, so that a second call returns false and cannot draw another
    // outcome or count the streak twice.
    IsShowWin(true);
    return true;
}

// The distribution includes both ends. Exactly 60 s still counts as fast and gives 20 to 59, while
// 60.5 s gives 20 to 119.
int ModePVPChallengeManager::DrawResultDelay(float timePlayer, std::mt19937& gen) {
    const int hi = timePlayer > kSlowPlayerSeconds ? kResultDelayMaxSlow : kResultDelayMax;
    return std::uniform_int_distribution<int>(kResultDelayMin, hi)(gen);
}

int ModePVPChallengeManager::DrawResultDelay(float timePlayer) {
    std::mt19937 gen{std::random_device{}()};
    return DrawResultDelay(timePlayer, gen);
}

// A draw of 30 makes the result due 30,000 ms from now. The time is stored before the result is
// marked pending, so the mark never stands beside an older time.
std::int64_t ModePVPChallengeManager::SetResultTime(float timePlayer) {
    const std::int64_t due = TimeCurrent() + static_cast<std::int64_t>(DrawResultDelay(timePlayer)) * 1000;
    TimePlayerWaitingChallenge(due);
    engine::Log::Info("ModePVPChallengeManager: the result is due at " + std::to_string(due));
    // Notices planned before the result are moved later. With no manager or planner in the scene
    // the result is still set and the notices stay as they are.
    if (ModePVPChallengeManager* manager = Instance())
        if (NotifyPVPChallengeManager* notify = manager->notifyManager.get()) notify->ShowWinIsTime(due);
    IsShowWin(false);
    return due;
}

// ---------------------------------------------------------------------------
// Matching

void ModePVPChallengeManager::LoadingMatchBot() {
    UIManager* ui = UIManager::Instance();
    UIPVPChallengeMatching* matching = ui ? ui->ShowPopup<UIPVPChallengeMatching>() : nullptr;
    if (!matching) {
        engine::Log::Error("ModePVPChallengeManager: the matching popup is not loaded; no challenge starts");
        return;
    }
    std::shared_ptr<DataUser> player = DataManager::Instance()->GetMyInfo();
    if (!player) player = std::make_shared<DataUser>();
    player->Set(kKeyPointPvp, ScorePlayerPVP());
    // Both callbacks share this holder, because the controller exists only after the first one has
    // loaded the level. If loading leaves it null, the second callback starts nothing.
    auto controller = std::make_shared<engine::Ref<Vornic::AbsLevelController>>();
    matching->StartMatching(
        [controller] {
            Vornic::AbsLevelController* played = nullptr;
            GameManager::Instance()->PlayPvPChallenge("play", played);
            *controller = engine::Ref<Vornic::AbsLevelController>(played);
        },
        [controller] {
            if (Vornic::AbsLevelController* played = controller->get()) played->StartLevel();
        },
        player, DataBot());
}

// ---------------------------------------------------------------------------
// Notices

int ModePVPChallengeManager::GetContentNotify(const std::string& name, std::string& title, std::string& content) {
    // Picks a random text for a notice and returns its index, which the planner stores with the
    // notice. With no texts configured both outputs are empty and the index is 0.
    const auto& texts = ConfigManager::Instance()->GetDataNotiPvPChallenge();
    const int n = static_cast<int>(texts.size());
    if (n == 0) {
        title.clear();
        content.clear();
        return 0;
    }
    std::vector<int> candidates;
    const NotifyPVPChallengeManager* notify = notifyManager.get();
    for (int i = 0; i < n; ++i) {
        // Texts already used by today's notices are passed over, so a player does not read the
        // same one twice in a day. Once they are all taken, the draw falls back to the whole list.
        bool used = false;
        if (notify)
            for (const auto& notice : notify->dataNotifyInDay) used = used || notice.indexNoti == i;
        if (!used) candidates.push_back(i);
    }
    master::MasterExtention::Shuffle(candidates);
    const int index = candidates.empty() ? ModeDraw(0, n - 1) : candidates.front();
    auto fill = [&name](std::string text) {
        // The search goes on behind the inserted name. For "{0} and {0}" with "Player" it resumes
        // at position 6, and a name that itself contains the mark cannot cause an endless loop.
        for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + name.size()))
            text.replace(at, 3, name);
        return text;
    };
    title = fill(texts[static_cast<std::size_t>(index)].title);
    content = fill(texts[static_cast<std::size_t>(index)].content);
    return index;
}

// The plugin takes whole seconds, so the milliseconds are cut off. The returned id is needed to
// cancel the notice later, and the planner reads a negative one as a refusal.
int ModePVPChallengeManager::PushNotifycation(std::int64_t time, const std::string& title, const std::string& content) {
    engine::Log::Info("ModePVPChallengeManager: a notice at " + std::to_string(time));
    return zentrik::sdk::GameHelper::pushNotify(static_cast<int>(time / 1000), title, content);
}

void ModePVPChallengeManager::CancelNotifycation(const std::vector<int>& ids) {
    std::string joined;
    for (std::size_t i = 0; i < ids.size(); ++i) joined += (i ? "," : "") + std::to_string(ids[i]);
    engine::Log::Info("ModePVPChallengeManager: cancels the notices " + joined);
    zentrik::sdk::GameHelper::cancelNoti(joined);
}

// Seconds come first in the argument list and days last. The sum is widened to 64 bits because 30
// days are 2,592,000,000 ms, more than a 32-bit int holds. One minute and 30 seconds add 90,000.
std::int64_t ModePVPChallengeManager::AddTime(std::int64_t time, int seconds, int minutes, int hours, int days) {
    return time + (static_cast<std::int64_t>(minutes) * 60 + seconds + static_cast<std::int64_t>(hours) * 3600 +
                   static_cast<std::int64_t>(days) * 86400) *
                      1000;
}
