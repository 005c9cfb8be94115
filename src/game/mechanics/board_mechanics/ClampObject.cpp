/*
 * Opens a clamp in steps: Unlock frees the colliders and starts the animation, whose end message
 * switches the object off, and that in turn runs OnDisable.
 */
#include "mechanics/board_mechanics/ClampObject.h"

#include "core/Observer.h"
#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"

void ClampObject::Unlock() {
    if (clip)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(clip, 1.0f, 1.0f, 0.0f);
    for (const engine::Ref<engine::Collider>& collider : colliders)
        if (engine::Collider* c = collider.get()) c->set_enabled(false);
    if (engine::Animator* a = animator.get()) a->CrossFade(kReleaseState, kReleaseTransition);
}

void ClampObject::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == kReleasedMessage) gameObject()->SetActive(false);
}

// Sent on each switch-off, including one that did not come from Unlock.
void ClampObject::OnDisable() { master::Observer::Notify(master::ObserverName::unlock_clamp, this, true); }
