#pragma once
// The screen of a lost level: retry plays the level again, continue goes
// back to the menu behind the loading cover.
//
// Main thread only.

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/ScreenUI.h"

class UILoseScreen : public ScreenUI {
    COMPONENT(, UILoseScreen)
public:
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> retyButton;

    void Initialize(UIManager* manager) override;

    static engine::Prefab Template();
    static void RegisterTemplate();
};
