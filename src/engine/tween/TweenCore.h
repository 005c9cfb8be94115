#pragma once
// The shared state behind every tween handle (Tween, Tweener, Sequence) and
// the clock that moves it: delay, loops, completion and the callbacks. What a
// tween does at a given moment of a loop is left to the kind of tween
// (one value, or a sequence of other tweens).
//
// Handles share this state, so a handle kept after its tween ended still
// answers (IsActive() is then false) and its operations do nothing.

#include <atomic>
#include <functional>
#include <limits>
#include <memory>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"

namespace engine::detail {

class SequenceCore;

// Times closer than this count as equal: a tween stepped by whole frames
// reaches its end on the frame whose summed steps round to its duration.
inline constexpr double kTweenTimeEpsilon = 1e-5; // seconds
// Loops one step may run through at most (a zero-length endless loop would
// otherwise spin for ever); the rest wait for the next step.
inline constexpr int kMaxLoopsPerStep = 1000;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    enum class Kind { Tweener, Sequence };

    explicit TweenCore(Kind kind);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    const Kind kind;

    // --- identity
    TweenId id;
    const void* target = nullptr;
    std::shared_ptr<std::atomic<bool>> targetAlive; // set when the target is an engine Object

    // --- settings
    Ease ease = Ease::Unset;
    float overshoot = kDefaultEaseOvershoot;
    float period = kDefaultEasePeriod;
    std::shared_ptr<const AnimationCurve> curve; // for Ease::Custom
    float delay = 0.0f;                          // seconds before the first loop
    int loops = 1;                               // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;                       // runs on real time, ignoring the time scale
    bool autoKill = true;                        // killed as soon as it completes
    bool relative = false;                       // end value given as an offset from the start

    std::function<void()> onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill;

    // --- state
    bool active = true;          // false once killed
    bool playing = true;
    bool sequenced = false;      // owned by a sequence, stepped by it
    bool delayComplete = false;
    bool startupDone = false;    // start values captured
    bool startFired = false;
    bool complete = false;
    double duration = 0.0;       // one loop, seconds
    double elapsedDelay = 0.0;
    double position = 0.0;       // within the current loop
    int completedLoops = 0;

    // Whether the tween's target object was destroyed.
    bool TargetGone() const { return targetAlive && !targetAlive->load(std::memory_order_acquire); }
    // Loops × duration; infinity for endless loops.
    double FullDuration() const;
    // Time run since the first loop began (loops included, delay excluded).
    // A complete tween sits at the start of the loop after its last one.
    double Elapsed() const { return completedLoops * duration + position; }
    Ease ResolvedEase() const;
    float EaseFraction(float t) const;

    // Moves the tween by dt seconds of its clock: the delay first, then the
    // loops, with every callback passed on the way.
    void Advance(double dt);
    // Jumps to `total` seconds since the first loop began (clamped to the full
    // duration). Forwards with callbacks, everything passed on the way runs,
    // as when playing; without, nothing is called. Backwards the tween is
    // reset to its start and replayed silently.
    void Goto(double total, bool withCallbacks);
    // Jumps to the end of the last loop, running what would have run on the
    // way (endless tweens: nothing happens, false).
    bool Complete();
    // Back to the start values and the beginning of the delay.
    void ResetToStart(bool includeDelay);
    // Marks the tween dead and calls OnKill (unless silent).
    void Kill(bool silent);

    // Reads the start values from the target (before the first loop runs).
    // False when the tween cannot start (its target is gone).
    virtual bool Startup() { return true; }
    // Shows the state at `pos` seconds into loop `loopIndex`, having come from
    // `fromPos` in the same loop (fromPos <= pos when going forwards).
    virtual void ApplyCycle(int loopIndex, double fromPos, double pos, bool withCallbacks) = 0;
    // Called when loop `loopIndex` (>= 1) begins after the previous one ended.
    virtual void BeginLoop(int loopIndex) {}
    // Sets the state of the very start (loop 0, position 0) without callbacks.
    virtual void ApplyStart() = 0;
    // Marks the tween and everything it owns dead, without callbacks.
    virtual void KillOwned() {}

protected:
    static void Fire(const std::function<void()>& fn) {
        if (fn) fn();
    }

private:
    bool EnsureStartup();
};

} // namespace engine::detail
