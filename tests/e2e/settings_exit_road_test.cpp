// Leaving and restarting a level from the settings popup, by taps in the
// running game: the pause button opens the popup; back to menu shows the
// interstitial, then the menu, and the loss is counted; replay restarts the
// level; with hearts on the heart warning comes first, the stake warning
// after it; closing a warning keeps the player in the level with nothing
// recorded. Giving up a level while the golden event runs with a streak
// shows the quit popup with the golden warning. Each screen says what the
// step costs: the heart warning's wording with unlimited hearts, the revive
// popup's heart line, and the freeze booster's notice before the clock runs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/building/CameraManager.h"
#include "board/controllers/LevelController.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "core/Observer.h"
#include "core/SaveLoadUtil.h"
#include "economy/HeartManager.h"
#include "economy/StreakFillUI.h"
#include "economy/StreakTimeManager.h"
#include "economy/UIBonusTimeStreakPopup.h"
#include "economy/VisualLoseStreakTime.h"
#include "engine/core/Find.h"
#include "engine/device/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "events/EventGoldenManager.h"
#include "events/ItemEventLose.h"
#include "events/VisualLoseStreak.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/PopUpSetting.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "flow/level_screens/UIQuitGamePopup.h"
#include "flow/level_screens/UIRevivePopup.h"
#include "flow/level_screens/UIWarningHeartExitsLevel.h"
#include "flow/level_screens/UIWarningOnExitsLevel.h"
#include "flow/level_screens/UIWinScreen.h"
#include "core/ItemData.h"
#include "core/ItemType.h"
#include "mechanics/boosters/UIBoosterButton.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "ui/NotifyPanel.h"
#include "ui/UIManager.h"
#include "tests/support/ads_world.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

// Shared ground for the exit tests. A test readies a player on the menu, taps into a level with
// Play, opens the settings with Pause and then follows the popups through Showing and Tap. Listen
// counts losses, home exits and retries, and the tests compare those counts with what the screens
// promised. The settings a test needs at start-up have to be in place before StartApp runs.
class SettingsExitRoadTest : public AppWorld {
protected:
    // The video driver and the small resolution are set before a test calls StartApp, so the game
    // starts on SDL's windowless driver.
    void SetUp() override {
        AppWorld::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(270, 480, false);
    }
    // The three listeners capture this fixture, so they are dropped before the app is stopped. The
    // GameManager values are statics that outlive a test, so the stakes one test sets up are put
    // back to zero here and do not raise a warning in the next.
    void TearDown() override {
        finishes_.Reset();
        master::Observer::GetObservable(master::ObserverName::setting_to_home).Unsubscribe(homeToken_);
        master::Observer::GetObservable(master::ObserverName::setting_retry).Unsubscribe(retryToken_);
        GameManager::IsActiveBattlePass = false;
        GameManager::CurrentPointBattlePass = 0;
        GameManager::StateLevelChallenge = 0;
        StopApp();
    }

    // A returning player at level on the menu, the start offers closed.
    void StartOnMenu(int level) {
        // The saved player and the heart switch are written before StartApp. heartsOn is read here
        // once, so a test that wants hearts sets it before calling StartOnMenu; setting it later
        // changes nothing for that run.
        ReturningPlayer(level);
        if (heartsOn) HeartManager::CF_EnableHeart(1);
        StartApp();
        // A failed ASSERT leaves only this helper, not the test that called it. The tests
        // therefore check the result of Play next, which is null when no menu comes up.
        ASSERT_TRUE(RunThroughSplash());
        ASSERT_NE(WaitForMenu(), nullptr);
        engine_.RunFrames(60, kDt);
        pack_offers::CloseAll(engine_, kDt);
        Listen();
    }

    // Called after the menu is up and the offers are closed, so the counters cover what the test
    // itself does and nothing from start-up. Tests that start the app by hand call it themselves
    // at the same point.
    void Listen() {
        // The event reports wins as well, so only finishes with won false are counted. The golden
        // test wins two levels without touching losses.
        finishes_ = {GameEvent::OnFinishLevel, [this](int, bool won, int, EGameMode) {
                         if (!won) ++losses;
                     }};
        // A subscriber hears the channel's current value at once; only later notifications count.
        homeToken_ = master::Observer::GetObservable(master::ObserverName::setting_to_home)
                         .Subscribe([this](const master::ObserverValue&) { ++toHome; });
        retryToken_ = master::Observer::GetObservable(master::ObserverName::setting_retry)
                          .Subscribe([this](const master::ObserverValue&) { ++toRetry; });
        // The zeroing comes last because subscribing already runs both callbacks. With the reset
        // placed first, toHome and toRetry would stand at 1 before the player had left anything,
        // and one real exit would read as 2.
        toHome = toRetry = losses = 0;
    }

