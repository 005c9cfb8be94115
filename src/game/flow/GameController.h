#pragma once
// Small steps around the arrival at the main menu: the preload that runs at
// start-up and on every return from a level, and the golden event's visual
// step of the menu popup sequence.
//
// Main thread only.

#include <functional>

class GameController {
public:
    GameController() = delete;

    // Starts the check and download of the timed events' assets (not
    // awaited), activates the events whose window may open, and pre-spawns
    // the cached popups of the events whose assets are in.
    static void Preload();

    // Plays the golden event's collected-items visual (EventGoldenManager::
    // ActionVisual) for the state (1 after a level, 0 at the start of the
    // game) and then runs onDone; without a visual onDone runs at once,
    // within this call.
    static void OnVisualEventGolden(int state, std::function<void()> onDone);

    // The arrival at the menu as one step: tells GameEvent::OnBackToMenu's
    // listeners, starts the event buttons' attention animation, holds input
    // while the golden event still has a gift to hand over after its visual
    // (or a suggested event has join popups), plays the golden visual for
    // the state and then shows the suggested events' popups.
    static void OnBackToMenu(int state);
};
