#pragma once
// The ground: an unbounded plane through the object's position, facing along
// its local up axis. Everything below the surface counts as inside, so rope
// particles that sink under it are pushed back on top.

#include "engine/physics/Collider.h"

namespace engine {

class PlaneCollider : public Collider {
    COMPONENT(engine, PlaneCollider)
public:
    ColliderShape WorldShape() const override;
    ColliderSettings Settings() const override;
};

} // namespace engine
