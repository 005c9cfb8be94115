#pragma once
// One animation placed on a track of an AnimationState: playing now, or
// queued behind the one that plays. Callers keep the shared pointer as long
// as they like; an entry that left its track is simply no longer stepped.

#include <limits>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/event/Event.h"

namespace engine {

class TrackEntry {
public:
    TrackEntry(int track, const Animation* animation, bool loop);

    const Animation& animation() const { return *animation_; }
    const std::string& AnimationName() const { return animation_->name; }
    bool IsEmptyAnimation() const { return animation_ == &Animation::Empty(); }
    int TrackIndex() const { return track_; }

    bool loop;
    // Before it starts: seconds still to wait (first entry of a track), or,
    // for a queued entry, the time of the entry before it at which it starts.
    float delay = 0.0f;
    // Seconds this entry has played (its own time scale applied).
    float trackTime = 0.0f;
    // The track empties once trackTime reaches this (nothing queued after).
    float trackEnd = std::numeric_limits<float>::infinity();
    // The part of the animation played, in seconds of the animation.
    float animationStart = 0.0f;
    float animationEnd = 0.0f;
    // Seconds of blending from the entry before; kept for the callers, as
    // there is no pose to blend.
    float mixDuration = 0.0f;
    float timeScale = 1.0f;

    // Seconds of the animation per pass (animationEnd - animationStart).
    float Duration() const { return animationEnd - animationStart; }
    // The animation's time at this entry's track time.
    float AnimationTime() const;
    // The track time at which the pass now playing completes.
    float TrackComplete() const;
    bool IsComplete() const;

    // Listeners of this entry alone (the state's listeners hear every entry).
    ::engine::Event<TrackEntry*> Start;
    ::engine::Event<TrackEntry*> Interrupt;
    ::engine::Event<TrackEntry*> End;
    ::engine::Event<TrackEntry*> Complete;
    ::engine::Event<TrackEntry*, const SkeletonEvent&> Event;

private:
    friend class AnimationState;

    int track_;
    const Animation* animation_;
    std::shared_ptr<TrackEntry> next_;
    bool fresh_ = true;             // its time-0 events are still to come
    bool completed_ = false;        // a one-shot passed its end
};

} // namespace engine
