#pragma once
// One particle of a rope as placed in the level creator.

#include <glm/vec3.hpp>

namespace Qorvane::Brelloq {

struct RopeParticleData {
    glm::vec3 position{0.0f};
};

} // namespace Qorvane::Brelloq
