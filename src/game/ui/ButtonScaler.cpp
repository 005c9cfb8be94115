/*
 * Press and release each start a tween tagged with the component, and ScaleTo ends the one before
 * so only the latest drives the scale.
 */
#include "ui/ButtonScaler.h"

#include <glm/vec3.hpp>

#include "core/audio/AudioManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"

void ButtonScaler::Awake() {
    // The rest scale is read once, here. The shrink is a fixed amount, not a share: 1.0 goes to
    // 0.95 and 2.0 to 1.95.
    const glm::vec3 scale = transform()->localScale();
    startScale = {scale.x, scale.y};
    endScale = startScale - glm::vec2(kPressShrink);
}

void ButtonScaler::ScaleTo(glm::vec2 scale) {
    engine::DOTween::Kill(this);
    engine::DOScale(transform(), glm::vec3(scale, 0.0f), kScaleTime)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetId(this);
}

void ButtonScaler::OnPointerDown(engine::PointerEventData&) {
    isPointerDown = true;
    ScaleTo(endScale);
    eventOnPointDown.Invoke();
    isPointerInside = true;
    if (isActiveSound) AudioManager::Instance()->PlayOneShot(kSoundClick, 1.0f, 1.0f, 0.0f);
    if (!ignoreVib) AudioManager::Instance()->PlayVibrate(zentrik::sdk::Type_vibreate::Vib_Medium);
}

void ButtonScaler::OnPointerUp(engine::PointerEventData&) {
    // A release counts only after a press on this button; disabling in between cancels the press.
    if (!isPointerDown) return;
    isPointerDown = false;
    ScaleTo(startScale);
    eventOnPointUp.Invoke();
}

void ButtonScaler::OnPointerEnter(engine::PointerEventData&) { isPointerInside = true; }

void ButtonScaler::OnPointerExit(engine::PointerEventData&) { isPointerInside = false; }

void ButtonScaler::OnDisable() {
    // Ending the tween alone would leave a button disabled mid-press at its shrunken size.
    transform()->set_localScale(glm::vec3(startScale, 0.0f));
    engine::DOTween::Kill(this);
    isPointerDown = false;
    isPointerInside = false;
}
