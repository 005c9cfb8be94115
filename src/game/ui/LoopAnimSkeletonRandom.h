#pragma once
// An idle player for a skeletal UI graphic: an endless chain of idle
// animations picked at random, each starting when the one before ends, the
// first timeDelay seconds (real time) after the object is shown. Its waits
// are tagged with the component and end when it is disabled.

#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LoopAnimSkeletonRandom : public engine::Component {
    COMPONENT(, LoopAnimSkeletonRandom)
public:
    // Seconds of blending from one idle into the next.
    static constexpr float kMixDuration = 0.3f;

    std::vector<std::string> listNameIdle;
    // Seconds before the next pick plays; rewritten while the chain runs.
    float timeDelay = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Next();
    const std::string& Pick() const;
    // Plays the idle on track 0 once and answers its duration.
    float Play(const std::string& idleName);

    engine::Ref<engine::SkeletonGraphic> skeleton_;
};
