#pragma once
// The win streak's information panel over the bonus-time popup: the three
// stage marks with their seconds. It grows in over the popup's main panel,
// and its close button brings the main panel back.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class StreakFillUI;

class UStreakTimeInforPopup : public engine::Component {
    COMPONENT(, UStreakTimeInforPopup)
public:
    // The grow: to kOvershoot in kGrowSeconds, then back to 1 in kSettleSeconds.
    static constexpr float kOvershoot = 1.1f;
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kSettleSeconds = 0.1f;

    std::vector<engine::Ref<StreakFillUI>> _streakFillUIs;
    std::vector<engine::Ref<engine::Text>> _txtsFillUIs;
    engine::Ref<engine::Button> _btnClose;
    engine::Ref<engine::GameObject> objPopup;

    // Fills the marks and texts from the stored stage.
    void Setup();
    // Grows in over the main panel.
    void Show();
    // Grows the main panel back and goes.
    void Close();

    // A box grown from nothing, with its overshoot; done runs at the end.
    static void GrowIn(engine::Transform* target, std::function<void()> done = {});

protected:
    void Awake() override;
    void OnDisable() override;
};
