#pragma once
// The animator of the menu's event buttons: the fly-in that makes each
// button that can jump do so, one after another, and the attention loop that
// animates each button in turn, rests, and starts over. Buttons sign up and
// off; both animations first forget buttons whose object is gone and take
// the buttons in screen order, left to right and, at one x, top first.
//
// Main thread only.

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Sequence.h"

class IEventButton;

class EventButtonManager {
public:
    EventButtonManager() = delete;

    // Seconds between two buttons' fly-in jumps.
    static constexpr float kFlyJumpGap = 0.6f;
    // Seconds after the fly-in before the attention loop starts.
    static constexpr float kAfterFlyIn = 2.0f;
    // Seconds between two buttons' attention animations, and the rest
    // before the loop starts over.
    static constexpr float kAnimateGap = 4.0f;
    static constexpr float kLoopRest = 7.0f;

    struct Entry {
        IEventButton* button = nullptr;
        // The button object's alive flag; an entry without one always counts as alive.
        std::shared_ptr<std::atomic<bool>> alive;
        bool Alive() const { return !alive || alive->load(); }
    };

    static inline std::vector<Entry> listEventButton;
    // The fly-in and the attention loop.
    static inline engine::Sequence sequence;
    static inline engine::Sequence tweenAnimIcon;

    // Lists the button unless it is listed already.
    static void AddEventButton(IEventButton* button);
    // Takes the button off the list; whether it was listed.
    static bool RemoveEventButton(IEventButton* button);
    // The fly-in, then onComplete, then after kAfterFlyIn the attention loop.
    static void PlayVisualFlyAnim(std::function<void()> onComplete);
    static void PlayAnimActive();
    static void StopAnimActive();
    // Forgets every button and animation, as at a fresh launch.
    static void Reset();

private:
    static void DropGoneAndSort();
};