    // Taps play on the menu and waits for the board.
    Vornic::LevelController* Play() {
        // Returns null when the menu does not come or the tap misses, so the caller can stop with
        // one ASSERT_NE. Otherwise the result is whatever ReadyBoard finds once the board is up.
        MainScreenUI* menu = WaitForMenu();
        if (!menu) return nullptr;
        if (!engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt)) return nullptr;
        return ReadyBoard();
    }

    // Looks the popup up afresh on each poll, since it may not exist yet when the wait begins. The
    // wait ends early on success and otherwise after the given number of frames, by default 120.
    template <typename Popup>
    Popup* Showing(int frames = 120) {
        Popup* popup = nullptr;
        engine_.RunUntil(
            [&popup] {
                popup = engine::FindObjectOfType<Popup>();
                return popup && popup->isShowing() && popup->gameObject()->activeInHierarchy();
            },
            frames, kDt);
        // After a timeout the pointer may still hold a popup that exists but is hidden. Asking
        // isShowing again turns that case into null, so callers need no second check.
        return popup && popup->isShowing() ? popup : nullptr;
    }

    // The pause button of the in-level screen; the settings popup it opens.
    PopUpSetting* Pause() {
        // Goes through the real pause button, so a missing screen, a missing button or a missed
        // tap gives null instead of a popup opened by a shortcut.
        UIIngameScreen* screen = engine::FindObjectOfType<UIIngameScreen>();
        if (!screen || !screen->pauseButton) return nullptr;
        if (!engine::ui::Click(screen->pauseButton->gameObject(), kDt)) return nullptr;
        PopUpSetting* popup = Showing<PopUpSetting>();
        // The extra frames let the popup finish opening before a test reads its state or taps one
        // of its buttons.
        engine_.RunFrames(40, kDt);
        return popup;
    }

    // Taps a button the way a player does and runs two frames so the handler's effects can be
    // seen. A null button or a missed tap marks the test as failed but returns only from here, so
    // the lines after the call still run.
    void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(engine::ui::Click(button->gameObject(), kDt)) << button->gameObject()->name();
        engine_.RunFrames(2, kDt);
    }
    // Lets the tests pass the popups' Ref fields directly; a null Ref ends in the same failure as
    // a null pointer.
    void Tap(const engine::Ref<engine::Button>& button) { Tap(button.get()); }

    // Reads the body's own active flag, so it tells whether the body was switched off even while
    // the popup around it stays alive. A popup without a body counts as not shown.
    static bool BodyShown(PopupUI* popup) { return popup->mainPopUp && popup->mainPopUp->gameObject()->activeSelf(); }

    // The settings popup has faded out and the level goes on.
    // The player touches the board once (the clock starts) and lets the time
    // run out: the time revive popup, or null with a failure.
    engine::Ref<UIRevivePopup> RunOutOfTime(Vornic::LevelController* controller) {
        // The auto player needs the level's controller and the camera that draws it to turn a
        // knot's place into a touch, so both are gathered by hand here.
        GameScene::Board board;
        board.controller = controller;
        board.camera = engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get();
        if (!autoplay::AutoPlayer::OnBoard(engine_, board).LiftAndPutBack()) {
            ADD_FAILURE() << "no knot could be lifted";
            return {};
        }
        // The wait is sized from the level's own clock plus ten seconds of slack. With 50 seconds
        // left it allows as many frames as make up 60 seconds, so a longer level does not fail for
        // lack of frames.
        return Showing<UIRevivePopup>(static_cast<int>((controller->LevelTimer + 10.0f) / kDt));
    }

    // Proves that closing a warning undid the pause and did nothing else. The frames at the top
    // give the popups time to fade out before the settings popup is looked for.
    void ExpectBackInLevel(Vornic::LevelController* controller) {
        engine_.RunFrames(60, kDt);
        EXPECT_EQ(engine::FindObjectOfType<PopUpSetting>(), nullptr) << "the settings popup is gone";
        EXPECT_EQ(GameManager::GameState, EGameState::RUNNING) << "the game resumed";
        EXPECT_TRUE(GameManager::IsInGame);
        // Comparing the pointer with the controller from before the pause tells a resumed level
        // from a restarted one, which would also be RUNNING.
        EXPECT_EQ(engine::FindObjectOfType<Vornic::LevelController>(), controller);
        // Both counters only go up from zero, so a zero sum means neither channel was notified.
        EXPECT_EQ(toHome + toRetry, 0) << "nothing was recorded";
        EXPECT_EQ(losses, 0);
    }

    // Input to StartOnMenu rather than a result; it stays false unless the test sets it first.
    bool heartsOn = false;
    // Lost finishes heard since the last Listen, with a level that was given up counted as lost.
    int losses = 0;
    // Notifications since the last Listen. Home and retry have separate channels, so a test can
    // tell which road was recorded, not just that the player left.
    int toHome = 0;
    int toRetry = 0;
    engine::ScopedSubscription<int, bool, int, EGameMode> finishes_;
    // Starts as the no-token value because TearDown unsubscribes in any case, also when a test
    // ended before Listen ran.
    engine::EventToken homeToken_ = engine::kNoEventToken;
    engine::EventToken retryToken_ = engine::kNoEventToken;
};

