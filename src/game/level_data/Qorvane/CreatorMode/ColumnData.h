#pragma once
// A column placed in the level creator.

#include <memory>

#include <glm/vec3.hpp>

namespace Qorvane::CreatorMode {

class ColumnData {
public:
    glm::vec3 Position{0.0f};

    // The creator mode is dormant: no clone is made.
    std::shared_ptr<ColumnData> Clone() const { return nullptr; }
};

} // namespace Qorvane::CreatorMode
