#pragma once
// In the level creator: a rope made golden.

#include <memory>

namespace Qorvane::CreatorMode {

struct GoldenRopeData {
    int RopeIndex = 0;

    // The creator mode is dormant: no clone is made.
    std::shared_ptr<GoldenRopeData> Clone() const { return nullptr; }
};

} // namespace Qorvane::CreatorMode
