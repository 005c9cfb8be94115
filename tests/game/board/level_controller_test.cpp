#include "tests/support/level_controller_world.h"

#include "core/DataManager.h"
#include "core/EBoosterType.h"
#include "core/ItemData.h"
#include "core/ItemType.h"
#include "core/Observer.h"
#include "economy/HeartManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/rope/RopeSolver.h"
#include "engine/rope/RopeStepper.h"
#include "meta/BattlePassManager.h"
#include "shop/AbsIAPManager.h"
#include "tests/support/NullPacks.h"

using Vornic::AbsLevelController;
using Vornic::LevelController;

namespace {

// The pack manager under the game manager, recording the offers shown.
class RecordingPacks : public NullPacks {
    COMPONENT(, RecordingPacks)
public:
    using NullPacks::ActivePack;
    using NullPacks::IsActive;
    int activations = 0;
    std::vector<std::pair<master::PackType, std::string>> shown;
    void ActivePack() override { ++activations; }
    void ActivePack(master::PackType) override {}
    bool IsActive(master::PackType) override { return false; }
    std::int32_t GetNumOfPurchase(master::PackType) override { return 0; }
    void ShowPopupPromo(master::PackType type, const std::string& where, bool) override { shown.emplace_back(type, where); }
    void ShowPromo(const std::string&, bool) override {}
};

void GiveBooster(EBoosterType type, int count) {
    // The line is a copy, so the new quantity takes effect only through ModifyItemData. It
    // replaces the old quantity and does not add to it.
    ItemData line = DataManager::Instance()->GetItemData(ItemType::Booster, static_cast<int>(type));
    line.quantity = count;
    DataManager::Instance()->ModifyItemData(line);
}

} // namespace

TEST_F(LevelControllerWorld, InitializeRegistersAndInitialisesThePartsInOrder) {
    lcw::calls.clear();
    controller->Initialize();
    // The parts are initialised in a fixed order, the same one that Setup, Clear and Dispose
    // follow in the tests below.
    EXPECT_EQ(lcw::calls, (std::vector<std::string>{"select.Initialized", "generate.Initialized",
                                                    "freerope.Initialized", "shuffle.Initialized",
                                                    "timer.Initialized"}));
    EXPECT_EQ(controller->components.size(), 5u);
    EXPECT_EQ(controller->handleShuffle.get(), shuffle);
    EXPECT_EQ(controller->handleFreeRope.get(), freeRope);
}

TEST_F(LevelControllerWorld, LoadBuildsTheBoardAndSwitchesSimulationOnOnceBuilt) {
    controller->LoadLevel(2, [this] { ++builtCallbacks; });

    // Until the builder reports, the solver stands still.
    ASSERT_TRUE(controller->ropeSolver);
    EXPECT_FALSE(controller->ropeSolver->simulate());
    EXPECT_EQ(generate->builds, 1);
    EXPECT_EQ(builtCallbacks, 0);
    EXPECT_EQ(loadEvents, 1);
    EXPECT_FLOAT_EQ(controller->LevelTimer, 90.0f);
    EXPECT_FLOAT_EQ(controller->timeCacheLog, 90.0f);
    EXPECT_TRUE(controller->listRope.empty()) << "the builder has made no rope yet";
    EXPECT_EQ(controller->RootPosition.get(), controller->transform());
    EXPECT_EQ(lcw::calls, (std::vector<std::string>{"select.Setup", "generate.Setup", "freerope.Setup",
                                                    "shuffle.Setup", "timer.Setup"}));
    // The holders hang under the solver.
    EXPECT_EQ(controller->ObjectHolder()->parent(), controller->ropeSolver->transform());
    EXPECT_EQ(controller->PointHolder()->parent(), controller->ropeSolver->transform());
    EXPECT_EQ(controller->ObjectHolder()->gameObject()->name(), "ObjectHolder");

    // Here the test plays the builder and reports the board as built. This one call starts the
    // simulation, counts the ropes and passes the news on to the caller of LoadLevel.
    generate->done();
    EXPECT_TRUE(controller->ropeSolver->simulate());
    EXPECT_EQ(builtCallbacks, 1);
    EXPECT_EQ(controller->total_items, 2) << "the ropes are counted once the board is built";
    // A repeated report must not reach the caller again.
    generate->done();
    EXPECT_EQ(builtCallbacks, 1);
    EXPECT_TRUE(controller->ropeSolver->GetComponent<engine::RopeStepper>()->enabled());
}