// Hearts are off and no stake is set, so no warning stands between the tap and the exit, and the
// interstitial is the first thing to follow.
TEST_F(SettingsExitRoadTest, BackToMenuShowsTheInterstitialThenTheMenuAndCountsTheLoss) {
    StartOnMenu(5);
    ads_world::AdsWorld ads(engine_, clock, false);
    // The interstitial stays up for half a second, well inside the two seconds run after the tap,
    // so it has opened and closed before the menu is awaited.
    ads.Script("full", ads_world::Shows(0.5f));
    ads.Ready(DataManager::Level());
    Vornic::LevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    // Read after the level has started, so the later comparison measures the exit alone.
    const int lossesBefore = DataManager::ConsecutiveLose();

    PopUpSetting* settings = Pause();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(GameManager::GameState, EGameState::PAUSE);
    EXPECT_TRUE(settings->storageBtns->activeInHierarchy()) << "the in-level buttons";
    EXPECT_TRUE(settings->btnReplay->gameObject()->activeInHierarchy());
    EXPECT_FALSE(settings->objSaveData->activeInHierarchy());
    // The picture's content is not compared; the size check only catches a missing or nearly empty
    // screenshot.
    EXPECT_GT(std::filesystem::file_size(Shot("settings_in_level")), 2000u);

    Tap(settings->btnBackToMenu);
    ads.Run(2.0f);
    EXPECT_EQ(ads.Shown("full").size(), 1u);
    EXPECT_EQ(ads.ShownCaller("full"), "full_back_to_menu");
    ASSERT_NE(WaitForMenu(), nullptr);
    // The loss is checked in two places: here as the finish event other parts of the game hear,
    // and below as the stored count of losses in a row.
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(toHome, 1);
    EXPECT_EQ(DataManager::ConsecutiveLose(), lossesBefore + 1) << "a loss in the win-streak count";
}

