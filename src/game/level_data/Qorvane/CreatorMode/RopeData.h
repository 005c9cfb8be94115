#pragma once
// A rope placed in the level creator, with its particle positions.

#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "level_data/Qorvane/Brelloq/RopeParticleData.h"

namespace Qorvane::CreatorMode {

class RopeData {
public:
    glm::vec3 Position{0.0f};
    std::vector<Qorvane::Brelloq::RopeParticleData> Particles;

    // The creator mode is dormant: these views give no positions.
    std::optional<std::vector<glm::vec3>> ParticlePositions() const { return std::nullopt; }
    glm::vec3 StartParticlePosition() const { return glm::vec3(0.0f); }
    glm::vec3 EndParticlePosition() const { return glm::vec3(0.0f); }

    std::shared_ptr<RopeData> Clone() const { return nullptr; }
};

} // namespace Qorvane::CreatorMode
