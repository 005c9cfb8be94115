/*
 * Turns an entry's played seconds into animation time and into the moment its current pass
 * completes; nothing here advances trackTime.
 */
#include "engine/anim/TrackEntry.h"

#include <cmath>

namespace engine {

TrackEntry::TrackEntry(int track, const Animation* animation, bool loopFlag)
    : loop(loopFlag), track_(track), animation_(animation ? animation : &Animation::Empty()) {
    animationEnd = animation_->duration;
}

float TrackEntry::AnimationTime() const {
    float duration = Duration();
    if (duration <= 0.0f) return animationStart;
    if (loop) return animationStart + std::fmod(trackTime, duration);
    return animationStart + std::min(trackTime, duration);
}

// A looping entry of 2 seconds at trackTime 5 gives 2 * (1 + 2) = 6. A one-shot past its end gives
// trackTime itself.
float TrackEntry::TrackComplete() const {
    float duration = Duration();
    if (duration != 0.0f) {
        if (loop) return duration * (1.0f + std::floor(trackTime / duration));
        if (trackTime < duration) return duration;
    }
    return trackTime;
}

bool TrackEntry::IsComplete() const { return completed_ || (Duration() > 0.0f && trackTime >= Duration()); }

} // namespace engine
