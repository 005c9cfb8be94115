/*
 * Decides whether a native ad panel shows its view, and tracks the panels in use. OnEnable hides
 * the view when a pack takes its place or ads are removed; otherwise it lists the panel in the
 * shared nativeAds and applies the theme of the current difficulty. OnDisable takes the panel out
 * again. ActiveNativeAds works through that list, so it does not reach panels that are disabled or
 * replaced. Build assembles a panel with its view and backgrounds in code.
 */
#include "ads/UINativeAds.h"

#include <algorithm>
#include <string>

#include "ads/AdsHelper.h"
#include "core/ConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "flow/GameManager.h"
#include "shop/AbsIAPManager.h"
#include "shop/ComIAP_RemoveAds24h.h"

namespace {

// The panel's side around its view (canvas units).
constexpr float kPanelPad = 24.0f;
constexpr float kDecorSize = 90.0f;

// A panel with isIgnoreConfig set keeps its ad whatever the configuration says about packs.
bool PackTakesThePlace(const UINativeAds& panel) {
    return !panel.isIgnoreConfig && ConfigManager::CF_UsePackReplaceNativeAds();
}

// Ads are removed: by the 24-hour remove-ads pack of the game manager's
// packs, or by the facade.
bool AdsRemoved() {
    // The manager, its pack component or the pack itself may be absent; the facade's answer then
    // decides alone.
    if (GameManager* game = GameManager::Instance())
        if (auto* packs = game->GetManagerComponent<AbsIAPManager>())
            if (const auto* pack = packs->GetComponentIAP<Vornic::ComIAP_RemoveAds24h>(); pack && pack->IsRemoveAdsFull())
                return true;
    return zentrik::sdk::AdsHelper::isRemoveAds(0);
}

} // namespace

const Vornic::DB_ThemeNativeAdsSO& UINativeAds::DefaultThemes() {
    // A static table, since Build stores its address in each panel.
    static const Vornic::DB_ThemeNativeAdsSO table{{
        {engine::Sprite{"bg_theme_normal"}, engine::Sprite{"bg_theme_normal_2"}, engine::Sprite{"title_normal"}},
        {engine::Sprite{"bg_theme_hard"}, engine::Sprite{"bg_theme_hard_2"}, engine::Sprite{"title_hard"}},
        {engine::Sprite{"bg_theme_very_hard"}, engine::Sprite{"bg_theme_very_hard_2"}, engine::Sprite{"title_very_hard"}},
        {engine::Sprite{"bg_theme_special"}, engine::Sprite{"bg_theme_special_2"}, engine::Sprite{"title_special"}},
    }};
    return table;
}

UINativeAds* UINativeAds::Build(engine::ui::Node& holder, zentrik::sdk::E_PlacementNative placement,
                               glm::vec2 contentSize) {
    namespace ui = engine::ui;
    using zentrik::sdk::AdsNativeWrapper;
    engine::Engine& engine = engine::Engine::Current();
    engine.BeginBuild();
    ui::Node back = ui::Node(holder, "Background").Stretch().Image("bg_theme_normal").Clickless();
    // Inset by 24 / 2 = 12 canvas units on each side, which leaves the outer background visible as
    // a rim.
    ui::Node inner = ui::Node(back, "Background2")
                         .Stretch({static_cast<int>(kPanelPad / 2), static_cast<int>(kPanelPad / 2),
                                   static_cast<int>(kPanelPad / 2), static_cast<int>(kPanelPad / 2)})
                         .Image("bg_theme_normal_2")
                         .Clickless();
    ui::Node decor =
        ui::Node(back, "Decor").Rect({0.0f, 1.0f}, {kDecorSize * 2.0f, kDecorSize}, {kDecorSize, 0.0f}).Image("title_normal").Clickless();
    ui::Node view = ui::Node(holder, "AdsNativeWrapper").Stretch();
    auto* wrapper = view.go()->AddComponent<AdsNativeWrapper>();
    wrapper->placement = placement;
    zentrik::sdk::AdsNativeObject* binder = zentrik::sdk::AdsNativeObject::Build(view, contentSize);
    binder->parentAd = wrapper;
    // The ad object starts hidden. OnEnable switches the wrapper's object, not this one.
    binder->gameObject()->SetActive(false);
    wrapper->adNativeObject = binder;
    auto* panel = holder.go()->AddComponent<UINativeAds>();
    panel->nativeAdObj = binder;
    panel->wrapNativeAdObj = wrapper;
    panel->db_ThemeNativeAds = &DefaultThemes();
    panel->imgBackground = back.image();
    panel->imgBackground2 = inner.image();
    panel->imgDecor = decor.image();
    engine.EndBuild();
    return panel;
}

void UINativeAds::join() {
    // Keeps a panel from being listed twice when it joins again without leaving.
    if (isAdd_) return;
    nativeAds.emplace_back(this);
    isAdd_ = true;
}

void UINativeAds::leave() {
    // Also sweeps out references to panels that no longer exist. A panel that never joined, such
    // as one replaced by a pack, can still call this from OnDisable.
    std::erase_if(nativeAds, [this](const engine::Ref<UINativeAds>& panel) { return !panel || panel.get() == this; });
    isAdd_ = false;
}

void UINativeAds::OnEnable() {
    engine::GameObject* view = wrapNativeAdObj ? wrapNativeAdObj->gameObject() : nullptr;
    if (PackTakesThePlace(*this)) {
        // Returns before join, so a replaced panel stays out of nativeAds.
        if (view) view->SetActive(false);
        return;
    }
    // Switched on again because an earlier enabling may have hidden it.
    if (view) view->SetActive(true);
    join();
    if (AdsRemoved()) {
        leave();
        if (view) view->SetActive(false);
        return;
    }
    applyTheme();
}

void UINativeAds::OnDisable() { leave(); }

// Runs at each enabling, so a difficulty that changes while the panel stays enabled shows only the
// next time. Without a table or a matching theme the present sprites stay.
void UINativeAds::applyTheme() {
    if (!db_ThemeNativeAds) return;
    const Vornic::DB_ThemeNativeAds* theme = db_ThemeNativeAds->GetTheme(GameManager::CurrentDifficultLevel);
    if (!theme) return;
    if (engine::Image* image = imgBackground.get()) image->set_sprite(theme->background);
    if (engine::Image* image = imgBackground2.get()) image->set_sprite(theme->background2);
    if (engine::Image* image = imgDecor.get()) image->set_sprite(theme->decor);
}

// True when the place will hold no ad: the placement's rule has flagShow 0, or ads are removed. A
// pack in the ad's place gives false, as the place is still taken. Without a helper, a wrapper or
// a rule, only the removed-ads answer counts.
bool UINativeAds::IsAdjustPosition() const {
    if (PackTakesThePlace(*this)) return false;
    zentrik::sdk::AdsHelper* ads = zentrik::sdk::AdsHelper::Instance.get();
    if (ads && wrapNativeAdObj) {
        const zentrik::sdk::AdCfPlacement* rule = ads->getCfAdsPlacement(wrapNativeAdObj->placementName(), -1);
        if (rule && rule->flagShow == 0) return true;
    }
    return zentrik::sdk::AdsHelper::isRemoveAds(0);
}

void UINativeAds::ActiveNativeAds(bool isActive) {
    engine::Log::Info(std::string("master: native ads ") + (isActive ? "True" : "False"));
    // References to panels that are gone are skipped here and erased by the next leave.
    for (const engine::Ref<UINativeAds>& panel : nativeAds)
        if (panel && panel->nativeAdObj) panel->nativeAdObj->setEnableClick(isActive);
}