TEST_F(LevelControllerWorld, TheSolverIsMadeOnceAndKeptAcrossLoads) {
    LoadBuilt();
    engine::RopeSolver* first = controller->ropeSolver.get();
    // Level 3 has its own limit of 95 s, so the second load renews the level's time while the
    // solver stays the same object.
    LoadBuilt(3);
    EXPECT_EQ(controller->ropeSolver.get(), first);
    EXPECT_FLOAT_EQ(controller->LevelTimer, 95.0f);
    EXPECT_EQ(builtCallbacks, 2);
}

TEST_F(LevelControllerWorld, LevelsWithoutATimeLimitPlayWithTheDefault) {
    // Past the last table row and without a row of its own: the default time.
    controller->LoadLevel(100000, {});
    // A limit of 0 would leave nothing to count down, so a level without one must still get a
    // positive time.
    EXPECT_GT(controller->LevelTimer, 0.0f);
}

TEST_F(LevelControllerWorld, StartLevelRaisesTheReadyEventAndSendsLevelPlay) {
    LoadBuilt();
    int ready = 0;
    // The event is static and the callback refers to locals of this test, so it is unsubscribed as
    // soon as StartLevel has returned.
    auto token = AbsLevelController::OnLoadLevelComplete.Subscribe([&](AbsLevelController* c) {
        EXPECT_EQ(c, controller);
        ++ready;
    });
    controller->StartLevel();
    AbsLevelController::OnLoadLevelComplete.Unsubscribe(token);
    EXPECT_EQ(ready, 1);
    ASSERT_EQ(Events("level_play"), 1);
    const auto& play = *Last("level_play");
    EXPECT_EQ(play["level"], 2);
    EXPECT_EQ(play["level_use"], 2);
    EXPECT_EQ(play["level_type"], 0);
    EXPECT_EQ(play["play_type"], "play");
    EXPECT_EQ(play["mode"], "Classic");
    EXPECT_EQ(play["require_time"], 90.0);
    EXPECT_EQ(play["bonus_time"], 0);
}

TEST_F(LevelControllerWorld, TheCountdownEndsTheLevelOutOfTimeOnce) {
    LoadBuilt();
    controller->StartLevel();
    controller->IsStarted = true;
    controller->LevelTimer = 0.12f;
    // The frames run on after the 0.12 s are gone. One popup, one lose event and one fade-out over
    // the ten frames show that the end is handled once, and the timer stops at 0 instead of going
    // below.
    PlayClock(10);

    EXPECT_TRUE(controller->isEnded);
    EXPECT_FLOAT_EQ(controller->LevelTimer, 0.0f);
    ASSERT_EQ(revivePopups.size(), 1u);
    EXPECT_EQ(revivePopups[0], ELoseBy::TIME);
    EXPECT_EQ(loseEvents, 1);
    EXPECT_EQ(fadeOuts, 1);
    EXPECT_FLOAT_EQ(shownTime, 0.0f);
    // Stepping stops half a second after the end.
    engine::RopeStepper* stepper = controller->ropeSolver->GetComponent<engine::RopeStepper>();
    engine_.RunFrames(20, kDt);
    EXPECT_FALSE(stepper->enabled());
}

TEST_F(LevelControllerWorld, OnlyTheFirstFinishOfAnAttemptCounts) {
    LoadBuilt();
    // A bomb and the countdown in the same frame: the bomb's loss is shown after 4 s.
    controller->OnFinishLevel(false, "bomb_knot", 4.0f, ELoseBy::BOMB);
    // Both later calls have no delay, so if either were accepted, its result would show at once.
    // The first finish keeps its claim through the whole 4 s wait, which ends between frame 70 and
    // frame 90.
    controller->OnFinishLevel(false, "out_of_time", 0.0f, ELoseBy::TIME);
    controller->OnFinishLevel(true, "win", 0.0f, ELoseBy::TIME);
    EXPECT_TRUE(revivePopups.empty());
    engine_.RunFrames(70, kDt);
    EXPECT_TRUE(revivePopups.empty());
    engine_.RunFrames(20, kDt);
    ASSERT_EQ(revivePopups.size(), 1u);
    EXPECT_EQ(revivePopups[0], ELoseBy::BOMB);
    EXPECT_EQ(winSequences, 0);
    EXPECT_EQ(fadeOuts, 1);
}

