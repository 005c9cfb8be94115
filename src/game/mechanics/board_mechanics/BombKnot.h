#pragma once
// The bomb on a knot: its countdown (seconds) and the collider ropes bump
// into while it is shown in place of the pin model.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace Vornic {
class KnotBase;
}

class BombKnot : public engine::Component {
    COMPONENT(, BombKnot)
public:
    float timeBoom = 0.0f;
    engine::Ref<Vornic::KnotBase> knot;
    // The bomb model's collider (among its children).
    engine::Ref<engine::Collider> col;

    // Arms the bomb on the knot with `seconds` on its countdown.
    void Initialize(float seconds, Vornic::KnotBase* owner);
};
