#pragma once
// The game's handle on a skeleton animation of a scene character: plays
// animations per track without restarting a loop that already plays, lets
// one-shots empty their track when they end, and queues, clears and speeds
// up the tracks.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

class AnimationHandle : public engine::Component {
    COMPONENT(, AnimationHandle)
public:
    using EventHandler = std::function<void(engine::TrackEntry*, const engine::SkeletonEvent&)>;

    // The animation name recorded per track by PlayAnimation.
    std::map<int, std::string> layerAnimator;

    // The skeleton animation of this object, set up afresh on first use.
    engine::SkeletonAnimation* skeletonAnimation();
    // Its renderer, found on first use.
    engine::MeshRenderer* Renderer();

    virtual void ResetAnimator();
    virtual void Deactive();
    virtual void Active();

    void ClearTrack(int track);

    void PlayAnimation(const engine::Animation* animation, float mix, int track = 0, bool loop = false,
                       bool isLastState = false);
    void PlayAnimation(std::string_view animationName, float mix, int track = 0, bool loop = false,
                       bool isLastState = false);

    void AddAnimation(const engine::Animation* animation, int track, bool loop, float delay);
    // The time scale is not used.
    void AddAnimation(const engine::Animation* animation, int track, bool loop, float delay, float timeScale);
    void AddAnimation(std::string_view animationName, int track, bool loop, float delay);
    void AddEmptyAnimation(int track, float mixDuration, float delay);

    // The animation of that name in the skeleton, or nullptr.
    const engine::Animation* GetAnimation(std::string_view animationName);

    // Listens to the skeleton's user events; the token removes the listener.
    engine::EventToken AddEventListener(EventHandler handler);
    void RemoveEventListener(engine::EventToken token);

    void SetTimeScale(float scale);
    // The sorting layer of the sorting group on the skeleton's object.
    void SetSortingLayer(const std::string& layerName);

private:
    // Whether the track plays this animation in a loop right now.
    bool PlaysLooping(int track, const engine::Animation* animation);

    engine::Ref<engine::SkeletonAnimation> skeleton_;
    engine::Ref<engine::MeshRenderer> renderer_;
    bool skeletonLooked_ = false;
};
