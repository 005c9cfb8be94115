/*
 * Keeps the pass record in memory and writes the whole of it to its file after a change made
 * through the methods here. The current season and the last start time live apart from it in the
 * player prefs. The season selects the duration, and the duration decides whether a pass runs and
 * when the next may start, so the season must not change during a pass. Awake has to load the
 * record before the other methods give meaningful answers.
 */
#include "meta/BattlePassManager.h"

#include <charconv>
#include <string>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/Observer.h"
#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "core/ZkTime.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/SpecialEventManager.h"
#include "flow/GameManager.h"
#include "meta/BattlePassTiers.h"
#include "sdk/SdkUtil.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

// Milliseconds from the game clock when the scene has one, otherwise from the SDK helper.
std::int64_t Now() {
    if (gametime::ZkTime* clock = engine::FindObjectOfType<gametime::ZkTime>()) return clock->GetUtcTime();
    return zentrik::sdk::SdkUtil::CurrentTimeMilis();
}

} // namespace

void BattlePassManager::Awake() {
    using master::SaveLoadUtil;
    std::shared_ptr<DataBattlePass> loaded =
        SaveLoadUtil::LoadExistingData<DataBattlePass>(FILE_BATTLEPASS, false, master::TypeSave::Encryption);
    // With nothing loaded the pass begins from an empty record, whose start time decides that no
    // pass runs.
    data = loaded ? *loaded : DataBattlePass{};
    LastProgress = data.progress;
}

SpecialEventType BattlePassManager::currentEvent() const {
    return static_cast<SpecialEventType>(
        engine::PlayerPrefs::GetInt(kKeyCurrentEvent, static_cast<int>(SpecialEventType::None)));
}

void BattlePassManager::currentEvent(SpecialEventType value) {
    engine::PlayerPrefs::SetInt(kKeyCurrentEvent, static_cast<int>(value));
}

std::int64_t BattlePassManager::lastTimeActiveBattlePass() {
    const std::string text = engine::PlayerPrefs::GetString(kKeyLastTimeActive, "0");
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "123abc" stops from_chars early and is refused too. The 0
    // returned then counts as no pass ever started.
    if (ec != std::errc() || ptr != end) {
        engine::Log::Warning("BattlePassManager: the last start time \"" + text + "\" does not read; 0");
        return 0;
    }
    return value;
}

void BattlePassManager::lastTimeActiveBattlePass(std::int64_t value) {
    engine::PlayerPrefs::SetString(kKeyLastTimeActive, std::to_string(value));
}

DB_BattlePass BattlePassManager::GetDBBattlePass() const {
    DB_BattlePass pass(ConfigManager::Instance()->GetDbBattlePass());
    pass.TimeActive(DurationSeconds());
    return pass;
}

std::int64_t BattlePassManager::DurationSeconds() const {
    ConfigManager* config = ConfigManager::Instance();
    // Chosen by the stored season, so it also answers for a pass that has ended but not yet been
    // followed by another.
    switch (currentEvent()) {
    case SpecialEventType::Halloween: return config->GetDataHalloweenEventConfig().timeActive;
    case SpecialEventType::Noel: return config->GetDataNoelEventConfig().timeActive;
    default: return config->GetDbBattlePass().TimeActive();
    }
}

bool BattlePassManager::GateOpen() const {
    const std::int32_t gate = ConfigManager::CF_LevelActiveBattlePass();
    return gate > 0 && DataManager::Level() >= gate;
}

bool BattlePassManager::IsActiveBattlePass() const {
    if (!GateOpen() || data.timeActive <= 0) return false;
    const std::int64_t now = Now();
    // The duration is in seconds and the clock in milliseconds: 7 days are 604,800 s, so the pass
    // ends 604,800,000 ms after its start, and that last instant is already outside.
    return data.timeActive <= now && now < data.timeActive + DurationSeconds() * 1000;
}

