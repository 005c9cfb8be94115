#pragma once
// The steps of the popup sequence whose screens and managers the game scene
// does not hold: the introduction of the PvP
// challenge (with the PvP challenge's notification planning), the pack scheduler's waiting list and the
// booster packs offered after a loss. The sequence skips a step whose link is unset, so the rest
// of the sequence still runs.
//
// Main thread only.

#include <functional>

class ShowPopupLinks {
public:
    ShowPopupLinks() = delete;

    // --- PvP challenge: the planning of the day's notifications, and the
    // unlock popup, opened without a close action.
    static inline std::function<void()> pvpChallengeSetUpNotify;
    static inline std::function<void()> showPVPChallengeModeUnlock;

    // Forgets every link (tests).
    static void Clear() {
        pvpChallengeSetUpNotify = {};
        showPVPChallengeModeUnlock = {};
    }
};
