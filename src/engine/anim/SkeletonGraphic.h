#pragma once
// A skeleton animation drawn on the UI canvas (chests, clocks, popups): a
// graphic, so UI fades move its colour and touches may hit it.

#include "engine/anim/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public MaskableGraphic, public SkeletonPlayer {
    COMPONENT(engine, SkeletonGraphic)
public:
    void Update(float deltaTime) { SkeletonPlayer::Update(deltaTime); }

protected:
    void Awake() override { Initialize(false); }
    void Update() override { StepFrame(); }
};

} // namespace engine
