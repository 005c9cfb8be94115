#pragma once
// Scales its object from `start` to `end` whenever it is shown: after
// `delay` seconds, over `duration` seconds eased by `animCurve`, once.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweener.h"

class DOScaleObj : public engine::Component {
    COMPONENT(, DOScaleObj)
public:
    engine::AnimationCurve animCurve;
    glm::vec3 start{1.0f};
    glm::vec3 end{1.0f};
    float delay = 0.0f;
    float duration = 0.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tweener tween_;
};
