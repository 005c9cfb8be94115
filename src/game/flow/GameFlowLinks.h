#pragma once
// The steps of the game flow whose classes the game scene does not hold: the
// tutorial choice of the next play, the pack scheduler's popup templates and
// the PvP matching popup. The game manager and the main menu call each one
// when it is set and skip it while it is unset, so the road into a level and
// back to the menu runs without them.
//
// Main thread only.

#include <functional>

class GameFlowLinks {
public:
    GameFlowLinks() = delete;

    // The tutorial driver: chooses the tutorial of the next play.
    static inline std::function<void()> checkTutorial;

    // The PvP matching popup: calls onLoaded when the opponent is ready and
    // onMatched when its animation has ended. Unset: no PvP race starts.
    static inline std::function<void(std::function<void()> onLoaded, std::function<void()> onMatched)> pvpMatching;

    // Forgets every link (tests).
    static void Clear() {
        checkTutorial = {};
        pvpMatching = {};
    }
};
