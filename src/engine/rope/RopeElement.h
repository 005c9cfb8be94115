#pragma once
// One link of a rope: two particles (solver indices once the rope is loaded,
// blueprint indices inside a blueprint) and the distance they keep.

namespace engine {

struct RopeElement {
    int particle1 = -1;
    int particle2 = -1;
    float restLength = 0.0f;
};

} // namespace engine