// The same popup serves the menu and the level, so this test checks which parts are switched off
// when there is no level to leave, and that closing it from here records no exit.
TEST_F(SettingsExitRoadTest, OnTheMenuTheSettingsHoldTheSwitchesAndLinksAndCloseByFading) {
    StartOnMenu(5);
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    auto* button = engine::ui::FindChild<engine::GameObject>(menu->gameObject(), "BtnSetting");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(engine::ui::Click(button, kDt));
    PopUpSetting* settings = Showing<PopUpSetting>();
    ASSERT_NE(settings, nullptr);
    engine_.RunFrames(40, kDt);
    EXPECT_FALSE(settings->storageBtns->activeSelf()) << "no way out of a level on the menu";
    EXPECT_TRUE(settings->btnPolicy->gameObject()->activeInHierarchy());
    EXPECT_TRUE(settings->btnRestore->gameObject()->activeInHierarchy());
    EXPECT_FALSE(settings->btnSaveProgress->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(settings->canvasGroup->alpha, 1.0f);
    Tap(settings->btnClose);
    // Tap has already run two frames, so the popup is looked at eight frames into its fade, when
    // it must be active but no longer opaque. Thirty frames later, 38 in all, it must be gone.
    engine_.RunFrames(6, kDt);
    EXPECT_TRUE(settings->gameObject()->activeSelf()) << "still fading";
    EXPECT_LT(settings->canvasGroup->alpha, 1.0f);
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(engine::FindObjectOfType<PopUpSetting>(), nullptr);
    EXPECT_EQ(toHome + toRetry, 0);
}

// A replay is a loss like an exit to the menu, but it is recorded on the retry channel and must
// come back to the same level number.
TEST_F(SettingsExitRoadTest, ReplayRestartsTheLevelAfterTheInterstitial) {
    StartOnMenu(5);
    ads_world::AdsWorld ads(engine_, clock, false);
    ads.Script("full", ads_world::Shows(0.5f));
    ads.Ready(DataManager::Level());
    ASSERT_NE(Play(), nullptr);
    const int level = GameManager::CurrentLevel;
    PopUpSetting* settings = Pause();
    ASSERT_NE(settings, nullptr);
    Tap(settings->btnReplay);
    ads.Run(2.0f);
    EXPECT_EQ(ads.Shown("full").size(), 1u);
    EXPECT_EQ(ads.ShownCaller("full"), "full_replay");
    ASSERT_NE(ReadyBoard(), nullptr);
    // The level number and the RUNNING state would be the same for a first start; this value is
    // what marks the new play as a replay.
    EXPECT_EQ(GameManager::StatePlay, "replay");
    EXPECT_EQ(GameManager::CurrentLevel, level);
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    EXPECT_EQ(toRetry, 1);
    EXPECT_EQ(toHome, 0);
    EXPECT_EQ(losses, 1);
}

// No keys or challenge are set up, so the heart warning is the only one on this road and closing
// it leads straight back to the level.
TEST_F(SettingsExitRoadTest, WithHeartsOnTheHeartWarningComesFirstAndItsCloseKeepsThePlayerInTheLevel) {
    heartsOn = true;
    StartOnMenu(5);
    Vornic::LevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    PopUpSetting* settings = Pause();
    ASSERT_NE(settings, nullptr);
    Tap(settings->btnBackToMenu);
    UIWarningHeartExitsLevel* warning = Showing<UIWarningHeartExitsLevel>();
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(BodyShown(settings)) << "the warning hides the settings body";
    EXPECT_EQ(GameManager::GameState, EGameState::PAUSE);
    EXPECT_EQ(warning->txt_Title->text(), "Quit this level?");
    EXPECT_EQ(warning->txt_Des->text(), "If you leave now, you will lose a heart.");
    // The exit is recorded when the player confirms it, not when the menu button is tapped;
    // otherwise a closed warning would still count as an exit.
    EXPECT_EQ(toHome, 0) << "not before the exit is confirmed";
    Tap(warning->btn_Close);
    ExpectBackInLevel(controller);
}

// With no heart left a replay cannot be paid for, so the confirm button reads Quit and leads to
// the menu. Unlimited hearts lift that limit although the stored count is zero, so the button
// reads Retry and the level restarts.
TEST_F(SettingsExitRoadTest, ReplayWithNoHeartLeftWarnsWithTheQuitWordingAndGoesHomeUnlessHeartsAreUnlimited) {
    const struct {
        bool unlimited;
        const char* button;
        bool home;
    } cases[] = {{false, "Quit", true}, {true, "Retry", false}};
    // Each pass starts and stops the whole app, because the first one ends on the menu and the
    // second in a new level.
    for (const auto& c : cases) {
        heartsOn = true;
        StartOnMenu(5);
        Vornic::LevelController* controller = Play();
        ASSERT_NE(controller, nullptr);
        // The level took the last heart.
        DataManager::Instance()->AddHeart(-DataManager::Heart(), "start_level");
        // Unlimited hearts are an end time on the test's clock: 3,600,000 ms is one hour ahead,
        // far longer than the pass lasts.
        if (c.unlimited) HeartManager::InfinityEndTime(clock.NowUnixMs() + 3'600'000);
        PopUpSetting* settings = Pause();
        ASSERT_NE(settings, nullptr);
        Tap(settings->btnReplay);
        UIWarningHeartExitsLevel* warning = Showing<UIWarningHeartExitsLevel>();
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(warning->text_quit->text(), c.button);
        EXPECT_EQ(warning->heartUnlimit->activeSelf(), c.unlimited);
        EXPECT_EQ(warning->txt_Des->text(), c.unlimited ? "Your hearts are unlimited right now, so leaving costs nothing."
                                                        : "If you leave now, you will lose a heart.");
        Tap(warning->btn_Quit);
        engine_.RunFrames(30, kDt);
        if (c.home) {
            ASSERT_NE(WaitForMenu(), nullptr);
        } else {
            ASSERT_NE(ReadyBoard(), nullptr);
            EXPECT_EQ(GameManager::StatePlay, "replay");
        }
        // The retry channel is notified in both cases, also when the player ends up on the menu,
        // because it records the button that was chosen and not where it led.
        EXPECT_EQ(toRetry, 1);
        EXPECT_EQ(losses, 1);
        // The listener goes before the app does, in the same order as TearDown. The next pass
        // subscribes again and zeroes the counters through Listen.
        finishes_.Reset();
        StopApp();
    }
}

// The same empty heart count as in the replay test, but reached by the menu button: the confirmed
// exit counts as home, and the interstitial follows the warning instead of the first tap.
TEST_F(SettingsExitRoadTest, HeartsOnAndNoneLeftTheHeartWarningLeadsHome) {
    heartsOn = true;
    StartOnMenu(5);
    ads_world::AdsWorld ads(engine_, clock, false);
    ads.Script("full", ads_world::Shows(0.5f));
    ads.Ready(DataManager::Level());
    ASSERT_NE(Play(), nullptr);
    // Adding the negative of the current count leaves exactly zero, whatever the player started
    // with. It happens after Play, so the level can still be started.
    DataManager::Instance()->AddHeart(-DataManager::Heart(), "start_level");
    PopUpSetting* settings = Pause();
    ASSERT_NE(settings, nullptr);
    Tap(settings->btnBackToMenu);
    UIWarningHeartExitsLevel* warning = Showing<UIWarningHeartExitsLevel>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->text_quit->text(), "Quit");
    Tap(warning->btn_Quit);
    ads.Run(2.0f);
    EXPECT_EQ(ads.Shown("full").size(), 1u);
    EXPECT_EQ(ads.ShownCaller("full"), "full_back_to_menu");
    ASSERT_NE(WaitForMenu(), nullptr);
    EXPECT_EQ(toHome, 1);
    EXPECT_EQ(losses, 1);
}

