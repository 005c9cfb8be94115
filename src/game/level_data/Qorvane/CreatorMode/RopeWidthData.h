#pragma once
// In the level creator: the width scale of one rope.

#include <memory>

namespace Qorvane::CreatorMode {

struct RopeWidthData {
    int RopeIndex = 0;
    float Scale = 0.0f;

    // The creator mode is dormant: no clone is made.
    std::shared_ptr<RopeWidthData> Clone() const { return nullptr; }
};

} // namespace Qorvane::CreatorMode
