#pragma once
// A clamp placed in the level creator.

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Qorvane::CreatorMode {

class ClampData {
public:
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // The creator mode is dormant: no clone is made.
    std::shared_ptr<ClampData> Clone() const { return nullptr; }
};

} // namespace Qorvane::CreatorMode
