/*
 * Shows a list of gifts and runs the caller's close action when hidden. Show stores the action and
 * fills a pool of entries that grows as needed; the close button, wired in Start, leads to Hide,
 * which also triggers the tween kill in OnDisable.
 */
#include "economy/VisualShowGiftGeneral.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/Button.h"
#include "ui/ResUI.h"

void VisualShowGiftGeneral::Start() {
    if (btnClose) {
        engine::Ref<VisualShowGiftGeneral> self(this);
        btnClose->onClick.AddListener([self] {
            if (self) self->Hide();
        });
    }
}

void VisualShowGiftGeneral::Show(std::function<void()> onCloseAction, const std::vector<DataResource>& gifts) {
    onClose = std::move(onCloseAction);
    gameObject()->SetActive(true);
    engine::Transform* parent = holder ? holder.get() : transform();
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        if (i >= listResUI.size()) listResUI.emplace_back(engine::Instantiate<ResUI>(resUI, parent));
        ResUI* entry = listResUI[i].get();
        if (!entry) continue;
        entry->gameObject()->SetActive(true);
        entry->Init(&gifts[i]);
    }
    // After 5 gifts, a Show with 3 redraws entries 0 to 2 and hides 3 and 4, which stay in the
    // list for later.
    for (std::size_t i = gifts.size(); i < listResUI.size(); ++i)
        if (listResUI[i]) listResUI[i]->gameObject()->SetActive(false);
    engine::DOVirtual::DelayedCall(kShowDelay, [] {}, true).SetId(this);
}

void VisualShowGiftGeneral::Hide() {
    gameObject()->SetActive(false);
    // The action leaves the member before it runs, so a second Hide finds nothing, and an action
    // that calls Show again does not lose the new close action.
    if (auto action = std::move(onClose)) {
        onClose = nullptr;
        action();
    }
}

void VisualShowGiftGeneral::OnDisable() { engine::DOTween::Kill(this); }
