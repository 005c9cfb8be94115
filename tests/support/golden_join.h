#pragma once
// The golden event's join popup as a player at its unlock level meets it on
// the first menu: its tutorial opens before the start offers; closing it by
// its close button lets the menu go on. Configure stores the stored remote
// timing and ladders that make the event start there.

#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/ConfigEventController.h"
#include "events/EventGoldenManager.h"
#include "events/EventGoldenTutPopup.h"

namespace golden_join {

// Two small stages, then a long one, for a variant; multipliers 1, 2, 3.
inline std::string Ladder(int kind) {
    return R"({"typeItemCollect":)" + std::to_string(kind) +
           R"(,"listPointMulti":[1,2,3],"goldenRewards":[)"
           R"({"requirement":2,"rewards":[{"resType":0,"amount":50}]},)"
           R"({"requirement":4,"rewards":[{"resType":0,"amount":100}]},)"
           R"({"requirement":50,"rewards":[{"resType":0,"amount":500}]}]})";
}

// The stored remote timing (both variants' weekly windows as built in, from
// level 3 on) and both variants' ladders.
inline void Configure() {
    const std::string window = R"({"eventType":1,"levelUnlock":3,"levelShowUnlock":2,"activeHour":0,"duration":168.0,)"
                               R"("weeklyActiveDay":1,"weeklyCycle":2,"weeklyCycleSurplus":)";
    ConfigEventController::SetDataEventConfig(R"({"configAllEvent":{"Event_Golden":)" + window + R"(0},"Event_Golden_2":)" +
                                              window + R"(1}}})");
    engine::PlayerPrefs::SetString(EventGoldenManager::kKeyConfig, Ladder(0));
    engine::PlayerPrefs::SetString(EventGoldenManager::kKeyConfig2, Ladder(1));
}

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
