#pragma once
// Base of every popup. The UI manager makes one from its template and shows
// it; game code closes it with Hide (directly or through its close button).
// Each show carries a close action that runs once when the popup hides. A
// popup not kept for reuse announces, when it has hidden, that it is done,
// and the manager forgets and destroys it; a kept one stays, hidden, for its
// next show.
//
// The order of the calls: a new popup gets Setup (Initialize, once per
// instance), PreloadAssets, then Show; a reused one only Show.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class UIManager;

class PopupUI : public engine::Component {
    COMPONENT(, PopupUI)
public:
    // Raised when a popup not kept for reuse has hidden.
    static inline engine::Event<PopupUI*> OnDestroyPopup;
    // Raised at every show.
    static inline engine::Event<PopupUI*> OnShow;

    engine::Ref<UIManager> uiManager;
    // The close action of the current show.
    std::function<void()> OnHide;
    // A second one-shot action, run after OnHide when the popup hides.
    std::function<void()> OnHideInPlace;
    // Kept: the instance survives hiding and the manager reuses it.
    bool isCache = false;
    // Optional close button.
    engine::Ref<engine::Button> ButtonClose;
    // The popup's panel, which popups move, scale and fade as they open and close.
    engine::Ref<engine::RectTransform> mainPopUp;

    virtual void Initialize(UIManager* manager);
    // Shows the popup; onClose runs once when it hides. Showing a popup that
    // is already showing keeps the earlier close action, which then runs
    // first, so whoever waits on it still hears the popup close.
    virtual void Show(std::function<void()> onClose);
    virtual void Hide();
    virtual void OnClickClose();
    // Runs after the popup announced that it is done.
    virtual void OnPopupDestroyed();
    // Loads what the popup needs, when its object is created.
    virtual void PreloadAssets();
    // Gives back what PreloadAssets loaded.
    virtual void ReleasedAssets();

    // Initialize with the manager, the first time only.
    void Setup();
    void SetActionOnHideInPlace(std::function<void()> action);
    bool isShowing() const { return isShowing_; }

protected:
    PopupUI() = default;
    // The popup's running tweens end with it, without completing.
    void OnDestroy() override;

private:
    bool isShowing_ = false;
    bool isSetup = false;
};
