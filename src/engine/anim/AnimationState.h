#pragma once
// The skeleton animation player: numbered tracks (from 0), each playing one
// TrackEntry with more queued behind it.
//
// Each Update(delta) steps every track by delta x timeScale x the entry's
// timeScale. An entry first waits out its delay; a queued entry takes over
// when the entry before it reaches the track time given as its delay (the
// rest of the step carries over, so one step may pass several entries); a
// track whose last entry reaches its trackEnd (the empty animation's mix
// duration) empties. On the way the player raises, in time order:
//   Start      an entry begins playing on its track
//   Interrupt  an entry is replaced by SetAnimation before it ended
//   End        an entry leaves its track (replaced, cleared or followed)
//   Complete   an entry reaches the end of its animation (every pass of a loop)
//   Event      a user event of the animation is passed (every pass of a loop)
// User events at a pass's end come before its Complete. Listeners of the
// entry hear it before the state's listeners. Notices are raised after the
// step (or after the call that caused them), so a listener may set, add or
// clear animations: what it asks for plays from the next step.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/event/Event.h"

namespace engine {

class AnimationState {
public:
    using EntryPtr = std::shared_ptr<TrackEntry>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    const SkeletonData* Data() const { return data_.get(); }
    float timeScale = 1.0f;

    // Plays the animation on the track now, replacing what plays and what
    // was queued. An unknown name is refused with one error line (nullptr).
    EntryPtr SetAnimation(int track, std::string_view animationName, bool loop);
    EntryPtr SetAnimation(int track, const Animation* animation, bool loop);
    // Queues the animation behind the last entry of the track. A delay
    // above 0 counts from the start of that entry; 0 or less counts from the
    // end of its current pass (plus the delay, minus the new entry's mix).
    EntryPtr AddAnimation(int track, std::string_view animationName, bool loop, float delay);
    EntryPtr AddAnimation(int track, const Animation* animation, bool loop, float delay);
    // The empty animation: the track empties once mixDuration has passed.
    EntryPtr SetEmptyAnimation(int track, float mixDuration);
    EntryPtr AddEmptyAnimation(int track, float mixDuration, float delay);
    void SetEmptyAnimations(float mixDuration);
    // Empties the track (or every track) at once.
    void ClearTrack(int track);
    void ClearTracks();

    // The entry playing on the track, or nullptr.
    EntryPtr GetCurrent(int track) const;
    // Every track slot, empty ones included (its size is the tracks in use).
    const std::vector<EntryPtr>& Tracks() const { return tracks_; }

    void Update(float delta);

    ::engine::Event<TrackEntry*> Start;
    ::engine::Event<TrackEntry*> Interrupt;
    ::engine::Event<TrackEntry*> End;
    ::engine::Event<TrackEntry*> Complete;
    ::engine::Event<TrackEntry*, const SkeletonEvent&> Event;

private:
    enum class NoticeKind { Start, Interrupt, End, Complete, Event };
    struct Notice {
        NoticeKind kind;
        EntryPtr entry;
        SkeletonEvent event;
    };

    const Animation* Lookup(std::string_view animationName) const;
    EntryPtr& Slot(int track);
    EntryPtr Enqueue(int track, const Animation* animation, bool loop, float delay);
    void Replace(int track, EntryPtr entry, bool interrupt);
    void StepTrack(int track, float delta);
    // Moves the entry's track time to `to`, queueing its events and completions.
    void Play(const EntryPtr& entry, float to);
    void Queue(NoticeKind kind, const EntryPtr& entry, const SkeletonEvent* event = nullptr);
    void Drain();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<EntryPtr> tracks_;
    std::vector<Notice> notices_;
    bool draining_ = false;
};

} // namespace engine