TEST_F(LevelControllerWorld, ATimeReviveAddsItsSecondsRaisesReviveTimeAndRestartsTheMusic) {
    LoadBuilt();
    AudioManager::Instance()->PlayMusicInGame();
    controller->IsStarted = true;
    controller->LevelTimer = 0.01f;
    PlayClock(2);
    ASSERT_EQ(revivePopups.size(), 1u);
    EXPECT_FALSE(MusicPlaying());

    std::vector<float> revives;
    auto token = AbsLevelController::ReviveTime.Subscribe([&](float s) { revives.push_back(s); });
    reviveResult(true, 20.0f);
    AbsLevelController::ReviveTime.Unsubscribe(token);

    EXPECT_FALSE(controller->isEnded);
    // The clock stood at 0 and gets one second more than was offered, 21 for 20. The shown time,
    // the bonus total and the event keep the plain 20.
    EXPECT_FLOAT_EQ(controller->LevelTimer, 21.0f);
    EXPECT_FLOAT_EQ(shownTime, 20.0f);
    EXPECT_FLOAT_EQ(controller->bonusTime, 20.0f);
    EXPECT_EQ(revives, std::vector<float>{20.0f});
    EXPECT_TRUE(controller->IsStarted);
    EXPECT_TRUE(MusicPlaying());
    ASSERT_EQ(Events("level_second_chance"), 1);
    EXPECT_EQ((*Last("level_second_chance"))["bonus_type"], "revive");
    EXPECT_EQ((*Last("level_second_chance"))["bonus_amount"], 20);
    EXPECT_EQ(Events("level_end"), 0);
}

TEST_F(LevelControllerWorld, AReviveWithTimeLeftKeepsTheCountdownButBringsTheMusicBack) {
    LoadBuilt();
    AudioManager::Instance()->PlayMusicInGame();
    controller->LevelTimer = 50.0f;
    controller->OnFinishLevel(false, "bomb_knot", 4.0f, ELoseBy::BOMB);
    engine_.RunFrames(90, kDt);
    ASSERT_EQ(revivePopups.size(), 1u);
    EXPECT_FALSE(MusicPlaying());

    std::vector<float> revives;
    auto token = AbsLevelController::ReviveTime.Subscribe([&](float s) { revives.push_back(s); });
    reviveResult(true, 20.0f);
    AbsLevelController::ReviveTime.Unsubscribe(token);
    // The loss came from a bomb with 50 s on the clock, so the 20 s are not added: the timer stays
    // at 50 and bonusTime at 0. ReviveTime is still raised with 20, so a listener cannot take its
    // value as time gained.
    EXPECT_FLOAT_EQ(controller->LevelTimer, 50.0f);
    EXPECT_FLOAT_EQ(controller->bonusTime, 0.0f);
    EXPECT_EQ(revives, std::vector<float>{20.0f});
    EXPECT_TRUE(MusicPlaying());
    // The attempt goes on and can end again.
    controller->OnFinishLevel(false, "out_of_time", 0.0f, ELoseBy::TIME);
    EXPECT_EQ(revivePopups.size(), 2u);
}

TEST_F(LevelControllerWorld, AReviveAfterTheLastRopeLeftDuringThePopupEndsAsAWin) {
    LoadBuilt();
    controller->OnFinishLevel(false, "out_of_time", 0.0f, ELoseBy::TIME);
    ASSERT_EQ(revivePopups.size(), 1u);
    // The last ropes finish their pull while the popup is open: no finish yet.
    for (lcw::FakeRope* rope : generate->made) {
        rope->active = false;
        Vornic::AbsRope::OnRopePullComplete.Raise(rope);
    }
    EXPECT_EQ(winSequences, 0);
    // The level has ended, so the pulls above could not start a win. Accepting the revive has to
    // notice that no rope is left; resuming would leave an empty board with no pull to come that
    // could finish it.
    reviveResult(true, 30.0f);
    EXPECT_EQ(winSequences, 1);
    ASSERT_EQ(Events("level_end"), 1);
    EXPECT_EQ((*Last("level_end"))["result"], "win");
}

