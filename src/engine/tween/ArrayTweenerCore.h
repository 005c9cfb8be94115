#pragma once
// A tween through a row of points, each reached in its own time (punches and
// shakes): the points are offsets from the value at the start, and every leg
// is eased on its own.

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/tween/TweenerCore.h"

namespace engine::detail {

class ArrayTweenerCore final : public TweenerCore {
public:
    std::function<glm::vec3()> getter;
    std::function<void(glm::vec3)> setter;
    std::vector<glm::vec3> offsets;   // from the start value, one per leg
    std::vector<double> legDurations; // seconds, summing to the duration
    bool snapping = false;
    glm::vec3 startValue{0.0f};

    bool Startup() override;
    void ApplyCycle(int loopIndex, double fromPos, double pos, bool withCallbacks) override;
    void ApplyStart() override;

protected:
    void ApplyFraction(float, float) override {}

private:
    void Show(glm::vec3 v);
};

} // namespace engine::detail
