#pragma once
// One shape of the multi-hole knot template: the model shown for it, the
// ice that covers it and the size of the knot's pick box.

#include <glm/vec3.hpp>

#include "board/knots/TypeMultiKnot.h"
#include "engine/assets/Prefab.h"

namespace Vornic {

struct GroupModelKnot {
    TypeMultiKnot typeMultiKnot = TypeMultiKnot::multiKnot2Horizontal;
    // Builds a MultiKnotModel.
    engine::Prefab model;
    // Builds an IceKnot.
    engine::Prefab ice;
    glm::vec3 sizeCollider{1.0f};
};

} // namespace Vornic
