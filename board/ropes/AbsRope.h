#pragma once
// The base of every rope of the board. For now it carries the per-level rope
// constants that the hole layouts set.

namespace Vornic {

class AbsRope {
public:
    // How far a rope end reaches, in board units; a single-ring layout sets
    // it from its ring radius. The game manager resets it at each level start.
    static inline float RADIUS = 3.2f;
};

} // namespace Vornic
