/*
 * Overwrites any corners set before; the position's z is dropped.
 */
#include "core/QuadrangleBounds.h"

#include "engine/core/Transform.h"

void QuadrangleBounds::Reset() {
    const glm::vec3 position = transform()->position();
    quadrangle = Quadrangle(glm::vec2(position.x, position.y));
}
