/*
 * Keeps the list of playing tweens and walks it by index, both for the frame step and for the bulk
 * calls. Callbacks may add, kill or clear tweens during a walk, so walking_ holds back every
 * removal, and Compact drops dead and sequenced entries once the outermost walk has ended. The
 * link to the engine is numbered by linkGeneration_, which lets a handler or link left from an
 * earlier engine be recognised and ignored.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace engine {

// Lives in the engine's tween-phase handler; when the engine destroys its
// handlers, the manager learns that its engine is gone.
struct TweenManager::EngineLink {
    EngineLink(TweenManager* m, std::uint64_t g) : manager(m), generation(g) {}
    // A copy would report the engine gone when it was destroyed, while the real link still lived.
    EngineLink(const EngineLink&) = delete;
    EngineLink& operator=(const EngineLink&) = delete;
    ~EngineLink() { manager->OnEngineGone(generation); }
    TweenManager* manager;
    std::uint64_t generation;
};

TweenManager& TweenManager::Instance() {
    // Never destroyed: engines may outlive static destruction order.
    static TweenManager* instance = new TweenManager();
    return *instance;
}

void TweenManager::EnsureLinked() {
    // While linked this returns at once; with no engine running, the next Add tries again.
    if (linkedEngine_) return;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    linkedEngine_ = engine;
    const std::uint64_t generation = ++linkGeneration_;
    // Copies of the handler share this one link, so OnEngineGone runs when the last of them is
    // destroyed, not with each copy.
    auto link = std::make_shared<EngineLink>(this, generation);
    engine->tweenPhase.Subscribe([this, link, generation](float scaledDt) {
        if (generation != linkGeneration_) return;
        Step(scaledDt, Time::unscaledDeltaTime());
    });
}

void TweenManager::OnEngineGone(std::uint64_t generation) {
    if (generation != linkGeneration_) return;
    linkedEngine_ = nullptr;
    // Makes the old handler's number stale. A first link has 1, its engine's end moves the counter
    // to 2, and the next link gets 3.
    ++linkGeneration_;
    Clear();
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    if (!tween) return;
    EnsureLinked();
    tweens_.push_back(std::move(tween));
}

void TweenManager::Step(float scaledDeltaTime, float unscaledDeltaTime) {
    // A Step called from a tween's callback does nothing, so no tween moves twice in one frame.
    if (stepping_) return;
    stepping_ = true;
    ++walking_;
    // Tweens added by callbacks during the walk wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore* t = tweens_[i].get(); // entries leave the list only in Compact
        // A sequence steps the tweens it owns, so they leave this list instead of being moved
        // twice.
        if (!t->active || t->sequenced) {
            dirty_ = true;
            continue;
        }
        if (t->TargetGone()) {
            t->Kill(true);
            dirty_ = true;
            continue;
        }
        // Paused tweens, and complete ones without autoKill, stay in the list so that Play or
        // Restart can still find them.
        if (!t->playing || t->complete) continue;
        t->Advance(t->unscaled ? unscaledDeltaTime : scaledDeltaTime);
        // Comes after Advance, so onComplete has run before onKill.
        if (t->active && t->complete && t->autoKill) t->Kill(false);
        if (!t->active) dirty_ = true;
    }
    --walking_;
    stepping_ = false;
    Compact();
}

void TweenManager::Compact() {
    // A nested walk leaves dirty_ set, and the outermost one does the removal.
    if (!dirty_ || walking_ > 0) return;
    dirty_ = false;
    std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenCore>& t) { return !t->active || t->sequenced; });
}

// Runs fn on every live tween whose id equals the given one; an object address also matches by
// target, while a number or text matches ids only. The result counts matches, so a tween that fn
// leaves unchanged, such as one already paused, is counted too.
template <typename Fn>
int TweenManager::ForEachMatch(const TweenId& idOrTarget, Fn fn) {
    if (idOrTarget.empty()) return 0;
    const void* address = idOrTarget.address();
    int n = 0;
    // By index: callbacks may add tweens while this runs.
    ++walking_;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, not a reference: a callback that adds a tween may make the vector
        // reallocate.
        std::shared_ptr<detail::TweenCore> t = tweens_[i];
        if (!t->active || t->sequenced) continue;
        if (!(t->id == idOrTarget || (address && t->target == address))) continue;
        fn(*t);
        ++n;
    }
    --walking_;
    dirty_ = true;
    Compact();
    return n;
}

int TweenManager::Kill(const TweenId& idOrTarget, bool complete) {
    return ForEachMatch(idOrTarget, [complete](detail::TweenCore& t) {
        if (complete && !t.TargetGone()) t.Complete();
        // If onComplete already killed the tween, this does nothing. With the target gone, onKill
        // is not called.
        t.Kill(t.TargetGone());
    });
}

int TweenManager::Complete(const TweenId& idOrTarget) {
    return ForEachMatch(idOrTarget, [](detail::TweenCore& t) {
        if (t.TargetGone()) {
            t.Kill(true);
            return;
        }
        // An endless tween has no end to jump to, so it simply keeps running.
        t.Complete();
        if (t.active && t.complete && t.autoKill) t.Kill(false);
    });
}

int TweenManager::Pause(const TweenId& idOrTarget) {
    return ForEachMatch(idOrTarget, [](detail::TweenCore& t) {
        if (!t.playing) return;
        t.playing = false;
        if (t.onPause) t.onPause();
    });
}

int TweenManager::Play(const TweenId& idOrTarget) {
    return ForEachMatch(idOrTarget, [](detail::TweenCore& t) {
        if (t.playing) return;
        t.playing = true;
        // Only a resumed tween is told here; one that never began gets its first onPlay from Goto.
        if (t.startFired && t.onPlay) t.onPlay();
    });
}

int TweenManager::Restart(const TweenId& idOrTarget, bool includeDelay) {
    return ForEachMatch(idOrTarget, [includeDelay](detail::TweenCore& t) {
        // Also clears complete, without which Step would keep passing over a finished tween.
        t.ResetToStart(includeDelay);
        t.playing = true;
    });
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    ++walking_;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Holds the tween alive through its own callbacks, as in ForEachMatch.
        std::shared_ptr<detail::TweenCore> t = tweens_[i];
        if (!t->active || t->sequenced) continue;
        if (complete && !t->TargetGone()) t->Complete();
        t->Kill(t->TargetGone());
        ++n;
    }
    --walking_;
    dirty_ = true;
    Compact();
    return n;
}

int TweenManager::CompleteAll() {
    int n = 0;
    ++walking_;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> t = tweens_[i];
        if (!t->active || t->sequenced || t->TargetGone()) continue;
        // Endless tweens return false and are not counted.
        if (t->Complete()) ++n;
        if (t->active && t->complete && t->autoKill) t->Kill(false);
    }
    --walking_;
    dirty_ = true;
    Compact();
    return n;
}

bool TweenManager::IsTweening(const TweenId& idOrTarget, bool alsoCheckIfIsPlaying) const {
    if (idOrTarget.empty()) return false;
    const void* address = idOrTarget.address();
    for (const auto& t : tweens_) {
        if (!t->active || t->sequenced || t->TargetGone()) continue;
        if (!(t->id == idOrTarget || (address && t->target == address))) continue;
        // A finished tween kept without autoKill counts as tweening unless the caller asks for
        // playing ones only.
        if (!alsoCheckIfIsPlaying || (t->playing && !t->complete)) return true;
    }
    return false;
}

// Paused tweens and finished ones that were kept count as active; those inside a sequence do not.
int TweenManager::TotalActiveTweens() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return t->active && !t->sequenced;
    }));
}

int TweenManager::TotalPlayingTweens() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return t->active && !t->sequenced && t->playing && !t->complete;
    }));
}

void TweenManager::SetCapacity(int tweeners, int sequences) {
    // A negative count is taken as 0, so -5 and 200 reserve room for 200.
    const int total = std::max(0, tweeners) + std::max(0, sequences);
    tweens_.reserve(static_cast<std::size_t>(total));
}

void TweenManager::Clear() {
    if (walking_ > 0) {
        // Inside a walk: mark now, the walk's end drops them.
        for (auto& t : tweens_) t->Kill(true);
        dirty_ = true;
        return;
    }
    std::vector<std::shared_ptr<detail::TweenCore>> dropped;
    // The member list is emptied first, so it is already in its final state while the old tweens
    // are killed and released.
    dropped.swap(tweens_);
    for (auto& t : dropped) t->Kill(true);
    dirty_ = false;
}

} // namespace engine
