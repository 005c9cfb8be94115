// The player's road through the whole game, from the splash of the start
// scene on, played by the automatic player's hands through the input layer
// (knots dragged on the board, buttons tapped), with a fresh data folder and
// the manual clocks.
//
// The full road runs with hearts on and the win screen returning to the
// menu from level 1 on, the remote settings a live game can send, so that it
// meets the heart rules and the menu within a few levels: a new player wins
// level 1 (its gold granted with the win), the win screen's continue takes
// the player back to the menu, level 2 is started from the home tab's play button and won,
// level 3 is lost by time until no heart is left (the time revive declined
// each time: replayed while a heart is left, back to the menu when none is),
// the menu's popup sequence runs at each arrival, and a restart with the
// same data folder finds the player where the road left them, on the menu's
// home tab with its hearts refilled for the time it was closed; unlimited
// hearts then last across a restart and the next level takes none. The
// built-in road goes from level 1 straight on to level 2, where a declined
// revive replays the level with hearts off.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/controllers/LevelController.h"
#include "ads/AdsHelper.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/MutilLanguage.h"
#include "core/DataResource.h"
#include "core/GameEvent.h"
#include "sdk/LogEvent.h"
#include "core/Observer.h"
#include "economy/HeartManager.h"
#include "economy/ItemFlyBase.h"
#include "economy/ItemReceiveFly.h"
#include "economy/RewardReceivedHub.h"
#include "engine/device/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/loop/Clock.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "events/EventGoldenManager.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/ShowPopupController.h"
#include "flow/SplashLoadingCtr.h"
#include "flow/SplashScene.h"
#include "flow/StartPanel.h"
#include "flow/SwipePanel.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "flow/level_screens/UIRevivePopup.h"
#include "flow/level_screens/UIWinScreen.h"
#include "sdk/GameRes.h"
#include "tests/support/pack_offers.h"
#include "tests/support/Sandbox.h"
#include "tests/support/tutorial_panels.h"
#include "tools/autoplay/AutoPlayer.h"
#include "ui/HeartDisplay.h"
#include "ui/UIManager.h"

namespace {

using zentrik::sdk::RES_type;

// What the road checks of the player after each step: the stored balances,
// the level and the play counters the level flow keeps.
struct Player {
    // The classic level; the common level counter goes up with it.
    int level;
    int gold;
    int hearts;
    int firstTryWins;
    int levelFirstTry;
    int consecutiveWin;
    int consecutiveLose;
    // Loads of the same level in a row (0 at the first load of a level).
    int consecutiveLevel;
};

void ExpectPlayer(const Player& want, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_EQ(DataManager::Level(), want.level);
    EXPECT_EQ(zentrik::sdk::GameRes::GetLevel(zentrik::sdk::Level_type::Common), want.level);
    EXPECT_EQ(DataManager::Gold(), want.gold);
    EXPECT_EQ(DataManager::Heart(), want.hearts);
    EXPECT_EQ(DataManager::FirstTryWins(), want.firstTryWins);
    EXPECT_EQ(DataManager::LevelFirstTry(), want.levelFirstTry);
    EXPECT_EQ(DataManager::ConsecutiveWin(), want.consecutiveWin);
    EXPECT_EQ(DataManager::ConsecutiveLose(), want.consecutiveLose);
    EXPECT_EQ(DataManager::ConsecutiveLevel(), want.consecutiveLevel);
}

class GameRoadFullTest : public SandboxTest {
protected:
    // The phone the app runs on: the game clock reads its plugin's clock.
    GameRoadFullTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    static constexpr float kDt = autoplay::AutoPlayer::kFrame;
    // A new player's hearts (the cap).
    static constexpr int kHearts = HeartManager::kDefaultMaxHeart;
    // Gold of a won level of difficulty 0 and the start gold of a new install.
    static constexpr int kWinGold = 30;
    static constexpr int kStartGold = 1000;
    static constexpr std::int64_t kHourMs = 60LL * 60 * 1000;
    // The built-in time for one heart to come back.
    static constexpr std::int64_t kRecoverMs = 1500LL * 1000;

    // The game is not launched before the test launches it. Its ads go
    // through the first scene's facade to the phone's simulated network;
    // the road reads the interstitials the network was asked for and the
    // banner the facade holds.
    void SetUp() override { sandbox.Quit(); }

