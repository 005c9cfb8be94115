#pragma once
// The steps of the game flow that belong to subsystems still to join the
// game: the popup sequence, the tutorial driver, the offer-pack scheduler,
// the ad preloads, the battle pass's activation test, the timed events and
// the alternative modes' screens. The game manager and the menu arrival
// hooks call each one when its subsystem has set it and skip it while it is
// unset, so the road into a level and back to the menu runs without them.
//
// Main thread only.

#include <functional>
#include <string>

#include "flow/StateBackToMenu.h"

class GameFlowLinks {
public:
    GameFlowLinks() = delete;

    // The popup sequence: the menu sequence, the two start-up hooks, and the
    // emptying of its queue at a level start.
    static inline std::function<void(StateBackToMenu)> popupOnBackToMenu;
    static inline std::function<void()> popupOnNewDay;
    static inline std::function<void()> popupOnOpenGame;
    static inline std::function<void()> popupClearQueue;

    // The tutorial driver: chooses the tutorial of the next play.
    static inline std::function<void()> checkTutorial;

    // The offer-pack scheduler: release its popups' templates and drop the
    // offers waiting to be shown; preload its popups for the menu.
    static inline std::function<void()> packReleaseHandles;
    static inline std::function<void()> packPreloadPopups;

    // Preloads an interstitial ("full_default") and a rewarded ad
    // ("gift_default") for the level.
    static inline std::function<void(int level)> adsPreloadForLevel;

    // Whether the battle pass runs for the level about to start.
    static inline std::function<bool()> battlePassIsActive;

    // The timed events: activate every event whose window may open; the
    // golden event's collected-items visual (state 1 after a level, 0 at the
    // start of the game), which calls its done action when it has played.
    static inline std::function<void()> eventCheckActive;
    static inline std::function<void(int state, std::function<void()> onDone)> goldenEventVisual;

    // The PvP matching popup: calls onLoaded when the opponent is ready and
    // onMatched when its animation has ended. Unset: no PvP race starts.
    static inline std::function<void(std::function<void()> onLoaded, std::function<void()> onMatched)> pvpMatching;

    // The daily challenge: the day being played.
    static inline std::function<void(int day)> dailyChallengeSetDay;

    // Forgets every link (tests).
    static void Clear() {
        popupOnBackToMenu = {};
        popupOnNewDay = {};
        popupOnOpenGame = {};
        popupClearQueue = {};
        checkTutorial = {};
        packReleaseHandles = {};
        packPreloadPopups = {};
        adsPreloadForLevel = {};
        battlePassIsActive = {};
        eventCheckActive = {};
        goldenEventVisual = {};
        pvpMatching = {};
        dailyChallengeSetDay = {};
    }
};
