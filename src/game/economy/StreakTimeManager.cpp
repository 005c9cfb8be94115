/*
 * Carries a win-streak stage between levels through the preferences. Loading a level moves the
 * stored stage into StreakCacheLogic and stores -1; the level's result then writes the next stage.
 * With stage 1 stored, a load leaves -1 stored, and a win stores 2. isCache marks the time between
 * load and result, and the win and loss handlers do nothing without it. The configuration and the
 * stored stage are cached in statics, which outlive the manager.
 */
#include "economy/StreakTimeManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "board/controllers/AbsLevelController.h"
#include "board/controllers/LevelController.h"
#include "core/DataManager.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/JsonParse.h"

using engine::PlayerPrefs;

std::string StreakTimeManager::CF_StreakTime() { return PlayerPrefs::GetString(KEY_CONFIG_STREAK_TIME, ""); }
void StreakTimeManager::CF_StreakTime(std::string_view value) { PlayerPrefs::SetString(KEY_CONFIG_STREAK_TIME, value); }

int StreakTimeManager::StreakCurrent() {
    // -1 means both "not read" and "no stage", so while no stage is stored each call reads the
    // preference again.
    if (streakCurrentCache == -1) streakCurrentCache = PlayerPrefs::GetInt(KEY_STAGECURREN, -1);
    return streakCurrentCache;
}

void StreakTimeManager::StreakCurrent(int value) {
    PlayerPrefs::SetInt(KEY_STAGECURREN, value);
    streakCurrentCache = value;
}

// Rejects the whole text at the first bad value instead of mixing it with defaults. An absent
// levelUnlock is accepted and keeps the value ConfigStreakTime starts with.
std::optional<ConfigStreakTime> StreakTimeManager::ParseConfig(const std::string& text) {
    std::string reason;
    const nlohmann::json json = engine::ParseJson(text, &reason);
    auto reject = [](const std::string& why) {
        engine::Log::Error("StreakTime: cf_streak_time " + why + "; the built-in configuration is used");
        return std::nullopt;
    };
    if (json.is_discarded()) return reject("is not a JSON object (" + reason + ")");
    if (!json.is_object()) return reject("is not a JSON object");
    ConfigStreakTime config;
    if (auto level = json.find("levelUnlock"); level != json.end()) {
        if (!level->is_number_integer()) return reject("has a levelUnlock that is not a whole number");
        config.levelUnlock = level->get<std::int32_t>();
    }
    auto stages = json.find("timeStreak");
    if (stages == json.end() || !stages->is_array()) return reject("has no timeStreak list");
    for (const nlohmann::json& seconds : *stages) {
        // Read as 64 bits so that the range is checked before the value is narrowed to 32.
        if (!seconds.is_number_integer() || seconds.get<std::int64_t>() < 0 ||
            seconds.get<std::int64_t>() > INT32_MAX)
            return reject("has a stage that is not a number of seconds");
        config.timeStreak.push_back(seconds.get<std::int32_t>());
    }
    // Callers index the list up to STAGE_MAX - 1 without checking; extra entries are allowed.
    if (config.timeStreak.size() < static_cast<std::size_t>(STAGE_MAX))
        return reject("has fewer than " + std::to_string(STAGE_MAX) + " stages");
    return config;
}

const ConfigStreakTime& StreakTimeManager::Config() {
    if (!configStreakTime) {
        const std::string text = CF_StreakTime();
        if (!text.empty()) configStreakTime = ParseConfig(text);
        // Reached for an empty or a rejected text. df_config has to pass ParseConfig, since the
        // result is dereferenced below.
        if (!configStreakTime) configStreakTime = ParseConfig(df_config);
    }
    return *configStreakTime;
}

bool StreakTimeManager::IsActiveStreakTime() {
    const int from = Config().levelUnlock;
    // A levelUnlock below 1 turns the feature off, as the 0 in df_config does.
    return from >= 1 && DataManager::Level() >= from;
}

