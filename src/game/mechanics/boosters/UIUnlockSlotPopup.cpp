#include "mechanics/boosters/UIUnlockSlotPopup.h"

#include <utility>

void UIUnlockSlotPopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    if (closeButton) {
        engine::Ref<UIUnlockSlotPopup> self(this);
        closeButton->onClick.AddListener([self] {
            if (self) self->Hide();
        });
    }
}

void UIUnlockSlotPopup::Hide() {
    callBack = nullptr;
    PopupUI::Hide();
}

void UIUnlockSlotPopup::SetCallBack(std::function<void(bool)> action) { callBack = std::move(action); }