    static zentrik::sdk::AdsHelper& Ads() {
        zentrik::sdk::AdsHelper* facade = zentrik::sdk::AdsHelper::Instance.get();
        EXPECT_NE(facade, nullptr);
        return *facade;
    }

    // The interstitials shown so far, by placement.
    static std::vector<std::string> Interstitials() {
        std::vector<std::string> placements;
        for (const auto& request : platform::ads::SimulatedAdNetwork::Default().Requests())
            if (request.kind == "show" && request.format == "full") placements.push_back(request.placement);
        return placements;
    }

    // The first launch with the live game's settings of the full road.
    void LaunchWithLiveSettings() {
        HeartManager::CF_EnableHeart(1);
        ConfigManager::CF_BackToMenu(1);
        Launch();
    }

    void TearDown() override {
        if (sandbox.running()) ShutDown();
    }

    // A launch of the game as the app starts it: the start scene with the
    // splash bar, which loads the game scene behind it and hands over. The
    // game scene is the app's, with the road's watchers set on the popup
    // sequence as soon as it is built.
    void Launch() {
        sandbox.Launch();
        engine::SceneManager& scenes = engine_.sceneManager();
        SplashScene::RegisterScenes(scenes);
        scenes.RegisterScene(SplashLoadingCtr::kGameSceneIndex, SplashScene::kGameSceneName, [this](engine::Scene&) {
            game_ = GameScene::BuildGame();
            WatchPopupSequence();
        });
        scenes.LoadScene(SplashScene::kSplashSceneIndex);
        handedOver_ = RunUntil(
            [] {
                return engine::FindObjectOfType<SplashLoadingCtr>(true) == nullptr &&
                       engine::FindObjectOfType<GameManager>() != nullptr;
            },
            600);
    }

    // The end of the process: the scenes go with the engine, and what lived
    // in memory only (the play context, the popup queue, the held-back gold,
    // the links the scene installed) is gone as in a new process.
    void ShutDown() {
        activePackToken_.reset();
        sandbox.Quit();
    }

    void Restart() {
        ShutDown();
        Launch();
    }

    // The menu's popup sequence, step by step, with the gold the last win
    // screen still holds back at each: the pack step (which tells the pack
    // buttons through the "active_pack" channel while the sequence is built),
    // the win screen's gold fly-in (which releases that gold) and the
    // golden-event visual. The watcher of the golden visual answers as a
    // game without that feature does, and stands until the menu's golden
    // button takes its place. The journey step finds no milestone reached in
    // the first levels and goes on at once, the menu staying on its home tab.
    void WatchPopupSequence() {
        steps_.clear();
        auto held = [] { return ":held=" + std::to_string(UIWinScreen::cacheCoinGet); };
        EventGoldenManager::ActionVisual = [this, held](int state, std::function<void()> done) {
            steps_.push_back("golden:" + std::to_string(state) + held());
            if (done) done();
        };
        auto channel = master::Observer::GetObservable(master::ObserverName::active_pack);
        bool first = true;
        const engine::EventToken token = channel.Subscribe([this, first, held](const master::ObserverValue&) mutable {
            if (first) {
                first = false;
                return;
            }
            steps_.push_back("packs" + held());
        });
        activePackToken_ = std::shared_ptr<void>(nullptr, [token](void*) {
            master::Observer::GetObservable(master::ObserverName::active_pack).Unsubscribe(token);
        });
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames) { return engine_.RunUntil(done, maxFrames, kDt); }

    // Steps until the level's board is built and its knots can be picked.
    bool WaitForBoard() {
        Vornic::LevelController* controller = game_.board.controller;
        const bool built = RunUntil(
            [controller] { return !controller->isEnded && !controller->listRope.empty() && controller->CanHandleSelect(); },
            1200);
        engine_.RunFrames(90, kDt);
        // Level 2 opens with the time panel: the player taps it away.
        if (tutorial_panels::CloseTimePanel(kDt)) engine_.RunFrames(10, kDt);
        return built;
    }

    autoplay::AutoPlayer Hands() { return autoplay::AutoPlayer::OnBoard(engine_, game_.board); }

    autoplay::Outcome PlayLevel() { return Hands().Play(300.0f).outcome; }

    // A tap on a button through the input layer; false when the touch did
    // not land on it.
    bool Tap(const engine::GameObject* button) {
        if (!button || !button->activeInHierarchy()) return false;
        return engine::ui::Click(button, kDt);
    }

