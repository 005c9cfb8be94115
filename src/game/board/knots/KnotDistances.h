#pragma once
// Squared distances a knot measures its pulls and clamps by.

#include <glm/vec3.hpp>

namespace Vornic::knots {

// Over the board's plane (x and z).
inline float HorizontalDistanceSq(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// In space.
inline float DistanceSq(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

} // namespace Vornic::knots
