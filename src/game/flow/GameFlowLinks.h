#pragma once
// The step of the game flow whose class the game scene does not hold: the
// PvP matching popup. The game manager calls it when it is set and skips it
// while it is unset, so the road into a level runs without it.
//
// Main thread only.

#include <functional>

class GameFlowLinks {
public:
    GameFlowLinks() = delete;

    // The PvP matching popup: calls onLoaded when the opponent is ready and
    // onMatched when its animation has ended. Unset: no PvP race starts.
    static inline std::function<void(std::function<void()> onLoaded, std::function<void()> onMatched)> pvpMatching;

    // Forgets every link (tests).
    static void Clear() {
        pvpMatching = {};
    }
};
