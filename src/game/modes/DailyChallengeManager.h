#pragma once
// The daily challenge's manager, a child of the game manager found through
// its registry under this type's name. It keeps what the game flow reads and
// sets of the mode: the introduction state (kept in the preferences) and the
// day of the daily level started last.
//
// Main thread only.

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
};
