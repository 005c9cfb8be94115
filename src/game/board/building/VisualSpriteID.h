#pragma once
// How a map-stage piece falls away once its holes are empty: the fall's
// curve and length, the turn it makes on the way and its curve, and the fire
// effect made where it leaves the screen. The punch values are kept with the
// rest of the look but not played.

#include <glm/vec3.hpp>

#include "engine/assets/Prefab.h"
#include "engine/tween/AnimationCurve.h"

namespace Vornic {

struct VisualSpriteID {
    engine::AnimationCurve curveMove;
    float durationMove = 1.0f;
    engine::AnimationCurve curvePunch;
    float punch = 0.0f;
    float durationPunch = 0.0f;
    engine::AnimationCurve curveRotation;
    float durationRotation = 1.0f;
    // Degrees turned by the end of the fall (the sign is drawn per piece).
    glm::vec3 rotation{0.0f};
    engine::Prefab vfxFire;
};

} // namespace Vornic
