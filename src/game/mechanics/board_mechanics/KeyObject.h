#pragma once
// A key carried by a rope: it opens its clamp once that rope leaves the
// board. The board builder creates one per key record of the level and hands
// it to its rope and its clamp; the rope keeps it at its middle while it lies
// on the board and releases it when its pull-out begins.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "mechanics/board_mechanics/ClampObject.h"

class KeyObject : public engine::Component {
    COMPONENT(, KeyObject)
public:
    // The flight into the clamp's slot, then the turn that opens it (seconds, degrees).
    static constexpr float kFlySeconds = 0.8f;
    static constexpr float kTurnSeconds = 0.25f;
    static constexpr float kTurnDegrees = 90.0f;

    // The clamp this key opens (none when the level has fewer clamps than keys).
    engine::Ref<ClampObject> clampObject;
    // Set by the key template: the chain that ties the key to its rope, and the key itself.
    engine::Ref<engine::GameObject> keyChain;
    engine::Ref<engine::Transform> key;

    // The key leaves its rope, flies into the clamp's slot and turns there;
    // then the clamp opens.
    void ReleaseKey();
    // Opens the clamp and hides the key.
    void Complete();

protected:
    void OnDestroy() override;
};
