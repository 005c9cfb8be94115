#pragma once
// A key carried by a rope: it opens its clamp once that rope leaves the
// board. The board builder creates one per key record of the level and hands
// it to its rope and its clamp.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "mechanics/board_mechanics/ClampObject.h"

class KeyObject : public engine::Component {
    COMPONENT(, KeyObject)
public:
    // The clamp this key opens (none when the level has fewer clamps than keys).
    engine::Ref<ClampObject> clampObject;
    // Set by the key template: the chain that ties the key to its rope, and the key itself.
    engine::Ref<engine::GameObject> keyChain;
    engine::Ref<engine::Transform> key;
};