    UIWinScreen* WaitForWinScreen() {
        UIWinScreen* win = nullptr;
        const bool shown = RunUntil(
            [&win] {
                win = engine::FindObjectOfType<UIWinScreen>();
                return win && win->gameObject()->activeInHierarchy();
            },
            600);
        if (!shown) return nullptr;
        engine_.RunFrames(60, kDt);
        return win;
    }

    // Steps until the return to the menu is over and the menu's popup
    // sequence has run out; the menu, or null.
    MainScreenUI* WaitForMenu() {
        GameManager* manager = game_.game;
        UIManager* ui = game_.ui;
        const bool there = RunUntil(
            [manager, ui] {
                MainScreenUI* menu = ui->GetScreenActive<MainScreenUI>();
                return menu && menu->gameObject()->activeInHierarchy() && !manager->IsBackingToMenu();
            },
            1200);
        if (!there) return nullptr;
        engine_.RunFrames(90, kDt);
        // The menu's steps go on once the won gold has flown in.
        RewardReceivedHub* hub = game_.rewardHub;
        RunUntil(
            [hub] {
                for (const auto& coin : hub->coinReceiveFly->listIcon)
                    if (coin && coin->gameObject()->activeInHierarchy()) return false;
                return true;
            },
            600);
        engine_.RunFrames(30, kDt);
        // The player closes the offers the menu opens.
        pack_offers::CloseAll(engine_, kDt);
        return ui->GetScreenActive<MainScreenUI>();
    }

    static HeartDisplay* HeartCounterOf(const MainScreenUI& menu) {
        StartPanel* home = menu.GetMenuTabPanel<StartPanel>();
        return home ? home->gameObject()->GetComponentInChildren<HeartDisplay>(true) : nullptr;
    }

    static PlayButton* PlayButtonOf(const MainScreenUI& menu) {
        StartPanel* home = menu.GetMenuTabPanel<StartPanel>();
        return home ? home->btnPlay.get() : nullptr;
    }

    template <typename T>
    static bool Shown() {
        T* screen = engine::FindObjectOfType<T>();
        return screen && screen->gameObject()->activeInHierarchy();
    }

    // The menu stands on its home tab with the play button for `level`; the
    // level's screens have gone.
    static void ExpectHomeTab(const MainScreenUI& menu, int level) {
        EXPECT_FALSE(Shown<UIIngameScreen>());
        EXPECT_FALSE(Shown<UIWinScreen>());
        ASSERT_NE(menu.swipePanel.get(), nullptr);
        EXPECT_EQ(menu.swipePanel->CurrentIndex(), MainScreenUI::kHomePanel);
        PlayButton* play = PlayButtonOf(menu);
        ASSERT_NE(play, nullptr);
        ASSERT_NE(play->levelTextNormal.get(), nullptr);
        EXPECT_EQ(play->levelTextNormal->text(), "LEVEL " + std::to_string(level));
        EXPECT_TRUE(engine::ui::IsTopmostAt(play->Button()->gameObject()));
    }

    // The in-level screen's clock text.
    static std::string TimeShown() {
        UIIngameScreen* screen = engine::FindObjectOfType<UIIngameScreen>();
        return screen && screen->timeText ? screen->timeText->text() : std::string();
    }

    static bool RevivePopupShown() {
        UIRevivePopup* popup = engine::FindObjectOfType<UIRevivePopup>();
        return popup && popup->isShowing();
    }

    // Nobody plays after the first touch: the time runs out and the time
    // revive popup comes up; null when it does not.
    UIRevivePopup* LoseByTime() {
        Vornic::LevelController* controller = game_.board.controller;
        autoplay::AutoPlayer hands = Hands();
        if (!hands.LiftAndPutBack()) return nullptr;
        if (!controller->IsStarted) return nullptr;
        const int frames = static_cast<int>((controller->LevelTimer + 10.0f) / kDt);
        UIRevivePopup* popup = nullptr;
        const bool shown = RunUntil(
            [&popup] {
                popup = engine::FindObjectOfType<UIRevivePopup>();
                return popup && popup->isShowing();
            },
            frames);
        if (!shown) return nullptr;
        // The popup's body slides in before it is tapped.
        engine_.RunFrames(60, kDt);
        return popup;
    }

    GameScene::Game game_;
    std::vector<std::string> steps_;
    std::shared_ptr<void> activePackToken_;
    // The splash handed over to the game scene at the last launch.
    bool handedOver_ = false;
};

} // namespace

