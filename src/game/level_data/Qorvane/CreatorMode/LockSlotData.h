#pragma once
// In the level creator: a lock slot.

#include <memory>

namespace Qorvane::CreatorMode {

struct LockSlotData {
    int Index = 0;

    // The creator mode is dormant: no clone is made.
    std::shared_ptr<LockSlotData> Clone() const { return nullptr; }
};

} // namespace Qorvane::CreatorMode
