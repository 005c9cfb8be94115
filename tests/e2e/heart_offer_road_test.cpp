// The heart offer in the running game, by taps: with hearts on and none
// left, play opens the heart offer instead of a level; its rewarded ad gives
// 15 minutes of unlimited hearts, so play then starts the level without
// taking a heart; the ad offer then counts down and comes back 6 hours
// after the ad, reached from the main screen's heart offer button.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/controllers/LevelController.h"
#include "core/DataManager.h"
#include "economy/HeartManager.h"
#include "engine/core/Find.h"
#include "engine/device/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"
#include "shop/BtnPackHeartOffers.h"
#include "shop/BtnPackLevel.h"
#include "shop/BtnWeekendPack.h"
#include "shop/PackHeartOffers.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"
#include "tests/support/ads_world.h"

namespace {

constexpr std::int64_t kHourMs = 3'600'000;

class HeartOfferRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(270, 480, false);
        platform::store::IStore::Install(&store);
    }
    void TearDown() override {
        StopApp();
        platform::store::IStore::Install(nullptr);
    }

    PackHeartOffers* WaitForHeartOffer() {
        PackHeartOffers* found = nullptr;
        engine_.RunUntil(
            [&found] {
                found = nullptr;
                for (BasePack* pack : pack_offers::Open())
                    if (auto* heart = dynamic_cast<PackHeartOffers*>(pack)) found = heart;
                return found != nullptr;
            },
            300, kDt);
        return found;
    }

    platform::store::SimulatedStore store;
};

TEST_F(HeartOfferRoadTest, TheHeartOfferAdGivesUnlimitedHeartsOnceEverySixHours) {
    ReturningPlayer(5);
    HeartManager::CF_EnableHeart(1);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    engine_.RunFrames(60, kDt);
    pack_offers::CloseAll(engine_, kDt);
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    // Every heart spent just now.
    DataManager::Instance()->AddHeart(-DataManager::Heart(), "start_level");
    HeartManager::LastTimeAddHeart(clock.NowUnixMs());
    engine_.RunFrames(2, kDt);
    ASSERT_EQ(DataManager::Heart(), 0);

    // No heart left: play opens the heart offer, and no level starts.
    engine::GameObject* play = menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject();
    ASSERT_TRUE(engine::ui::Click(play, kDt));
    PackHeartOffers* offer = WaitForHeartOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(GameManager::GameState, EGameState::NONE) << "no level started";
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(offer->packs[0].txtPrice->text(), "$1.99");
    EXPECT_EQ(offer->txtTimeAds->text(), "15m");
    ASSERT_TRUE(offer->objAds->activeInHierarchy()) << "never watched: the ad offer is there";
    const auto picture = Shot("heart_offer");
    EXPECT_GT(std::filesystem::file_size(picture), 2000u);

    // The rewarded ad: 15 minutes of unlimited hearts, and the offer counts down.
    const std::int64_t asked = clock.NowUnixMs();
    {
        ads_world::AdsWorld ads(engine_, clock, false);
        ads.Script("gift", ads_world::Shows(0.5f));
        ads.Ready(DataManager::Level());
        ASSERT_TRUE(engine::ui::Click(offer->btnAds->gameObject(), kDt));
        ads.Run(2.0f);
        EXPECT_EQ(ads.Shown("gift").size(), 1u);
        EXPECT_EQ(ads.ShownCaller("gift"), "gift_add_heart_time");
    }
    const std::int64_t watched = HeartManager::InfinityEndTime() - PackHeartOffers::TimeAdsBonus;
    EXPECT_GE(watched, asked);
    EXPECT_LE(watched, clock.NowUnixMs());
    EXPECT_EQ(DataManager::LastTimeWatchAdsHeart(), watched);
    clock.Set(watched + 1000);
    engine_.RunFrames(2, kDt);
    EXPECT_FALSE(offer->objAds->activeSelf());
    EXPECT_EQ(offer->txtCountTime->text(), "05h:59m:59s");
    ASSERT_TRUE(engine::ui::Click(offer->btnClose->gameObject(), kDt));
    engine_.RunFrames(30, kDt);

    // Play now starts the level without taking a heart.
    ASSERT_TRUE(engine::ui::Click(play, kDt));
    auto* controller = engine::FindObjectOfType<Vornic::LevelController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(engine_.RunUntil([controller] { return !controller->listRope.empty(); }, 1200, kDt));
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    EXPECT_EQ(DataManager::Heart(), 0) << "unlimited hearts: none taken";
    EXPECT_FALSE(GameManager::CacheAddHeart);

    // Back on the menu 6 hours after the ad, the heart offer button opens the
    // offer with its ad again.
    clock.Set(watched + 6 * kHourMs - 1000);
    GameManager::Instance()->BackToMenu();
    menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    engine_.RunFrames(30, kDt);
    pack_offers::CloseAll(engine_, kDt);
    auto* button = engine::FindObjectOfType<BtnPackHeartOffers>();
    ASSERT_NE(button, nullptr) << "hearts on: the button shows";
    EXPECT_TRUE(button->gameObject()->activeInHierarchy());
    auto* levelButton = engine::FindObjectOfType<BtnPackLevel>(true);
    ASSERT_NE(levelButton, nullptr);
    EXPECT_FALSE(levelButton->gameObject()->activeSelf()) << "no level pack runs";
    auto* weekendButton = engine::FindObjectOfType<BtnWeekendPack>(true);
    ASSERT_NE(weekendButton, nullptr);
    EXPECT_FALSE(weekendButton->gameObject()->activeSelf()) << "not a weekend";
    EXPECT_GT(std::filesystem::file_size(Shot("menu_pack_buttons")), 2000u);
    ASSERT_TRUE(engine::ui::Click(button->btn->gameObject(), kDt));
    offer = WaitForHeartOffer();
    ASSERT_NE(offer, nullptr);
    engine_.RunFrames(2, kDt);
    EXPECT_FALSE(offer->objAds->activeSelf());
    EXPECT_EQ(offer->txtCountTime->text(), "00h:00m:1s");
    clock.Set(watched + 6 * kHourMs + 1);
    engine_.RunFrames(2, kDt);
    EXPECT_TRUE(offer->objAds->activeSelf()) << "6 hours on, the ad offer is back";
}

} // namespace
