/*
 * Opens the announcement popup by instantiating one skin prefab, picked from the pass's current
 * season, and passing itself to that skin. Release destroys the skin and runs both before a new
 * one is built and when the popup is disabled, so at most one tracked skin exists.
 */
#include "meta/PopupJoinBattlePass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "meta/BattlePassManager.h"
#include "meta/BattlePassTemplates.h"

void PopupJoinBattlePass::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    Release();
    BattlePassManager* pass = TheBattlePassManager();
    const SpecialEventType season = pass ? pass->currentEvent() : SpecialEventType::None;
    int index = season == SpecialEventType::Halloween ? 1 : season == SpecialEventType::Noel ? 2 : 0;
    // A season without its own prefab falls back to the default skin: with two prefabs, Noel's
    // index 2 becomes 0.
    if (index >= static_cast<int>(visualJoinBattlePasses.size())) index = 0;
    if (visualJoinBattlePasses.empty()) {
        engine::Log::Error("PopupJoinBattlePass: no skin templates");
        return;
    }
    // The skin goes under the popup's body when there is one, otherwise directly under the popup.
    engine::Transform* holder = mainPopUp ? mainPopUp->gameObject()->transform() : transform();
    engine::GameObject* root = engine::Instantiate(visualJoinBattlePasses[static_cast<std::size_t>(index)], holder);
    VisualJoinBattlePass* skin = root ? root->GetComponent<VisualJoinBattlePass>() : nullptr;
    if (!skin) {
        engine::Log::Error("PopupJoinBattlePass: the skin did not build");
        return;
    }
    currentVisual = skin;
    skin->Initialize(this);
}

void PopupJoinBattlePass::Release() {
    if (VisualJoinBattlePass* skin = currentVisual.get()) engine::Object::Destroy(skin->gameObject());
    currentVisual = nullptr;
}

void PopupJoinBattlePass::OnDisable() { Release(); }

engine::Prefab PopupJoinBattlePass::Template() { return battle_pass_templates::JoinTemplate(); }

void PopupJoinBattlePass::RegisterTemplate() {
    // The lookup makes a repeated call harmless.
    if (!engine::Prefabs::Find(StaticTypeName())) engine::Prefabs::Register(Template());
}