TEST_F(LevelControllerWorld, PullingTheLastRopeWinsOnceWithItsBookkeeping) {
    LoadBuilt();
    // Both managers are put on the game manager's object before the win, since the win activates
    // the packs and pays the 15 points into the pass.
    RecordingPacks* packs = GameManager::Instance()->gameObject()->AddComponent<RecordingPacks>();
    BattlePassManager* battlePass = GameManager::Instance()->gameObject()->AddComponent<BattlePassManager>();
    GameManager::CurrentPointBattlePass = 15;
    GameManager::CurrentLevel = 1;
    int wins = 0;
    auto token = LevelController::OnWinLevelDifficult.Subscribe([&](int) { ++wins; });
    const int levelBefore = DataManager::Level();
    // Rope 1 goes first, so the sequence reads "1, 0". Its pull leaves rope 0 active and brings no
    // win yet.
    controller->AddRopeSequence(1);
    generate->made[1]->active = false;
    Vornic::AbsRope::OnRopePullComplete.Raise(generate->made[1]);
    EXPECT_EQ(winSequences, 0);
    controller->AddRopeSequence(0);
    generate->made[0]->active = false;
    Vornic::AbsRope::OnRopePullComplete.Raise(generate->made[0]);
    // The same pull is reported twice. A second win would raise the player's level again, so the
    // finished attempt must ignore it.
    Vornic::AbsRope::OnRopePullComplete.Raise(generate->made[0]);
    LevelController::OnWinLevelDifficult.Unsubscribe(token);

    EXPECT_EQ(winSequences, 1);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(DataManager::Level(), levelBefore + 1);
    EXPECT_FALSE(GameManager::IsInGame);
    EXPECT_EQ(packs->activations, 1);
    // The battle-pass points of this play go to the pass.
    EXPECT_EQ(battlePass->Progress(), 15);
    GameManager::CurrentPointBattlePass = 0;
    ASSERT_EQ(Events("level_end"), 1);
    const auto& end = *Last("level_end");
    EXPECT_EQ(end["result"], "win");
    EXPECT_EQ(end["reason_lose"], "");
    EXPECT_EQ(end["level_sequence"], "1, 0");
    EXPECT_EQ(controller->GetRopeSequence(), "1, 0");
    EXPECT_EQ(controller->clear_items(), 2);
}

TEST_F(LevelControllerWorld, ADeclinedReviveReplaysWithAHeartAndGoesHomeWithoutOne) {
    RecordingPacks* packs = GameManager::Instance()->gameObject()->AddComponent<RecordingPacks>();
    struct Case {
        int hearts;
        bool replay;
    };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.hearts);
        plays.clear();
        backToMenus = 0;
        packs->shown.clear();
        // Unlimited hearts are ended first, as they would hide the count. Taking 100 away stops at
        // zero, so adding c.hearts leaves exactly 1 or 0.
        HeartManager::InfinityEndTime(0);
        DataManager::Instance()->AddHeart(-100, "test");
        DataManager::Instance()->AddHeart(c.hearts, "test");
        LoadBuilt();
        controller->OnFinishLevel(false, "grass", 0.0f, ELoseBy::GRASS);
        ASSERT_TRUE(reviveResult);
        EXPECT_EQ(revivePopups.back(), ELoseBy::GRASS);
        reviveResult(false, 0.0f);
        EXPECT_EQ((*Last("level_end"))["result"], "lose");
        EXPECT_EQ((*Last("level_end"))["reason_lose"], "grass");
        EXPECT_EQ(DataManager::LevelFirstTry(), DataManager::Level());
        if (c.replay) {
            EXPECT_EQ(plays, std::vector<std::string>{"replay"});
            EXPECT_EQ(backToMenus, 0);
        } else {
            // Without a heart there is nothing to pay for a replay: the player goes back to the
            // menu, and the heart offer is shown once.
            EXPECT_TRUE(plays.empty());
            EXPECT_EQ(backToMenus, 1);
            ASSERT_EQ(packs->shown.size(), 1u);
            EXPECT_EQ(packs->shown[0].first, master::PackType::HeartOffers);
            EXPECT_EQ(packs->shown[0].second, "back_to_home");
        }
    }
}

