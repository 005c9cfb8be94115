// Pictures of the hearts and rewards as the app draws them: the home tab's
// heart counter counting down to the next heart, the win screen's
// multiplier bar, and the won gold flying into the menu.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "AppScreens.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/MutilLanguage.h"
#include "economy/BarController.h"
#include "economy/HeartManager.h"
#include "economy/ItemFlyBase.h"
#include "economy/ItemReceiveFly.h"
#include "economy/PopText.h"
#include "economy/PopTextController.h"
#include "economy/RewardReceivedHub.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameScene.h"
#include "flow/MainScreenUI.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIWinScreen.h"
#include "tools/autoplay/AutoPlayer.h"
#include "ui/HeartDisplay.h"
#include "ui/ItemDisplay.h"

namespace {

class RewardScreensTest : public app_test::AppScreens {
protected:
    // The phone the app runs on: the game clock reads its plugin's clock.
    RewardScreensTest() : AppScreens(Sandbox::Options{.androidDevice = true}) {}

    void StartGame() {
        MutilLanguage::Instance().initRes();
        game_ = GameScene::BuildGame();
    }

    GameScene::Game game_;
};

} // namespace

TEST_F(RewardScreensTest, TheHomeTabCountsDownToTheNextHeart) {
    // A returning player with three hearts; the refill began a minute ago.
    DataManager::newDataFlag(1);
    engine::PlayerPrefs::SetInt("game_res_lv_normal", 3);
    HeartManager::CF_EnableHeart(1);
    engine::PlayerPrefs::SetInt("game_res_heart_0", 3);
    engine::PlayerPrefs::SetString("last_heart_time_long", std::to_string(clock.NowUnixMs() - 60'000));
    StartGame();
    HeartDisplay* counter = nullptr;
    ASSERT_TRUE(RunUntil(
        [&counter] {
            counter = engine::FindObjectOfType<HeartDisplay>();
            return counter && counter->gameObject()->activeInHierarchy();
        },
        600));
    Frames(60);
    EXPECT_EQ(counter->heartText->text(), "3");
    EXPECT_EQ(counter->heartRecoverTimeText->text(), "24:00");
    ASSERT_TRUE(std::filesystem::exists(Shot("home_heart_countdown")));
    EXPECT_GT(Stats().distinctColours, 12);

    clock.Advance(14 * 60'000 + 1'000);
    Frames(2);
    EXPECT_EQ(counter->heartRecoverTimeText->text(), "09:59");
}

TEST_F(RewardScreensTest, TheWinScreenShowsTheMultiplierBar) {
    // Ads at a win from level 1, so the first level's win screen has the bar.
    engine::PlayerPrefs::SetInt("cf_level_active_ads_win", 1);
    StartGame();
    ASSERT_TRUE(RunUntil(
        [this] { return !game_.board.controller->listRope.empty() && game_.board.controller->CanHandleSelect(); },
        1200));
    Frames(60);
    ASSERT_EQ(autoplay::AutoPlayer::OnBoard(engine_, game_.board).Play(300.0f).outcome, autoplay::Outcome::Won);
    UIWinScreen* win = nullptr;
    ASSERT_TRUE(RunUntil(
        [&win] {
            win = engine::FindObjectOfType<UIWinScreen>();
            return win && win->gameObject()->activeInHierarchy();
        },
        600));
    Frames(40);
    BarController* bar = win->barController.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
    EXPECT_TRUE(win->rewardButton->gameObject()->activeInHierarchy());
    EXPECT_EQ(win->rewardGoldAdsText->text(), std::to_string(win->reward * bar->GetValueReward()));
    ASSERT_TRUE(std::filesystem::exists(Shot("win_bar")));
    EXPECT_GT(Stats().distinctColours, 12);
}

TEST_F(RewardScreensTest, TheWonGoldFliesIntoTheMenuWithItsAmount) {
    // A win that returns to the menu: the gold held back on the win screen
    // flies in there, with "+N" where it starts.
    ConfigManager::CF_BackToMenu(1);
    StartGame();
    ASSERT_TRUE(RunUntil(
        [this] { return !game_.board.controller->listRope.empty() && game_.board.controller->CanHandleSelect(); },
        1200));
    Frames(60);
    ASSERT_EQ(autoplay::AutoPlayer::OnBoard(engine_, game_.board).Play(300.0f).outcome, autoplay::Outcome::Won);
    UIWinScreen* win = nullptr;
    ASSERT_TRUE(RunUntil(
        [&win] {
            win = engine::FindObjectOfType<UIWinScreen>();
            return win && win->gameObject()->activeInHierarchy() && win->continueButton->gameObject()->activeInHierarchy();
        },
        600));
    Frames(30);
    const int gold = win->reward;
    ASSERT_GT(gold, 0);
    ASSERT_TRUE(engine::ui::Click(win->continueButton->gameObject(), app_test::kFrame));
    RewardReceivedHub* hub = game_.rewardHub;
    ASSERT_NE(hub, nullptr);
    auto flying = [hub] {
        int active = 0;
        for (const auto& icon : hub->coinReceiveFly->listIcon) active += icon && icon->gameObject()->activeInHierarchy();
        return active;
    };
    ASSERT_TRUE(RunUntil([&] { return flying() == RewardReceivedHub::kMaxIcons; }, 1200)) << "eight coins fly";
    EXPECT_EQ(UIWinScreen::cacheCoinGet, 0);
    EXPECT_EQ(RewardReceivedHub::GetCacheValue(zentrik::sdk::RES_type::GOLD), 0);
    ASSERT_FALSE(hub->popTextController->listPopText.empty());
    EXPECT_EQ(hub->popTextController->listPopText[0]->txtVisual->text(), "+" + std::to_string(gold));
    // The menu has no gold counter on screen: the coins go to the top bar.
    EXPECT_TRUE(hub->topBarCanvasGrp->gameObject()->activeSelf());
    Frames(40);
    ASSERT_TRUE(std::filesystem::exists(Shot("gold_flight")));
    EXPECT_GT(Stats().distinctColours, 12);
    ASSERT_TRUE(RunUntil([&] { return flying() == 0; }, 600));
    // The top bar's counter counts up to the balance once the coins are in.
    Frames(60);
    auto* counter = hub->coinTarget->gameObject()->GetComponent<ItemDisplay>();
    EXPECT_EQ(counter->text->text(), std::to_string(DataManager::Gold()));
    Frames(120);
    EXPECT_NEAR(hub->topBarCanvasGrp->alpha, 0.0f, 1e-4f) << "the top bar fades away after the flight";
}
