#pragma once
// A skeleton animation on a scene object (the board's characters, grass).

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Component.h"

namespace engine {

class SkeletonAnimation : public Component, public SkeletonPlayer {
    COMPONENT(engine, SkeletonAnimation)
public:
    void Update(float deltaTime) { SkeletonPlayer::Update(deltaTime); }

protected:
    void Awake() override { Initialize(false); }
    void Update() override { StepFrame(); }
};

} // namespace engine
