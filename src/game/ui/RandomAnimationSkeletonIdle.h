#pragma once
// Gives a skeletal UI graphic one idle loop picked at random each time its
// object is shown.

#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RandomAnimationSkeletonIdle : public engine::Component {
    COMPONENT(, RandomAnimationSkeletonIdle)
public:
    engine::Ref<engine::SkeletonGraphic> skeleton;
    std::vector<std::string> animationsIdle;

protected:
    void OnEnable() override;
};
