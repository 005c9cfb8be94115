/*
 * Counts the seconds played per stage, keeps the limits reported for each stage and stores win and
 * loss streaks in the preferences. OnStartGame sizes and zeroes the per-stage stores,
 * StartCountTime schedules the first Tick, and each Tick schedules the next until the flag is
 * cleared or its generation is outdated. The stores are shared and may be empty, so writers check
 * the stage against the size of the vector they write to.
 */
#include "sdk/TrackingController.h"

#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"

int TrackingController::CurrentStageLevel() { return GameManager::CurrentStageLevel; }

void TrackingController::SetRequireStageLevel(int requireTime, int personalizedTime, int ropeTotal,
                                              int /*moveTotal*/) {
    const int stage = CurrentStageLevel();
    // After ClearTracking requireTimes is empty, so reports are ignored until OnStartGame sizes
    // the stores again.
    if (stage < 0 || stage >= static_cast<int>(requireTimes.size())) return;
    const auto slot = static_cast<std::size_t>(stage);
    requireTimes[slot] = requireTime;
    if (slot < personalizationTime.size()) personalizationTime[slot] = personalizedTime;
    if (slot < ropeTotals.size()) ropeTotals[slot] = ropeTotal;
}

void TrackingController::OnStartGame(float /*time*/, float /*personalization_time*/, const std::string& /*playType*/) {
    const auto slots = static_cast<std::size_t>(numOfStageLevel);
    durationsPlays.assign(slots, 0);
    totalDurations.assign(slots, 0);
    requireTimes.assign(slots, 0);
    personalizationTime.assign(slots, 0);
    ropeTotals.assign(slots, 0);
    bonus_time.assign(slots, 0);
    isCounttime = false;
    isPauseGame = false;
    // Outdates a tick still pending from the previous level. One scheduled under generation 4
    // finds 5 and ends, even if the new level has already set isCounttime again; otherwise two
    // chains would count at once.
    ++counterGeneration_;
}

void TrackingController::StartCountTime() {
    if (isCounttime) return;
    isCounttime = true;
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return;
    const unsigned generation = counterGeneration_;
    engine->DelayedCall(kCountStepSeconds, [generation] { Tick(generation); }, true);
}

void TrackingController::Tick(unsigned generation) {
    if (!isCounttime || generation != counterGeneration_) return;
    // A negative stage turns into a huge unsigned number, fails both size checks and counts
    // nothing.
    const auto stage = static_cast<std::size_t>(CurrentStageLevel());
    if (stage < totalDurations.size()) ++totalDurations[stage];
    // Paused ticks count only in the total: ten ticks, three of them paused, add 10 to
    // totalDurations and 7 here.
    if (!isPauseGame && stage < durationsPlays.size()) ++durationsPlays[stage];
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (engine) engine->DelayedCall(kCountStepSeconds, [generation] { Tick(generation); }, true);
}

void TrackingController::OnEndGame(bool /*isWin*/, const std::string& /*lose_by*/) {
    engine::PlayerPrefs::KeepGoodCopy();
}

// Empties the stores rather than zeroing them. The counter is not stopped; its ticks simply find
// no slot to raise.
void TrackingController::ClearTracking() {
    durationsPlays.clear();
    totalDurations.clear();
    requireTimes.clear();
    ropeTotals.clear();
    ropeActions.clear();
    moveTotals.clear();
    moveRemains.clear();
    bonus_time.clear();
}

namespace {

// The enum's number is part of the saved key, for example "consecutive_win_2", so renumbering the
// modes would detach the stored streaks.
std::string StreakKey(const char* prefix, EGameMode mode) { return prefix + std::to_string(static_cast<int>(mode)); }

void SetStreak(const char* prefix, int value, bool add, EGameMode mode) {
    const std::string key = StreakKey(prefix, mode);
    // A missing streak counts as 0. With 3 stored, a value of 1 gives 4 when add is set and 1 when
    // it is not.
    engine::PlayerPrefs::SetInt(key, add ? engine::PlayerPrefs::GetInt(key, 0) + value : value);
}

} // namespace

int TrackingController::ConsecutiveWin(EGameMode mode) {
    return engine::PlayerPrefs::GetInt(StreakKey(kKeyConsecutiveWin, mode), 0);
}

int TrackingController::ConsecutiveLose(EGameMode mode) {
    return engine::PlayerPrefs::GetInt(StreakKey(kKeyConsecutiveLose, mode), 0);
}

void TrackingController::SetConsecutiveWin(int value, bool add, EGameMode mode) {
    SetStreak(kKeyConsecutiveWin, value, add, mode);
}

void TrackingController::SetConsecutiveLose(int value, bool add, EGameMode mode) {
    SetStreak(kKeyConsecutiveLose, value, add, mode);
}

EGameMode TrackingController::CurrentMode() { return GameManager::CurrentMode; }
int TrackingController::CurrentLevel() { return GameManager::CurrentLevel; }
int TrackingController::LevelUse() { return GameManager::CurrentLevelUse; }
int TrackingController::LevelType() { return GameManager::CurrentLevelType; }
