#pragma once
// In the level creator: the rope that carries a key.

#include <memory>

namespace Qorvane::CreatorMode {

struct KeyData {
    int RopeIndex = 0;

    // The creator mode is dormant: no clone is made.
    std::shared_ptr<KeyData> Clone() const { return nullptr; }
};

} // namespace Qorvane::CreatorMode
