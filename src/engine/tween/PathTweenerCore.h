#pragma once
// A tween along a path that starts where the target is: straight legs or
// cubic Bezier segments, travelled at an even speed (the eased fraction is
// the fraction of the path's length).

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/tween/PathType.h"
#include "engine/tween/TweenerCore.h"

namespace engine::detail {

class PathTweenerCore final : public TweenerCore {
public:
    std::function<glm::vec3()> getter;
    std::function<void(glm::vec3)> setter;
    std::vector<glm::vec3> waypoints; // as given (see PathType)
    PathType pathType = PathType::Linear;

    bool Startup() override;

    // The point at `fraction` of the path's length (after Startup).
    glm::vec3 PointAtLength(float fraction) const;
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

protected:
    void ApplyFraction(float f, float t) override;

private:
    glm::vec3 PointOnSegment(std::size_t segment, float u) const;

    // Control points per segment: start, c1, c2, end (straight legs: c1 = start, c2 = end).
    std::vector<glm::vec3> controls_;
    // Cumulative length at each sample; sample j of segment s lies at u = j / kSamples.
    std::vector<float> lengths_;
};

} // namespace engine::detail
