#pragma once
// Game-wide helpers: short money text, and the countdowns and routines that
// run on one object kept alive across scene loads.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/loop/Routine.h"

namespace Immortal {
class ImmortalObject;
}

class Helper {
public:
    // Short money text: whole billions with "B", whole millions with "M",
    // whole thousands with "K" from 10,000 on, smaller amounts as they are.
    static std::string ConvertMoneyToString(std::int64_t money);

    // A countdown in seconds of scaled game time, ticked every frame by the
    // kept-alive object. Counters are pooled: once one has completed or been
    // cancelled it is handed to the next caller of CreateCounter, so holders
    // reach theirs through a CounterHandle, which goes stale at that moment.
    class Counter {
    public:
        // The shortest countdown, so a zero or negative one still completes
        // on the first tick.
        static constexpr float kMinimumDuration = 0.000001f;

        Counter(float duration, std::function<void()> complete);

        // Starts the countdown anew for a new holder: `complete` replaces
        // every earlier listener, earlier handles go stale.
        void Setup(float duration, std::function<void()> complete);
        // One frame: counts down by `delta` unless paused, finished or
        // cancelled; on reaching 0 the counter goes inactive, then completes.
        void UpdateCounter(float delta);
        // Stops the countdown without completing it.
        void Cancel();

        // Which holder the counter currently serves (bumped by every Setup).
        std::uint32_t Generation() const { return generation_; }

        float Timer = 0.0f; // seconds left; keeps its negative remainder
        bool IsActive = false;
        bool IsPause = false;
        engine::Event<> OnComplete;

    private:
        void Arm(float duration, std::function<void()> complete);

        std::uint32_t generation_ = 0;
    };

    // A holder's reference to its counter. Once the counter has been handed
    // to someone else, the handle converts to false, reads as inactive and
    // every operation through it does nothing.
    class CounterHandle {
    public:
        CounterHandle() = default;
        explicit CounterHandle(std::shared_ptr<Counter> counter);

        explicit operator bool() const { return get() != nullptr; }
        // The counter while it still serves this holder, else nullptr.
        Counter* get() const;

        float Timer() const;
        bool IsActive() const;
        bool IsPause() const;
        void SetPause(bool pause);
        void Cancel();
        engine::EventToken AddOnComplete(std::function<void()> listener);
        bool RemoveOnComplete(engine::EventToken token);

        // Drops the reference.
        void reset();

    private:
        std::shared_ptr<Counter> counter_;
        std::uint32_t generation_ = 0;
    };

    // The kept-alive object, created (named "ImmortalObject") when there is
    // none or it was destroyed.
    static Immortal::ImmortalObject* Object();
    // Runs a routine on the kept-alive object, so it survives scene changes.
    static engine::RoutineId StartCoroutine(engine::Routine routine);
    // A countdown of `duration` seconds that calls `complete` when it ends.
    static CounterHandle CreateCounter(float duration, std::function<void()> complete);

private:
    static engine::Ref<Immortal::ImmortalObject> immortal_;
};
