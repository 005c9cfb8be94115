/*
 * A press shrinks the target and a release restores it. The click feedback waits for the release,
 * where isPointerInside and the drag flag decide whether it was a click.
 */
#include "ui/ButtonScaler2.h"

#include <glm/vec3.hpp>

#include "core/audio/AudioManager.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"

void ButtonScaler2::Awake() {
    if (!targetTF) targetTF = transform();
    endScale = startScale - glm::vec2(kPressShrink);
}

void ButtonScaler2::ScaleTo(glm::vec2 scale) {
    engine::DOTween::Kill(this);
    // The target may be gone by now; the old tween is ended either way.
    if (!targetTF) return;
    engine::DOScale(targetTF.get(), glm::vec3(scale, 0.0f), kScaleTime)
        .SetEase(engine::Ease::OutQuad)
        .SetUpdate(true)
        .SetId(this);
}

void ButtonScaler2::OnPointerDown(engine::PointerEventData&) {
    isPointerDown = true;
    ScaleTo(endScale);
    eventOnPointDown.Invoke();
    // The press itself counts as inside, so a click does not depend on an enter event having come
    // first.
    isPointerInside = true;
}

void ButtonScaler2::OnPointerUp(engine::PointerEventData& eventData) {
    if (!isPointerDown) return;
    isPointerDown = false;
    // The scale and the release event come before the click test, so a drag still restores the
    // target.
    ScaleTo(startScale);
    eventOnPointUp.Invoke();
    // A drag that began on the button, or a release away from it, is no click.
    if (eventData.dragging || !isPointerInside) return;
    if (isActiveSound) AudioManager::Instance()->PlayOneShot(kSoundClick, 1.0f, 1.0f, 0.0f);
    if (!ignoreVib) AudioManager::Instance()->PlayVibrate(zentrik::sdk::Type_vibreate::Vib_Medium);
}

void ButtonScaler2::OnPointerEnter(engine::PointerEventData&) { isPointerInside = true; }

void ButtonScaler2::OnPointerExit(engine::PointerEventData&) { isPointerInside = false; }

void ButtonScaler2::OnDisable() {
    // Puts the target back at rest directly, since no tween will finish the job.
    if (targetTF) targetTF->set_localScale(glm::vec3(startScale, 0.0f));
    engine::DOTween::Kill(this);
    isPointerDown = false;
    isPointerInside = false;
}
