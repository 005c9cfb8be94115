// The plugin's message object: named for the plugin, and the consent notice
// that lets its listeners go on when the form is not shown.

#include "ads/GameAdsHelperBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/Sandbox.h"

namespace {

TEST(GameAdsHelperBridgeTest, FirstInstanceTakesThePluginName) {
    Sandbox sandbox;
    auto* first = engine::GameObject::Create("Bridge")->AddComponent<GameAdsHelperBridge>();
    auto* second = engine::GameObject::Create("Other")->AddComponent<GameAdsHelperBridge>();
    EXPECT_EQ(GameAdsHelperBridge::Instance.get(), first);
    EXPECT_EQ(first->gameObject()->name(), "GameAdsHelperBridge");
    EXPECT_EQ(second->gameObject()->name(), "Other");
}

TEST(GameAdsHelperBridgeTest, NotShownConsentIsStateZero) {
    std::vector<std::pair<int, std::string>> heard;
    const auto token = GameAdsHelperBridge::CBRequestGDPR.Subscribe(
        [&heard](int state, std::string text) { heard.emplace_back(state, std::move(text)); });
    GameAdsHelperBridge::onNotShowCMP();
    GameAdsHelperBridge::CBRequestGDPR.Unsubscribe(token);
    GameAdsHelperBridge::onNotShowCMP();
    EXPECT_EQ(heard, (std::vector<std::pair<int, std::string>>{{0, "0"}}));
}

} // namespace
