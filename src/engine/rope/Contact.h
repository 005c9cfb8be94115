#pragma once
// One entry of a contact report: two bodies and the gap between their
// surfaces (negative when they overlap). In the particle report both bodies
// are simplex indices; in the collider report bodyA is the particle's
// simplex and bodyB the collider's index in the collider table.

#include <vector>

namespace engine {

struct Contact {
    int bodyA = -1;
    int bodyB = -1;
    float distance = 0.0f;
};

using ContactList = std::vector<Contact>;

} // namespace engine
