/*
 * Moves one tween along its own clock. Advance first spends the delay and gives what is left to
 * Goto, which turns a total time into a loop index and a position and shows them through the
 * virtual hooks ApplyCycle, BeginLoop and ApplyStart. Callbacks and hooks may kill the tween, so
 * active is read again after them before any more state is touched.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/DOTween.h"

namespace engine::detail {

TweenCore::TweenCore(Kind k) : kind(k) {}

double TweenCore::FullDuration() const {
    // With an infinite length, the clamp in Goto never takes a finite time for the end.
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * loops;
}

Ease TweenCore::ResolvedEase() const { return ease == Ease::Unset ? DOTween::defaultEaseType : ease; }

float TweenCore::EaseFraction(float t) const {
    const Ease e = ResolvedEase();
    if (e == Ease::Custom) {
        if (!curve || curve->keys().empty()) return std::clamp(t, 0.0f, 1.0f);
        // The curve's own time runs from 0 to its last key.
        return curve->Evaluate(std::clamp(t, 0.0f, 1.0f) * curve->keys().back().time);
    }
    return EaseValue(e, t, overshoot, period);
}

bool TweenCore::EnsureStartup() {
    // Checked on every call, even after startup, so a target destroyed midway ends the tween
    // before anything is written to it.
    if (TargetGone()) {
        Kill(true);
        return false;
    }
    if (startupDone) return true;
    if (!Startup()) {
        Kill(true);
        return false;
    }
    startupDone = true;
    return true;
}

void TweenCore::Advance(double dt) {
    if (!active || !playing || complete) return;
    if (dt < 0.0) dt = 0.0;
    if (!delayComplete) {
        elapsedDelay += dt;
        if (elapsedDelay + kTweenTimeEpsilon < delay) return;
        // Time past the delay goes to the first loop: delay 0.5, 0.4 already waited and a step of
        // 0.3 leave 0.2. The max covers a wait that ended just short of the delay, within the
        // epsilon.
        dt = std::max(0.0, elapsedDelay - delay);
        elapsedDelay = delay;
        delayComplete = true;
    }
    Goto(Elapsed() + dt, true);
}

void TweenCore::Goto(double total, bool withCallbacks) {
    if (!active) return;
    if (!EnsureStartup()) return;
    delayComplete = true;
    if (withCallbacks && !startFired) {
        startFired = true;
        Fire(onPlay);
        if (!active) return;
        Fire(onStart);
        if (!active) return;
    }

    const double full = FullDuration();
    // Written as a negation so that NaN becomes 0 as well.
    if (!(total > 0.0)) total = 0.0;
    if (total >= full - kTweenTimeEpsilon) total = full;

    if (total + kTweenTimeEpsilon < Elapsed()) {
        // Backwards: replay from the start, silently.
        completedLoops = 0;
        position = 0.0;
        complete = false;
        ApplyStart();
        withCallbacks = false;
    }
    if (complete) return;

    int stepsCompleted = 0;
    int loopsRun = 0;
    while (active) {
        const int loop = completedLoops;
        const double loopStart = loop * duration;
        const double loopEnd = loopStart + duration;
        if (duration > 0.0 && total < loopEnd - kTweenTimeEpsilon) {
            // The max keeps the position from slipping back when total is below the elapsed time
            // by less than the epsilon.
            const double pos = std::max(position, total - loopStart);
            ApplyCycle(loop, position, pos, withCallbacks);
            position = pos;
            break;
        }
        // This loop ends within the jump.
        ApplyCycle(loop, position, duration, withCallbacks);
        if (!active) return;
        ++completedLoops;
        position = 0.0;
        ++stepsCompleted;
        if (loops >= 0 && completedLoops >= loops) {
            complete = true;
            break;
        }
        // An endless loop of no length ends once per jump.
        if (duration <= 0.0 && loops < 0) break;
        if (++loopsRun >= kMaxLoopsPerStep) break;
        BeginLoop(completedLoops);
        if (!active) return;
        // With duration 1 and 3 loops, a jump to 1 ends loop 0 and stops here at the start of loop
        // 1. The last condition lets a jump to the full duration run on until it completes.
        if (duration > 0.0 && total <= completedLoops * duration + kTweenTimeEpsilon && !(loops >= 0 && total >= full)) {
            // Landed exactly on the loop boundary: show the new loop's start.
            ApplyCycle(completedLoops, 0.0, 0.0, withCallbacks);
            break;
        }
    }
    if (!active || !withCallbacks) return;
    Fire(onUpdate);
    // A jump over several loops gives one onUpdate, then one onStepComplete for each loop ended,
    // then onComplete. A kill in between stops the rest.
    for (int i = 0; i < stepsCompleted && active; ++i) Fire(onStepComplete);
    if (active && complete) Fire(onComplete);
}

bool TweenCore::Complete() {
    if (!active || loops < 0) return false;
    if (complete) return true;
    Goto(FullDuration(), true);
    return complete;
}

void TweenCore::ResetToStart(bool includeDelay) {
    if (!active) return;
    // The captured start values and startFired are kept, so a second run does not read the target
    // again or repeat onStart.
    if (startupDone && !TargetGone()) ApplyStart();
    completedLoops = 0;
    position = 0.0;
    complete = false;
    if (includeDelay) {
        elapsedDelay = 0.0;
        delayComplete = false;
    }
}

void TweenCore::Kill(bool silent) {
    if (!active) return;
    // Cleared before onKill runs, so a Kill from inside that callback returns at once.
    active = false;
    playing = false;
    KillOwned();
    if (!silent) Fire(onKill);
}

} // namespace engine::detail