// Hearts are off, so the stake warning is the first to appear. Going home puts two stakes on the
// strip, the challenge and the keys; a replay puts only the keys there, because the challenge's
// holder is hidden.
TEST_F(SettingsExitRoadTest, TheStakeWarningSlidesToTheKeysThenItsCloseKeepsThePlayerInTheLevelOnBothRoads) {
    StartOnMenu(5);
    Vornic::LevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    // Both passes use one running level, which works because closing the warning must leave it
    // untouched. The counters are not reset in between, so an exit recorded in the first pass
    // would also fail the second.
    for (const bool home : {true, false}) {
        // The level is a running level challenge (home only) and earned keys.
        GameManager::StateLevelChallenge = 1;
        GameManager::IsActiveBattlePass = true;
        GameManager::CurrentPointBattlePass = 3;
        PopUpSetting* settings = Pause();
        ASSERT_NE(settings, nullptr);
        Tap(home ? settings->btnBackToMenu : settings->btnReplay);
        UIWarningOnExitsLevel* warning = Showing<UIWarningOnExitsLevel>();
        ASSERT_NE(warning, nullptr) << home;
        EXPECT_FALSE(BodyShown(settings));
        EXPECT_EQ(warning->holders[0]->gameObject()->activeSelf(), home) << "the challenge's gift";
        EXPECT_TRUE(warning->holders[1]->gameObject()->activeSelf()) << "the keys";
        EXPECT_EQ(warning->txtKeyValue->text(), "3");
        EXPECT_EQ(warning->txtConfirm->text(), home ? "Give up" : "Retry");
        if (home) {
            Tap(warning->btnClose);
            engine_.RunFrames(40, kDt);
            EXPECT_TRUE(warning->isShowing()) << "the first close slides to the keys";
            // The strip moves left by one panel width, from the gift at 0 to the keys at minus
            // kPanelWidth.
            EXPECT_FLOAT_EQ(warning->holderAll->anchoredPosition().x, -StakeStrip::kPanelWidth);
        }
        // On the way home this is the second close, on the replay road the first. In both cases
        // the keys are the last panel, so this tap closes the warning.
        Tap(warning->btnClose);
        GameManager::StateLevelChallenge = 0;
        ExpectBackInLevel(controller);
    }
}

// Hearts are on and three keys are at stake, which would raise warnings in a classic level. Their
// absence here is therefore due to the mode and not to having nothing to lose.
TEST_F(SettingsExitRoadTest, InThePvPChallengeThereIsNoReplayAndLeavingSkipsEveryWarning) {
    heartsOn = true;
    StartOnMenu(5);
    ASSERT_NE(Play(), nullptr);
    GameManager::IsActiveBattlePass = true;
    GameManager::CurrentPointBattlePass = 3;
    // The mode is switched once the board is up but before the pause, because the settings popup
    // has to see it when it opens in order to hide the replay button.
    GameManager::CurrentMode = EGameMode::PvPChallenge;
    PopUpSetting* settings = Pause();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->btnReplay->gameObject()->activeSelf());
    Tap(settings->btnBackToMenu);
    EXPECT_EQ(engine::FindObjectOfType<UIQuitGamePopup>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<UIWarningHeartExitsLevel>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<UIWarningOnExitsLevel>(), nullptr);
    ASSERT_NE(WaitForMenu(), nullptr);
    EXPECT_EQ(toHome, 1);
    EXPECT_EQ(losses, 0) << "only a classic level counts a finished level";
    // CurrentMode is a static that TearDown does not reset, so the test puts it back itself.
    GameManager::CurrentMode = EGameMode::Classic;
}

TEST_F(SettingsExitRoadTest, LeavingWithAWinStreakStageShowsTheStagesItLosesAndItsCloseResumesTheLevel) {
    // StartOnMenu would start the app before the streak could be set, so its steps are written out
    // here with the streak settings between the saved player and StartApp.
    ReturningPlayer(4);
    StreakTimeManager::CF_StreakTime(R"({"levelUnlock": 1, "timeStreak": [5, 10, 15]})");
    // Stages count from zero, so 1 is the second stage, worth 10 seconds.
    StreakTimeManager::StreakCurrent(1);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);
    engine_.RunFrames(60, kDt);
    pack_offers::CloseAll(engine_, kDt);
    Listen();
    MainScreenUI* menu = WaitForMenu();
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    // The level's streak offer, when it comes, is closed: the stage's own seconds stay.
    if (UIBonusTimeStreakPopup* offer = Showing<UIBonusTimeStreakPopup>(600)) Tap(offer->closeButton);
    Vornic::LevelController* controller = ReadyBoard();
    ASSERT_NE(controller, nullptr);
    // Starting the level takes the stage out of the running streak and keeps it in this cache,
    // which is what the quit popup can show as lost.
    ASSERT_EQ(StreakTimeManager::Instance()->StreakCacheLogic, 1) << "the level consumed stage 1";

    PopUpSetting* settings = Pause();
    ASSERT_NE(settings, nullptr);
    Tap(settings->btnReplay);
    // Held as a Ref because the popup is destroyed on hiding.
    engine::Ref<UIQuitGamePopup> quit = Showing<UIQuitGamePopup>();
    ASSERT_TRUE(quit);
    EXPECT_FALSE(quit->visualLoseStreak->gameObject()->activeSelf()) << "no event streak at stake";
    VisualLoseStreakTime* stages = quit->_visualLoseStreakTime.get();
    ASSERT_TRUE(stages && stages->gameObject()->activeSelf());
    const char* seconds[] = {"+5s", "+10s", "+15s"};
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // With stage 1 at stake the marks for 0 and 1 are filled and the mark for 2 is empty, so
        // the row shows +5s and +10s as reached and +15s as not.
        EXPECT_EQ(stages->_streakFills[at]->_objFill->activeSelf(), i <= 1) << i;
        EXPECT_EQ(stages->_txtTimes[at]->text(), seconds[i]);
    }
    EXPECT_EQ(quit->buttonTxt->text(), "Retry");
    Tap(quit->ButtonClose);
    ExpectBackInLevel(controller);
}