TEST_F(LevelControllerWorld, BonusTimeAddsOnlyPositiveSeconds) {
    LoadBuilt();
    for (int x : {0, -5}) {
        controller->BonusTime(x, true);
        EXPECT_FLOAT_EQ(controller->LevelTimer, 90.0f);
        EXPECT_FLOAT_EQ(controller->bonusTime, 0.0f);
    }
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(animatedBonus.empty());

    controller->BonusTime(10, true);
    EXPECT_FLOAT_EQ(controller->LevelTimer, 100.0f);
    EXPECT_FLOAT_EQ(controller->bonusTime, 10.0f);
    // timeCacheLog rises together with the timer, so the difference between them is still 0 after
    // the bonus and the added 10 s do not look like time played.
    EXPECT_FLOAT_EQ(controller->timeCacheLog, 100.0f);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(animatedBonus, std::vector<int>{10});
    EXPECT_FLOAT_EQ(shownTime, 100.0f);
}

TEST_F(LevelControllerWorld, TheStreakBonusCompletesAfterATenthOfASecond) {
    LoadBuilt();
    int completed = 0;
    // Nothing is added for 0 seconds, but the callback must still come, or a caller waiting for it
    // would be stuck. It comes some frames later and not from within the call.
    controller->BonusTimeStreak(0, false, 0.0f, -1, [&] { ++completed; });
    EXPECT_EQ(completed, 0);
    engine_.RunFrames(3, kDt);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(controller->LevelTimer, 90.0f);

    controller->BonusTimeStreak(15, false, 15.0f, 2, [&] { ++completed; });
    EXPECT_FLOAT_EQ(controller->LevelTimer, 105.0f);
    engine_.RunFrames(3, kDt);
    EXPECT_EQ(completed, 2);
}

TEST_F(LevelControllerWorld, ClearEmptiesTheListsAndRaisesOnLevelCleared) {
    LoadBuilt();
    engine::Transform* holder = controller->ObjectHolder();
    ASSERT_EQ(holder->childCount(), 2);
    // The list may hold an empty reference, and Clear has to get past it.
    controller->listPoint.emplace_back(nullptr);
    int cleared = 0;
    auto token = AbsLevelController::OnLevelCleared.Subscribe([&](AbsLevelController* c) {
        EXPECT_EQ(c, controller);
        ++cleared;
    });
    lcw::calls.clear();
    controller->Clear();
    AbsLevelController::OnLevelCleared.Unsubscribe(token);
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(controller->listRope.empty());
    EXPECT_TRUE(controller->listPoint.empty());
    EXPECT_EQ(lcw::calls, (std::vector<std::string>{"select.Clear", "generate.Clear", "freerope.Clear",
                                                    "shuffle.Clear", "timer.Clear"}));
    // The holder is counted after one more step, which lets the removal of the ropes take effect.
    engine_.Step(kDt);
    EXPECT_EQ(holder->childCount(), 0);
}

TEST_F(LevelControllerWorld, DeactiveDisposesThePartsAndDropsTheLevelSubscriptions) {
    LoadBuilt();
    engine::GameObject* solverObject = controller->ropeSolver->gameObject();
    lcw::FakeRope* rope = generate->made[0];
    lcw::calls.clear();
    controller->Deactive();
    // Clearing runs through the whole list of parts before the first Dispose, so no part is
    // cleared after another has been disposed.
    EXPECT_EQ(lcw::calls, (std::vector<std::string>{"select.Clear", "generate.Clear", "freerope.Clear",
                                                    "shuffle.Clear", "timer.Clear", "select.Dispose",
                                                    "generate.Dispose", "freerope.Dispose", "shuffle.Dispose",
                                                    "timer.Dispose"}));
    EXPECT_TRUE(controller->components.empty());
    EXPECT_FALSE(controller->gameObject()->activeSelf());
    EXPECT_FALSE(solverObject->activeSelf());
    EXPECT_FALSE(controller->hasRegisterEvent);
    // Pulls and pauses no longer reach it.
    controller->IsStarted = true;
    GameManager::Instance()->Pause();
    // Had the pause subscription survived, Pause would have set IsStarted to false, as it does on
    // a live controller.
    EXPECT_TRUE(controller->IsStarted);
    Vornic::AbsRope::OnRopePullComplete.Raise(rope);
    EXPECT_EQ(winSequences, 0);
    EXPECT_FALSE(controller->isEnded);
}

