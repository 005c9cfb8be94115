#pragma once
// The notice that the PvP challenge has unlocked, shown once by the menu
// sequence; closing it opens the mode's main view with its search pointed out.
//
// Main thread only.

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/PopupUI.h"

class UIPVPChallengeModeUnlock : public PopupUI {
    COMPONENT(, UIPVPChallengeModeUnlock)
public:
    engine::Ref<engine::Button> closeBtn;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    void Close();

    static engine::Prefab Template();
};
