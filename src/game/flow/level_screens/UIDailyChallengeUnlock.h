#pragma once
// The notice that the daily challenge has unlocked, shown once by the menu
// sequence; closing it opens the calendar.
//
// Main thread only.

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/PopupUI.h"

class UIDailyChallengeUnlock : public PopupUI {
    COMPONENT(, UIDailyChallengeUnlock)
public:
    engine::Ref<engine::Button> closeBtn;

    void Initialize(UIManager* manager) override;

    static engine::Prefab Template();
};
