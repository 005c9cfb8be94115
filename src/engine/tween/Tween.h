#pragma once
// A handle to a running tween (a Tweener or a Sequence). Handles share the
// tween's state: copies name the same tween, and a handle kept after the
// tween was killed or finished stays safe to use (IsActive() reads false and
// the controls do nothing). A default-made handle names no tween.
//
// Settings are chained as the tween is built:
//   DOTween::To(get, set, 1.0f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).SetId(this).OnComplete(done);
// Times are seconds of scaled game time, unless SetUpdate(true) puts the
// tween on real (unscaled) time.

#include <functional>
#include <memory>

#include "engine/loop/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenId.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // --- state
    bool valid() const { return static_cast<bool>(core_); }
    bool IsActive() const { return core_ && core_->active; }
    bool IsPlaying() const;
    bool IsComplete() const { return IsActive() && core_->complete; }
    // One loop (or every loop) in seconds, delay excluded; endless loops give infinity.
    float Duration(bool includeLoops = true) const;
    // Seconds run (delay excluded): in the current loop, or since the first.
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    float ElapsedDelay() const;
    TweenId id() const;

    // --- control
    // Stops the tween for good; with complete, it first jumps to its end.
    void Kill(bool complete = false);
    // Jumps to the end, running on the way what would have run (callbacks of
    // a sequence, the completion). Endless tweens ignore it.
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    // From the start again (values back to the start), playing.
    void Restart(bool includeDelay = true);
    // Back to the start values, paused.
    void Rewind(bool includeDelay = true);
    // To `seconds` since the first loop began (loops included), silently.
    void Goto(float seconds, bool andPlay = false);

    // An awaitable for routines: resumes once the tween completed or was killed.
    // Build it as a named local and await the local:
    //   auto done = tween.WaitForCompletion(); co_await done;
    WaitUntil WaitForCompletion() const;
    // Same, until the tween was killed.
    WaitUntil WaitForKill() const;

    // --- settings
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot);
    Tween& SetEase(Ease ease, float amplitude, float period);
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // Plays `loops` times (-1: endless; 0 counts as 1) in the library's loop type.
    Tween& SetLoops(int loops);
    Tween& SetLoops(int loops, LoopType loopType);
    // true: real (unscaled) time, independent of the game's time scale.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetId(TweenId id);
    // The object the tween works on; when it is an engine object that gets
    // destroyed, the tween stops without touching it again.
    template <typename T>
    Tween& SetTarget(T* target) {
        ApplyTarget(detail::TweenAddress(target), AliveFlagOf(target));
        return *this;
    }
    Tween& SetAutoKill(bool autoKill = true);
    // The end value is an offset from the value at the start.
    Tween& SetRelative(bool relative = true);

    Tween& OnStart(std::function<void()> fn);
    Tween& OnPlay(std::function<void()> fn);
    Tween& OnPause(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    void ApplyTarget(const void* address, std::shared_ptr<std::atomic<bool>> alive);
    template <typename T>
    static std::shared_ptr<std::atomic<bool>> AliveFlagOf(T* target) {
        if constexpr (std::is_base_of_v<Object, T>) return target ? target->AliveFlag() : nullptr;
        else return nullptr;
    }

    std::shared_ptr<detail::TweenCore> core_;
};

// The chained settings again, answering with the handle's own kind, so that
// `DOTween::Sequence().SetId(this).Append(...)` keeps a Sequence.
template <typename Self>
class TweenChain : public Tween {
public:
    using Tween::Tween;

    Self& SetEase(Ease ease) { return Again(Tween::SetEase(ease)); }
    Self& SetEase(Ease ease, float overshoot) { return Again(Tween::SetEase(ease, overshoot)); }
    Self& SetEase(Ease ease, float amplitude, float period) { return Again(Tween::SetEase(ease, amplitude, period)); }
    Self& SetEase(const AnimationCurve& curve) { return Again(Tween::SetEase(curve)); }
    Self& SetDelay(float seconds) { return Again(Tween::SetDelay(seconds)); }
    Self& SetLoops(int loops) { return Again(Tween::SetLoops(loops)); }
    Self& SetLoops(int loops, LoopType loopType) { return Again(Tween::SetLoops(loops, loopType)); }
    Self& SetUpdate(bool unscaledTime) { return Again(Tween::SetUpdate(unscaledTime)); }
    Self& SetId(TweenId id) { return Again(Tween::SetId(std::move(id))); }
    template <typename T>
    Self& SetTarget(T* target) { return Again(Tween::SetTarget(target)); }
    Self& SetAutoKill(bool autoKill = true) { return Again(Tween::SetAutoKill(autoKill)); }
    Self& SetRelative(bool relative = true) { return Again(Tween::SetRelative(relative)); }
    Self& OnStart(std::function<void()> fn) { return Again(Tween::OnStart(std::move(fn))); }
    Self& OnPlay(std::function<void()> fn) { return Again(Tween::OnPlay(std::move(fn))); }
    Self& OnPause(std::function<void()> fn) { return Again(Tween::OnPause(std::move(fn))); }
    Self& OnUpdate(std::function<void()> fn) { return Again(Tween::OnUpdate(std::move(fn))); }
    Self& OnStepComplete(std::function<void()> fn) { return Again(Tween::OnStepComplete(std::move(fn))); }
    Self& OnComplete(std::function<void()> fn) { return Again(Tween::OnComplete(std::move(fn))); }
    Self& OnKill(std::function<void()> fn) { return Again(Tween::OnKill(std::move(fn))); }

private:
    Self& Again(Tween&) { return static_cast<Self&>(*this); }
};

} // namespace engine