TEST_F(LevelControllerWorld, PauseStopsTheClockAndResumeRestartsIt) {
    LoadBuilt();
    controller->IsStarted = true;
    engine::RopeStepper* stepper = controller->ropeSolver->GetComponent<engine::RopeStepper>();
    GameManager::Instance()->Pause();
    EXPECT_FALSE(controller->IsStarted);
    // A pause holds the countdown but leaves the rope stepper enabled.
    EXPECT_TRUE(stepper->enabled());
    GameManager::Instance()->Resume();
    EXPECT_TRUE(controller->IsStarted);
    // 20 frames are enough for the delayed stop that follows the end of a level, so the check
    // below would catch a pause that had scheduled one.
    engine_.RunFrames(20, kDt);
    EXPECT_TRUE(stepper->enabled());
}

TEST_F(LevelControllerWorld, FreezeTimeRunsOutWithTheFinishNoticeAndRestartsTheHintCounter) {
    LoadBuilt();
    std::vector<int> finished;
    auto& channel = master::Observer::getReactiveProperty(master::ObserverName::OnFinishBooster, -1);
    auto token = channel.Subscribe([&](const master::ObserverValue& v) { finished.push_back(v.AsInt(-1)); });
    // Drops a value that subscribing may have delivered, so the list holds what the end of the
    // freeze sends.
    finished.clear();
    controller->SlowTimer = 0.12f;
    controller->boosterNavTimer = 5.0f;
    // Two steps leave part of the 0.12 s, and the third uses it up.
    engine_.Step(kDt);
    engine_.Step(kDt);
    EXPECT_TRUE(finished.empty());
    engine_.Step(kDt);
    channel.Unsubscribe(token);
    EXPECT_EQ(finished, std::vector<int>{1});
    // The counter stood at 5, so a value below one and a half steps shows that it was set back
    // when the freeze ended, with at most one step counted since.
    EXPECT_LT(controller->boosterNavTimer, kDt * 1.5f);
}

TEST_F(LevelControllerWorld, TheBoosterHintSkipsFreezeTimeWhileMoreThanThirtySecondsAreLeft) {
    LoadBuilt();
    GiveBooster(EBoosterType::FreezeTime, 1);
    GiveBooster(EBoosterType::Hammer, 2);
    struct Case {
        float timeLeft;
        std::vector<EBoosterType> lit;
    };
    // Both boosters are owned in both cases. At 40 s the Hammer is lit alone; exactly 30 s is not
    // more than 30, so FreezeTime is lit as well.
    for (const Case& c : {Case{40.0f, {EBoosterType::Hammer}},
                          Case{30.0f, {EBoosterType::FreezeTime, EBoosterType::Hammer}}}) {
        SCOPED_TRACE(c.timeLeft);
        lit.clear();
        controller->LevelTimer = c.timeLeft;
        // The counter is set half a step short of the interval, so the single step that follows
        // brings the hint.
        controller->boosterNavTimer = LevelController::kBoosterNavInterval - kDt / 2;
        engine_.Step(kDt);
        EXPECT_EQ(lit, c.lit);
    }
}

TEST_F(LevelControllerWorld, KnotsMayBePickedOnlyWhileTheBoardIsLiveAndFree) {
    LoadBuilt();
    EXPECT_TRUE(controller->CanHandleSelect());
    // The conditions are broken one at a time and put right again before the next, so each refusal
    // can have just one cause.
    controller->IsBlockAction = true;
    EXPECT_FALSE(controller->CanHandleSelect());
    controller->IsBlockAction = false;
    screens_.usingScissorOrHammer = true;
    EXPECT_FALSE(controller->CanHandleSelect());
    screens_.usingScissorOrHammer = false;
    controller->ropeSolver->set_simulate(false);
    EXPECT_FALSE(controller->CanHandleSelect());
}

