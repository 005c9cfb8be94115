#pragma once
// The skeleton player that the scene's and the UI's skeleton components
// share: the skeleton named by skeletonDataName, its Skeleton and its
// AnimationState, stepped each frame by the scaled frame time times
// timeScale. Code that does not care which of the two it holds asks an
// object for its SkeletonPlayer.
//
// Initialize runs when the component wakes (or on first use);
// Initialize(true) starts over with a fresh skeleton and animation state
// (listeners of the old state go with it). A missing skeleton gives one
// error line and a player without animations, so callers never meet a null
// state.

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

class SkeletonPlayer {
public:
    SkeletonPlayer();
    virtual ~SkeletonPlayer();

    std::string skeletonDataName;
    std::string initialSkinName;
    // Played on track 0 at initialisation when set.
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1.0f;
    // Frozen: frames do not step the animation state.
    bool freeze = false;

    void set_skeletonData(std::shared_ptr<const SkeletonData> data);
    void Initialize(bool overwrite);
    // True once initialised with skeleton data.
    bool valid() const { return valid_; }

    ::engine::AnimationState& AnimationState();
    // The state as it is, without initialising; null before initialisation.
    const ::engine::AnimationState* CurrentState() const { return state_.get(); }
    ::engine::Skeleton& Skeleton();

    // Steps the animation state by deltaTime seconds (times timeScale) at
    // once; Update(0) brings a change made this frame into effect (the redraw).
    void Update(float deltaTime);

protected:
    // One frame of the component's object.
    void StepFrame();

private:
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<::engine::Skeleton> skeleton_;
    std::unique_ptr<::engine::AnimationState> state_;
    // The state replaced by Initialize(true), kept until the current step is
    // over, since a listener of that state may be the one asking.
    std::unique_ptr<::engine::AnimationState> retired_;
    bool valid_ = false;
    bool initialised_ = false;
};

} // namespace engine
