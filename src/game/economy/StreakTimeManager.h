#pragma once
// The win-streak bonus time: consecutive classic wins raise a stage (0 to
// 2) that survives from level to level, and each stage adds its configured
// seconds to the next level's countdown. The stage is consumed when a level
// has loaded, raised by a classic win, cleared by a classic loss and kept
// through a revive.
//
// Preferences:
//   "stage_current_streak_time" int, default -1: the stored stage (-1 none)
//   "cf_streak_time"            text: the JSON configuration (remote)
//
// The configuration is read once per run: a remote change reaches it at the
// next launch. A text that does not read, or whose stages are fewer than
// three or negative, gives one log line and the built-in configuration.
//
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "economy/ConfigStreakTime.h"
#include "engine/event/Event.h"

namespace Vornic {
class AbsLevelController;
}

class StreakTimeManager : public Singleton<StreakTimeManager> {
    COMPONENT(, StreakTimeManager)
public:
    static constexpr int STAGE_MAX = 3;
    static constexpr const char* KEY_STAGECURREN = "stage_current_streak_time";
    static constexpr const char* KEY_CONFIG_STREAK_TIME = "cf_streak_time";
    static constexpr const char* df_config = R"({"levelUnlock": 0, "timeStreak": [5, 10, 15, 20]})";

    // The stored stage as last read or written; -1 while not read.
    static inline int streakCurrentCache = -1;
    // The configuration of this run, once read.
    static inline std::optional<ConfigStreakTime> configStreakTime;

    // A level has consumed the stored stage and its result is not settled.
    bool isCache = false;
    // The stage the running level consumed (-1: none).
    int StreakCacheLogic = -1;

    static std::string CF_StreakTime();
    static void CF_StreakTime(std::string_view value);
    static int StreakCurrent();
    static void StreakCurrent(int value);
    static const ConfigStreakTime& Config();
    // The configuration a text gives, else nothing (with a log line).
    static std::optional<ConfigStreakTime> ParseConfig(const std::string& text);
    static bool IsActiveStreakTime();

    // The running level started with a stage while streak time is on.
    bool IsActiveLoseStreakVisual() const;
    // Null while the stage is below 0 or streak time is off; else one pair
    // whose second member is the stage's bonus seconds (the stage capped at 2).
    static std::optional<std::vector<std::pair<int, int>>> GetRewardStage(int stage, bool& isActive);
    // The bonus seconds of a stage, 0 without one.
    static int SecondsOfStage(int stage);
    // The bonus seconds of the stage the running level consumed, 0 without one.
    int GetTimeStreak() const;
    // The seconds of the running level's stage when a manager is in the scene, else 0.
    static int CurrentTimeStreak();

    void OnLoadLevelComplete();
    void OnWinLevel();
    void OnLoseLevel();
    void OnRevive();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::EventToken loadToken_ = engine::kNoEventToken;
    engine::EventToken winToken_ = engine::kNoEventToken;
    engine::EventToken loseToken_ = engine::kNoEventToken;
    engine::EventToken reviveToken_ = engine::kNoEventToken;
};
