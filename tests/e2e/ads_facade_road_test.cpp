// The ad facade of the first scene over the whole app: a fresh device starts
// it with its five networks and the one callback queue, the networks are
// ready 7 s after start-up, the game's ad requests stay on the simulated
// facade, and level 1 is won by drags on the board. A restart 31 minutes
// later is the second session; a start on the next local day adds an
// active day and gives the daily ad counts back. The timed interstitial
// preload walks the step lists to the simulated network, and an
// interstitial shown through the facade counts against the day and is
// loaded again after its close.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ads/AdsHelper.h"
#include "board/controllers/LevelController.h"
#include "engine/core/Find.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/SDKManager.h"
#include "tests/support/ads_world.h"
#include "tests/support/app_world.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

using engine::PlayerPrefs;
using zentrik::sdk::AdsHelper;
using zentrik::sdk::SDKManager;

class AdsFacadeRoadTest : public AppWorld {
protected:
    void TearDown() override { StopApp(); }

    std::vector<int> Registry() const {
        std::vector<int> ids;
        for (const auto& [id, adapter] : AdsHelper::Instance->listAds) ids.push_back(id);
        return ids;
    }
};

TEST_F(AdsFacadeRoadTest, AFreshDeviceCountsSessionsDaysAndDailyAds) {
    FreshDevice();
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    AdsHelper* facade = AdsHelper::Instance.get();
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(facade->gameObject()->scene(), engine_.sceneManager().PersistentScene());
    EXPECT_EQ(Registry(), (std::vector<int>{0, 1, 10, 3, 60, 8, 9, 12}));
    ASSERT_TRUE(facade->bgFullGift && facade->obWaitAd) << "the ad backdrop and wait overlay are in the scene";
    EXPECT_FALSE(facade->bgFullGift->activeSelf());
    EXPECT_GE(facade->bgFullGift->transform()->childCount(), 1);
    EXPECT_TRUE(facade->isinitCall);
    EXPECT_FALSE(facade->isInitSuc) << "the splash is shorter than the networks' 7 s";
    const float startedAt = engine::Time::time();
    // The networks without a live integration (ironSource, MAX's own, TopOn)
    // are never enabled.
    for (const auto& [id, adapter] : facade->listAds)
        EXPECT_EQ(adapter->isEnable, id != 3 && id != 60 && id != 12) << id;
    EXPECT_EQ(engine::FindObjectsOfType<zentrik::sdk::AdsProcessCB>(true).size(), 1u) << "one callback queue";
    EXPECT_EQ(zentrik::sdk::AdsHelper::Instance.get(), facade) << "the game's ad requests go to it";
    // A first launch's record went to the preferences as it was applied.
    EXPECT_EQ(PlayerPrefs::GetInt("cf_mask_ads_status", -1), 15);
    EXPECT_EQ(PlayerPrefs::GetString("cf_step_full"), "cir:6#re:0,10,20");

    SDKManager* sdk = SDKManager::Instance.get();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->counSessionGame, 1);
    EXPECT_EQ(sdk->activeDay, 1);

    // Level 1 is played by drags on the board until it is won.
    auto* controller = engine::FindObjectOfType<Vornic::LevelController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(engine_.RunUntil([controller] { return !controller->listRope.empty() && controller->CanHandleSelect(); },
                                 1200, kDt));
    engine_.RunFrames(90, kDt);
    GameScene::Board board;
    board.controller = controller;
    board.camera = engine::FindObjectOfType<engine::Camera>();
    const autoplay::PlayResult result = autoplay::AutoPlayer::OnBoard(engine_, board).Play(300.0f);
    ASSERT_EQ(result.outcome, autoplay::Outcome::Won);
    ASSERT_TRUE(engine_.RunUntil([facade] { return facade->isInitSuc; }, 8 * 60, kDt));
    EXPECT_GT(engine::Time::time() - startedAt, 4.0f);
    facade->subCountShowFull();
    facade->subCountShowGift();
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyCountShowFull), 199);

    // 31 minutes later: the second session on the same day.
    StopApp();
    clock.Advance(31LL * 60 * 1000);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    sdk = SDKManager::Instance.get();
    EXPECT_EQ(sdk->counSessionGame, 2);
    EXPECT_EQ(sdk->activeDay, 1);
    EXPECT_FALSE(sdk->flagNewDay);
    EXPECT_EQ(AdsHelper::Instance->countFullShowOfDay, 199);
    EXPECT_EQ(AdsHelper::Instance->countGiftShowOfDay, 199);

    // The next local day: one more active day and the daily counts back.
    StopApp();
    clock.Advance(24LL * 3600 * 1000);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    sdk = SDKManager::Instance.get();
    EXPECT_TRUE(sdk->flagNewDay);
    EXPECT_EQ(sdk->activeDay, 2);
    EXPECT_EQ(sdk->counSessionGame, 3);
    EXPECT_EQ(AdsHelper::Instance->countFullShowOfDay, 200);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyCountShowGift), 200);
}

