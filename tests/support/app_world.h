#pragma once
// The whole app for tests, started as the executable starts it: a fresh
// device (the sandbox: its own persistent folder and preferences, the manual
// clock, the simulated phone), the app's scenes registered and scene 0
// loaded. The splash then loads the game scene and hands over; the game scene
// starts a new player in level 1 and a returning one on the main menu.
//
//   FreshDevice();             // an empty folder: a new player
//   ReturningPlayer(7);        // or: a player who has played up to level 7
//   StartApp();
//   ASSERT_TRUE(RunThroughSplash());
//
// A test may start the app several times (FreshDevice stops a running one).

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/building/CameraManager.h"
#include "board/controllers/LevelController.h"
#include "core/DataManager.h"
#include "engine/assets/Prefab.h"
#include "engine/device/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/loop/Clock.h"
#include "engine/render/Camera.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "engine/render/SdlRenderer.h"
#include "flow/GameManager.h"
#include "flow/SplashLoadingCtr.h"
#include "flow/GameScene.h"
#include "flow/SplashScene.h"
#include "flow/level_screens/UIWinScreen.h"
#include "modes/UIDailyChallengeFinishScreen.h"
#include "engine/ui/UiTestDriver.h"
#include "economy/HeartManager.h"
#include "economy/RewardClaimPanel.h"
#include "economy/RewardReceivedHub.h"
#include "sdk/GameRes.h"
#include "sdk/SDKManager.h"
#include "tests/support/Sandbox.h"
#include "tests/support/pack_offers.h"
#include "tests/support/tutorial_panels.h"
#include "tools/autoplay/AutoPlayer.h"
#include "ui/TransitionUI.h"
#include "ui/UIManager.h"

class AppWorld : public SandboxTest {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    // 2026-06-01 10:00 UTC.
    static constexpr std::int64_t kNow = 1'780'308'000'000;