void BattlePassManager::ActiveBattlePass() {
    // Must come before the season is rebound, since a new season would change the duration of the
    // pass still running.
    if (IsActiveBattlePass()) return;
    ConfigManager* config = ConfigManager::Instance();
    Vornic::SpecialEventManager* seasons = Vornic::SpecialEventManager::Instance();
    const int halloween = config->GetDataHalloweenEventConfig().ID;
    const int noel = config->GetDataNoelEventConfig().ID;
    using Seasons = Vornic::SpecialEventManager;
    // Halloween is tested first and wins if both seasons are open. Marking it played here sends a
    // later start in that season on to the next branches.
    if (seasons->IsHalloweenTime() && seasons->IsHalloweenActive() && !Seasons::IsEventPlayed(halloween)) {
        currentEvent(SpecialEventType::Halloween);
        Seasons::SaveEventPlayed(halloween);
    } else if (seasons->IsNoelTime() && seasons->IsNoelActive() && !Seasons::IsEventPlayed(noel)) {
        currentEvent(SpecialEventType::Noel);
        Seasons::SaveEventPlayed(noel);
    } else {
        currentEvent(SpecialEventType::None);
    }
    const std::int64_t now = Now();
    // One clock reading goes into both the record and the prefs, so the two start times agree.
    data.ActiveBattlePass(now);
    Save();
    lastTimeActiveBattlePass(now);
    master::Observer::Notify(master::ObserverName::active_battlepass, true, true);
}

void BattlePassManager::CloseBattlePass() {
    // The last start time and the season are left in the prefs, so the rest days still count from
    // the closed pass with its own duration.
    data = DataBattlePass{};
    Save();
}

bool BattlePassManager::CanActiveBattlePass() const {
    const std::int64_t last = lastTimeActiveBattlePass();
    if (last == 0) return true;
    if (!GateOpen() || IsActiveBattlePass()) return false;
    // Each time is cut to a whole UTC day before subtracting. A start at 23:00 on day 100 and a
    // check at 00:30 on day 110 give 10, enough for 7 pass days and 3 rest days although less than
    // ten full days went by.
    const std::int64_t days = Now() / gametime::ZkTime::kMsPerDay - last / gametime::ZkTime::kMsPerDay;
    return days >= DurationSeconds() / kSecondsPerDay + dayLoopActiveBattlePass;
}

bool BattlePassManager::CanActiveBattlePassImmediate() const {
    if (lastTimeActiveBattlePass() == 0) return true;
    return GateOpen() && !IsActiveBattlePass();
}

void BattlePassManager::AddProgress(std::int16_t points) {
    // Taken before the points are added, so a display can run from the old progress to the new.
    LastProgress = data.progress;
    data.AddProgress(points);
    Save();
}

void BattlePassManager::ClaimGift(EGiftBattlePass track, std::int16_t index) {
    data.ClaimGift(track, index);
    Save();
}

void BattlePassManager::ClaimBonusBank() {
    data.ClaimBonusBank();
    Save();
}

void BattlePassManager::SetShowPremium(std::uint8_t state) {
    data.SetShowPremium(state);
    Save();
}

bool BattlePassManager::IsVisualFirstInfo() { return engine::PlayerPrefs::GetInt(kKeyFirstGuideClickInfo, 0) == 1; }

void BattlePassManager::SetVisualFirstInfo() { engine::PlayerPrefs::SetInt(kKeyFirstGuideClickInfo, 1); }

bool BattlePassManager::HasNoti() const {
    return battle_pass_tiers::FirstClaimable(ConfigManager::Instance()->GetDbBattlePass().Db_Gift(), *this) >= 0;
}

void BattlePassManager::UnLockGift(EGiftBattlePass track) {
    data.UnLockGift(track);
    Save();
}

void BattlePassManager::Save() const {
    master::SaveLoadUtil::SaveData(data, FILE_BATTLEPASS, false, master::TypeSave::Encryption);
}

BattlePassManager* TheBattlePassManager() {
    GameManager* game = engine::FindObjectOfType<GameManager>();
    return game ? game->GetManagerComponent<BattlePassManager>() : nullptr;
}
