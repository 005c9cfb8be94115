/*
 * Builds the battle-pass screen from a seasonal skin prefab. Initialize destroys any earlier skin,
 * asks SkinIndex for the season's index and passes it to BuildSkin, which instantiates,
 * initialises and shows the skin. OnDisable destroys it again, so currentVisual is the one owner
 * to keep up to date.
 */
#include "meta/UIBattlePass.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "events/SpecialEventManager.h"
#include "meta/BattlePassManager.h"
#include "meta/BattlePassTemplates.h"

void UIBattlePass::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    if (VisualUIBattlePass* skin = currentVisual.get()) engine::Object::Destroy(skin->gameObject());
    currentVisual = nullptr;
    BuildSkin(SkinIndex());
}

int UIBattlePass::SkinIndex() {
    BattlePassManager* pass = TheBattlePassManager();
    Vornic::SpecialEventManager* seasons = Vornic::SpecialEventManager::Instance();
    if (!pass || !seasons) return 0;
    const SpecialEventType season = pass->currentEvent();
    // The pass's season and its switch must both agree: a Noel pass with the Noel switch off gets
    // the default skin, 0.
    if (season == SpecialEventType::Noel && seasons->IsNoelActive()) return 2;
    if (season == SpecialEventType::Halloween && seasons->IsHalloweenActive()) return 1;
    return 0;
}

void UIBattlePass::BuildSkin(int index) {
    // With two prefabs, index 2 becomes 0. The empty check has to follow, since 0 is no valid
    // index into an empty list.
    if (index < 0 || static_cast<std::size_t>(index) >= visualUIBattlePasses.size()) index = 0;
    if (visualUIBattlePasses.empty()) {
        engine::Log::Error("UIBattlePass: no skin templates; the screen stays empty");
        return;
    }
    engine::GameObject* root = engine::Instantiate(visualUIBattlePasses[static_cast<std::size_t>(index)], transform());
    VisualUIBattlePass* skin = root ? root->GetComponent<VisualUIBattlePass>() : nullptr;
    if (!skin) {
        engine::Log::Error("UIBattlePass: skin " + std::to_string(index) + " did not build");
        return;
    }
    currentVisual = skin;
    skin->Initialize(this);
    skin->Show(OnHide);
    // Reached only once a skin is built and shown; both error returns above skip it.
    if (onLoadDone) onLoadDone();
}

void UIBattlePass::OnDisable() {
    if (VisualUIBattlePass* skin = currentVisual.get()) engine::Object::Destroy(skin->gameObject());
    currentVisual = nullptr;
}

engine::Prefab UIBattlePass::Template() { return battle_pass_templates::ScreenTemplate(); }

void UIBattlePass::RegisterTemplate() {
    if (!engine::Prefabs::Find(StaticTypeName())) engine::Prefabs::Register(Template());
}