// Closing the revive popup does not end the level while a streak stage is at stake: the quit popup
// comes between and offers the revive once more. Taking it there must cost gold once and continue
// the same board.
TEST_F(SettingsExitRoadTest, TheQuitPopupOfAGivenUpRevivePaysForTheSameReviveAndTheLevelGoesOn) {
    ReturningPlayer(4);
    StreakTimeManager::CF_StreakTime(R"({"levelUnlock": 1, "timeStreak": [5, 10, 15]})");
    // Even the first stage, number 0, is enough of a stake to bring up the quit popup.
    StreakTimeManager::StreakCurrent(0);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);
    engine_.RunFrames(60, kDt);
    pack_offers::CloseAll(engine_, kDt);
    Listen();
    // The revive costs 300, so the player is given enough gold for the payment to go through.
    DataManager::Instance()->AddGold(1000, "test");
    MainScreenUI* menu = WaitForMenu();
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    if (UIBonusTimeStreakPopup* offer = Showing<UIBonusTimeStreakPopup>(600)) Tap(offer->closeButton);
    Vornic::LevelController* controller = ReadyBoard();
    ASSERT_NE(controller, nullptr);

    engine::Ref<UIRevivePopup> revive = RunOutOfTime(controller);
    ASSERT_TRUE(revive);
    engine_.RunFrames(60, kDt);
    Tap(revive->closeButton);
    engine::Ref<UIQuitGamePopup> quit = Showing<UIQuitGamePopup>();
    ASSERT_TRUE(quit) << "the win-streak stage is at stake";
    EXPECT_EQ(quit->_goldText->text(), "x300");
    EXPECT_EQ(quit->_txtGold->text(), "+30s");
    // Read just before the purchase, so the difference of 300 is the price of this one revive.
    const int gold = DataManager::Gold();
    Tap(quit->_btnReviveByGold);
    engine_.RunFrames(90, kDt);
    EXPECT_EQ(DataManager::Gold(), gold - 300);
    EXPECT_EQ(DataManager::NumberOutTimeLevel, 1);
    EXPECT_TRUE(!quit || !quit->isShowing()) << "the popup is closed (and gone on hiding)";
    EXPECT_EQ(engine::FindObjectOfType<Vornic::LevelController>(), controller);
    // The clock had run out, so the 30 bought seconds are all it holds. The limit of 25 leaves
    // room for what passes during the 90 frames after the tap.
    EXPECT_GT(controller->LevelTimer, 25.0f) << "the bought seconds are on the clock";
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    EXPECT_EQ(losses, 0);
}

