/*
 * Steps numbered tracks of queued animation entries through time and reports what happens on them.
 * Changes to a track go through Replace, ClearTrack or StepTrack, which only put notices in
 * notices_; Play adds the user events and completions passed by a step. Drain then raises the
 * notices in order, after the tracks have reached their new state. Listeners can therefore call
 * back into the player without disturbing a step in progress.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

const Animation* AnimationState::Lookup(std::string_view animationName) const {
    // Without skeleton data every name is unknown, so the lookup logs and returns nullptr.
    const Animation* animation = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (!animation)
        Log::Error("Animation not found: " + std::string(animationName) + (data_ ? " in skeleton " + data_->name : ""));
    return animation;
}

// Grows the track list on demand and expects track to be 0 or more, which the public callers
// check. The reference holds only until tracks_ grows again.
AnimationState::EntryPtr& AnimationState::Slot(int track) {
    if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
    return tracks_[static_cast<std::size_t>(track)];
}

AnimationState::EntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)];
}

void AnimationState::Queue(NoticeKind kind, const EntryPtr& entry, const SkeletonEvent* event) {
    // The event is copied and the entry shared, so the notice stays usable after the entry has
    // left its track.
    notices_.push_back({kind, entry, event ? *event : SkeletonEvent{}});
}

// Queues the notices of the old entry before the Start of the new one. An entry that gives way to
// its queued successor passes interrupt as false and gets End alone.
void AnimationState::Replace(int track, EntryPtr entry, bool interrupt) {
    EntryPtr& slot = Slot(track);
    if (slot) {
        if (interrupt) Queue(NoticeKind::Interrupt, slot);
        Queue(NoticeKind::End, slot);
    }
    slot = std::move(entry);
    Queue(NoticeKind::Start, slot);
}

AnimationState::EntryPtr AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    const Animation* animation = Lookup(animationName);
    return animation ? SetAnimation(track, animation, loop) : nullptr;
}

AnimationState::EntryPtr AnimationState::SetAnimation(int track, const Animation* animation, bool loop) {
    if (track < 0 || !animation) {
        Log::Error("SetAnimation: " + std::string(animation ? "negative track" : "no animation"));
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>(track, animation, loop);
    EntryPtr& slot = Slot(track);
    if (slot) slot->next_ = nullptr; // what was queued never plays
    Replace(track, entry, true);
    Drain();
    return entry;
}

// Appends without draining, so that AddEmptyAnimation can still adjust the entry before listeners
// hear of it. Callers must pass a valid track and animation and call Drain afterwards.
AnimationState::EntryPtr AnimationState::Enqueue(int track, const Animation* animation, bool loop, float delay) {
    auto entry = std::make_shared<TrackEntry>(track, animation, loop);
    EntryPtr& slot = Slot(track);
    // On an empty track the entry takes the slot at once and its Start is queued now; StepTrack
    // then makes it wait out the delay.
    if (!slot) {
        Replace(track, entry, false);
        entry->delay = std::max(0.0f, delay);
        return entry;
    }
    TrackEntry* last = slot.get();
    while (last->next_) last = last->next_.get();
    last->next_ = entry;
    // The stored delay is a track time of the entry before. If that entry's TrackComplete is 2.0,
    // a delay of -0.5 and a mix of 0.2 give 1.3.
    if (delay <= 0.0f) delay += last->TrackComplete() - entry->mixDuration;
    entry->delay = std::max(0.0f, delay);
    return entry;
}

AnimationState::EntryPtr AnimationState::AddAnimation(int track, std::string_view animationName, bool loop,
                                                      float delay) {
    const Animation* animation = Lookup(animationName);
    return animation ? AddAnimation(track, animation, loop, delay) : nullptr;
}

AnimationState::EntryPtr AnimationState::AddAnimation(int track, const Animation* animation, bool loop, float delay) {
    if (track < 0 || !animation) {
        Log::Error("AddAnimation: " + std::string(animation ? "negative track" : "no animation"));
        return nullptr;
    }
    EntryPtr entry = Enqueue(track, animation, loop, delay);
    Drain();
    return entry;
}

AnimationState::EntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (track < 0) return nullptr;
    auto entry = std::make_shared<TrackEntry>(track, &Animation::Empty(), false);
    // trackEnd is what empties the track: with a mix of 0.3 the entry leaves 0.3 seconds into its
    // own time. A negative mix counts as 0.
    entry->mixDuration = entry->trackEnd = std::max(0.0f, mixDuration);
    EntryPtr& slot = Slot(track);
    if (slot) slot->next_ = nullptr;
    Replace(track, entry, true);
    Drain();
    return entry;
}

AnimationState::EntryPtr AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    if (track < 0) return nullptr;
    mixDuration = std::max(0.0f, mixDuration);
    // Read before Enqueue, which fills an empty track and would make this true every time.
    const bool queued = GetCurrent(track) != nullptr;
    EntryPtr entry = Enqueue(track, &Animation::Empty(), false, delay);
    entry->mixDuration = entry->trackEnd = mixDuration;
    // Counted from the end of the entry before: the blend to nothing ends there.
    if (queued && delay <= 0.0f) entry->delay = std::max(0.0f, entry->delay - mixDuration);
    Drain();
    return entry;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
    // Goes by index because each call drains, and a listener may start a higher track and make
    // tracks_ reallocate.
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i]) SetEmptyAnimation(static_cast<int>(i), mixDuration);
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    // The slot is emptied before the notice is raised, so a listener that looks at the track finds
    // nothing playing.
    EntryPtr old = std::move(tracks_[static_cast<std::size_t>(track)]);
    tracks_[static_cast<std::size_t>(track)] = nullptr;
    if (!old) return;
    old->next_ = nullptr;
    Queue(NoticeKind::End, old);
    Drain();
}

void AnimationState::ClearTracks() {
    bool wasDraining = draining_;
    // Makes the Drain in each ClearTrack return at once; listeners hear the End notices only when
    // all tracks are gone. The old value is put back because a listener may be the caller, and
    // then the outer Drain raises them.
    draining_ = true; // one drain for all tracks
    for (std::size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
    tracks_.clear();
    draining_ = wasDraining;
    Drain();
}

void AnimationState::Update(float delta) {
    const float scaled = delta * timeScale;
    for (std::size_t i = 0; i < tracks_.size(); ++i) StepTrack(static_cast<int>(i), scaled);
    Drain();
}

void AnimationState::StepTrack(int track, float delta) {
    // A shared copy keeps the entry alive after Replace or the slot reset below drops it from the
    // track.
    EntryPtr entry = tracks_[static_cast<std::size_t>(track)];
    if (!entry) return;
    // Time never runs backwards: a negative delta or time scale counts as 0.
    float step = std::max(0.0f, delta * entry->timeScale);
    if (entry->delay > 0.0f) {
        entry->delay -= step;
        if (entry->delay > 0.0f) return;
        // What the delay didn't use is played in this step: a delay of 0.1 and a step of 0.3 leave
        // 0.2.
        step = -entry->delay;
        entry->delay = 0.0f;
    }
    for (;;) {
        EntryPtr next = entry->next_;
        const float newTime = entry->trackTime + step;
        if (next && newTime >= next->delay) {
            // The queued entry takes over at its start time; the rest of the
            // step is its own.
            const float at = std::max(next->delay, entry->trackTime);
            Play(entry, at);
            // Divided by the old entry's scale and multiplied by the new one's below. With scale
            // 2, newTime 1.4 and at 1.0, 0.2 is left; a next entry of scale 0.5 advances by 0.1.
            const float leftover = entry->timeScale > 0.0f ? (newTime - at) / entry->timeScale : 0.0f;
            // This wait was measured on the entry before and is over; left in place, it would hold
            // the new entry back a second time.
            next->delay = 0.0f;
            entry->next_ = nullptr;
            Replace(track, next, false);
            entry = next;
            step = leftover * entry->timeScale;
            continue;
        }
        // trackEnd counts only for the last entry. One with a successor plays on until the
        // successor's delay is reached.
        if (!next && newTime >= entry->trackEnd) {
            Play(entry, std::max(entry->trackTime, entry->trackEnd));
            tracks_[static_cast<std::size_t>(track)] = nullptr;
            Queue(NoticeKind::End, entry);
            return;
        }
        Play(entry, newTime);
        return;
    }
}

void AnimationState::Play(const EntryPtr& entry, float to) {
    const float from = entry->trackTime;
    const bool fresh = entry->fresh_;
    entry->trackTime = to;
    entry->fresh_ = false;
    // A step covers the times after from up to and including to, so a marker on the border of two
    // steps fires once. The first step of an entry includes from as well, or a marker at time 0
    // would be missed.
    const auto passed = [&](float at) { return (fresh ? at >= from : at > from) && at <= to; };
    const auto& events = entry->animation_->events;
    const float start = entry->animationStart;
    const float end = entry->animationEnd;
    const float duration = end - start;
    const auto inRange = [&](const SkeletonEvent& e) { return e.time >= start && e.time <= end; };

    // With no length there are no passes to count: the events and one Complete come on the first
    // step, and later steps add nothing.
    if (duration <= 0.0f) {
        if (!fresh) return;
        for (const auto& e : events)
            if (inRange(e)) Queue(NoticeKind::Event, entry, &e);
        entry->completed_ = true;
        Queue(NoticeKind::Complete, entry);
        return;
    }
    if (entry->loop) {
        // Passes are numbered from 0. With a duration of 1, a step from 0.8 to 2.1 looks at passes
        // 0 to 2 and queues Complete at 1.0 and 2.0.
        const auto first = static_cast<long long>(std::floor(from / duration));
        const auto last = static_cast<long long>(std::floor(to / duration));
        for (long long k = first; k <= last; ++k) {
            const float passStart = static_cast<float>(k) * duration;
            for (const auto& e : events)
                if (inRange(e) && passed(passStart + (e.time - start))) Queue(NoticeKind::Event, entry, &e);
            if (passed(passStart + duration)) {
                entry->completed_ = true;
                Queue(NoticeKind::Complete, entry);
            }
        }
        return;
    }
    for (const auto& e : events)
        if (inRange(e) && passed(e.time - start)) Queue(NoticeKind::Event, entry, &e);
    // A non-looping entry may stay on its track long after its end, but completes once.
    if (!entry->completed_ && passed(duration)) {
        entry->completed_ = true;
        Queue(NoticeKind::Complete, entry);
    }
}

void AnimationState::Drain() {
    // A call made from a listener returns here; its notices are picked up by the loop already
    // running, which checks the size anew each round.
    if (draining_) return;
    draining_ = true;
    for (std::size_t i = 0; i < notices_.size(); ++i) {
        // Copied, because a push_back from a listener may reallocate notices_.
        Notice n = notices_[i]; // listeners may queue more
        TrackEntry* e = n.entry.get();
        switch (n.kind) {
            case NoticeKind::Start: e->Start.Raise(e); Start.Raise(e); break;
            case NoticeKind::Interrupt: e->Interrupt.Raise(e); Interrupt.Raise(e); break;
            case NoticeKind::End: e->End.Raise(e); End.Raise(e); break;
            case NoticeKind::Complete: e->Complete.Raise(e); Complete.Raise(e); break;
            case NoticeKind::Event:
                e->Event.Raise(e, n.event);
                Event.Raise(e, n.event);
                break;
        }
    }
    notices_.clear();
    draining_ = false;
}

} // namespace engine