TEST_F(LevelControllerWorld, WithoutScreensTheFinishGoesOnAtOnce) {
    // The play flow alone records; everything else is the game without screens.
    class PlayOnly final : public Vornic::NullLevelScreens {
    public:
        explicit PlayOnly(std::vector<std::string>& plays) : plays_(plays) {}
        void Play(const std::string& statePlay) override { plays_.push_back(statePlay); }

    private:
        std::vector<std::string>& plays_;
    } playOnly(plays);
    Vornic::ILevelScreens::Install(&playOnly);
    LoadBuilt();
    // With the null screens there is no in-level screen up, so knots cannot be picked even though
    // the board is built.
    EXPECT_FALSE(controller->CanHandleSelect());
    controller->OnFinishLevel(false, "out_of_time", 0.0f, ELoseBy::TIME);
    // No revive popup: the loss is final.
    ASSERT_EQ(Events("level_end"), 1);
    EXPECT_EQ((*Last("level_end"))["reason_lose"], "out_of_time");
    EXPECT_EQ(plays, std::vector<std::string>{"replay"});
}

TEST_F(LevelControllerWorld, SettingsLeaveRetryAndExitSendTheirAnalytics) {
    LoadBuilt();
    controller->listRopeSequence = {4, 2};
    // 30 s of the 90 have passed, which is the play_time checked below.
    controller->LevelTimer = 60.0f;
    master::Observer::Notify(master::ObserverName::setting_to_home, {}, true);
    master::Observer::Notify(master::ObserverName::setting_retry, {}, true);
    ASSERT_EQ(Events("level_end"), 2);
    // The second record from the end belongs to the first notice. Both notices send a level_end,
    // so one does not block the other.
    EXPECT_EQ(records[records.size() - 2].log["eventData"]["reason_lose"], "setting_quit");
    EXPECT_EQ((*Last("level_end"))["reason_lose"], "setting_retry");
    EXPECT_EQ((*Last("level_end"))["play_time"], 30);

    controller->LogLevelExit("home");
    ASSERT_EQ(Events("level_exit"), 1);
    const auto& exit = *Last("level_exit");
    EXPECT_EQ(exit["play_type"], "home");
    EXPECT_EQ(exit["total_items"], 2);
    // cleared_items follows the recorded sequence of two entries; no rope has been pulled here.
    EXPECT_EQ(exit["cleared_items"], 2);
    EXPECT_EQ(exit["level_sequence"], "4, 2");
}

TEST_F(LevelControllerWorld, ALevelChallengePlayKeepsThePlainLimitTypeThreeAndTheRowsDifficulty) {
    DataManager::Level(15);  // a hard level number outside the challenge
    Vornic::DB_LevelChallenge challenge;
    // Level and LevelUse differ, so the check for 7 shows which of them ends up in
    // CurrentLevelUse.
    challenge.Level = 2;
    challenge.LevelUse = 7;
    DataLevelExtractor::DataLevelChallenge = challenge;
    GameManager::StateLevelChallenge = 1;
    LoadBuilt();
    EXPECT_EQ(GameManager::CurrentLevelType, 3);
    EXPECT_EQ(GameManager::CurrentLevelUse, 7);
    ASSERT_TRUE(controller->levelConfig);
    // Player level 15 gives difficulty 1, as the second half shows; in the challenge the level's
    // own row decides instead.
    EXPECT_EQ(GameManager::CurrentDifficultLevel, controller->levelConfig->Difficulty);
    EXPECT_EQ(controller->personalizationTime, 0);
    // A row without a positive limit falls back to the default, so the expected time is worked out
    // from the row in the same way.
    EXPECT_FLOAT_EQ(controller->LevelTimer, controller->levelConfig->TimeLimit > 0
                                                ? static_cast<float>(controller->levelConfig->TimeLimit)
                                                : LevelController::kDefaultTimeLimit);

    // Outside the challenge the difficulty follows the player's level number.
    GameManager::StateLevelChallenge = 0;
    DataLevelExtractor::DataLevelChallenge.reset();
    LoadBuilt();
    EXPECT_EQ(GameManager::CurrentDifficultLevel, 1);
    EXPECT_EQ(GameManager::CurrentLevelType, 0);
}
