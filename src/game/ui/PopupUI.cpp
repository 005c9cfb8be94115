#include "ui/PopupUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "ui/UIManager.h"

namespace {

// Runs a one-shot action after clearing its slot, so an action that sets the
// slot again (a popup shown anew from its own close action) keeps the new one.
void RunOnce(std::function<void()>& slot) {
    if (!slot) return;
    std::function<void()> action = std::move(slot);
    slot = nullptr;
    action();
}

} // namespace

void PopupUI::Initialize(UIManager* manager) {
    uiManager = manager;
    isShowing_ = false;
    if (ButtonClose) {
        engine::Ref<PopupUI> self(this);
        ButtonClose->onClick.AddListener([self] {
            if (self) self->OnClickClose();
        });
    }
}

void PopupUI::Setup() {
    if (isSetup) return;
    isSetup = true;
    Initialize(Singleton<UIManager>::Instance());
}

void PopupUI::Show(std::function<void()> onClose) {
    Setup();
    if (isShowing_ && OnHide) {
        // The earlier show's waiter still hears this popup close.
        if (onClose) {
            OnHide = [earlier = std::move(OnHide), later = std::move(onClose)] {
                earlier();
                later();
            };
        }
    } else {
        OnHide = std::move(onClose);
    }
    isShowing_ = true;
    gameObject()->SetActive(true);
    OnShow.Raise(this);
}

void PopupUI::Hide() {
    engine::Ref<PopupUI> self(this);
    isShowing_ = false;
    gameObject()->SetActive(false);
    RunOnce(OnHide);
    if (!self) return;
    RunOnce(OnHideInPlace);
    if (!self || isCache) return;
    // Shown again by its own close action: the new show keeps it.
    if (isShowing_) return;
    OnDestroyPopup.Raise(this);
    if (self) OnPopupDestroyed();
}

void PopupUI::OnClickClose() { Hide(); }

void PopupUI::OnPopupDestroyed() {}

void PopupUI::PreloadAssets() {}

void PopupUI::ReleasedAssets() {}

void PopupUI::SetActionOnHideInPlace(std::function<void()> action) { OnHideInPlace = std::move(action); }

void PopupUI::OnDestroy() { engine::TweenManager::Instance().Kill(this); }
