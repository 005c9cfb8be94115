#pragma once
// The model of a multi-hole knot: one attachment point per hole, in the
// model's own order, and the collider that ropes bump into.

#include <vector>

#include "board/knots/ModelKnot.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Vornic {

class MultiKnotModel : public ModelKnot {
    COMPONENT(Vornic, MultiKnotModel)
public:
    std::vector<engine::Ref<engine::Transform>> ListAttachment;
    engine::Ref<engine::Collider> collider;
};

} // namespace Vornic
