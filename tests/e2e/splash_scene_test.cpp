// The app's road from its start scene: the SDK manager shows the splash bar,
// the bar loads the game scene behind it and hands over, and the game scene
// starts the game: a new player lands in level 1 on the board, a returning
// player on the main menu's home tab with the play button showing
// "Level N" and the level's difficulty.

#include <gtest/gtest.h>

#include <string>

#include "board/controllers/LevelController.h"
#include "core/DataManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/SplashLoadingCtr.h"
#include "flow/SplashScene.h"
#include "flow/StartPanel.h"
#include "flow/SwipePanel.h"
#include "sdk/SDKManager.h"
#include "tests/support/app_world.h"

namespace {

using SplashSceneTest = AppWorld;

TEST_F(SplashSceneTest, TheStartSceneShowsTheBarAndLoadsTheGameSceneBehindIt) {
    FreshDevice();
    StartApp();
    EXPECT_EQ(ActiveScene(), SplashScene::kSplashSceneName);
    engine_.Step(kDt);

    // The SDK manager keeps itself (and the bar on its loading canvas)
    // across the change of scene.
    zentrik::sdk::SDKManager* sdk = zentrik::sdk::SDKManager::Instance.get();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->gameObject()->scene(), engine_.sceneManager().PersistentScene());
    SplashLoadingCtr* bar = Splash();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->transform()->IsChildOf(sdk->loadingCanvas.get()));
    EXPECT_FLOAT_EQ(bar->toTimeWait, 2.0f) << "the default splash time";
    ASSERT_TRUE(bar->imgFill && bar->txtFill);
    EXPECT_EQ(bar->imgFill->type, engine::Image::Type::Filled);

    // The bar fills, and the game scene is asked for at 20 %.
    engine_.RunUntil([bar] { return bar->isLoadNext; }, 60, kDt);
    EXPECT_EQ(bar->txtFill->text(), "20%");
    EXPECT_GT(bar->imgFill->fillAmount(), 0.19f);
    EXPECT_EQ(ActiveScene(), SplashScene::kSplashSceneName);

    ASSERT_TRUE(RunThroughSplash());
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(ActiveScene(), SplashScene::kGameSceneName);
    // The SDK manager stays for the whole run; the bar has gone.
    EXPECT_TRUE(zentrik::sdk::SDKManager::Instance);
    EXPECT_NE(engine::FindObjectOfType<GameManager>(), nullptr);
}

TEST_F(SplashSceneTest, TheSplashTimeComesFromThePreferences) {
    FreshDevice();
    // Saved by an earlier start of the game (a first start of the data
    // layout clears what an older one left before the splash reads it).
    DataManager::newDataFlag(1);
    engine::PlayerPrefs::SetInt(zentrik::sdk::SDKManager::kKeyTimeSplash, 5);
    engine::PlayerPrefs::Close();
    StartApp();
    engine_.Step(kDt);
    ASSERT_NE(Splash(), nullptr);
    EXPECT_FLOAT_EQ(Splash()->toTimeWait, 5.0f);
}

TEST_F(SplashSceneTest, ANewPlayerLandsInLevelOneOnTheBoard) {
    FreshDevice();
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    auto* controller = engine::FindObjectOfType<Vornic::LevelController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(engine_.RunUntil([controller] { return !controller->listRope.empty(); }, 600, kDt));
    EXPECT_EQ(DataManager::Level(), 1);
    EXPECT_EQ(GameManager::CurrentLevel, 1);
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    EXPECT_FALSE(SplashLoadingCtr::WaitUIState);
    // The menu was never shown.
    EXPECT_EQ(engine::FindObjectOfType<MainScreenUI>(), nullptr);
}

TEST_F(SplashSceneTest, AReturningPlayerArrivesOnTheHomeTabWithTheLevelAndItsDifficulty) {
    struct Case {
        int level;
        int difficulty;
        const char* sprite;
    };
    const Case cases[] = {{2, 0, "btn_play_normal"}, {15, 1, "btn_play_hard"}, {19, 2, "btn_play_very_hard"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ReturningPlayer(c.level);

        StartApp();
        ASSERT_TRUE(RunThroughSplash());
        MainScreenUI* menu = nullptr;
        ASSERT_TRUE(engine_.RunUntil(
            [&menu] { return (menu = engine::FindObjectOfType<MainScreenUI>()) != nullptr; }, 300, kDt))
            << "the main menu is shown";
        EXPECT_FALSE(SplashLoadingCtr::WaitMainState);
        EXPECT_EQ(GameManager::GameState, EGameState::NONE);
        ASSERT_TRUE(menu->swipePanel);
        EXPECT_EQ(menu->swipePanel->CurrentIndex(), MainScreenUI::kHomePanel);
        StartPanel* home = menu->GetMenuTabPanel<StartPanel>();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(menu->panels[MainScreenUI::kHomePanel].get(), home);
        ::PlayButton* play = home->btnPlay.get();
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(play->levelTextNormal->text(), "LEVEL " + std::to_string(c.level));
        EXPECT_EQ(GameManager::CurrentDifficultLevel, c.difficulty);
        EXPECT_EQ(play->buttonImg->sprite().name, c.sprite);
        // No level was started behind the menu.
        auto* controller = engine::FindObjectOfType<Vornic::LevelController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_TRUE(controller->listRope.empty());
        StopApp();
    }
}

} // namespace
