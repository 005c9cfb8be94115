#pragma once
// What a ray cast against rope particles hit: the simplex and the distance
// along the ray (world units) at which the ray met the thickened particle.

namespace engine {

struct RopeRayHit {
    int simplexIndex = -1;
    float distance = 0.0f;
};

} // namespace engine
