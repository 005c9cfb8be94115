/*
 * Track calls reach the skeleton through skeletonAnimation(), and without one they do nothing or
 * return a null or empty result. layerAnimator is a record kept beside the real track state:
 * PlayAnimation and the clearing calls write it, while the queueing calls leave it alone. It can
 * therefore lag behind what a track plays, so PlayAnimation also asks the track itself before it
 * leaves a loop running.
 */
#include "ui/AnimationHandle.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"

// The flag is set before the lookup, so a missing component is logged once and not searched for
// again, even if one is added later. Initialize runs only on the first successful lookup.
engine::SkeletonAnimation* AnimationHandle::skeletonAnimation() {
    if (!skeletonLooked_) {
        skeletonLooked_ = true;
        skeleton_ = GetComponent<engine::SkeletonAnimation>();
        if (!skeleton_) {
            engine::Log::Error("AnimationHandle: no skeleton animation on " + name());
            return nullptr;
        }
        skeleton_->Initialize(true);
    }
    return skeleton_.get();
}

// Unlike the skeleton lookup, a failed search here is repeated on the next call.
engine::MeshRenderer* AnimationHandle::Renderer() {
    if (!renderer_) renderer_ = GetComponent<engine::MeshRenderer>();
    return renderer_.get();
}

void AnimationHandle::ResetAnimator() {
    layerAnimator.clear();
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation()) skeleton->AnimationState().ClearTracks();
}

void AnimationHandle::Deactive() { gameObject()->SetActive(false); }

void AnimationHandle::Active() { gameObject()->SetActive(true); }

// The record becomes an empty name instead of being erased, and is created if the track had none.
// The next PlayAnimation on this track then finds an entry and records even a one-shot.
void AnimationHandle::ClearTrack(int track) {
    layerAnimator[track] = "";
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation()) skeleton->AnimationState().ClearTrack(track);
}

// Reads the live track, not layerAnimator: an ended, emptied or replaced animation gives false,
// and so does a one-shot of the same name.
bool AnimationHandle::PlaysLooping(int track, const engine::Animation* animation) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation();
    if (!skeleton) return false;
    const auto current = skeleton->AnimationState().GetCurrent(track);
    return current && current->loop && current->AnimationName() == animation->name;
}

void AnimationHandle::PlayAnimation(const engine::Animation* animation, float mix, int track, bool loop,
                                    bool isLastState) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation();
    if (!skeleton) return;
    engine::AnimationState& state = skeleton->AnimationState();
    // A null animation, which is also what an unknown name gives through the overload below,
    // empties the track at once without a mix.
    if (!animation) {
        if (auto it = layerAnimator.find(track); it != layerAnimator.end()) it->second = "";
        state.SetEmptyAnimation(track, 0.0f);
        return;
    }
    // With "idle" looping on track 0, asking for the "idle" loop again returns early. After a
    // one-shot "hit" the record reads "hit", so the "idle" loop differs and starts. A one-shot on
    // a track without a record adds none.
    if (auto it = layerAnimator.find(track); it != layerAnimator.end()) {
        if (it->second != animation->name) {
            it->second = animation->name;
        } else if (loop && PlaysLooping(track, animation)) {
            // The loop already plays: leave it running. A record that only
            // remembers a one-shot that has ended (or a track emptied since)
            // does not count, or the loop asked for would never start.
            return;
        }
    } else if (loop) {
        layerAnimator[track] = animation->name;
    }
    if (auto entry = state.SetAnimation(track, animation, loop)) entry->mixDuration = mix;
    // A one-shot lasting 1.2 seconds queues the empty animation with a delay of 1.2. With
    // isLastState nothing is queued behind it.
    if (!loop && !isLastState) state.AddEmptyAnimation(track, 0.0f, animation->duration);
}

void AnimationHandle::PlayAnimation(std::string_view animationName, float mix, int track, bool loop,
                                    bool isLastState) {
    PlayAnimation(GetAnimation(animationName), mix, track, loop, isLastState);
}

// Only queues: the record keeps its old name, and PlaysLooping covers the difference once the
// queued animation takes over.
void AnimationHandle::AddAnimation(const engine::Animation* animation, int track, bool loop, float delay) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation();
    if (!skeleton || !animation) return;
    skeleton->AnimationState().AddAnimation(track, animation, loop, delay);
}

void AnimationHandle::AddAnimation(const engine::Animation* animation, int track, bool loop, float delay,
                                   float /*timeScale*/) {
    AddAnimation(animation, track, loop, delay);
}

void AnimationHandle::AddAnimation(std::string_view animationName, int track, bool loop, float delay) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation();
    if (!skeleton) return;
    skeleton->AnimationState().AddAnimation(track, animationName, loop, delay);
}

void AnimationHandle::AddEmptyAnimation(int track, float mixDuration, float delay) {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation())
        skeleton->AnimationState().AddEmptyAnimation(track, mixDuration, delay);
}

const engine::Animation* AnimationHandle::GetAnimation(std::string_view animationName) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation();
    if (!skeleton) return nullptr;
    const engine::SkeletonData* data = skeleton->Skeleton().Data();
    return data ? data->FindAnimation(animationName) : nullptr;
}

engine::EventToken AnimationHandle::AddEventListener(EventHandler handler) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation();
    if (!skeleton) return engine::kNoEventToken;
    return skeleton->AnimationState().Event.Subscribe(std::move(handler));
}

void AnimationHandle::RemoveEventListener(engine::EventToken token) {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation()) skeleton->AnimationState().Event.Unsubscribe(token);
}

// The scale belongs to the whole animation state, so it affects all tracks together.
void AnimationHandle::SetTimeScale(float scale) {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation()) skeleton->AnimationState().timeScale = scale;
}

void AnimationHandle::SetSortingLayer(const std::string& layerName) {
    engine::SkeletonAnimation* skeleton = skeletonAnimation();
    if (!skeleton) return;
    if (auto* group = skeleton->GetComponent<engine::SortingGroup>()) group->sortingLayerName = layerName;
}
