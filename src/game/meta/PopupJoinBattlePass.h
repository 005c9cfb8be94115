#pragma once
// The popup that announces a seasonal battle pass, in the skin of the
// pass's season; Go leads to the pass screen. Each opening makes a new
// popup and a new skin.

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "meta/VisualJoinBattlePass.h"
#include "ui/PopupUI.h"

class PopupJoinBattlePass : public PopupUI {
    COMPONENT(, PopupJoinBattlePass)
public:
    engine::Ref<VisualJoinBattlePass> currentVisual;
    // Index 0 default, 1 Halloween, 2 Noel.
    std::vector<engine::Prefab> visualJoinBattlePasses;

    void Initialize(UIManager* manager) override;

    static engine::Prefab Template();
    static void RegisterTemplate();

protected:
    void OnDisable() override;

private:
    void Release();
};
