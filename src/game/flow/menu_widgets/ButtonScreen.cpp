/*
 * Raises and lowers one tab button and passes its taps on. A tap plays the click sound and runs
 * clickAction, but does not raise the tab itself; that takes a call to OnSelectButton.
 */
#include "flow/menu_widgets/ButtonScreen.h"

#include "core/audio/AudioManager.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "ui/AUDIO_CLIP_NAME.h"

void ButtonScreen::Awake() {
    if (IconImage) anchorPos = IconImage->anchoredPosition();
    // The resting place must be read before OnDeselectButton below writes it back. An icon resting
    // at (0, 20) is raised to (0, 105).
    anchorPosNew = anchorPos + glm::vec2(0.0f, kRaise);
    btn = gameObject()->GetComponent<engine::Button>();
    if (btn) {
        engine::Ref<ButtonScreen> self(this);
        btn->onClick.AddListener([self] {
            if (ButtonScreen* tab = self.get()) tab->Select();
        });
    }
    OnDeselectButton();
}

void ButtonScreen::Select() {
    AudioManager::Instance()->PlayOneShot(AUDIO_CLIP_NAME::CLICK_BUTTON);
    if (clickAction) clickAction();
}

void ButtonScreen::OnSelectButton() {
    // The grow tween carries this as its id; an older one left running would fight the scale reset
    // below.
    engine::DOTween::Kill(this);
    if (engine::RectTransform* icon = IconImage.get()) {
        icon->set_localScale(glm::vec3(1.0f));
        engine::DOScale(icon, kSelectedScale, kSelectDuration).SetId(this);
        icon->set_anchoredPosition(anchorPosNew);
    }
    if (textObj) textObj->SetActive(true);
}

void ButtonScreen::OnDeselectButton() {
    engine::DOTween::Kill(this);
    if (engine::RectTransform* icon = IconImage.get()) {
        icon->set_localScale(glm::vec3(1.0f));
        icon->set_anchoredPosition(anchorPos);
    }
    if (textObj) textObj->SetActive(false);
}

// Stops the growth where it is; the next select or deselect resets the scale.
void ButtonScreen::OnDisable() { engine::DOTween::Kill(this); }

void ButtonScreen::OnDestroy() { engine::DOTween::Kill(this); }
