/*
 * Plays the skeletal clips of one grass tile: an idle loop on enabling, a growing clip chosen by
 * direction and a closing clip. Everything goes through PlayAnimation on track 0, so a new clip
 * takes over from the current one. Follow-up work, such as idling after growth, hangs on the
 * clip's first completion.
 */
#include "mechanics/board_mechanics/Grass.h"

#include <cmath>
#include <memory>
#include <utility>

#include "board/building/PinPoint.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"

void Grass::OnEnable() { PlayAnimation(idle2Anim, true, nullptr); }

void Grass::OnDisable() {
    if (moveTween.valid()) moveTween.Kill();
}

void Grass::PlayAnimation(std::string_view name, bool loop, std::function<void()> callback) {
    engine::SkeletonAnimation* skeleton = skel.get();
    std::shared_ptr<engine::TrackEntry> entry;
    if (skeleton && skeleton->valid()) entry = skeleton->AnimationState().SetAnimation(0, name, loop);
    // With nothing to play, the callback still runs, so a caller waiting for the closing clip is
    // not left hanging.
    if (!entry) {
        if (callback) callback();
        return;
    }
    if (!callback) return;
    // Only the first completion reports; a looping entry completes again on
    // every pass.
    auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    entry->Complete.Subscribe([pending](engine::TrackEntry*) {
        if (!*pending) return;
        // The callback is moved out and cleared before it runs, so a further completion finds
        // nothing to call, even if the callback itself starts another clip.
        std::function<void()> run = std::move(*pending);
        *pending = nullptr;
        run();
    });
}

// The larger of the x and z parts decides. From (0,0,0) to (3,0,1) the parts are about 0.95 and
// 0.32, which gives Right. A tie goes to z, and coincident points give Down.
Grass::Direction Grass::DirectionOf(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    d = length < 0.00001f ? glm::vec3(0.0f) : d / length;
    if (std::fabs(d.x) > std::fabs(d.z)) return d.x > 0.0f ? Direction::Right : Direction::Left;
    return d.z > 0.0f ? Direction::Up : Direction::Down;
}

void Grass::PlayOpenAnimation(const Vornic::PinPoint* startPin, const Vornic::PinPoint* endPin) {
    if (!startPin) return;
    const glm::vec3 to = endPin ? endPin->position() : transform()->position();
    direction = DirectionOf(startPin->position(), to);
    const std::string* grow = &upAnim;
    switch (direction) {
    case Direction::Up: grow = &upAnim; break;
    case Direction::Down: grow = &downAnim; break;
    case Direction::Left: grow = &leftAnim; break;
    case Direction::Right: grow = &rightAnim; break;
    }
    // Up and down settle in the first idle, left and right in the second.
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    // The clip ends later, so the lambda holds a Ref and tests it before touching the tile.
    engine::Ref<Grass> self(this);
    PlayAnimation(*grow, false, [self, vertical] {
        if (self) self->PlayAnimation(vertical ? self->idle1Anim : self->idle2Anim, true, nullptr);
    });
}

void Grass::PlayCloseAnimation(std::function<void()> callback) { PlayAnimation(closeAnim, false, std::move(callback)); }
