#pragma once
// The battle-pass screen: a popup that dresses itself, each time it opens,
// in the skin of the pass's season (default, Halloween, Noel) while that
// season's switch is on. Each opening makes a new popup and a new skin.

#include <functional>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "meta/VisualUIBattlePass.h"
#include "ui/PopupUI.h"

class UIBattlePass : public PopupUI {
    COMPONENT(, UIBattlePass)
public:
    engine::Ref<VisualUIBattlePass> currentVisual;
    // Index 0 default, 1 Halloween, 2 Noel.
    std::vector<engine::Prefab> visualUIBattlePasses;
    std::function<void()> onLoadDone;

    void Initialize(UIManager* manager) override;
    void SetActionOnLoadDone(std::function<void()> action) { onLoadDone = std::move(action); }
    // The skin index for the pass's season and the seasons' switches.
    static int SkinIndex();

    static engine::Prefab Template();
    static void RegisterTemplate();

protected:
    void OnDisable() override;

private:
    void BuildSkin(int index);
};
