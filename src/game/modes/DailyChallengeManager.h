#pragma once
// The daily challenge's manager, a child of the game manager found through
// its registry under this type's name. It keeps what the game flow reads and
// sets of the mode: the introduction state (kept in the preferences) and the
// day of the daily level started last; and what a daily level reads and
// writes of its day.
//
// Main thread only.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

class DailyChallengeManager : public engine::Component {
    COMPONENT(, DailyChallengeManager)
public:
    // Preference of the introduction state.
    static constexpr const char* kKeyStatus = "chxhd_datata";
    // Introduction states: never introduced, the unlock popup was shown, the
    // first daily level showed its tutorial.
    static constexpr int kStatusNotIntroduced = 0;
    static constexpr int kStatusUnlockShown = 1;
    static constexpr int kStatusTutorialShown = 2;

    // The introduction state (0 when never set).
    static int Status();
    static void Status(int value);

    // The day of the daily level started last.
    static inline int currentDayPlay = 0;

    // One day of the month: the level it plays, its state (0 locked, 1
    // playable, 2 completed) and its lost attempts.
    struct DayData {
        std::int32_t day = 0;
        std::int32_t level = 0;
        std::int32_t state = 0;
        std::int32_t playCount = 0;
    };
    static constexpr std::int32_t kStateCompleted = 2;

    // The days touched this month, one record per day.
    std::vector<DayData> listDayState;

    // The day's record with the level it plays: day d plays level d.
    DayData GetDayDataPlay(int day);
    // A won day: completed, its attempts reset.
    void CompleteDay(int day);
    // A lost attempt of the day.
    void AddCountPlayDay(int day);
    // Today's day of the month, UTC.
    static int Today();

private:
    // The record of day, added when missing.
    DayData& DayRecord(int day);
};
