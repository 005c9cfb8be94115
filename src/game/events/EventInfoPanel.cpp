/*
 * Shows the panel and keeps one callback, which runs when the continue button or another caller
 * hides it.
 */
#include "events/EventInfoPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void EventInfoPanel::Start() {
    engine::Ref<EventInfoPanel> self(this);
    if (engine::Button* button = btnContinue.get())
        button->onClick.AddListener([self] {
            if (self) self->Hide();
        });
}

void EventInfoPanel::Show(std::function<void()> callback) {
    onHide = std::move(callback);
    gameObject()->SetActive(true);
}

void EventInfoPanel::Hide() {
    gameObject()->SetActive(false);
    // Emptied before the call, so the callback may call Show again and its new callback is kept.
    std::function<void()> action = std::exchange(onHide, {});
    if (action) action();
}
