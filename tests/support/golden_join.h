#pragma once
// The golden event's join popup as a player at its unlock level meets it on
// the first menu: its tutorial opens before the start offers; closing it by
// its close button lets the menu go on.

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UiTestDriver.h"
#include "events/EventGoldenTutPopup.h"

namespace golden_join {

// Waits up to `frames` for the tutorial and taps its close button; whether
// one was closed.
inline bool Close(engine::Engine& engine, float dt, int frames = 120) {
    EventGoldenTutPopup* popup = nullptr;
    engine.RunUntil(
        [&popup] {
            popup = engine::FindObjectOfType<EventGoldenTutPopup>();
            return popup && popup->isShowing();
        },
        frames, dt);
    if (!popup || !popup->isShowing() || !popup->ButtonClose) return false;
    const bool closed = engine::ui::Click(popup->ButtonClose->gameObject(), dt);
    engine.RunFrames(2, dt);
    return closed;
}

} // namespace golden_join