TEST_F(SettingsExitRoadTest, GivingUpWithAGoldenStreakShowsTheGoldenWarningInTheQuitPopup) {
    ReturningPlayer(3);
    golden_join::Configure();
    // Sends the player back to the menu after a win, which the loop below relies on to start each
    // level from the play button.
    ConfigManager::CF_BackToMenu(1);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_TRUE(golden_join::Close(engine_, kDt, 900));
    engine_.RunFrames(30, kDt);
    pack_offers::CloseAll(engine_, kDt);
    Listen();

    // Two wins: the streak stands at its second step.
    for (int win = 0; win < 2; ++win) {
        Vornic::LevelController* controller = Play();
        ASSERT_NE(controller, nullptr);
        WinAndContinue(controller);
        ASSERT_NE(WaitForMenu(), nullptr);
        engine_.RunFrames(8 * 60, kDt);
        pack_offers::CloseAll(engine_, kDt);
    }
    EventGoldenManager* golden = EventGoldenManager::Current();
    ASSERT_TRUE(golden && golden->goldenData);
    // Makes sure both wins were counted before the loss is played; without a streak there would be
    // no golden warning to test.
    ASSERT_EQ(golden->goldenData->multiPointState, 2);

    // The level runs out of time; giving the revive up opens the quit popup
    // with the golden warning and the revive offers.
    Vornic::LevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    engine::Ref<UIRevivePopup> revive = RunOutOfTime(controller);
    ASSERT_TRUE(revive);
    engine_.RunFrames(60, kDt);
    Tap(revive->closeButton);
    engine::Ref<UIQuitGamePopup> quit = Showing<UIQuitGamePopup>();
    ASSERT_TRUE(quit);
    engine_.RunFrames(60, kDt);
    EXPECT_TRUE(!revive || !revive->gameObject()->activeInHierarchy());
    ASSERT_TRUE(quit->visualLoseStreak->gameObject()->activeSelf());
    // The entry of the running variant shows, alone.
    int shown = 0;
    for (const auto& entry : quit->visualLoseStreak->itemEventLoseStreaks) {
        ASSERT_TRUE(entry);
        const bool running = entry->eventConfig == golden->GetEventName();
        EXPECT_EQ(entry->gameObject()->activeInHierarchy(), running) << entry->GetName();
        shown += running ? 1 : 0;
    }
    // Without this count the loop would also pass if no entry matched the running event and all of
    // them were hidden.
    EXPECT_EQ(shown, 1);
    // After a lost level the popup offers the revive and hides the quit button. Opened from the
    // settings, as further down, it does the reverse, since a level still running needs no revive.
    EXPECT_TRUE(quit->_objButtonRevive->activeSelf()) << "the revive offers";
    EXPECT_FALSE(quit->quitButton->gameObject()->activeSelf());
    EXPECT_EQ(quit->titleTxt->text(), "Level " + std::to_string(GameManager::CurrentLevel));
    EXPECT_GT(std::filesystem::file_size(Shot("quit_popup_golden_warning")), 2000u);

    // Closing it gives up: the streak is lost and the level is replayed.
    Tap(quit->ButtonClose);
    ASSERT_NE(ReadyBoard(), nullptr);
    EXPECT_EQ(GameManager::StatePlay, "replay");
    EXPECT_EQ(golden->goldenData->multiPointState, 0);

    // From the settings the same warning comes first, with the give-up button.
    PopUpSetting* settings = Pause();
    ASSERT_NE(settings, nullptr);
    // Giving up has just reset the streak to 0, so one step is put back by hand to have something
    // at stake again without playing another win.
    golden->goldenData->multiPointState = 1;
    Tap(settings->btnBackToMenu);
    quit = Showing<UIQuitGamePopup>();
    ASSERT_TRUE(quit);
    EXPECT_FALSE(BodyShown(settings));
    EXPECT_TRUE(quit->quitButton->gameObject()->activeSelf());
    EXPECT_FALSE(quit->_objButtonRevive->activeSelf());
    EXPECT_EQ(quit->buttonTxt->text(), "Give up");
    EXPECT_EQ(toHome, 0);
    Tap(quit->quitButton);
    ASSERT_NE(WaitForMenu(), nullptr);
    EXPECT_EQ(toHome, 1);
}

} // namespace

// The wording must fit both roads, so one level is paused twice, first for the menu and then for
// the replay; each warning is closed again, which keeps the level for the next pass.
TEST_F(SettingsExitRoadTest, WithUnlimitedHeartsTheLeaveWarningSaysOnlyThatLeavingCostsNothing) {
    heartsOn = true;
    StartOnMenu(5);
    HeartManager::InfinityEndTime(clock.NowUnixMs() + 3'600'000);
    Vornic::LevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    for (const bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay" : "back to menu");
        PopUpSetting* settings = Pause();
        ASSERT_NE(settings, nullptr);
        Tap(replay ? settings->btnReplay : settings->btnBackToMenu);
        UIWarningHeartExitsLevel* warning = Showing<UIWarningHeartExitsLevel>();
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(warning->txt_Title->text(), replay ? "Replay this level?" : "Quit this level?");
        EXPECT_EQ(warning->txt_Des->text(), "Your hearts are unlimited right now, so leaving costs nothing.");
        EXPECT_TRUE(warning->heartUnlimit->activeSelf());
        // Checks the title, the description and the button, so a leftover heart threat in any of
        // them fails even if the main sentence is right.
        for (const engine::Text* text : {warning->txt_Title.get(), warning->txt_Des.get(), warning->text_quit.get()})
            EXPECT_EQ(text->text().find("lose a heart"), std::string::npos) << text->text();
        Tap(warning->btn_Close);
        ExpectBackInLevel(controller);
    }
}