bool StreakTimeManager::IsActiveLoseStreakVisual() const { return IsActiveStreakTime() && StreakCacheLogic >= 0; }

std::optional<std::vector<std::pair<int, int>>> StreakTimeManager::GetRewardStage(int stage, bool& isActive) {
    isActive = IsActiveStreakTime();
    if (stage < 0 || !isActive) return std::nullopt;
    const std::vector<std::int32_t>& seconds = Config().timeStreak;
    // Stage 5 is capped to index 2, so with [5, 10, 15, 20] it gives 15 and the fourth entry is
    // not used here.
    const auto index = static_cast<std::size_t>(std::min(stage, STAGE_MAX - 1));
    return std::vector<std::pair<int, int>>{{0, seconds[index]}};
}

int StreakTimeManager::SecondsOfStage(int stage) {
    bool isActive = false;
    const auto reward = GetRewardStage(stage, isActive);
    return reward ? reward->front().second : 0;
}

int StreakTimeManager::GetTimeStreak() const { return SecondsOfStage(StreakCacheLogic); }

int StreakTimeManager::CurrentTimeStreak() {
    // The search covers a call made before Awake has set _instance.
    StreakTimeManager* manager = _instance ? _instance.get() : engine::FindObjectOfType<StreakTimeManager>();
    return manager ? manager->GetTimeStreak() : 0;
}

void StreakTimeManager::Awake() {
    _instance = this;
    // The handlers hold a Ref and test it, so an event arriving after destruction does nothing.
    engine::Ref<StreakTimeManager> self(this);
    loadToken_ = Vornic::AbsLevelController::OnLoadLevelComplete.Subscribe([self](Vornic::AbsLevelController*) {
        if (self) self->OnLoadLevelComplete();
    });
    winToken_ = Vornic::LevelController::OnWinLevelDifficult.Subscribe([self](int) {
        if (self) self->OnWinLevel();
    });
    loseToken_ = Vornic::LevelController::OnLoseLevel.Subscribe([self] {
        if (self) self->OnLoseLevel();
    });
    reviveToken_ = Vornic::AbsLevelController::ReviveTime.Subscribe([self](float) {
        if (self) self->OnRevive();
    });
}

void StreakTimeManager::OnDestroy() {
    Vornic::AbsLevelController::OnLoadLevelComplete.Unsubscribe(loadToken_);
    Vornic::LevelController::OnWinLevelDifficult.Unsubscribe(winToken_);
    Vornic::LevelController::OnLoseLevel.Unsubscribe(loseToken_);
    Vornic::AbsLevelController::ReviveTime.Unsubscribe(reviveToken_);
}

void StreakTimeManager::OnLoadLevelComplete() {
    // A second load before a result must not consume again: it would read the -1 stored below and
    // lose the stage held in StreakCacheLogic.
    if (!IsActiveStreakTime() || isCache) return;
    StreakCacheLogic = StreakCurrent();
    isCache = true;
    // Cleared at once, so leaving the level without a result costs the streak.
    StreakCurrent(-1);
}

void StreakTimeManager::OnWinLevel() {
    if (!IsActiveStreakTime() || !isCache) return;
    // From no stage the first win gives -1 + 1 = 0; from stage 2 the result stays at 2.
    StreakCurrent(std::min(StreakCacheLogic + 1, STAGE_MAX - 1));
    isCache = false;
}

void StreakTimeManager::OnLoseLevel() {
    if (!IsActiveStreakTime() || !isCache) return;
    // StreakCacheLogic is left as it was, so the lost stage can still be shown and a revive can
    // continue from it.
    StreakCurrent(-1);
    isCache = false;
}

void StreakTimeManager::OnRevive() {
    if (!IsActiveStreakTime()) return;
    // The loss cleared isCache; setting it again lets a later win raise the stage still held in
    // StreakCacheLogic.
    isCache = true;
    StreakCurrent(-1);
}
