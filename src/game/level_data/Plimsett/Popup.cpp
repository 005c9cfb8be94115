/*
 * Shows and hides a popup by tweening its panel's anchored x between -2000 and 0. Active switches
 * the object on before sliding in, while Deactive switches it off only once the slide-out
 * completes. The tweens carry the panel as target, so opening, closing and disabling can each kill
 * a slide in progress. Without a panel the popup just switches on or off.
 */
#include "level_data/Plimsett/Popup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/EventTrigger.h"

namespace Plimsett {

namespace {

// Anchored x of the panel when it is off screen, to the left.
constexpr float kOffScreenX = -2000.0f;
constexpr float kSlideInSeconds = 0.3f;
constexpr float kSlideOutSeconds = 0.15f;

engine::Tweener SlideX(engine::RectTransform* panel, float x, float seconds) {
    engine::Ref<engine::RectTransform> ref(panel);
    return engine::DOTween::To([ref] { return ref ? ref->anchoredPosition().x : 0.0f; },
                               [ref](float value) {
                                   // Only x is animated; y is read again at each step, so a
                                   // vertical move made during the slide is kept.
                                   if (ref) ref->set_anchoredPosition({value, ref->anchoredPosition().y});
                               },
                               x, seconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(panel);
}

} // namespace

Popup::~Popup() = default;

void Popup::Initialize(UIManager* manager) {
    uiManager = manager;
    engine::RectTransform* backdrop = bg.get();
    if (!backdrop) return;
    auto* trigger = backdrop->gameObject()->AddComponent<engine::EventTrigger>();
    engine::EventTrigger::Entry entry;
    entry.eventID = engine::EventTriggerType::PointerClick;
    // The handler is stored on the backdrop's trigger, so it holds a checked reference rather than
    // a bare pointer to the popup.
    engine::Ref<Popup> self(this);
    entry.callback += [self](engine::PointerEventData&) {
        if (self) self->Deactive();
    };
    trigger->triggers.push_back(std::move(entry));
}

void Popup::Active() {
    gameObject()->SetActive(true);
    engine::RectTransform* panel = mainPopUp.get();
    if (!panel) return;
    // A slide-out still running would close the popup just opened.
    engine::DOTween::Kill(panel);
    panel->set_anchoredPosition({kOffScreenX, panel->anchoredPosition().y});
    SlideX(panel, 0.0f, kSlideInSeconds);
}

void Popup::Deactive() {
    engine::RectTransform* panel = mainPopUp.get();
    if (!panel) {
        gameObject()->SetActive(false);
        return;
    }
    // A slide-in still running would pull the panel back towards 0 against the slide-out.
    engine::DOTween::Kill(panel);
    engine::Ref<Popup> self(this);
    // The object must stay active until the slide ends: switching it off earlier would hide the
    // panel at once, and OnDisable would kill the tween.
    SlideX(panel, kOffScreenX, kSlideOutSeconds).OnComplete([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

void Popup::OnDisable() {
    // If the object is switched off in mid-slide, a leftover slide-out could otherwise complete
    // later and close a popup that has been reopened.
    if (engine::RectTransform* panel = mainPopUp.get()) engine::DOTween::Kill(panel);
}

} // namespace Plimsett
