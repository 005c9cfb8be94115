#pragma once
// A jump from where the target is to an end point: it travels evenly
// sideways while it rises and falls `jumps` times by `power` above the
// straight line (each rise and fall eased out), ending exactly on the end.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/tween/TweenerCore.h"

namespace engine::detail {

class JumpTweenerCore final : public TweenerCore {
public:
    std::function<glm::vec3()> getter;
    std::function<void(glm::vec3)> setter;
    glm::vec3 endValue{0.0f};
    float power = 0.0f; // height of each jump, along y
    int jumps = 1;
    bool snapping = false;
    glm::vec3 startValue{0.0f};

    bool Startup() override;

protected:
    void ApplyFraction(float f, float t) override;
};

} // namespace engine::detail