    AppWorld() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        // The app is not started before the test starts it.
        sandbox.Quit();
        clock.Set(kNow);
    }

    // A fresh device: its own persistent folder and preferences.
    void FreshDevice() {
        StopApp();
        sandbox.Wipe();
    }

    // Starts the app as the executable does: the scenes registered, scene 0
    // loaded.
    void StartApp() {
        sandbox.Launch();
        handOvers_ = {zentrik::sdk::SDKManager::CBFinishShowLanAge, [this](int) { ++handOvers; }};
        SplashScene::RegisterScenes(engine_.sceneManager());
        engine_.sceneManager().LoadScene(SplashScene::kSplashSceneIndex);
    }

    void StopApp() {
        if (!sandbox.running()) return;
        handOvers_.Reset();
        handOvers = 0;
        sandbox.Quit();
    }

    // A fresh device whose preferences are those of a player who has played
    // before and reached level; with tutorialsSeen, every tutorial is marked
    // done, so the level plays as a plain one.
    void ReturningPlayer(int level, bool tutorialsSeen = true) {
        FreshDevice();
        // Not a first run: the data manager keeps the stored progress.
        DataManager::newDataFlag(1);
        DataManager::Level(level);
        if (tutorialsSeen) tutorial_panels::MarkTutorialsSeen();
    }

    SplashLoadingCtr* Splash() const { return engine::FindObjectOfType<SplashLoadingCtr>(true); }
    std::string ActiveScene() const { return engine_.sceneManager().GetActiveScene()->name(); }

    // Steps until the splash has handed over; true when it did.
    bool RunThroughSplash(int maxFrames = 600) {
        return engine_.RunUntil([this] { return handOvers > 0 && !Splash(); }, maxFrames, kDt);
    }

    // The main menu once it shows and the way back to it has ended; null when
    // it does not come within 20 s.
    MainScreenUI* WaitForMenu() {
        MainScreenUI* menu = nullptr;
        engine_.RunUntil(
            [&menu] {
                menu = engine::FindObjectOfType<MainScreenUI>();
                return menu && menu->gameObject()->activeInHierarchy() && !GameManager::Instance()->IsBackingToMenu();
            },
            1200, kDt);
        return menu;
    }

    // Starts the app and waits for the main menu, lets it settle for
    // settleFrames and closes the start offers; null (and a failure) when the
    // splash does not hand over or no menu comes.
    MainScreenUI* StartOnMenu(int settleFrames = 120) {
        StartApp();
        if (!RunThroughSplash()) {
            ADD_FAILURE() << "the splash did not hand over";
            return nullptr;
        }
        if (!WaitForMenu()) {
            ADD_FAILURE() << "no menu came after the splash";
            return nullptr;
        }
        engine_.RunFrames(settleFrames, kDt);
        pack_offers::CloseAll(engine_, kDt);
        return WaitForMenu();
    }

    // Steps until the loading cover between the menu and a level has gone;
    // false when it stays beyond maxFrames.
    bool WaitUncovered(int maxFrames = 600) {
        return engine_.RunUntil(
            [] {
                UIManager* ui = engine::FindObjectOfType<UIManager>();
                Vornic::TransitionUI* cover = ui ? ui->transitionUI.get() : nullptr;
                return !cover || !cover->gameObject()->activeInHierarchy();
            },
            maxFrames, kDt);
    }

    // The current level's controller once its board takes touches and has
    // settled; null when no board came up.
    Vornic::LevelController* ReadyBoard() {
        auto* controller = engine::FindObjectOfType<Vornic::LevelController>();
        if (!controller ||
            !engine_.RunUntil([controller] { return !controller->listRope.empty() && controller->CanHandleSelect(); },
                              1200, kDt))
            return nullptr;
        engine_.RunFrames(90, kDt);
        return controller;
    }

    // The next level started from the home tab's play button once the menu
    // shows (its offer popups closed), settled and taking touches; null when
    // no board came up.
    Vornic::LevelController* PlayFromHome() {
        MainScreenUI* menu = WaitForMenu();
        if (!menu) return ReadyBoard();
        pack_offers::CloseAll(engine_, kDt);
        engine_.RunFrames(30, kDt);
        StartPanel* home = menu->GetMenuTabPanel<StartPanel>();
        PlayButton* play = home ? home->btnPlay.get() : nullptr;
        if (!play || !engine::ui::Click(play->Button()->gameObject(), kDt)) {
            ADD_FAILURE() << "the play button was not tapped";
            Shot("play_not_tapped");
            return nullptr;
        }
        return ReadyBoard();
    }

    // Plays the current level by drags on its board until the level ends;
    // Stuck when no board came up.
    autoplay::Outcome PlayLevelByDrags() {
        Vornic::LevelController* controller = ReadyBoard();
        if (!controller) return autoplay::Outcome::Stuck;
        // A new player's level 2 opens with the time panel over the board.
        if (tutorial_panels::CloseTimePanel(kDt)) engine_.RunFrames(10, kDt);
        GameScene::Board board;
        board.controller = controller;
        board.camera = engine::FindObjectOfType<engine::Camera>();
        return autoplay::AutoPlayer::OnBoard(engine_, board).Play(300.0f).outcome;
    }

    // The automatic player's hands on the level's board, seen through the
    // board camera.
    autoplay::AutoPlayer HandsOn(Vornic::LevelController* controller) {
        GameScene::Board board;
        board.controller = controller;
        board.camera = engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get();
        return autoplay::AutoPlayer::OnBoard(engine_, board);
    }

    // The daily challenge's finish screen once its Continue button shows,
    // after 30 more frames; null when it does not come within 15 s.
    UIDailyChallengeFinishScreen* WaitForDailyFinishScreen() {
        UIDailyChallengeFinishScreen* finish = nullptr;
        if (!engine_.RunUntil(
                [&finish] {
                    finish = engine::FindObjectOfType<UIDailyChallengeFinishScreen>();
                    return finish && finish->continueButton && finish->continueButton->gameObject()->activeInHierarchy();
                },
                900, kDt))
            return nullptr;
        engine_.RunFrames(30, kDt);
        return finish;
    }

    // The win screen once it shows and has settled; null when it does not
    // come within 15 s.
    UIWinScreen* WaitForWinScreen() {
        UIWinScreen* win = nullptr;
        if (!engine_.RunUntil(
                [&win] {
                    win = engine::FindObjectOfType<UIWinScreen>();
                    return win && win->gameObject()->activeInHierarchy();
                },
                900, kDt))
            return nullptr;
        engine_.RunFrames(60, kDt);
        return win;
    }

    // Wins the level on its board by drags and taps continue on the win
    // screen (a failure when the level is not won or no win screen comes).
    void WinAndContinue(Vornic::LevelController* controller) {
        ASSERT_EQ(HandsOn(controller).Play(300.0f).outcome, autoplay::Outcome::Won);
        UIWinScreen* win = WaitForWinScreen();
        ASSERT_NE(win, nullptr);
        ASSERT_TRUE(engine::ui::Click(win->continueButton->gameObject(), kDt));
    }

    // The popup of type Popup once it shows, after settleFrames more frames;
    // null when it does not come in time.
    template <typename Popup>
    Popup* WaitForPopup(int frames = 900, int settleFrames = 0) {
        Popup* popup = nullptr;
        engine_.RunUntil(
            [&popup] {
                popup = engine::FindObjectOfType<Popup>();
                return popup && popup->isShowing();
            },
            frames, kDt);
        if (settleFrames > 0) engine_.RunFrames(settleFrames, kDt);
        return popup && popup->isShowing() ? popup : nullptr;
    }

    // Taps claim on the reward hub's claim panel and waits for every item
    // to land; false when the panel does not offer its button or stays.
    bool ClaimOnRewardPanel() {
        RewardReceivedHub* hub = engine::FindObjectOfType<RewardReceivedHub>();
        RewardClaimPanel* panel = hub ? hub->rewardClaimPanel.get() : nullptr;
        if (!panel) return false;
        if (!engine_.RunUntil([panel] { return panel->claimBtn->gameObject()->activeInHierarchy(); }, 300, kDt))
            return false;
        if (!engine::ui::Click(panel->claimBtn->gameObject(), kDt)) return false;
        return engine_.RunUntil([panel] { return !panel->gameObject()->activeSelf(); }, 900, kDt);
    }

    // A picture of the frame drawn now, in the sandbox folder (and copied to
    // APP_SCREENS_KEEP when that names a folder).
    std::filesystem::path Shot(const std::string& name) {
        engine::SdlRenderer renderer;
        renderer.Render(engine_.sceneManager());
        const std::filesystem::path file = sandbox.root() / (name + ".png");
        EXPECT_TRUE(renderer.SaveScreenshot(file.string()));
        if (const char* keep = std::getenv("APP_SCREENS_KEEP"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        return file;
    }

    int handOvers = 0;
    engine::ScopedSubscription<int> handOvers_;
};
