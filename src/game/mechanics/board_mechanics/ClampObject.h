#pragma once
// A clamp on the board: a fixed object whose physics colliders hold the
// ropes that pass under it until its key opens it. The board builder places
// one per clamp record of the level. Its opening animation ends by switching
// the clamp off, and a clamp switched off tells the free-rope detection
// ("unlock_clamp"), so the ropes it held leave at once.

#include <memory>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

class ClampObject : public engine::Component, public engine::AnimationEventReceiver {
    COMPONENT(, ClampObject)
public:
    // The opening state of the clamp's animator and its fade-in (a share of the state).
    static constexpr const char* kReleaseState = "ClampRelease";
    static constexpr float kReleaseTransition = 0.1f;
    // The message the opening clip sends at its end: the clamp is switched off.
    static constexpr const char* kReleasedMessage = "OnClampReleased";

    // Set by the clamp template: the slot the key flies into, the opening
    // animation and sound, and the colliders that hold the ropes.
    engine::Ref<engine::Transform> keyPos;
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<const engine::AudioClip> clip;
    std::vector<engine::Ref<engine::Collider>> colliders;

    // Opens the clamp: its sound, its colliders off, its opening animation.
    void Unlock();

    void OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    void OnDisable() override;
};
