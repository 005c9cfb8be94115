#pragma once
// A character of a side scene: shortly after it starts, and whenever it is
// switched on again after that, it takes the skeleton animation of its
// object.

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vornic {

class Actor : public engine::Component {
    COMPONENT(Vornic, Actor)
public:
    // The skeleton is looked up this long after the start.
    static constexpr float kLookUpDelay = 0.1f;

    bool isFemale = false;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    bool initialized = false;

protected:
    void Start() override;
    void OnEnable() override;
};

} // namespace Vornic