TEST_F(GameRoadFullTest, ThePlayersRoadFromTheFirstLevelToARestart) {
    LaunchWithLiveSettings();
    Vornic::LevelController* controller = game_.board.controller;
    constexpr int kGold1 = kStartGold + kWinGold;
    constexpr int kGold2 = kStartGold + 2 * kWinGold;
    // On the menu the golden event's button, hidden below its show level,
    // leaves no visual to play: the sequence goes on without it.
    const std::vector<std::string> sequenceAfterWin{"packs:held=30"};
    const std::vector<std::string> sequenceAtStartUp{"packs:held=0", "golden:0:held=0"};

    // --- The splash hands over and a new player goes straight into level 1;
    // a heart pays for it. The start-up popup sequence runs once, in the level.
    ASSERT_TRUE(handedOver_);
    ASSERT_TRUE(WaitForBoard());
    EXPECT_EQ(steps_, sequenceAtStartUp);
    steps_.clear();
    EXPECT_EQ(GameManager::CurrentLevel, 1);
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    EXPECT_TRUE(GameManager::CacheAddHeart);
    ExpectPlayer({1, kStartGold, kHearts - 1, 0, 0, 0, 0, 0}, "level 1 started");

    // --- Level 1 won: the heart comes back, the level, the first-try
    // count and the gold go up (the gold held back on the counters);
    // "continue" returns to the menu.
    ASSERT_EQ(PlayLevel(), autoplay::Outcome::Won);
    UIWinScreen* win = WaitForWinScreen();
    ASSERT_NE(win, nullptr);
    ExpectPlayer({2, kGold1, kHearts, 1, 1, 1, 0, 0}, "level 1 won");
    EXPECT_EQ(win->reward, kWinGold);
    ASSERT_TRUE(Tap(win->continueButton->gameObject()));
    ExpectPlayer({2, kGold1, kHearts, 1, 1, 1, 0, 0}, "continue pays nothing more");
    EXPECT_EQ(UIWinScreen::cacheCoinGet, kWinGold);
    EXPECT_EQ(RewardReceivedHub::GetCacheValue(RES_type::GOLD), kWinGold);

    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GameManager::GameState, EGameState::NONE);
    EXPECT_TRUE(controller->listRope.empty());
    ExpectHomeTab(*menu, 2);
    ExpectPlayer({2, kGold1, kHearts, 1, 1, 1, 0, 0}, "menu after level 1");
    // The sequence after a level: the pack step (below the packs' start
    // level nothing is queued), then one step after the other; the gold
    // held back on the counters has flown in.
    EXPECT_EQ(steps_, sequenceAfterWin);
    EXPECT_TRUE(ShowPopupController::listAction.empty());
    EXPECT_EQ(UIWinScreen::cacheCoinGet, 0);
    EXPECT_EQ(RewardReceivedHub::GetCacheValue(RES_type::GOLD), 0);

    // --- Level 2 from the home tab's play button, won.
    steps_.clear();
    ASSERT_TRUE(Tap(PlayButtonOf(*menu)->Button()->gameObject()));
    ASSERT_TRUE(WaitForBoard());
    EXPECT_EQ(GameManager::CurrentLevel, 2);
    EXPECT_EQ(GameManager::StatePlay, "play");
    EXPECT_TRUE(Ads().isShowBanner());
    EXPECT_EQ(Ads().memPlacementBn, "bn_open_game");
    ExpectPlayer({2, kGold1, kHearts - 1, 1, 1, 1, 0, 0}, "level 2 started");
    ASSERT_EQ(PlayLevel(), autoplay::Outcome::Won);
    win = WaitForWinScreen();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(Tap(win->continueButton->gameObject()));
    menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    ExpectHomeTab(*menu, 3);
    ExpectPlayer({3, kGold2, kHearts, 2, 2, 2, 0, 0}, "menu after level 2");
    EXPECT_EQ(steps_, sequenceAfterWin);

    // --- Level 3: nobody plays after the first touch and the time runs out.
    // Each time the time revive popup offers the level's first revive and
    // the player declines: the level is played again while a heart is left
    // (the replay takes it), and the last loss goes back to the menu, where
    // the popup sequence runs again (no gold to fly in).
    // (This player has seen the scissors tutorial, so level 3 plays its own board.)
    UITutorial::CompleteTutorial(2);
    steps_.clear();
    ASSERT_TRUE(Tap(PlayButtonOf(*menu)->Button()->gameObject()));
    ASSERT_TRUE(WaitForBoard());
    EXPECT_EQ(GameManager::CurrentLevel, 3);
    ExpectPlayer({3, kGold2, kHearts - 1, 2, 2, 2, 0, 0}, "level 3 started");
    for (int losses = 1; losses <= kHearts; ++losses) {
        SCOPED_TRACE("loss " + std::to_string(losses));
        const int heartsLeft = kHearts - losses;
        UIRevivePopup* revive = LoseByTime();
        ASSERT_NE(revive, nullptr);
        EXPECT_EQ(revive->TypeName(), UIRevivePopup::StaticTypeName());
        EXPECT_EQ(GameManager::GameState, EGameState::PAUSE);
        EXPECT_FLOAT_EQ(controller->LevelTimer, 0.0f);
        EXPECT_EQ(TimeShown(), "00:00");
        EXPECT_EQ(revive->txtTimeAds->text(), "+30s");
        EXPECT_EQ(revive->goldText->text(), "300");
        ASSERT_TRUE(Tap(revive->closeButton->gameObject()));
        if (heartsLeft > 0) {
            ASSERT_TRUE(WaitForBoard());
            EXPECT_FALSE(RevivePopupShown());
            EXPECT_EQ(GameManager::StatePlay, "replay");
            EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
            EXPECT_TRUE(GameManager::CacheAddHeart);
            EXPECT_EQ(DataManager::NumberOutTimeLevel, 0);
            // The replay's clock stands at the level's full time until the
            // first touch.
            EXPECT_FALSE(controller->IsStarted);
            EXPECT_EQ(TimeShown(), "01:35");
            ExpectPlayer({3, kGold2, heartsLeft - 1, 2, 3, 0, losses, losses}, "level 3 replayed");
            continue;
        }
        menu = WaitForMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(RevivePopupShown());
        EXPECT_EQ(GameManager::GameState, EGameState::NONE);
        EXPECT_TRUE(controller->listRope.empty());
        // The level's banner went with the level; the home tab shows its own.
        EXPECT_TRUE(Ads().isShowBanner());
        EXPECT_EQ(Ads().memPlacementBn, "bn_home");
        // The interstitial rules start at level 15: no won level or declined
        // revive of the first levels shows one.
        EXPECT_TRUE(Interstitials().empty());
        ExpectHomeTab(*menu, 3);
        ExpectPlayer({3, kGold2, 0, 2, 3, 0, losses, losses - 1}, "menu after the lost level 3");
        EXPECT_EQ(steps_, (std::vector<std::string>{"packs:held=0"}));
        EXPECT_TRUE(ShowPopupController::listAction.empty());
    }

    // With hearts on and none left, the play button starts no level; the
    // home tab's heart counter counts down to the next heart.
    ASSERT_TRUE(Tap(PlayButtonOf(*menu)->Button()->gameObject()));
    engine_.RunFrames(120, kDt);
    EXPECT_EQ(GameManager::GameState, EGameState::NONE);
    EXPECT_TRUE(game_.board.controller->listRope.empty());
    EXPECT_NE(game_.ui->GetScreenActive<MainScreenUI>(), nullptr);
    ExpectPlayer({3, kGold2, 0, 2, 3, 0, kHearts, kHearts - 1}, "play tapped without a heart");
    HeartDisplay* counter = HeartCounterOf(*menu);
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->gameObject()->activeInHierarchy());
    EXPECT_EQ(counter->heartText->text(), "0");
    EXPECT_EQ(counter->heartRecoverTimeText->text(), "25:00");

    // --- 25 minutes on the menu: one heart is back, the next interval runs.
    clock.Advance(kRecoverMs);
    engine_.RunFrames(2, kDt);
    ExpectPlayer({3, kGold2, 1, 2, 3, 0, kHearts, kHearts - 1}, "a heart refilled");
    EXPECT_EQ(HeartManager::LastTimeAddHeart(), clock.NowUnixMs());
    EXPECT_EQ(counter->heartText->text(), "1");
    EXPECT_EQ(counter->heartRecoverTimeText->text(), "25:00");

    // --- The game is closed for two hours. A later launch with the same data
    // folder keeps everything stored (no second start gold), refills the four
    // whole intervals that passed and stops the refill clock at the cap; the
    // returning player gets the menu on its home tab; no level starts.
    ShutDown();
    clock.Advance(2 * kHourMs);
    Launch();
    ASSERT_TRUE(handedOver_);
    menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(steps_, sequenceAtStartUp);
    EXPECT_EQ(GameManager::GameState, EGameState::NONE);
    EXPECT_EQ(GameManager::CurrentLevel, 3);
    EXPECT_TRUE(game_.board.controller->listRope.empty());
    ExpectHomeTab(*menu, 3);
    ExpectPlayer({3, kGold2, kHearts, 2, 3, 0, kHearts, kHearts - 1}, "after the restart");
    EXPECT_EQ(HeartManager::LastTimeAddHeart(), 0);

    // --- Unlimited hearts granted by a resource line (an hour, in ms) last
    // across a restart, and the next level takes no heart.
    DataResource unlimited(RES_type::UnlimitedHeart, static_cast<int>(kHourMs));
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, "pack", {unlimited});
    const std::int64_t unlimitedEnd = clock.NowUnixMs() + kHourMs;
    EXPECT_EQ(HeartManager::InfinityEndTime(), unlimitedEnd);
    clock.Advance(60 * 1000);
    Restart();
    ASSERT_TRUE(handedOver_);
    menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(HeartManager::InfinityEndTime(), unlimitedEnd);
    counter = HeartCounterOf(*menu);
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->objInfinity->activeSelf());
    EXPECT_EQ(counter->heartRecoverTimeText->text(), "59m:0s");
    ASSERT_TRUE(Tap(PlayButtonOf(*menu)->Button()->gameObject()));
    ASSERT_TRUE(WaitForBoard());
    EXPECT_EQ(GameManager::CurrentLevel, 3);
    EXPECT_FALSE(GameManager::CacheAddHeart);
    EXPECT_EQ(DataManager::Heart(), kHearts);
}

