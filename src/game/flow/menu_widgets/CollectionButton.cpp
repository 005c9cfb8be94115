/*
 * Highlights one category button at a time by fading colours and switching its background, and
 * tells subscribers about each selection. The shared currentSelect links the buttons: selecting
 * one first deselects the button it points to.
 */
#include "flow/menu_widgets/CollectionButton.h"

#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "ui/AUDIO_CLIP_NAME.h"

// Adds a tap listener on each call, so a second call would make every tap select twice.
void CollectionButton::Initialize() {
    if (btnCollection) {
        engine::Ref<CollectionButton> self(this);
        btnCollection->onClick.AddListener([self] {
            if (CollectionButton* button = self.get()) button->Select();
        });
    }
    OnDeSelect();
}

void CollectionButton::Select() {
    AudioManager::Instance()->PlayOneShot(AUDIO_CLIP_NAME::CLICK_BUTTON);
    OnSelect(true);
}

void CollectionButton::KillTweens() {
    if (icon) engine::DOTween::Kill(icon.get());
    if (txt) engine::DOTween::Kill(txt.get());
    if (rectTransform) engine::DOTween::Kill(rectTransform.get());
}

void CollectionButton::OnSelect(bool isSwipe) {
    // The previous button may be this one. Its fade to colorDeSelect is then stopped by KillTweens
    // below before the fade to colorSelect starts.
    if (CollectionButton* previous = currentSelect.get()) previous->OnDeSelect();
    currentSelect = this;
    KillTweens();
    if (icon) engine::DOColor(icon.get(), colorSelect, timeAnim);
    if (txt) engine::DOColor(txt.get(), colorSelect, timeAnim);
    if (bgImg) bgImg->gameObject()->SetActive(true);
    // Raised last, so subscribers already find this button in currentSelect.
    eventClick.Raise(isSwipe);
}

void CollectionButton::OnDeSelect() {
    KillTweens();
    if (bgImg) bgImg->gameObject()->SetActive(false);
    if (icon) engine::DOColor(icon.get(), colorDeSelect, timeAnim);
    if (txt) engine::DOColor(txt.get(), colorDeSelect, timeAnim);
}

void CollectionButton::OnDestroy() { KillTweens(); }
