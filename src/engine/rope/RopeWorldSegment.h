#pragma once
// One element of a rope in world space: its two ends, the mean radius of its
// particles and the solver index of its first particle.

#include <glm/vec3.hpp>

namespace engine {

struct RopeWorldSegment {
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float radius = 0.0f;
    int particle1 = -1;
};

} // namespace engine
