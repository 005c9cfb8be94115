#pragma once
// One control point of a rope path, in the rope's local space. Tangents are
// offsets from the point (zero tangents give straight segments); thickness
// scales the blueprint's thickness; the filter is the collision filter of the
// point's particle.

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct RopeControlPoint {
    glm::vec3 position{0.0f};
    glm::vec3 inTangent{0.0f};
    glm::vec3 outTangent{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float mass = 0.1f;
    float rotationalMass = 0.1f;
    float thickness = 1.0f;
    std::uint32_t filter = 0;
    glm::vec4 color{1.0f};
    std::string name;
};

} // namespace engine
