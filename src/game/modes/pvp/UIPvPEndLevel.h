#pragma once
// The popup at the end of a PvP race: the win or the lose panel and a
// continue button, which asks for the interstitial "win_game" and returns to
// the menu's journey page.
//
// Main thread only.

#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/PopupUI.h"

class RankingPvP;

class UIPvPEndLevel : public PopupUI {
    COMPONENT(, UIPvPEndLevel)
public:
    static constexpr const char* kPlacement = "win_game";
    // The menu page the continue button returns to.
    static constexpr int kMenuTab = 3;

    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::GameObject> panelWin;
    engine::Ref<engine::GameObject> panelLose;
    engine::Ref<RankingPvP> rankingPvP;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    // Shows the panel of the result.
    void Setup(bool won);

    static engine::Prefab Template();

private:
    void onClickContinue();
};