TEST_F(AdsFacadeRoadTest, TheTimedPreloadAndAClosedInterstitialReachTheNetwork) {
    FreshDevice();
    // Interstitials from level 1, preloaded once 10 s of play are reached.
    PlayerPrefs::SetInt("cf_fullLevelStart", 1);
    PlayerPrefs::SetInt("cf_fullTimeStart", 40);
    auto& network = platform::ads::SimulatedAdNetwork::Default();
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    AdsHelper* facade = AdsHelper::Instance.get();
    ASSERT_NE(facade, nullptr);
    EXPECT_TRUE(facade->isCheckLoadFullStart);
    auto asked = [&network] {
        network.thread().WaitIdle();
        return network.UnitsAsked("load", "full");
    };
    auto askedFor = [&asked](const std::string& unit) {
        const auto units = asked();
        return std::count(units.begin(), units.end(), unit);
    };
    const std::string admobFull = "ca-app-pub-2718281828459045/1000000004";
    // Frames of play with the device clock moving along (the network's
    // answers are due on the device clock).
    auto play = [this, &network](const std::function<bool()>& until, int frames) {
        return engine_.RunUntil(
            [&] {
                network.thread().WaitIdle();
                clock.Advance(static_cast<std::int64_t>(kDt * 1000.0f));
                return until();
            },
            frames, kDt);
    };
    EXPECT_EQ(askedFor(admobFull), 0);
    ASSERT_TRUE(engine_.RunUntil([facade] { return !facade->isCheckLoadFullStart; }, 20 * 60, kDt));
    EXPECT_GE(SDKManager::Instance->timeEnterGame, 10.0f);
    ASSERT_TRUE(play([&] { return askedFor(admobFull) > 0; }, 60)) << "the timed preload";
    ASSERT_TRUE(play([facade] { return facade->adsAdmobMy->getFullLoaded("full_default") > 0; }, 3 * 60));

    // 40 s into the game, an interstitial at a break, asked of the facade as
    // the game's wrapper asks.
    ASSERT_TRUE(play([] { return SDKManager::Instance->timeEnterGame >= 40.0f; }, 40 * 60));
    std::vector<zentrik::sdk::AD_State> states;
    ASSERT_TRUE(facade->showFull("full_default", 1, 0, 0, 0, false, false, true,
                                 [&states](zentrik::sdk::AD_State state) { states.push_back(state); }));
    EXPECT_EQ(facade->countFullShowOfDay, 199);
    EXPECT_EQ(PlayerPrefs::GetInt(AdsHelper::kKeyCountShowFull), 199);
    const auto before = askedFor(admobFull);
    // The player watches it on the phone's ad screen and closes it.
    ads_world::AdsWorld screen(engine_, clock, false);
    ASSERT_TRUE(play([&screen] { return screen.PanelShown(); }, 2 * 60));
    ASSERT_TRUE(screen.WatchAndClose());
    ASSERT_TRUE(play([&states] { return states.size() >= 2; }, 60));
    EXPECT_EQ(states.back(), zentrik::sdk::AD_State::AD_CLOSE);
    // Two seconds after the close the network is asked for the next one.
    EXPECT_EQ(askedFor(admobFull), before);
    ASSERT_TRUE(play([&] { return askedFor(admobFull) > before; }, 150));
}

} // namespace
