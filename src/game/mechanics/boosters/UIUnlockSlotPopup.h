#pragma once
// The popup that offers to unlock a locked hole the player tapped. The touch
// input pauses the game, opens it with a close action that resumes the game
// and hands it the callback that unlocks the hole; the popup reports true
// through that callback once the hole has been paid for. Hiding the popup
// drops the callback first, so it runs at most once per showing.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/PopupUI.h"

class UIUnlockSlotPopup : public PopupUI {
    COMPONENT(, UIUnlockSlotPopup)
public:
    // Closes the popup without unlocking.
    engine::Ref<engine::Button> closeButton;
    // Told true when the hole is to be unlocked.
    std::function<void(bool)> callBack;

    void Initialize(UIManager* manager) override;
    void Hide() override;
    void SetCallBack(std::function<void(bool)> action);
};