TEST_F(GameRoadFullTest, WithTheBuiltInSettingsLevelOneLeadsOnToLevelTwoAndADeclinedReviveReplaysIt) {
    Launch();

    // Hearts are off: the first level costs none.
    ASSERT_TRUE(handedOver_);
    ASSERT_TRUE(WaitForBoard());
    EXPECT_FALSE(GameManager::CacheAddHeart);
    ASSERT_EQ(PlayLevel(), autoplay::Outcome::Won);
    UIWinScreen* win = WaitForWinScreen();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(Tap(win->continueButton->gameObject()));

    // Below the level the win screen returns to the menu from, "continue"
    // starts the next level at once; the gold held back for the menu's
    // fly-in is released, so the counters show the true balance.
    ASSERT_TRUE(RunUntil([] { return GameManager::CurrentLevel == 2; }, 600));
    ASSERT_TRUE(WaitForBoard());
    EXPECT_EQ(GameManager::StatePlay, "next_level");
    EXPECT_EQ(UIWinScreen::cacheCoinGet, 0);
    EXPECT_EQ(RewardReceivedHub::GetCacheValue(RES_type::GOLD), 0);
    EXPECT_EQ(game_.ui->GetScreenActive<MainScreenUI>(), nullptr);
    ExpectPlayer({2, kStartGold + kWinGold, kHearts, 1, 1, 1, 0, 0}, "level 2 started");

    // Lost by time and declined: with hearts off the level is played again.
    UIRevivePopup* revive = LoseByTime();
    ASSERT_NE(revive, nullptr);
    ASSERT_TRUE(Tap(revive->closeButton->gameObject()));
    ASSERT_TRUE(WaitForBoard());
    EXPECT_EQ(GameManager::StatePlay, "replay");
    EXPECT_FALSE(GameManager::CacheAddHeart);
    EXPECT_EQ(game_.ui->GetScreenActive<MainScreenUI>(), nullptr);
    ExpectPlayer({2, kStartGold + kWinGold, kHearts, 1, 2, 0, 1, 1}, "level 2 replayed");

    // The game is closed during the replay; the next launch shows the menu
    // with the level still to win.
    clock.Advance(kHourMs);
    Restart();
    ASSERT_TRUE(handedOver_);
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(game_.board.controller->listRope.empty());
    ExpectHomeTab(*menu, 2);
    ExpectPlayer({2, kStartGold + kWinGold, kHearts, 1, 2, 0, 1, 1}, "after the restart");
}
