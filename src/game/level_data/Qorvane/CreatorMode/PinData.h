#pragma once
// A hole placed in the level creator.

#include <memory>

#include <glm/vec3.hpp>

namespace Qorvane::CreatorMode {

class PinData {
public:
    glm::vec3 Position{0.0f};
    bool IsLocked = false;

    // The creator mode is dormant: no clone is made.
    std::shared_ptr<PinData> Clone() const { return nullptr; }
};

} // namespace Qorvane::CreatorMode
