// Native-ad panels: only the live ones have their ad clicks switched by a
// popup that covers them.

#include "ads/UINativeAds.h"

#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "tests/support/Sandbox.h"

using zentrik::sdk::AdsNativeObject;

namespace {

UINativeAds* MakeNativePanel(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* panel = go->AddComponent<UINativeAds>();
    panel->nativeAdObj = engine::GameObject::Create("AdsNativeObject", go->transform())->AddComponent<AdsNativeObject>();
    return panel;
}

TEST(UINativeAdsTest, ClicksAreSwitchedOnLivePanelsOnly) {
    Sandbox sandbox;
    // The panels stand in the offer pack's place only while the pack switch is on.
    ConfigManager::CF_UsePackReplaceNativeAds(false);
    UINativeAds* home = MakeNativePanel("home");
    UINativeAds* shop = MakeNativePanel("shop");
    UINativeAds* gone = MakeNativePanel("gone");
    EXPECT_TRUE(home->isAdd());
    shop->gameObject()->SetActive(false);
    EXPECT_FALSE(shop->isAdd());
    engine::Object::DestroyImmediate(gone->gameObject());

    engine::LogCapture log;
    UINativeAds::ActiveNativeAds(false);
    EXPECT_TRUE(log.Contains("master: native ads False"));
    EXPECT_FALSE(home->nativeAdObj->isEnableClick());
    EXPECT_TRUE(shop->nativeAdObj->isEnableClick()) << "a hidden panel is not switched";

    shop->gameObject()->SetActive(true);
    UINativeAds::ActiveNativeAds(true);
    EXPECT_TRUE(log.Contains("master: native ads True"));
    EXPECT_TRUE(home->nativeAdObj->isEnableClick());
    EXPECT_TRUE(shop->nativeAdObj->isEnableClick());
    UINativeAds::ActiveNativeAds(false);
    EXPECT_FALSE(shop->nativeAdObj->isEnableClick()) << "back among the live panels";
}

} // namespace
