/*
 * Implements the handle's calls on a shared tween core: queries, controls and settings. Queries
 * and settings need only a core to exist, while the controls first pass Controllable, which turns
 * away killed and nested tweens. Controls that can bring a tween to its end finish with
 * KillIfDone, so that auto-kill also applies to jumps made by hand. Callbacks may run inside these
 * calls and can kill the tween, which is why its state is checked again afterwards.
 */
#include "engine/tween/Tween.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"

namespace engine {

namespace {
// Controls act on tweens the manager plays; a nested tween is the sequence's.
bool Controllable(const std::shared_ptr<detail::TweenCore>& core) {
    // An empty or killed handle is refused silently; a nested tween gets a warning.
    if (!core || !core->active) return false;
    if (core->sequenced) {
        Log::Warning("Tween: a tween inside a sequence is controlled through its sequence; ignored");
        return false;
    }
    return true;
}

// With autoKill off, a completed tween stays active, so it can be restarted or rewound.
void KillIfDone(detail::TweenCore& core) {
    if (core.active && core.complete && core.autoKill && !core.sequenced) core.Kill(false);
}
} // namespace

bool Tween::IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (!includeLoops) return static_cast<float>(core_->duration);
    if (core_->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(core_->FullDuration());
}

float Tween::Elapsed(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (includeLoops) return static_cast<float>(core_->Elapsed());
    // A completed tween reports one whole loop, whatever its position holds.
    if (core_->complete) return static_cast<float>(core_->duration);
    return static_cast<float>(core_->position);
}

// For four loops of 2 s, 3 s in, this gives 3/8 = 0.375 with loops and 1/2 = 0.5 without.
float Tween::ElapsedPercentage(bool includeLoops) const {
    if (!core_) return 0.0f;
    const double span = includeLoops ? core_->FullDuration() : core_->duration;
    // Zero-length and endless spans cannot be divided by, so they read 0 until complete, then 1.
    if (!(span > 0.0) || span == std::numeric_limits<double>::infinity()) return core_->complete ? 1.0f : 0.0f;
    return static_cast<float>(Elapsed(includeLoops) / span);
}

// These read the core even after a kill, as the handle keeps it alive; a handle without a tween
// gives zeros.
int Tween::CompletedLoops() const { return core_ ? core_->completedLoops : 0; }
int Tween::Loops() const { return core_ ? core_->loops : 0; }
float Tween::Delay() const { return core_ ? core_->delay : 0.0f; }
float Tween::ElapsedDelay() const { return core_ ? static_cast<float>(core_->elapsedDelay) : 0.0f; }
TweenId Tween::id() const { return core_ ? core_->id : TweenId(); }

void Tween::Kill(bool complete) {
    if (!Controllable(core_)) return;
    // Completing writes end values, which must not happen once the target is destroyed.
    if (complete && !core_->TargetGone()) core_->Complete();
    core_->Kill(false);
}

void Tween::Complete() {
    if (!Controllable(core_)) return;
    core_->Complete();
    KillIfDone(*core_);
}

// Returns early when already paused, so onPause fires on a real change only.
void Tween::Pause() {
    if (!Controllable(core_) || !core_->playing) return;
    core_->playing = false;
    if (core_->onPause) core_->onPause();
}

void Tween::Play() {
    if (!Controllable(core_) || core_->playing) return;
    core_->playing = true;
    // Before the first start, only the flag changes and onPlay is not called from here.
    if (core_->startFired && core_->onPlay) core_->onPlay();
}

// A nested tween passes this check, but Pause or Play then refuses it with the warning.
void Tween::TogglePause() {
    if (!IsActive()) return;
    if (core_->playing) Pause();
    else Play();
}

// Sets the flag directly, so neither onPlay here nor onPause in Rewind is called.
void Tween::Restart(bool includeDelay) {
    if (!Controllable(core_)) return;
    core_->ResetToStart(includeDelay);
    core_->playing = true;
}

void Tween::Rewind(bool includeDelay) {
    if (!Controllable(core_)) return;
    core_->ResetToStart(includeDelay);
    core_->playing = false;
}

void Tween::Goto(float seconds, bool andPlay) {
    if (!Controllable(core_)) return;
    core_->Goto(seconds, false);
    // The jump itself can kill the tween, for example a sequence that finds its target gone.
    if (!core_->active) return;
    core_->playing = andPlay;
    // A jump to the end kills an auto-kill tween even when andPlay is true.
    KillIfDone(*core_);
}

WaitUntil Tween::WaitForCompletion() const {
    // The awaitable holds its own share of the core, so the wait works after the handle is gone.
    // An empty handle counts as done at once.
    std::shared_ptr<detail::TweenCore> core = core_;
    return WaitUntil([core] { return !core || !core->active || core->complete; });
}

// With autoKill off, completion does not end this wait; an explicit Kill does.
WaitUntil Tween::WaitForKill() const {
    std::shared_ptr<detail::TweenCore> core = core_;
    return WaitUntil([core] { return !core || !core->active; });
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) {
        // Custom without a curve falls back to Linear. A curve set earlier is kept, so Custom can
        // return to it.
        core_->ease = ease == Ease::Custom && !core_->curve ? Ease::Linear : ease;
        core_->overshoot = DOTween::defaultEaseOvershootOrAmplitude;
        core_->period = DOTween::defaultEasePeriod;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    // Has to come first: it resets overshoot and period to the defaults, which would wipe out the
    // values given here.
    SetEase(ease);
    if (core_) core_->overshoot = overshoot;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    SetEase(ease);
    if (core_) {
        core_->overshoot = amplitude;
        core_->period = period;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (core_) {
        core_->curve = std::make_shared<const AnimationCurve>(curve);
        core_->ease = Ease::Custom;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A nested tween's delay is already part of its place, and a delay that has passed can no
    // longer change. Negative values become 0.
    if (core_ && !core_->sequenced && !core_->delayComplete) core_->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops) { return SetLoops(loops, core_ ? core_->loopType : LoopType::Restart); }

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (!core_) return *this;
    // The item's end was worked out from the loop count when it was added, so a change now would
    // not fit its place.
    if (core_->sequenced) {
        Log::Warning("Tween: the loops of a tween inside a sequence are fixed when it is added; ignored");
        return *this;
    }
    // -5 becomes -1, 0 becomes 1, and 3 stays 3.
    core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    core_->loopType = loopType;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    if (core_) core_->id = std::move(id);
    return *this;
}

// The address identifies the target; the flag tells whether it still lives, and is null for types
// not derived from Object.
void Tween::ApplyTarget(const void* address, std::shared_ptr<std::atomic<bool>> alive) {
    if (!core_) return;
    core_->target = address;
    core_->targetAlive = std::move(alive);
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Ignored once the tween has started up.
    if (core_ && !core_->startupDone) core_->relative = relative;
    return *this;
}

// Each event has one slot: setting it again replaces the earlier callback, and an empty function
// clears it.
Tween& Tween::OnStart(std::function<void()> fn) {
    if (core_) core_->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnPlay(std::function<void()> fn) {
    if (core_) core_->onPlay = std::move(fn);
    return *this;
}
Tween& Tween::OnPause(std::function<void()> fn) {
    if (core_) core_->onPause = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (core_) core_->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (core_) core_->onKill = std::move(fn);
    return *this;
}

} // namespace engine
