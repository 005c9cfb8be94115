// The game manager's road: the start-up (a new player straight into level 1,
// a returning one to the menu), the new-day bookkeeping, the classic play
// with its order of steps and its heart, the return to the menu, and the
// entries of the other modes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/EBoosterType.h"
#include "core/GameEvent.h"
#include "events/EventGoldenManager.h"
#include "engine/core/Ref.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "flow/GameController.h"
#include "modes/PvPManager.h"
#include "modes/pvp/UIPvPMatching.h"
#include "online/UserManager.h"
#include "game_flow_world.h"
#include "sdk/SDKManager.h"
#include "shop/AbsIAPManager.h"
#include "tests/support/NullPacks.h"
#include "sdk/TrackingController.h"

using gfw::Journal;
using Calls = std::vector<std::string>;

namespace {

// The journal of a return to the menu.
Calls MenuJournal() { return Journal(); }

class GameManagerFlowTest : public GameFlowWorld {};

// The pack manager under the game manager, noting the offers it is asked to
// show.
class OfferRecorder : public NullPacks {
    COMPONENT(, OfferRecorder)
public:
    using NullPacks::ActivePack;
    using NullPacks::IsActive;
    void ActivePack() override {}
    void ActivePack(master::PackType) override {}
    bool IsActive(master::PackType) override { return false; }
    std::int32_t GetNumOfPurchase(master::PackType) override { return 0; }
    void ShowPopupPromo(master::PackType type, const std::string& where, bool) override {
        gfw::Note("ShowPopupPromo " + std::string(engine::EnumName(type)) + " " + where);
    }
    void ShowPromo(const std::string&, bool) override {}
};

TEST_F(GameManagerFlowTest, ANewPlayerGoesStraightIntoLevelOneBehindTheSplash) {
    Launch(1);
    // The splash waits for the UI preload, not for the menu.
    EXPECT_TRUE(SplashLoadingCtr::WaitUIState);
    EXPECT_FALSE(SplashLoadingCtr::WaitMainState);
    Frames(3);

    EXPECT_FALSE(SplashLoadingCtr::WaitUIState);
    EXPECT_EQ(Journal(), (Calls{"Deactive", "Initialize", "OnStartLevel 1 Classic", "LoadLevel 1 RUNNING",
                                "StartLevelFirst"}));
    EXPECT_EQ(controller->tutorialAtLoad, 1) << "level 1 is loaded as the game-start tutorial";
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    EXPECT_EQ(GameManager::StatePlay, "play");
    EXPECT_EQ(game->levelController.get(), controller.get());
    EXPECT_EQ(UI().GetScreen<MainScreenUI>(), nullptr);
    EXPECT_EQ(DataManager::FirstTryWins(), 0);
}

TEST_F(GameManagerFlowTest, AReturningPlayerGetsTheMenuAndTheSplashWaitsForIt) {
    Launch(2);
    EXPECT_FALSE(SplashLoadingCtr::WaitUIState);
    EXPECT_TRUE(SplashLoadingCtr::WaitMainState);
    Frames(5);

    EXPECT_NE(UI().GetScreen<MainScreenUI>(), nullptr);
    EXPECT_FALSE(SplashLoadingCtr::WaitMainState);
    EXPECT_EQ(GameManager::GameState, EGameState::NONE);
    // The menu opens on its home tab; no level is loaded.
    EXPECT_EQ(MenuJournal(), (Calls{"Page 2"}));
    EXPECT_EQ(DataManager::FirstTryWins(), 1);
    EXPECT_EQ(game->levelController.get(), controller.get());
    Journal().clear();

    // The start-up done signal of the SDK layer runs one start-up sequence,
    // the new day's.
    zentrik::sdk::SDKManager::CBFinishShowLanAge.Raise(0);
    EXPECT_EQ(Journal(), (Calls{"GoldenVisual 0"}));
    EXPECT_TRUE(ShowPopupController::isShowNewDay);
}

TEST_F(GameManagerFlowTest, TheFirstDayGrantsTheStartGoldOnceAndASecondLaunchThatDayOnlyCounts) {
    Launch(2);
    const int gold = DataManager::Gold();
    Frames(2);
    EXPECT_TRUE(game->isNewDay);
    EXPECT_EQ(DataManager::Gold(), gold + ConfigManager::CF_GoldStartGame());
    EXPECT_EQ(Data().userData->firstTimeJoinGame, kNow);
    EXPECT_EQ(Data().userData->lastTimeLogin, kNow);
    EXPECT_EQ(Data().DayInstall(), 0);
    EXPECT_EQ(Data().DayLogin(), 1);
    EXPECT_EQ(Data().SectionLogin(), 1);
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(startGames, 1);

    Relaunch();
    clock.Advance(3 * 60 * 60 * 1000);
    Launch(2);
    Frames(2);
    EXPECT_FALSE(game->isNewDay);
    EXPECT_EQ(DataManager::Gold(), gold + ConfigManager::CF_GoldStartGame());
    EXPECT_EQ(Data().DayLogin(), 1);
    EXPECT_EQ(Data().SectionLogin(), 2);
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(startGames, 2);
    Journal().clear();
    zentrik::sdk::SDKManager::CBFinishShowLanAge.Raise(0);
    EXPECT_EQ(Journal(), (Calls{"GoldenVisual 0"}));
    EXPECT_FALSE(ShowPopupController::isShowNewDay);
}

TEST_F(GameManagerFlowTest, PlayRunsItsStepsInOrderAndStartsTheLevelOnceItIsBuilt) {
    Launch(15);
    Frames(3);
    Journal().clear();
    Vornic::KnotBase::SCALE_KNOT = 1.2f;
    Vornic::AbsRope::MAX_LENGTH = 8.0f;
    DataManager::NumberOutTimeLevel = 2;
    controller->holdLoad = true;
    // Whatever the popup queue still held is dropped at the level start.
    ShowPopupController::listAction.push_back([] { gfw::Note("stale popup"); });

    GameManager::CurrentTutorial = 1;
    game->Play("next_level");
    EXPECT_EQ(Journal(), (Calls{"OnStartLevel 15 Classic", "Deactive", "Initialize", "LoadLevel 15 RUNNING"}));
    EXPECT_EQ(controller->tutorialAtLoad, -1) << "the tutorial was chosen again before the load";
    EXPECT_TRUE(ShowPopupController::listAction.empty());
    EXPECT_EQ(GameManager::StatePlay, "next_level");
    EXPECT_EQ(GameManager::CurrentLevel, 15);
    EXPECT_EQ(GameManager::CurrentDifficultLevel, 1);
    EXPECT_TRUE(GameManager::IsInGame);
    EXPECT_FLOAT_EQ(Vornic::AbsRope::MAX_LENGTH, 5.0f);
    EXPECT_FLOAT_EQ(Vornic::AbsRope::RADIUS, 3.2f);
    EXPECT_FLOAT_EQ(Vornic::KnotBase::SCALE_KNOT, 1.0f);
    EXPECT_EQ(DataManager::NumberOutTimeLevel, 0);
    EXPECT_EQ(DataManager::CountBuyBooster.size(), 4u);
    EXPECT_EQ(DataManager::CountBuyBooster[EBoosterType::Hammer], 0);
    // Hearts are off: nothing was taken, nothing is to be handed back.
    EXPECT_FALSE(GameManager::CacheAddHeart);

    // The level starts only once the controller reports it built.
    Journal().clear();
    Frames(2);
    EXPECT_TRUE(Journal().empty());
    ASSERT_TRUE(controller->pendingDone);
    controller->pendingDone();
    EXPECT_EQ(Journal(), (Calls{"StartLevel"}));

    // The ads of the level are preloaded 2.5 s after the play.
    Journal().clear();
    const std::size_t fullLoads = ads->net().UnitsAsked("load", "full").size();
    const std::size_t giftLoads = ads->net().UnitsAsked("load", "gift").size();
    auto asked = [this](const char* format) {
        ads->net().thread().WaitIdle();
        return ads->net().UnitsAsked("load", format).size();
    };
    clock.Advance(2400);
    Frames(1);
    EXPECT_EQ(asked("full"), fullLoads);
    clock.Advance(200);
    Frames(1);
    EXPECT_TRUE(Journal().empty());
    EXPECT_GT(asked("full"), fullLoads);
    EXPECT_GT(asked("gift"), giftLoads);
    EXPECT_EQ(ads->facade()->level4ApplovinFull(), 15);
    EXPECT_EQ(ads->facade()->level4ApplovinGift(), 15);

    // A replay right away switches to the same controller again.
    Journal().clear();
    controller->holdLoad = false;
    GameManager::CurrentTutorial = 1;
    game->Play("replay");
    EXPECT_EQ(Journal(), (Calls{"OnStartLevel 15 Classic", "Deactive", "Initialize", "LoadLevel 15 RUNNING",
                                "StartLevel"}));
    EXPECT_EQ(controller->tutorialAtLoad, -1);
}

TEST_F(GameManagerFlowTest, DifficultyFollowsTheLevelNumber) {
    Data();
    const std::vector<std::pair<int, int>> table{{5, 0},  {9, 0},  {10, 0}, {15, 1}, {19, 2},
                                                 {20, 0}, {25, 1}, {29, 2}, {1, 0}};
    for (const auto& [level, difficulty] : table) {
        DataManager::Level(level);
        EXPECT_EQ(GameManager::GetDiffLevelCurrent(), difficulty) << "level " << level;
    }
}

TEST_F(GameManagerFlowTest, WithHeartsOnAHeartIsTakenOnlyWhenThereIsOneAndNoneLeftOffersHearts) {
    Launch(3);
    // The pack scheduler the game manager files before its first look-up.
    game->gameObject()->AddComponent<OfferRecorder>();
    Frames(3);
    HeartManager::CF_EnableHeart(1);
    const int full = DataManager::Heart();
    ASSERT_GT(full, 0);

    // A heart is taken and remembered for the win to hand back.
    game->Play("play");
    EXPECT_EQ(DataManager::Heart(), full - 1);
    EXPECT_TRUE(GameManager::CacheAddHeart);

    // None left: the level does not start; the heart offer opens instead.
    Data().AddHeart(-full, "test");
    ASSERT_EQ(DataManager::Heart(), 0);
    game->BackToMenu(false, -1, {});
    Frames(3);
    Journal().clear();
    GameManager::CacheAddHeart = false;
    engine::LogCapture log;
    game->Play("play");
    EXPECT_EQ(Journal(), (Calls{"ShowPopupPromo HeartOffers main"}));
    EXPECT_EQ(GameManager::GameState, EGameState::NONE);
    EXPECT_FALSE(GameManager::CacheAddHeart);
    EXPECT_EQ(DataManager::Heart(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

    // Unlimited hearts run: the level starts, nothing is taken or cached.
    HeartManager::InfinityEndTime(kNow + 60'000);
    GameManager::CacheAddHeart = true;
    Journal().clear();
    game->Play("play");
    EXPECT_FALSE(Journal().empty());
    EXPECT_EQ(DataManager::Heart(), 0);
    EXPECT_FALSE(GameManager::CacheAddHeart);

    // Hearts off: nothing is taken, and no earlier heart stays cached.
    HeartManager::InfinityEndTime(0);
    HeartManager::CF_EnableHeart(0);
    GameManager::CacheAddHeart = true;
    game->Play("play");
    EXPECT_FALSE(GameManager::CacheAddHeart);
}

TEST_F(GameManagerFlowTest, ASecondReturnToTheMenuJoinsTheFirst) {
    Launch(4);
    Frames(3);
    game->Play("play");
    Journal().clear();
    int doneCount = 0;
    GameManager::OnDoneBackMenu = [] { gfw::Note("OnDoneBackMenu"); };

    game->BackToMenu(true, -1, [&] { gfw::Note("first done"); ++doneCount; });
    EXPECT_TRUE(game->IsBackingToMenu());
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::Classic);
    engine::LogCapture log;
    game->BackToMenu(true, -1, [&] { gfw::Note("second done"); ++doneCount; });
    Frames(10);

    EXPECT_EQ(MenuJournal(),
              (Calls{"Deactive", "Page 2", "GoldenVisual 1", "first done", "second done", "OnDoneBackMenu"}));
    EXPECT_EQ(doneCount, 2);
    EXPECT_FALSE(game->IsBackingToMenu());
    EXPECT_EQ(GameManager::GameState, EGameState::NONE);
    EXPECT_NE(UI().GetScreen<MainScreenUI>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

    // Once it has ended, the next return is a return of its own (the
    // controller is already off and is not deactivated again); asked for
    // tab 3 without the cover, the menu opens on home and moves to tab 3,
    // and the popup sequence still runs.
    Journal().clear();
    game->BackToMenu(false, 3, [] { gfw::Note("third done"); });
    Frames(3);
    EXPECT_EQ(MenuJournal(), (Calls{"Page 2", "Page 3", "GoldenVisual 1", "third done", "OnDoneBackMenu"}));
}

TEST_F(GameManagerFlowTest, PauseAndResumeSwitchTheGameState) {
    Launch(4);
    Frames(3);
    game->Play("play");
    int paused = 0;
    engine::ScopedSubscription<> onPause(GameManager::OnPause, [&] { ++paused; });
    game->Pause();
    EXPECT_EQ(GameManager::GameState, EGameState::PAUSE);
    EXPECT_TRUE(TrackingController::isPauseGame);
    game->Resume();
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    EXPECT_FALSE(TrackingController::isPauseGame);
    EXPECT_EQ(paused, 1);
}

TEST_F(GameManagerFlowTest, ThePvPChallengeRaisesTheClassicLevelThenPlaysItsOwnLevel) {
    Launch(6);
    Frames(3);
    DataManager::LevelPVPChallenge(40);
    Journal().clear();

    // Without its template the entry refuses with one error line.
    Vornic::AbsLevelController* made = controller.get();
    {
        engine::LogCapture log;
        game->PlayPvPChallenge("play", made);
        EXPECT_EQ(made, nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("LevelController/LevelControllerPVPChanllenge"));
    }
    EXPECT_EQ(game->levelController.get(), controller.get());

    engine::Prefabs::Register({GameManager::kPathControllerPvPChallenge, [](engine::Transform* parent) {
                                   engine::GameObject* go = engine::GameObject::Create("PvPChallenge", parent);
                                   go->AddComponent<gfw::JournalLevelController>();
                                   return go;
                               }});
    Journal().clear();
    game->PlayPvPChallenge("play", made);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), game->transform());
    EXPECT_EQ(game->levelController.get(), made);
    EXPECT_EQ(Journal(), (Calls{"OnStartLevel 6 PvPChallenge", "Deactive", "Initialize", "LoadLevel 40 RUNNING"}));
    EXPECT_EQ(GameManager::CurrentLevel, 40);
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::PvPChallenge);
    EXPECT_FALSE(GameManager::IsActiveBattlePass);

    // The return to the menu deactivates it and sets the mode back.
    Journal().clear();
    game->BackToMenu(false, -1, {});
    Frames(3);
    EXPECT_EQ(Journal().front(), "Deactive");
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::Classic);
}

