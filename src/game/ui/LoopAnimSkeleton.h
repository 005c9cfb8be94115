#pragma once
// An idle player for a skeletal UI graphic: now and then (a random wait
// between minDelay and maxDelay seconds of real time) it plays its action,
// with a sound if it has one, then its idle. Its waits are tagged with the
// component and end when it is disabled.

#include <string>

#include "core/audio/AudioManager.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LoopAnimSkeleton : public engine::Component {
    COMPONENT(, LoopAnimSkeleton)
public:
    std::string anim;
    std::string idle;
    AudioManager::Clip clip_Animation;
    float minDelay = 0.0f;
    float maxDelay = 0.0f;
    bool isActiveSound = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void WaitForAction();
    void PlayAction();

    engine::Ref<engine::SkeletonGraphic> skeleton_;
};