// Compares what the popup says with what the heart count does afterwards. Starting from 5 counted
// hearts, the play leaves 4, and giving up with the new play leaves 3; with unlimited hearts the
// count stays at 5 throughout.
TEST_F(SettingsExitRoadTest, TheRevivePopupSaysWhetherGivingUpCostsAHeartAndTheReplayTakesWhatItSaid) {
    for (const bool unlimited : {false, true}) {
        SCOPED_TRACE(unlimited ? "unlimited hearts" : "hearts counted");
        heartsOn = true;
        StartOnMenu(4);
        if (unlimited) HeartManager::InfinityEndTime(clock.NowUnixMs() + 3'600'000);
        // Read on the menu, before Play takes a heart, so both later checks count from the same
        // number.
        const int hearts = DataManager::Heart();
        Vornic::LevelController* controller = Play();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(DataManager::Heart(), unlimited ? hearts : hearts - 1) << "the play takes a heart at its start";

        engine::Ref<UIRevivePopup> revive = RunOutOfTime(controller);
        ASSERT_TRUE(revive);
        engine_.RunFrames(60, kDt);
        ASSERT_TRUE(revive->txtHeartStake);
        EXPECT_TRUE(revive->txtHeartStake->gameObject()->activeInHierarchy());
        EXPECT_EQ(revive->txtHeartStake->text(), unlimited ? UIRevivePopup::kHeartKept : UIRevivePopup::kHeartLost);
        EXPECT_TRUE(std::filesystem::exists(Shot(unlimited ? "revive_heart_kept" : "revive_heart_lost")));

        // Giving up: the level starts again, and the given-up play keeps its heart.
        Tap(revive->closeButton);
        // Nothing but the heart is at stake here, so closing the revive popup restarts the level
        // directly, without a quit popup in between.
        ASSERT_NE(ReadyBoard(), nullptr);
        EXPECT_EQ(GameManager::StatePlay, "replay");
        EXPECT_EQ(losses, 1);
        EXPECT_EQ(DataManager::Heart(), unlimited ? hearts : hearts - 2)
            << "one heart lost by giving up, one taken by the new play";
        finishes_.Reset();
        StopApp();
    }
}

TEST_F(SettingsExitRoadTest, FreezeTimeWaitsForTheClockAndSaysSoUntilAKnotIsPickedUp) {
    StartOnMenu(6);
    ItemData freeze(ItemType::Booster, static_cast<int>(EBoosterType::FreezeTime));
    freeze.quantity = 1;
    DataManager::Instance()->ModifyItemData(freeze);
    // Reads the stored amount again on each call, so the checks before and after the tap see the
    // current stock rather than an earlier copy.
    auto count = [] {
        return DataManager::Instance()->GetItemData(ItemType::Booster, static_cast<int>(EBoosterType::FreezeTime)).quantity;
    };
    Vornic::LevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    UIIngameScreen* screen = engine::FindObjectOfType<UIIngameScreen>();
    ASSERT_TRUE(screen && screen->boosterPanel);
    UIBoosterPanel* bar = screen->boosterPanel.get();
    UIBoosterButton* button = bar->GetBoosterButton(EBoosterType::FreezeTime);
    // Guards the first half of the test: if the clock were already running, the tap below would be
    // an ordinary use of the booster.
    ASSERT_FALSE(controller->IsStarted) << "the clock starts with the first knot picked up";

    // Before the clock runs the tap spends nothing and the notice says why.
    ASSERT_TRUE(engine::ui::Click(button->gameObject(), kDt));
    engine_.RunFrames(10, kDt);
    EXPECT_FALSE(bar->freezeTimePanel->activeSelf()) << "the freeze panel opened before the clock started";
    EXPECT_EQ(count(), 1);
    EXPECT_LE(controller->SlowTimer, 0.0f);
    NotifyPanel* notice = UIManager::Instance()->notifyPanel.get();
    ASSERT_TRUE(notice && notice->text);
    EXPECT_EQ(notice->text->text(), "The clock has not started yet. Move a knot first!");
    EXPECT_FALSE(controller->IsStarted);

    // The player picks a knot up: the clock runs and the freeze holds it.
    ASSERT_TRUE(HandsOn(controller).LiftAndPutBack());
    // Lifting a knot and putting it back is enough to start the clock; no move has to be
    // completed.
    ASSERT_TRUE(controller->IsStarted);
    engine_.RunFrames(60, kDt);
    // Using the booster takes two taps. This one opens the freeze panel, and the button inside the
    // panel spends the booster and starts the freeze.
    ASSERT_TRUE(engine::ui::Click(button->gameObject(), kDt));
    engine_.RunFrames(10, kDt);
    ASSERT_TRUE(bar->freezeTimePanel->activeSelf());
    ASSERT_TRUE(engine::ui::Click(bar->freezeTimeButton->gameObject(), kDt));
    EXPECT_EQ(count(), 0);
    EXPECT_GT(controller->SlowTimer, 24.0f);
    // Taken once the freeze is running. A clock that still ran would be lower after the 120
    // frames, so an equal value shows that the level's time stands still.
    const float frozenAt = controller->LevelTimer;
    engine_.RunFrames(120, kDt);
    EXPECT_FLOAT_EQ(controller->LevelTimer, frozenAt) << "the frozen clock moved";
}
