/*
 * Keeps one process-wide list of collider pointers, which it does not own, and a version counter.
 * Collider adds and removes itself; readers may meet null slots.
 */
#include "engine/physics/ColliderTable.h"

#include "engine/physics/Collider.h"

namespace engine {

namespace {
std::vector<Collider*>& SlotList() {
    static std::vector<Collider*> slots;
    return slots;
}
unsigned g_version = 0;
} // namespace

Collider* ColliderTable::Get(int index) {
    auto& slots = SlotList();
    if (index < 0 || index >= static_cast<int>(slots.size())) return nullptr;
    return slots[static_cast<std::size_t>(index)];
}

int ColliderTable::Count() { return static_cast<int>(SlotList().size()); }

unsigned ColliderTable::Version() { return g_version; }

const std::vector<Collider*>& ColliderTable::Slots() { return SlotList(); }

// Reuses the first gap: with slots 0 and 2 taken, the next collider gets 1.
int ColliderTable::Add(Collider* collider) {
    auto& slots = SlotList();
    Touch();
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (!slots[i]) {
            slots[i] = collider;
            return static_cast<int>(i);
        }
    slots.push_back(collider);
    return static_cast<int>(slots.size() - 1);
}

void ColliderTable::Remove(Collider* collider) {
    auto& slots = SlotList();
    int index = collider->tableIndex_;
    // A stale index must not clear a slot that now belongs to another collider.
    if (index < 0 || index >= static_cast<int>(slots.size()) || slots[static_cast<std::size_t>(index)] != collider)
        return;
    // Only free slots at the end are dropped, so the remaining colliders keep their indices.
    slots[static_cast<std::size_t>(index)] = nullptr;
    while (!slots.empty() && !slots.back()) slots.pop_back();
    Touch();
}

void ColliderTable::Touch() { ++g_version; }

} // namespace engine
