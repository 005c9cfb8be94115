#pragma once
// A clamp on the board: a fixed object whose physics colliders hold the
// ropes that pass under it until its key opens it. The board builder places
// one per clamp record of the level.

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

class ClampObject : public engine::Component {
    COMPONENT(, ClampObject)
public:
    // Set by the clamp template: the slot the key flies into, the opening
    // animation and sound, and the colliders that hold the ropes.
    engine::Ref<engine::Transform> keyPos;
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<const engine::AudioClip> clip;
    std::vector<engine::Ref<engine::Collider>> colliders;
};
