#pragma once
// Plays every tween that is not inside a sequence, once per frame, in the
// engine's tween phase: scaled tweens by the frame's scaled time, unscaled
// ones by its real time. Tweens made before the phase move in the same frame;
// tweens made while it runs (in a tween's callback) move from the next one.
//
// The manager follows the running Engine: it hooks itself to the engine's
// tween phase when the first tween is made under it, and drops every tween,
// without calling anything, when that engine goes away.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenId.h"

namespace engine {

class TweenManager {
public:
    static TweenManager& Instance();

    // Starts playing a new tween (autoplay).
    void Add(std::shared_ptr<detail::TweenCore> tween);

    // One frame of tweens. The tween phase calls it; tests without an Engine may too.
    void Step(float scaledDeltaTime, float unscaledDeltaTime);

    // Tweens whose id or target is `idOrTarget`. Kill with complete jumps
    // them to their end first. Each returns how many tweens it acted on.
    int Kill(const TweenId& idOrTarget, bool complete = false);
    int Complete(const TweenId& idOrTarget);
    int Pause(const TweenId& idOrTarget);
    int Play(const TweenId& idOrTarget);
    int Restart(const TweenId& idOrTarget, bool includeDelay = true);
    int KillAll(bool complete = false);
    int CompleteAll();
    bool IsTweening(const TweenId& idOrTarget, bool alsoCheckIfIsPlaying = false) const;

    int TotalActiveTweens() const;
    int TotalPlayingTweens() const;

    // Room for this many tweens without growing the list during play.
    void SetCapacity(int tweeners, int sequences);

    // Drops every tween silently (engine shutdown, tests).
    void Clear();

    // Hooks the manager to the current engine's tween phase when it is not yet.
    void EnsureLinked();

private:
    TweenManager() = default;
    struct EngineLink;
    void OnEngineGone(std::uint64_t generation);
    void Compact();
    template <typename Fn>
    int ForEachMatch(const TweenId& idOrTarget, Fn fn);

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    bool stepping_ = false;
    bool dirty_ = false;
    int walking_ = 0; // walks over the list in progress; the list is compacted only outside them
    void* linkedEngine_ = nullptr;
    std::uint64_t linkGeneration_ = 0;
};

} // namespace engine
