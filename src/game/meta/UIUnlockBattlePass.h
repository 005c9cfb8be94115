#pragma once
// The popup that announces a newly started battle pass, in the skin of the
// open season whose switch is on; its button opens the pass screen, which
// takes over the popup's close action. Each opening makes a new popup.

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "meta/VisualUnlockBattlePass.h"
#include "ui/PopupUI.h"

class UIUnlockBattlePass : public PopupUI {
    COMPONENT(, UIUnlockBattlePass)
public:
    // Index 0 default, 1 Halloween, 2 Noel.
    std::vector<engine::Prefab> visuals;
    engine::Ref<VisualUnlockBattlePass> visualUnlock;

    void Initialize(UIManager* manager) override;
    // Opens the pass screen with this popup's close action, then hides.
    void OpenBattlePass();
    // The skin of the open, switched-on season (Halloween first), else 0.
    static int SkinIndex();

    static engine::Prefab Template();
    static void RegisterTemplate();

protected:
    void OnDisable() override;

private:
    void Release();
};
