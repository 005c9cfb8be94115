#pragma once
// A collider on a GameObject: its shape follows the object's transform
// (position, rotation and scale) and it takes part only while it is enabled
// and its object is active. The physics queries find it by its object's
// layer; the rope solver collides rope particles with it by its rope
// collision filter (see CollisionFilter; the default 0 keeps ropes away).
// Every collider has a stable index in the collider table while it exists.

#include <cstdint>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

// A collider's own settings, the part of its world shape that does not come
// from the transform: the centre and up to four sizes (radius, size, height,
// direction), as each kind of collider has them.
struct ColliderSettings {
    glm::vec3 center{0.0f};
    glm::vec4 sizes{0.0f};
    bool operator==(const ColliderSettings&) const = default;
};

class Collider : public Component {
public:
    ~Collider() override;

    // Rope collision filter (mask in the high 16 bits, category bit low).
    std::uint32_t filter = 0;

    // Index in the collider table, -1 before the collider first woke.
    int tableIndex() const { return tableIndex_; }
    // Enabled and on an active object.
    bool participates() const { return participating_; }
    int layer() const;

    // The shape in world space, from the current transform.
    virtual ColliderShape WorldShape() const = 0;
    // The settings WorldShape reads besides the transform: while they and
    // the transform's world version stay the same, so does the world shape.
    virtual ColliderSettings Settings() const = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ColliderTable;
    int tableIndex_ = -1;
    bool participating_ = false;
};

} // namespace engine