TEST_F(GameManagerFlowTest, ThePvPRaceStartsThroughItsMatchingPopupAndTakesNoHeart) {
    Launch(6);
    engine::GameObject::Create("UserManager", game->transform())->AddComponent<UserManager>();
    engine::GameObject::Create("PvPManager", game->transform())->AddComponent<PvPManager>();
    Frames(3);
    HeartManager::CF_EnableHeart(1);
    const int hearts = DataManager::Heart();
    engine::Prefabs::Register({GameManager::kPathControllerPvP, [](engine::Transform* parent) {
                                   engine::GameObject* go = engine::GameObject::Create("PvP", parent);
                                   go->AddComponent<gfw::JournalLevelController>();
                                   return go;
                               }});
    engine::Prefabs::Register(UIPvPMatching::Template());
    {
        // Before the matching popup's template has loaded the entry refuses
        // before any step.
        engine::LogCapture log;
        game->PlayPvP("play");
        EXPECT_EQ(GameManager::CurrentMode, EGameMode::Classic);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
    UI().PopupRefs.push_back({"UIPvPMatching", engine::AssetReference("UIPvPMatching"), true, {}});
    UI().PreloadHandlePopup({"UIPvPMatching"});
    Frames(3);

    Journal().clear();
    game->PlayPvP("play");
    // The popup destroys itself once it has gone: hold it by a reference
    // that knows.
    engine::Ref<UIPvPMatching> matching(UI().GetPopup<UIPvPMatching>());
    ASSERT_TRUE(matching);
    EXPECT_TRUE(matching->isShowing());
    EXPECT_EQ(Journal(), (Calls{"OnStartLevel 6 PvP"}));
    // The opponent is ready a second later: the race is built beneath the popup.
    Frames(70);
    EXPECT_EQ(Journal(), (Calls{"OnStartLevel 6 PvP", "Deactive", "Initialize", "LoadLevel 0 NONE"}));
    EXPECT_NE(game->levelController.get(), controller.get());
    EXPECT_TRUE(matching->isShowing()) << "the shuffle of opponents goes on";
    // When the popup has gone the race starts.
    for (int i = 0; i < 900 && matching && matching->isShowing(); ++i) Frames(1);
    EXPECT_TRUE(!matching || !matching->isShowing());
    EXPECT_EQ(Journal().back(), "StartLevel");
    EXPECT_EQ(DataManager::Heart(), hearts);
    EXPECT_EQ(GameManager::GameState, EGameState::NONE);
}

TEST(GameControllerTest, TheGoldenVisualStepWithoutAVisualMovesOnAtOnce) {
    EventGoldenManager::ActionVisual = {};
    int done = 0;
    GameController::OnVisualEventGolden(1, [&] { ++done; });
    EXPECT_EQ(done, 1);

    std::vector<int> states;
    std::function<void()> held;
    EventGoldenManager::ActionVisual = [&](int state, std::function<void()> onDone) {
        states.push_back(state);
        held = std::move(onDone);
    };
    GameController::OnVisualEventGolden(0, [&] { ++done; });
    EXPECT_EQ(states, std::vector<int>{0});
    EXPECT_EQ(done, 1);
    held();
    EXPECT_EQ(done, 2);
    EventGoldenManager::ActionVisual = {};
}

} // namespace

namespace {

TEST_F(GameManagerFlowTest, TheArrivalAtTheMenuTellsItsListenersAndPlaysTheGoldenVisualForItsState) {
    Launch(5);
    Frames(3);
    ASSERT_TRUE(UI().blockerUI);
    UI().SetBlockUI(true);
    int arrivals = 0;
    engine::ScopedSubscription<> heard{GameEvent::OnBackToMenu, [&] { ++arrivals; }};
    std::vector<int> states;
    bool blockedDuringVisual = true;
    EventGoldenManager::ActionVisual = [&](int state, std::function<void()> onDone) {
        states.push_back(state);
        blockedDuringVisual = UI().blockerUI->activeSelf();
        onDone();
    };

    GameController::OnBackToMenu(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(states, std::vector<int>{1});
    EXPECT_FALSE(blockedDuringVisual) << "nothing to hand over after the visual: input is free";
    EXPECT_FALSE(UI().blockerUI->activeSelf());
    EventGoldenManager::ActionVisual = {};
}

} // namespace
