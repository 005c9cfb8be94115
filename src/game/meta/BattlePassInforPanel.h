#pragma once
// The pass screen's information panel: shown with a hide action that runs
// once when its continue button hides it.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class BattlePassInforPanel : public engine::Component {
    COMPONENT(, BattlePassInforPanel)
public:
    engine::Ref<engine::Button> btnContinue;
    std::function<void()> onHide;

    void Show(std::function<void()> hideAction);
    void Hide();
    // Wires the continue button (once).
    void Wire();

private:
    bool wired_ = false;
};
