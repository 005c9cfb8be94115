/*
 * Fills the unlock popup with a seasonal skin and leads on to the battle-pass screen. Initialize
 * picks the skin prefab by season and builds it under the popup body, and Release destroys it on
 * disable, so at most one skin is held at a time.
 */
#include "meta/UIUnlockBattlePass.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "events/SpecialEventManager.h"
#include "meta/BattlePassTemplates.h"
#include "meta/UIBattlePass.h"
#include "ui/UIManager.h"

int UIUnlockBattlePass::SkinIndex() {
    Vornic::SpecialEventManager* seasons = Vornic::SpecialEventManager::Instance();
    if (!seasons) return 0;
    // Halloween is tested first and wins if both seasons are on.
    if (seasons->IsHalloweenTime() && seasons->IsHalloweenActive()) return 1;
    if (seasons->IsNoelTime() && seasons->IsNoelActive()) return 2;
    return 0;
}

void UIUnlockBattlePass::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    // Drops an earlier skin so that a second Initialize does not stack another on it.
    Release();
    if (visuals.empty()) {
        engine::Log::Error("UIUnlockBattlePass: no skin templates");
        return;
    }
    int index = SkinIndex();
    // A season without its own prefab uses the first: index 2 with two visuals becomes 0.
    if (index >= static_cast<int>(visuals.size())) index = 0;
    engine::Transform* holder = mainPopUp ? mainPopUp->gameObject()->transform() : transform();
    engine::GameObject* root = engine::Instantiate(visuals[static_cast<std::size_t>(index)], holder);
    VisualUnlockBattlePass* skin = root ? root->GetComponent<VisualUnlockBattlePass>() : nullptr;
    if (!skin) {
        engine::Log::Error("UIUnlockBattlePass: the skin did not build");
        return;
    }
    visualUnlock = skin;
    skin->Initialize(this);
}

void UIUnlockBattlePass::OpenBattlePass() {
    // The close callback moves on to the battle-pass screen, so OnHide is emptied before Hide. If
    // that screen cannot open, the callback is put back.
    std::function<void()> onClose = std::move(OnHide);
    OnHide = {};
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->ShowPopup<UIBattlePass>(onClose)) {
        engine::Log::Warning("UIUnlockBattlePass: the battle-pass screen is not loaded");
        OnHide = std::move(onClose);
    }
    Hide();
}

void UIUnlockBattlePass::Release() {
    if (VisualUnlockBattlePass* skin = visualUnlock.get()) engine::Object::Destroy(skin->gameObject());
    visualUnlock = nullptr;
}

void UIUnlockBattlePass::OnDisable() { Release(); }

engine::Prefab UIUnlockBattlePass::Template() { return battle_pass_templates::UnlockTemplate(); }

void UIUnlockBattlePass::RegisterTemplate() {
    if (!engine::Prefabs::Find(StaticTypeName())) engine::Prefabs::Register(Template());
}
