/*
 * Plays a key's release: it hides the chain, flies the key into the clamp's slot, turns it there,
 * then unlocks the clamp and hides the key. Each step starts from the completion of the one
 * before, and the tweens carry this component as their id.
 */
#include "mechanics/board_mechanics/KeyObject.h"

#include <glm/vec3.hpp>

#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"

void KeyObject::ReleaseKey() {
    if (engine::GameObject* chain = keyChain.get()) chain->SetActive(false);
    engine::Transform* moving = key.get();
    ClampObject* clamp = clampObject.get();
    engine::Transform* slot = clamp ? clamp->keyPos.get() : nullptr;
    // With no key or no slot there is nothing to animate, so the release finishes at once and a
    // clamp that exists still opens.
    if (!moving || !slot) {
        Complete();
        return;
    }
    // Under the slot, local zero is the slot itself, so both tweens can aim at zero.
    moving->SetParent(slot, true);
    engine::DOLocalRotate(moving, glm::vec3(0.0f), kFlySeconds).SetEase(engine::Ease::OutQuad).SetId(this);
    engine::DOLocalMove(moving, glm::vec3(0.0f), kFlySeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetId(this)
        .OnComplete([this] {
            engine::Transform* turning = key.get();
            if (!turning) {
                Complete();
                return;
            }
            engine::DOLocalRotate(turning, glm::vec3(0.0f, 0.0f, kTurnDegrees), kTurnSeconds)
                .SetEase(engine::Ease::OutQuart)
                .SetId(this)
                .OnComplete([this] { Complete(); });
        });
}

void KeyObject::Complete() {
    if (ClampObject* clamp = clampObject.get()) clamp->Unlock();
    if (engine::Transform* moved = key.get()) moved->gameObject()->SetActive(false);
}

// The completion callbacks hold a raw this, so the tweens must not outlive the component.
void KeyObject::OnDestroy() { engine::DOTween::Kill(this); }
