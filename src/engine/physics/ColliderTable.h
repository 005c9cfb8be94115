#pragma once
// Every collider that exists, at a stable index: a collider takes the lowest
// free slot when it first wakes and frees it when it is destroyed. Contact
// reports and queries name colliders by these indices, and walking the table
// in index order keeps both deterministic.

#include <vector>

namespace engine {

class Collider;

class ColliderTable {
public:
    // The collider at an index; null for a free slot or an index out of range.
    static Collider* Get(int index);
    // Slots in the table (used and free).
    static int Count();
    // Bumped whenever a collider joins, leaves, or is enabled or disabled.
    static unsigned Version();

    static const std::vector<Collider*>& Slots();

private:
    friend class Collider;
    static int Add(Collider* collider);
    static void Remove(Collider* collider);
    static void Touch();
};

} // namespace engine
