#pragma once
// Turns its UI rect to the Euler angles `angle` (degrees) the short way,
// `delay` seconds after its object is shown, over `duration` seconds.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class DORotateRectTranformObj : public engine::Component {
    COMPONENT(, DORotateRectTranformObj)
public:
    // Seconds of the turn on a fresh component.
    static constexpr float kDefaultDuration = 2.0f;

    float delay = 0.0f;
    float duration = kDefaultDuration;
    glm::vec3 angle{0.0f};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The wait before the turn, then the turn.
    engine::Tween tween_;
};
