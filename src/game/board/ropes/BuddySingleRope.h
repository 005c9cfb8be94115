#pragma once
// A strand of a buddy rope: a single rope in its own colour whose ends leave
// their knots along the rope's own direction, with no lift at the ends and
// no ice. Its first knot adds the hole under it to the holes it holds; its
// last knot (the buddy's shared knot) holds only the hole of this end.

#include "board/ropes/Rope.h"

namespace Vornic {

class BuddySingleRope : public Rope {
    COMPONENT(Vornic, BuddySingleRope)
public:
    void Initialize(int index, AbsLevelController* controller, const DB_Rope& data, const engine::Material* material,
                    const glm::vec4& color) override;
};

} // namespace Vornic
