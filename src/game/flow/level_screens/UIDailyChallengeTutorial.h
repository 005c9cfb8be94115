#pragma once
// The page shown before the player's first daily level: how the colour rule
// works. Its close button appears after 3 s (real time); closing it runs the
// caller's close action, which starts the level.
//
// Main thread only.

#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/PopupUI.h"

class UIDailyChallengeTutorial : public PopupUI {
    COMPONENT(, UIDailyChallengeTutorial)
public:
    // Real seconds before the close button shows.
    static constexpr float kCloseDelay = 3.0f;

    engine::Ref<engine::Button> closeButton;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;

    static engine::Prefab Template();

protected:
    void OnDisable() override;
};
