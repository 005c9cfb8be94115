// The PvP race in the game scene: the matching popup's shuffle, the three
// boards with their slide, the end test of a cleared board, the time-out and
// the wait for the opponent, an opponent win during a slide, the opponent's
// steering and paces, and the ranking views of the PvP tab.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/ropes/AbsRope.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/audio/AudioManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "mechanics/boosters/UIBoosterButton.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "modes/PvPManager.h"
#include "modes/pvp/BotPvPPlayChase.h"
#include "modes/pvp/BotPvPPlayNormal.h"
#include "modes/pvp/HandleOpponentPvPBehavior.h"
#include "modes/pvp/LevelControllerPvP.h"
#include "modes/pvp/PvPTab.h"
#include "modes/pvp/RankingPvP.h"
#include "modes/pvp/UIPvPRankingEnd.h"
#include "modes/pvp/UIRankUserPvP.h"
#include "modes/pvp/VisualFlyStar.h"
#include "core/DataResource.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "modes/pvp/UIPvPEndLevel.h"
#include "modes/pvp/UIPvPIngameScreen.h"
#include "modes/pvp/UIPvPMatching.h"
#include "modes/pvp_challenge/PVPChallengeLook.h"
#include "online/DataUser.h"
#include "online/UserManager.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ads_world.h"
#include "ui/UIManager.h"

using Vornic::AbsBotPvPPlay;
using Vornic::BotPvPPlayChase;
using Vornic::BotPvPPlayNormal;
using Vornic::HandleOpponentPvPBehavior;
using Vornic::LevelControllerPvP;

namespace {

// The race runs at 30 frames a second. Time limits are turned into frame counts with this step,
// and the opening panel's tolerance is given in multiples of it.
constexpr float kRaceDt = 1.0f / 30.0f;

// Plays the race in the full game scene, from the menu's PvP entry to the end popup. StartRace()
// gives a running race, HoldOpponent() freezes the rival so that a test can place it, and
// ClearBoard() finishes a board without touches. A test that races more than once needs
// LeaveRace() in between, because the race is looked up by type.
class PvPRaceTest : public SandboxTest {
protected:
    PvPRaceTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        engine::Random::InitState(63);
        // A returning player: the game opens on the menu.
        DataManager::newDataFlag(1);
        DataManager::Level(30);
        ads_.emplace(engine_, clock);
        game_ = GameScene::BuildGame();
        Seconds(2.0f);
    }

    void Seconds(float s) {
        // Rounds up to whole frames, so slightly more time than asked for can pass; checks close
        // to a limit leave room for that.
        for (float t = 0.0f; t < s; t += kRaceDt) engine_.Step(kRaceDt);
    }
    // The limit becomes a number of frames, about 150 for 5 s. False means that they ran out
    // before the condition held.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        return engine_.RunUntil(done, static_cast<int>(maxSeconds / kRaceDt), kRaceDt);
    }

    PvPManager* Manager() const { return game_.game->GetManagerComponent<PvPManager>(); }
    UIPvPIngameScreen* Screen() const { return engine::FindObjectOfType<UIPvPIngameScreen>(); }
    UIPvPEndLevel* EndPopup() const {
        UIPvPEndLevel* popup = UIManager::Instance()->GetPopup<UIPvPEndLevel>();
        // A popup that exists but is not showing counts as none, so a null result means that no
        // match result is on screen.
        return popup && popup->isShowing() ? popup : nullptr;
    }

    // Starts a race from the PvP entry and returns its controller once the
    // matching popup has gone and the first board's clock runs; prepare runs
    // once the boards are built, before the race starts.
    LevelControllerPvP* StartRace(const std::function<void(LevelControllerPvP&)>& prepare = {}) {
        game_.game->PlayPvP("play");
        LevelControllerPvP* race = nullptr;
        // Finding the controller is not enough: its ropes must exist too, or prepare would change
        // boards that are not built yet.
        if (!RunUntil(
                [&race] {
                    race = engine::FindObjectOfType<LevelControllerPvP>();
                    return race && !race->listRope.empty();
                },
                5.0f))
            return nullptr;
        if (prepare) prepare(*race);
        // The longer limit covers the matching popup's shuffle and the opening panel. On a failure
        // the caller gets null and has to assert on it before using the race.
        if (!RunUntil([race] { return race->IsStarted; }, 15.0f)) return nullptr;
        return race;
    }

    // Leaves the race for the menu, as the end popup's continue does.
    void LeaveRace() {
        if (UIPvPEndLevel* popup = EndPopup()) popup->Hide();
        game_.game->BackToMenu(false, -1, {});
        // The two seconds let the return to the menu finish and the old race be destroyed;
        // otherwise the next StartRace() could find the old controller.
        Seconds(2.0f);
    }

    // Stops the opponent's routine so the test sets where it stands.
    static HandleOpponentPvPBehavior& HoldOpponent(LevelControllerPvP& race) {
        HandleOpponentPvPBehavior& opponent = *race.opponentPvP;
        // Left running, the opponent would go on pulling ropes during the ten-second slides and
        // change the state that decides the match. After this its StatePlay and CurrentState stay
        // as the test sets them.
        opponent.botPvPPlay->Dispose();
        return opponent;
    }

    // Takes every rope of the current board off as the scissors do.
    void ClearBoard(LevelControllerPvP& race) {
        // Loops over a copy, since taking ropes off may change the race's own list. The Refs also
        // show when a rope has been destroyed before its turn.
        const std::vector<engine::Ref<Vornic::AbsRope>> ropes = race.listRope;
        for (const engine::Ref<Vornic::AbsRope>& rope : ropes)
            if (rope && rope->IsActive()) rope->Disappear();
        // Time for the ropes to go and for the race to test the cleared board. It is far shorter
        // than the slide, so the caller still finds the next board moving.
        Seconds(1.5f);
    }

    // Optional because it is built in SetUp(). Declared before game_, it is destroyed after it.
    std::optional<ads_world::AdsWorld> ads_;
    GameScene::Game game_;
};

} // namespace

TEST_F(PvPRaceTest, TheMatchingShowsElevenToFifteenThrowAwaysAfterTheFirstThenTheRealOpponent) {
    // The length of the shuffle is random, so several seeds are tried, each with a fixed sequence.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::InitState(seed);
        // Held by a Ref because the popup hides itself at the end and the polling below must
        // notice if it has been destroyed.
        engine::Ref<UIPvPMatching> matching(UIManager::Instance()->ShowPopup<UIPvPMatching>());
        ASSERT_TRUE(matching);
        int loaded = 0, matched = 0, throwAways = 0;
        bool realShown = false, hidden = false;
        // The state is copied inside the callback: what counts is the popup at the moment of the
        // match, not some frames later.
        matching->StartMatching([&loaded] { ++loaded; }, [&, matching] {
            ++matched;
            throwAways = matching->countThrowAway;
            realShown = matching->opponentInfor->dataUser == Manager()->GetOpponentData();
            hidden = !matching->isShowing();
        });
        // The versus animation plays its opening once, then loops its idle.
        std::vector<std::string> versus;
        // The poll runs every frame and notes an animation only when its name differs from the
        // last one noted. A looping idle therefore gives one entry, and a replayed opening would
        // give a third.
        ASSERT_TRUE(RunUntil(
            [&] {
                engine::SkeletonGraphic* figure = matching ? matching->vs.get() : nullptr;
                if (figure && figure->gameObject()->activeInHierarchy())
                    if (auto entry = figure->AnimationState().GetCurrent(0))
                        if (versus.empty() || versus.back() != entry->AnimationName())
                            versus.push_back(entry->AnimationName());
                return matched > 0;
            },
            15.0f));
        EXPECT_EQ(versus, (std::vector<std::string>{UIPvPMatching::kVersusIn, UIPvPMatching::kVersusIdle}));
        EXPECT_EQ(loaded, 1);
        // The data was ready after a second, long before the shuffle ended.
        EXPECT_GE(throwAways - 1, UIPvPMatching::kMinShuffle + 1);
        EXPECT_LE(throwAways - 1, UIPvPMatching::kMaxShuffle + 1);
        // Compares pointers: the card must show the manager's own opponent record, not an equal
        // copy.
        EXPECT_TRUE(realShown);
        EXPECT_TRUE(hidden);
        Seconds(0.2f);
    }
}

TEST_F(PvPRaceTest, BoardsSlideInFromTenOverTenSecondsAndTheThirdClearedWhileTheOpponentPlaysWins) {
    LevelControllerPvP* race = StartRace();
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::PvP);
    // The opponent must still be playing when the third board is cleared, over twenty seconds from
    // now.
    HandleOpponentPvPBehavior& opponent = HoldOpponent(*race);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(race->currentStateHolder->name(), "StateHolder_0");
    EXPECT_FLOAT_EQ(race->currentStateHolder->transform()->position().x, 0.0f);
    const int consecutiveWin = Manager()->data.consecutiveWin;

    // Two clears bring in boards 1 and 2. The third clear comes after the loop, since it ends the
    // match and starts no slide.
    for (int board = 0; board < 2; ++board) {
        SCOPED_TRACE("board " + std::to_string(board));
        ClearBoard(*race);
        ASSERT_EQ(GameManager::CurrentStageLevel, board + 1);
        EXPECT_TRUE(race->IsSliding());
        EXPECT_FALSE(race->CanHandleSelect()) << "no touch during the slide";
        EXPECT_TRUE(Screen()->playerInfor->groupProgress[static_cast<std::size_t>(board)].objWin->activeSelf());
        engine::GameObject* incoming = race->currentStateHolder.get();
        // The old board is destroyed after the slide, so it is held by a Ref that can be tested
        // afterwards; a plain pointer would dangle there.
        engine::Ref<engine::GameObject> outgoing = race->prevStateHolder;
        EXPECT_EQ(incoming->name(), "StateHolder_" + std::to_string(board + 1));
        // Part of the slide has already passed inside ClearBoard(), so the position is checked
        // against a range and not against the start.
        const float x = incoming->transform()->position().x;
        EXPECT_GT(x, 0.0f);
        EXPECT_LE(x, LevelControllerPvP::kIncomingX);
        // At most 1.5 s of the slide were over before this, so at most about 6.5 of its ten
        // seconds are over after it and the board cannot have arrived.
        Seconds(5.0f);
        EXPECT_GT(incoming->transform()->position().x, 0.0f) << "still sliding at half time";
        EXPECT_LT(outgoing->transform()->position().x, 0.0f);
        EXPECT_FALSE(race->IsStarted);
        // Together with the five seconds above this makes 10.5 s, enough for the slide to end
        // wherever it began within ClearBoard().
        Seconds(5.5f);
        EXPECT_FALSE(race->IsSliding());
        EXPECT_NEAR(incoming->transform()->position().x, 0.0f, 1e-4f);
        EXPECT_FALSE(outgoing) << "the old board goes after the slide";
        EXPECT_TRUE(race->IsStarted) << "the new board's clock starts at once";
        EXPECT_TRUE(race->CanHandleSelect());
    }
    // The win below must come from three cleared boards and not from an opponent that has already
    // run out of time.
    ASSERT_EQ(opponent.StatePlay, StatePlayPvP::Playing);
    ClearBoard(*race);
    EXPECT_EQ(race->StatePlay, StatePlayPvP::Win);
    ASSERT_NE(EndPopup(), nullptr);
    EXPECT_TRUE(EndPopup()->panelWin->activeSelf());
    EXPECT_FALSE(EndPopup()->panelLose->activeSelf());
    // The end of the match also feeds the streaks: one more win, and the losses back to 0.
    EXPECT_EQ(Manager()->data.consecutiveWin, consecutiveWin + 1);
    EXPECT_EQ(Manager()->data.consecutiveLose, 0);
    EXPECT_FLOAT_EQ(race->ProgressRope, static_cast<float>(race->TotalRopeAllState)) << "the bar is full only now";
}

TEST_F(PvPRaceTest, AClearedBoardEndsOrGoesOnByTheOpponentsState) {
    struct Case {
        const char* what;
        StatePlayPvP opponent;
        int opponentBoard;
        std::optional<bool> won;  // nullopt: the next board
    };
    // The player clears board 0 each time. An opponent that ran out of time there is beaten at
    // once. One that got to board 1 before its time ran out has come further than this clear, so
    // the player has to go on. A playing opponent decides nothing yet, and one that has won makes
    // the clear a loss.
    const Case cases[] = {
        {"opponent out of time on board 0", StatePlayPvP::Lose, 0, true},
        {"opponent out of time on board 1", StatePlayPvP::Lose, 1, std::nullopt},
        {"opponent playing", StatePlayPvP::Playing, 0, std::nullopt},
        {"opponent won", StatePlayPvP::Win, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelControllerPvP* race = StartRace();
        ASSERT_NE(race, nullptr);
        HandleOpponentPvPBehavior& opponent = HoldOpponent(*race);
        // Set after the routine is stopped and before the board is cleared, because the clear is
        // what reads these two.
        opponent.StatePlay = c.opponent;
        opponent.CurrentState = c.opponentBoard;
        ClearBoard(*race);
        if (c.won) {
            EXPECT_EQ(race->StatePlay, *c.won ? StatePlayPvP::Win : StatePlayPvP::Lose);
            ASSERT_NE(EndPopup(), nullptr);
            EXPECT_EQ(EndPopup()->panelWin->activeSelf(), *c.won);
            EXPECT_EQ(EndPopup()->panelLose->activeSelf(), !*c.won);
        } else {
            EXPECT_EQ(race->StatePlay, StatePlayPvP::Playing);
            EXPECT_EQ(GameManager::CurrentStageLevel, 1);
            EXPECT_TRUE(race->IsSliding());
            EXPECT_EQ(EndPopup(), nullptr);
        }
        // The Ref becomes empty when the controller is destroyed, so it can be asked after the
        // return to the menu.
        engine::Ref<LevelControllerPvP> kept(race);
        LeaveRace();
        EXPECT_FALSE(kept) << "the return to the menu destroys the race";
    }
}

TEST_F(PvPRaceTest, ATimeOutLosesAfterTheNoticeUnlessTheOpponentIsOnAnEarlierBoard) {
    LevelControllerPvP* race = StartRace();
    ASSERT_NE(race, nullptr);
    HandleOpponentPvPBehavior& opponent = HoldOpponent(*race);
    // Half a second is left and 0.7 s are stepped, so the time-out falls inside the wait and the
    // notice has only just begun.
    race->LevelTimer = 0.5f;
    Seconds(0.7f);
    EXPECT_EQ(race->StatePlay, StatePlayPvP::Lose);
    EXPECT_FALSE(race->CanHandleSelect());
    EXPECT_TRUE(Screen()->panelOutOfTime->activeSelf());
    EXPECT_TRUE(Screen()->playerInfor->groupProgress[0].objLose->activeSelf());
    EXPECT_EQ(EndPopup(), nullptr) << "the notice shows for 1.5 s first";
    // Some 0.2 s of the notice have passed already, so this wait takes it beyond its 1.5 s.
    Seconds(1.5f);
    ASSERT_NE(EndPopup(), nullptr) << "the opponent plays the same board: lost";
    EXPECT_TRUE(EndPopup()->panelLose->activeSelf());
    EXPECT_EQ(Manager()->data.consecutiveLose, 1);
    // The opponent has neither won nor lost. Being on the same board is enough to lose to it, so
    // there is nothing to wait for.
    EXPECT_EQ(opponent.StatePlay, StatePlayPvP::Playing);
}

// After its time-out on board 1 the player waits for an opponent on board 0:
// the opponent's own routine decides, and the match ends either way.
TEST_F(PvPRaceTest, TheWaitForTheOpponentEndsInAWinOrALoss) {
    struct Case {
        const char* what;
        bool opponentReaches;  // else it runs out of time on board 0
        bool won;
    };
    for (const Case& c : {Case{"the opponent runs out of time on board 0", false, true},
                          Case{"the opponent reaches the player's board", true, false}}) {
        SCOPED_TRACE(c.what);
        // The opponent is to let the player win: once paused it stays paused.
        LevelControllerPvP* race = StartRace([](LevelControllerPvP& built) {
            // Set before the race starts, so the opponent paces itself by this prediction from its
            // first frame.
            built.pvpManager->statePredictPlayerWin = PvPManager::kPredictWin;
            built.opponentPvP->levelInfor[0].listRope = {1, 1, 1};
            // Thirty seconds outlast the cleared board, the slide and the time-out notice, about
            // 14 s together, and still run out within the last wait of the test.
            built.opponentPvP->levelInfor[0].time = 30.0f;
        });
        ASSERT_NE(race, nullptr);
        HandleOpponentPvPBehavior& opponent = *race->opponentPvP;
        AbsBotPvPPlay& bot = *opponent.botPvPPlay;
        ClearBoard(*race);
        // Stops the opponent's rope pulling but not its clock: in the first case this stays false
        // and the opponent still runs out of time on board 0.
        bot.isUpdate = false;
        ASSERT_TRUE(RunUntil([race] { return race->IsStarted; }, 12.0f));
        ASSERT_EQ(GameManager::CurrentStageLevel, 1);
        // The player is now one board ahead; with both on the same board the time-out would be a
        // loss at once.
        ASSERT_EQ(opponent.CurrentState, 0);
        race->LevelTimer = 0.2f;
        // Covers the 0.2 s left on the clock and the 1.5 s of the notice; the wait begins after
        // both.
        Seconds(2.0f);
        ASSERT_TRUE(race->IsWaitingOpponent());
        EXPECT_TRUE(Screen()->waitingOpponent->activeSelf());
        EXPECT_EQ(EndPopup(), nullptr);
        if (c.opponentReaches) {
            // The opponent pulls its last ropes of board 0 and comes to board 1.
            opponent.levelInfor[0].listRope = {1};
            // The chosen rope is an index into the list that has just been cut to one entry, so it
            // must be set to 0 along with it.
            bot.rdIdxRope = 0;
            bot.timeCompleteRope = 0.1f;
            bot.isUpdate = true;
        }
        ASSERT_TRUE(RunUntil([this] { return EndPopup() != nullptr; }, 30.0f)) << "the wait ends";
        EXPECT_EQ(race->StatePlay, c.won ? StatePlayPvP::Win : StatePlayPvP::Lose);
        EXPECT_EQ(EndPopup()->panelWin->activeSelf(), c.won);
        // The board shows which way the wait ended: still 0 when time beat the opponent, 1 when it
        // caught up with the player.
        EXPECT_EQ(opponent.CurrentState, c.won ? 0 : 1);
        // Past its rest between boards the opponent notes its own result.
        Seconds(AbsBotPvPPlay::kSecondsBetweenBoards + 0.5f);
        EXPECT_EQ(opponent.StatePlay, c.won ? StatePlayPvP::Lose : StatePlayPvP::Win);
        LeaveRace();
    }
}

TEST_F(PvPRaceTest, AnOpponentWinDuringASlideIsDecidedWhenTheSlideEnds) {
    LevelControllerPvP* race = StartRace();
    ASSERT_NE(race, nullptr);
    HandleOpponentPvPBehavior& opponent = HoldOpponent(*race);
    ClearBoard(*race);
    ASSERT_TRUE(race->IsSliding());
    // With its routine stopped the opponent cannot win by itself, so its state is written first
    // and OpponentDone() then tells the race, which reads that state.
    opponent.StatePlay = StatePlayPvP::Win;
    opponent.CurrentState = 2;
    race->OpponentDone();
    Seconds(1.0f);
    EXPECT_EQ(EndPopup(), nullptr) << "the slide goes on";
    EXPECT_FALSE(Screen()->panelOpponentWin->activeSelf());
    // The limit of 11 s is just over the length of a slide, so a slide held up by the opponent's
    // win would fail here.
    ASSERT_TRUE(RunUntil([race] { return !race->IsSliding(); }, 11.0f));
    EXPECT_FALSE(race->IsStarted) << "no clock for a lost match";
    EXPECT_TRUE(Screen()->panelOpponentWin->activeSelf());
    // The notice of the opponent's win stays on screen for a while before the end popup, so the
    // popup is looked for only after this wait.
    Seconds(2.1f);
    ASSERT_NE(EndPopup(), nullptr);
    EXPECT_TRUE(EndPopup()->panelLose->activeSelf());
    EXPECT_EQ(race->StatePlay, StatePlayPvP::Lose);
}

TEST_F(PvPRaceTest, TheCountdownShowsRedBelowFifteenSecondsAndTheClockLoopsFromFourteen) {
    LevelControllerPvP* race = StartRace();
    ASSERT_NE(race, nullptr);
    HoldOpponent(*race);
    UIPvPIngameScreen* screen = Screen();
    // Seconds are cut off, not rounded: after two frames about 75.8 s are left, which reads 01:15
    // and not 01:16.
    race->LevelTimer = 75.9f;
    Seconds(0.05f);
    EXPECT_EQ(screen->timeText->text(), "01:15");
    // Called directly, because stepping a frame would take the clock below 15. At exactly 15 the
    // text is still white, so the warning starts strictly below it.
    screen->UpdateLevelTime(15.0f, true, false);
    EXPECT_EQ(screen->timeText->color(), glm::vec4(1.0f));
    EXPECT_FALSE(screen->warningTime->activeSelf());
    // Between the two limits: after a few frames about 14.4 s are left, which is red with the
    // warning shown, but the ticking sound has not started.
    race->LevelTimer = 14.5f;
    Seconds(0.1f);
    EXPECT_EQ(screen->timeText->color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(screen->warningTime->activeSelf());
    EXPECT_FALSE(AudioManager::Instance()->IsLooping("SFX_CountDown_Clock"));
    race->LevelTimer = 14.0f;
    Seconds(0.1f);
    EXPECT_TRUE(AudioManager::Instance()->IsLooping("SFX_CountDown_Clock"));
    // A clock that goes up again must also stop the sound, not just leave it unstarted.
    race->LevelTimer = 20.0f;
    Seconds(0.1f);
    EXPECT_FALSE(AudioManager::Instance()->IsLooping("SFX_CountDown_Clock"));
    // The opponent's time-out mark, which nothing in the race sets.
    race->OpponentTimeOut();
    EXPECT_TRUE(screen->botInfor->groupProgress[0].objLose->activeSelf());
    EXPECT_FALSE(screen->botInfor->groupProgress[0].objWin->activeSelf());
}

namespace {

// The shipped data with the first boards' configuration table giving every
// row no time.
class PvPRaceNoTimeTest : public PvPRaceTest {
protected:
    void SetUp() override {
        const std::filesystem::path data = sandbox.root() / "data";
        // The whole data folder is copied into the sandbox, so the shipped table is not changed
        // and the other tables stay as they are.
        std::filesystem::copy(engine::Application::dataPath(), data, std::filesystem::copy_options::recursive);
        // The stream is a temporary that closes at the end of this statement, so the table is
        // fully on disk before the scene reads it. One row has a limit of -5, since a limit below
        // zero is to be treated like zero.
        std::ofstream(data / "DataLevel" / "LevelPvP" / "ConfigLevelPvP0.csv", std::ios::trunc)
            << "Level,TimeLimit,Difficulty,PeriodTime\n1,0,0,\n4,-5,0,\n7,0,0,\n10,0,0,\n13,0,0,\n";
        // Has to come before the base SetUp(), which builds the game scene from the data path in
        // force at that moment.
        engine::Application::SetDataPath(data.string());
        PvPRaceTest::SetUp();
    }
};

} // namespace

TEST_F(PvPRaceNoTimeTest, ABoardWithoutATimeLimitIsPlayedWithAHundredSecondsAndALogLine) {
    engine::LogCapture log;
    // Both clocks are checked here, before the race starts, because from then on they run down and
    // would no longer equal the default.
    LevelControllerPvP* race = StartRace([](LevelControllerPvP& built) {
        EXPECT_FLOAT_EQ(built.LevelTimer, LevelControllerPvP::kDefaultTimeLimit);
        EXPECT_FLOAT_EQ(built.opponentPvP->levelInfor[0].time, LevelControllerPvP::kDefaultTimeLimit);
    });
    ASSERT_NE(race, nullptr);
    EXPECT_TRUE(log.Contains("it is played with 100 s"));
    // The race has started and may have used a few frames, so the clock is only a little under
    // 100.
    EXPECT_GT(race->LevelTimer, 90.0f);
}

// --- The opponent -----------------------------------------------------------------

namespace {

// Puts the manager and the opponent's handler under a bare game manager, without a scene or a
// running race. Tests set the standing of both sides by hand, call one decision of the opponent
// and read what it changed. The ranking views share this fixture because they need no more than
// the manager and its user data.
class PvPOpponentTest : public SandboxTest {
protected:
    void SetUp() override {
        engine::Random::InitState(7);
        root_ = engine::GameObject::Create("GameManager");
        root_->AddComponent<GameManager>();
        engine::GameObject::Create("UserManager", root_->transform())->AddComponent<UserManager>();
        manager_ = engine::GameObject::Create("PvPManager", root_->transform())->AddComponent<PvPManager>();
        handle_ = engine::GameObject::Create("Opponent", root_->transform())->AddComponent<HandleOpponentPvPBehavior>();
        // A static that outlives each test, so the player's board is put back to 0 here.
        GameManager::CurrentStageLevel = 0;
    }
    void TearDown() override { engine::Object::DestroyImmediate(root_); }

    // Gives a bot that is about to decide. The standing is in place before Initialized(); the
    // bot's own fields are written after it, so that they hold when detect() is called.
    template <class Bot>
    Bot* MakeBot(std::uint8_t prediction, float progress, int player, int opponentBoard = 0) {
        Bot* bot = engine::GameObject::Create("Bot", handle_->transform())->AddComponent<Bot>();
        manager_->statePredictPlayerWin = prediction;
        // The smallest rope has two strands, which gives the lowest normal pace the tests can
        // expect.
        handle_->levelInfor[0].listRope = {2, 3};
        handle_->ProgressRope = progress;
        handle_->CurrentState = opponentBoard;
        handle_->StatePlay = StatePlayPvP::Playing;
        bot->Initialized(handle_, manager_, nullptr);
        bot->progressPlayer = player;
        bot->isUpdate = true;
        // No real pace is negative, so a value still at -1 means that the decision left the pace
        // alone.
        bot->timeCompleteRope = -1.0f;
        return bot;
    }

    engine::GameObject* root_ = nullptr;
    PvPManager* manager_ = nullptr;
    HandleOpponentPvPBehavior* handle_ = nullptr;
};

} // namespace

TEST_F(PvPOpponentTest, DetectPausesOrPacesByThePredictionAndTheBehaviour) {
    struct Case {
        const char* what;
        bool chase;
        std::uint8_t prediction;
        float progress;
        int player;
        int opponentBoard;
        bool paused;
        bool fastPace;  // else a normal pace, or the pace unchanged
    };
    // What counts is the opponent's progress less the player's. Predicted to lose, the player
    // meets a Chase opponent that waits at 6 - 3 = 3 but goes on at 5 - 3 = 2. Predicted to win,
    // the player sees it wait from level down to one behind and catch up at 2 - 4 = -2. In the
    // last row it is nine behind but a board ahead, and the board outweighs the progress.
    const Case cases[] = {
        {"lose, normal, ahead by 5: keeps its pace", false, PvPManager::kPredictLose, 8, 3, 0, false, false},
        {"lose, chase, ahead by 3: waits", true, PvPManager::kPredictLose, 6, 3, 0, true, false},
        {"lose, chase, ahead by 2: a normal pace", true, PvPManager::kPredictLose, 5, 3, 0, false, false},
        {"lose, behind: catches up", false, PvPManager::kPredictLose, 1, 5, 0, false, true},
        {"win, level: waits", false, PvPManager::kPredictWin, 4, 4, 0, true, false},
        {"win, one behind: waits", true, PvPManager::kPredictWin, 3, 4, 0, true, false},
        {"win, two behind: catches up", false, PvPManager::kPredictWin, 2, 4, 0, false, true},
        {"win, on a later board: waits", false, PvPManager::kPredictWin, 0, 9, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The two calls return different pointer types; the cast on one of them gives the
        // conditional the common base type it needs.
        AbsBotPvPPlay* bot = c.chase ? static_cast<AbsBotPvPPlay*>(MakeBot<BotPvPPlayChase>(c.prediction, c.progress, c.player, c.opponentBoard))
                                     : MakeBot<BotPvPPlayNormal>(c.prediction, c.progress, c.player, c.opponentBoard);
        bot->detect();
        EXPECT_EQ(!bot->isUpdate, c.paused);
        if (c.fastPace) {
            EXPECT_GT(bot->timeCompleteRope, 0.0f);
        } else if (!c.paused && c.chase) {
            // Two strands at no less than 2 s each make 4 s the shortest normal pace.
            EXPECT_GE(bot->timeCompleteRope, 2.0f * 2.0f) << "2 to 5 s a strand of the target rope";
        } else if (!c.paused) {
            EXPECT_FLOAT_EQ(bot->timeCompleteRope, -1.0f) << "the Normal opponent keeps its pace";
        }
        EXPECT_EQ(bot->isMakePlayerWin, c.prediction == PvPManager::kPredictWin);
        // The routine is ended before its object is destroyed, so no bot of an earlier case is
        // left running beside the next.
        bot->Dispose();
        engine::Object::DestroyImmediate(bot->gameObject());
    }
}

TEST_F(PvPOpponentTest, ThePredictionByBoardUsesThePlayersBoardsRoll) {
    BotPvPPlayNormal* bot = MakeBot<BotPvPPlayNormal>(PvPManager::kPredictByBoard, 0, 0);
    // The rolls for boards 0 and 1 differ, so reading the opponent's board in place of the
    // player's would turn the result.
    handle_->isPlayerWin = {true, false, false};
    handle_->CurrentState = 1;
    GameManager::CurrentStageLevel = 0;
    bot->detect();
    EXPECT_TRUE(bot->isMakePlayerWin) << "the player's board 0, not the opponent's board 1";
    GameManager::CurrentStageLevel = 2;
    bot->detect();
    EXPECT_FALSE(bot->isMakePlayerWin);
    // Fewer rolls than boards: the last roll serves the later boards.
    handle_->isPlayerWin = {false, true};
    // The player is still on board 2, past the end of these two rolls, so the answer is that of
    // index 1.
    EXPECT_TRUE(handle_->IsPlayerWin());
    bot->Dispose();
}

TEST_F(PvPOpponentTest, CatchUpFactorsAndTheTypeDrawThatSkipsTheLastEntry) {
    // Chase centres on 3, Normal on 4; the factor lies in [1, 4].
    EXPECT_FLOAT_EQ(AbsBotPvPPlay::CatchUpFactor(BotPvPPlayChase::kFastCentre, 0.0f), 3.0f);
    for (float gap : {2.0f, 3.0f, 4.0f}) EXPECT_FLOAT_EQ(AbsBotPvPPlay::CatchUpFactor(BotPvPPlayChase::kFastCentre, gap), 1.0f);
    EXPECT_FLOAT_EQ(AbsBotPvPPlay::CatchUpFactor(BotPvPPlayChase::kFastCentre, 7.0f), 4.0f);
    EXPECT_FLOAT_EQ(AbsBotPvPPlay::CatchUpFactor(BotPvPPlayNormal::kFastCentre, 0.0f), 4.0f);
    for (float gap : {3.0f, 4.0f, 5.0f}) EXPECT_FLOAT_EQ(AbsBotPvPPlay::CatchUpFactor(BotPvPPlayNormal::kFastCentre, gap), 1.0f);
    EXPECT_FLOAT_EQ(AbsBotPvPPlay::CatchUpFactor(BotPvPPlayNormal::kFastCentre, 8.0f), 4.0f);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(HandleOpponentPvPBehavior::DrawIndex(1), 0);
        EXPECT_EQ(HandleOpponentPvPBehavior::DrawIndex(2), 0) << "a list of two always gives its first";
        // With three entries index 2 is never drawn. A list of one is the exception to leaving out
        // the last, since its only entry has to be used.
        EXPECT_LT(HandleOpponentPvPBehavior::DrawIndex(3), 2);
    }
    // The catch-up pace does not depend on the target rope.
    BotPvPPlayChase* chase = MakeBot<BotPvPPlayChase>(PvPManager::kPredictLose, 0, 0);
    for (int i = 0; i < 20; ++i) {
        // A gap of 0 gives Chase the factor 3, and the random part lies between 0.5 and 1 s, so
        // the pace is from 1.5 to 3 s.
        chase->setTimeFast(0.0f);
        EXPECT_GE(chase->timeCompleteRope, 0.5f * 3.0f);
        EXPECT_LE(chase->timeCompleteRope, 1.0f * 3.0f);
    }
    chase->Dispose();
}

// --- The ranking views ---------------------------------------------------------------

TEST_F(PvPOpponentTest, TheTabStartsASeasonOnceAndTheRankingEndPanelStartsTheNext) {
    engine::ui::Node canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f});
    engine::ui::Node page(canvas, "PvPPage");
    page.Stretch();
    PvPTab* tab = PvPTab::Build(page);
    tab->Show();
    ASSERT_EQ(manager_->GetDataRanking(false).players.size(), 100u);
    // Copied as a string, because the next season replaces the list it comes from.
    const std::string first = manager_->GetDataRanking(false).players.front().player_uuid;
    tab->Show();
    // Showing the tab starts a season only when there is none. Otherwise each visit would wipe the
    // points collected so far.
    EXPECT_EQ(manager_->GetDataRanking(false).players.front().player_uuid, first) << "a second show keeps the season";

    UIPvPRankingEnd* end = tab->panelRankingEnd.get();
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(end->gameObject()->activeSelf());
    int hidden = 0;
    end->Show([&hidden] { ++hidden; });
    engine_.Step(0.1f);
    ASSERT_TRUE(engine::ui::Click(end->btnStartNewRanking->gameObject(), 0.1f));
    // One click does three things: it calls back once, closes the panel and deals a new season of
    // 100 entries.
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(end->gameObject()->activeSelf());
    EXPECT_EQ(manager_->GetDataRanking(false).players.size(), 100u);
    EXPECT_NE(manager_->GetDataRanking(false).players.front().player_uuid, first) << "a new season's rivals";
    // The canvas is not part of the tree under root_, so TearDown() would leave it standing.
    engine::Object::DestroyImmediate(canvas.go());
}

TEST_F(PvPOpponentTest, TheRankingRowFillerShowsPointsRankAndTheGiftOfARankThatHasOne) {
    manager_->StartNewRankingPvP();
    // A single group means that rank 1 alone has a gift.
    manager_->giftRanking.data = {{"Champion", {DataResource(zentrik::sdk::RES_type::GOLD, 500)}}};
    auto* ranking = engine::GameObject::Create("RankingPvP", root_->transform())->AddComponent<RankingPvP>();
    ranking->pvpManager = manager_;
    // The sorted read is what writes the ranks, and the rows take theirs from it.
    ranking->dataRanking = manager_->GetDataRanking(true);

    engine::ui::Node canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f});
    engine::ui::Node rowNode(canvas, "Row");
    rowNode.Rect({0.5f, 0.5f}, {900.0f, 120.0f});
    auto* row = rowNode.go()->AddComponent<UIRankUserPvP>();
    row->txtName = engine::ui::Node(rowNode, "TxtName").Rect({0.3f, 0.5f}, {400.0f, 60.0f}).Text("", 30).text();
    row->txtRanking = engine::ui::Node(rowNode, "TxtRanking").Rect({0.05f, 0.5f}, {80.0f, 60.0f}).Text("", 30).text();
    row->txtScorePvP = engine::ui::Node(rowNode, "TxtScorePvP").Rect({0.7f, 0.5f}, {120.0f, 60.0f}).Text("", 30).text();
    engine::ui::Node gift(rowNode, "Gift");
    gift.Rect({0.9f, 0.5f}, {120.0f, 100.0f});
    row->giftHolder = gift.go();
    row->txtGiftName = engine::ui::Node(gift, "TxtName").Stretch().Text("", 20).text();
    // Two lines for a gift of one item, so that the unused second line can be seen to be switched
    // off.
    row->txtGiftLines = {engine::ui::Node(gift, "Line0").Stretch().Text("", 20).text(),
                         engine::ui::Node(gift, "Line1").Stretch().Text("", 20).text()};

    // Rows count from 0 and ranks from 1: row 0 shows rank 1, row 99 below shows rank 100.
    ranking->onProvideData(row, 0);
    EXPECT_EQ(row->txtRanking->text(), "1");
    EXPECT_EQ(row->txtScorePvP->text(), "0");
    EXPECT_TRUE(row->giftHolder->activeSelf());
    EXPECT_EQ(row->txtGiftName->text(), "Champion");
    EXPECT_EQ(row->txtGiftLines[0]->text(), "x500");
    EXPECT_FALSE(row->txtGiftLines[1]->gameObject()->activeSelf());
    // The same row is filled again, as a scrolling list does when it reuses its rows. The gift
    // shown for rank 1 must therefore be switched off, not merely left unset.
    ranking->onProvideData(row, 99);
    EXPECT_EQ(row->txtRanking->text(), "100");
    EXPECT_FALSE(row->giftHolder->activeSelf()) << "rank 100 has no gift";
    engine::Object::DestroyImmediate(canvas.go());
}

TEST_F(PvPOpponentTest, TheStarFliesACopyOfItsTemplateToTheTargetAndGoes) {
    engine::ui::Node canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f});
    engine::ui::Node page(canvas, "PvPPage");
    page.Stretch();
    PvPTab* tab = PvPTab::Build(page);
    engine_.Step(0.1f);
    VisualFlyStar* star = tab->gameObject()->GetComponentInChildren<VisualFlyStar>(true);
    ASSERT_NE(star, nullptr);
    EXPECT_FALSE(star->starPrefab->gameObject()->activeSelf()) << "the template is hidden";
    engine::RectTransform* target = engine::ui::Node(page, "Target").Rect({0.9f, 0.95f}, {50.0f, 50.0f}).rect();
    int arrived = 0;
    star->VisualFly(target, [&arrived] { ++arrived; });
    // The star has three children of its own, so the fourth is the flying copy.
    ASSERT_EQ(star->transform()->childCount(), 4) << "a copy flies";
    // Stops at the arrival, or after 6 s if the star does not get there.
    for (int i = 0; i < 60 && arrived == 0; ++i) engine_.Step(0.1f);
    EXPECT_EQ(arrived, 1);
    // One more frame after the callback, so that the copy's removal has taken effect before the
    // children are counted.
    engine_.Step(0.1f);
    EXPECT_EQ(star->transform()->childCount(), 3) << "the copy has gone";
    engine::Object::DestroyImmediate(canvas.go());
}

TEST_F(PvPRaceTest, TheOpeningPanelWaitsItsAnimatorsClipAndHidingItCancelsTheStart) {
    game_.game->PlayPvP("play");
    UIPvPIngameScreen* screen = nullptr;
    ASSERT_TRUE(RunUntil(
        [&screen] {
            screen = engine::FindObjectOfType<UIPvPIngameScreen>();
            return screen && screen->prepareStart && screen->prepareStart->gameObject()->activeSelf();
        },
        15.0f));
    // The race starts when the opening clip has played once.
    LevelControllerPvP* race = engine::FindObjectOfType<LevelControllerPvP>();
    ASSERT_NE(race, nullptr);
    int frames = 0;
    // The comma counts a frame at every test of the condition. Counting begins once the panel has
    // been seen active, and 2.5 frames of tolerance absorb the frame lost at either end.
    ASSERT_TRUE(RunUntil([&] { return ++frames, race->IsStarted; }, 5.0f));
    EXPECT_NEAR(static_cast<float>(frames) * kRaceDt, UIPvPIngameScreen::kPrepareStartSeconds, 2.5f * kRaceDt);
    EXPECT_FALSE(screen->prepareStart->gameObject()->activeSelf());
    // The rest of the test is about the panel, so the opponent must not end the match meanwhile.
    HoldOpponent(*race);

    // A longer clip is waited for in full.
    auto longer = std::make_shared<engine::AnimatorController>();
    longer->name = "LongerOpening";
    // The clip lasts 2.5 s and does not loop; the checks after 2.4 s and 2.6 s lie on both sides
    // of its end.
    longer->clips.push_back(engine::AnimationClip{"Open", 2.5f, false, {}});
    longer->states.push_back({"Open", 0, 1.0f});
    screen->prepareStart->animator->set_runtimeAnimatorController(longer);
    int calls = 0;
    screen->PrepareStart([&calls] { ++calls; });
    Seconds(2.4f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(screen->prepareStart->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(screen->prepareStart->gameObject()->activeSelf());

    // Hidden from view before its end, the panel never calls back.
    screen->PrepareStart([&calls] { ++calls; });
    Seconds(1.0f);
    screen->prepareStart->gameObject()->SetActive(false);
    // Four seconds after the start the clip would long be over, so a count still at 1 means that
    // the start was cancelled and not just delayed.
    Seconds(3.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(PvPRaceTest, TheHiddenBoosterBarsHammerHolderFollowsTheBoardsLockedKnots) {
    LevelControllerPvP* race = StartRace();
    ASSERT_NE(race, nullptr);
    HoldOpponent(*race);
    UIPvPIngameScreen* screen = Screen();
    ASSERT_TRUE(screen->boosterPanel);
    EXPECT_FALSE(screen->boosterPanel->gameObject()->activeSelf()) << "the race keeps the booster bar hidden";
    UIBoosterButton* hammer = screen->boosterPanel->GetBoosterButton(EBoosterType::Hammer);
    ASSERT_NE(hammer, nullptr);
    engine::GameObject* holder = hammer->transform()->parent()->gameObject();
    // The bar above it is hidden, so the holder is never visible and its own flag is compared. At
    // the start it follows whether the board has a locked knot.
    EXPECT_EQ(holder->activeSelf(), race->GetLockedKnotExist() != nullptr);
    // Going on, off and on again tests both changes, whatever the board began with.
    for (const bool shown : {true, false, true}) {
        screen->SetHammerButton(shown);
        EXPECT_EQ(holder->activeSelf(), shown);
    }
}

TEST_F(PvPRaceTest, ASecondEmojiReplacesTheFirstAndRestartsItsTwoSecondsOnItsOwnCard) {
    LevelControllerPvP* race = StartRace();
    ASSERT_NE(race, nullptr);
    HoldOpponent(*race);
    UIPvPIngameScreen* screen = Screen();
    ASSERT_EQ(screen->spEmoji.size(), 6u);
    ASSERT_EQ(screen->emojiHolder->emojiList.size(), 6u);
    for (std::size_t i = 0; i < screen->emojiHolder->emojiList.size(); ++i)
        EXPECT_EQ(screen->emojiHolder->emojiList[i]->img->sprite().name, "emoji_pvp_" + std::to_string(i));
    // An emoji is shown by its scale: 0 is hidden and the card's scaleEmoji is full size.
    const auto scale = [](const UILevelInforUserPvP* card) { return card->objEmoji->transform()->localScale().x; };

    // The picker button opens and closes the picker in 0.3 s.
    screen->btnEmoji->onClick.Invoke();
    Seconds(0.35f);
    EXPECT_TRUE(screen->isOpenEmoji);
    EXPECT_FLOAT_EQ(screen->emojiHolder->transform()->localScale().x, 1.0f);

    screen->emojiHolder->emojiList[1]->btn->onClick.Invoke();
    Seconds(1.5f);
    EXPECT_NEAR(scale(screen->playerInfor.get()), screen->playerInfor->scaleEmoji, 1e-3f);
    // Picked 1.5 s after the first, while that one is still fully shown.
    screen->emojiHolder->emojiList[4]->btn->onClick.Invoke();
    EXPECT_EQ(screen->playerInfor->imgEmoji->sprite().name, "emoji_pvp_4");
    EXPECT_EQ(scale(screen->playerInfor.get()), 0.0f) << "the new emoji grows from nothing";
    // 2.0 s after the first emoji it would be going; the second holds.
    Seconds(1.5f);
    EXPECT_NEAR(scale(screen->playerInfor.get()), screen->playerInfor->scaleEmoji, 1e-3f);
    // 2.8 s after the second, beyond its two seconds and its shrinking.
    Seconds(1.3f);
    EXPECT_EQ(scale(screen->playerInfor.get()), 0.0f);
    // The player's choice must not appear on the opponent's card.
    EXPECT_EQ(scale(screen->botInfor.get()), 0.0f);

    // The opponent's emoji, which nothing in the race sends.
    screen->ShowOpponentEmoji(3);
    Seconds(0.4f);
    EXPECT_EQ(screen->botInfor->imgEmoji->sprite().name, "emoji_pvp_3");
    EXPECT_NEAR(scale(screen->botInfor.get()), screen->botInfor->scaleEmoji, 1e-3f);
    EXPECT_EQ(scale(screen->playerInfor.get()), 0.0f);

    screen->btnEmoji->onClick.Invoke();
    Seconds(0.35f);
    EXPECT_FALSE(screen->isOpenEmoji);
    EXPECT_FLOAT_EQ(screen->emojiHolder->transform()->localScale().x, 0.0f);
}

TEST_F(PvPRaceTest, TheBonusTimeFliesOntoTheClockFlashesItGreenAndHoldsItsColourUntilWhiteAgain) {
    LevelControllerPvP* race = StartRace();
    ASSERT_NE(race, nullptr);
    HoldOpponent(*race);
    UIPvPIngameScreen* screen = Screen();
    engine::SkeletonGraphic* clockGraphic = screen->skeletonGraphicClock.get();
    ASSERT_NE(clockGraphic, nullptr);
    // Well above the warning limits, so the clock's idle animation is the state the bonus starts
    // from.
    race->LevelTimer = 40.0f;
    Seconds(0.1f);
    EXPECT_EQ(screen->animClockRun, screen->idle);
    int calls = 0;
    // The flight takes 0.5 s and brings 5 s; the callback comes when the text lands on the clock.
    screen->AnimBonusTime(0.5f, 5.0f, [&calls] { ++calls; });
    engine::Transform* label = screen->txtTimeBonus->transform();
    EXPECT_TRUE(screen->txtTimeBonus->gameObject()->activeSelf());
    EXPECT_EQ(screen->txtTimeBonus->text(), "+5s");
    EXPECT_FLOAT_EQ(label->localScale().x, UIPvPIngameScreen::kBonusStartScale);
    EXPECT_NEAR(label->position().x, screen->transform()->position().x, 1e-3f);
    // Half of the flight. The tolerance on the scale allows for the extra part of a frame that
    // Seconds() may step.
    Seconds(0.25f);
    EXPECT_NEAR(label->localScale().x, 2.0f, 0.15f) << "the text shrinks linearly";
    EXPECT_EQ(calls, 0);
    Seconds(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(screen->txtTimeBonus->gameObject()->activeSelf());
    // The landing itself starts the warning animation: with 40 s on the clock the countdown has no
    // cause to.
    EXPECT_EQ(screen->animClockRun, screen->warning);
    EXPECT_TRUE(screen->animTextTime->enabled());
    EXPECT_GT(screen->timeText->color().g, screen->timeText->color().r) << "green, on its way back to white";
    // While the colour returns, the countdown leaves colour and clock alone.
    race->LevelTimer = 10.0f;
    // 10 s would normally mean red text and the warning. Neither may appear while the flash still
    // owns the colour.
    Seconds(0.2f);
    EXPECT_NE(screen->timeText->color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(screen->warningTime->activeSelf());
    Seconds(1.0f);
    // The empty tween is what hands colour and clock back to the countdown, so the checks for red
    // come after it.
    EXPECT_FALSE(screen->animTween.has_value());
    EXPECT_EQ(screen->timeText->transform()->localScale().x, 1.0f);
    // Then the countdown has them again.
    Seconds(0.1f);
    EXPECT_EQ(screen->timeText->color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(screen->animClockRun, screen->warning);
    // Pausing stops the clock's animation only.
    GameManager::OnPause.Raise();
    // Speed 0 freezes the figure in its current animation, so there is nothing to choose anew when
    // it runs on.
    EXPECT_EQ(clockGraphic->timeScale, 0.0f);
    EXPECT_EQ(screen->animClockRun, screen->warning);
}

TEST_F(PvPRaceTest, TheEndPopupsCardsShowThePlayerAndTheOpponent) {
    // The popup is shown without a race, so the cards can depend only on the two records passed to
    // initInfor().
    UIPvPEndLevel* popup = UIManager::Instance()->ShowPopup<UIPvPEndLevel>({});
    ASSERT_NE(popup, nullptr);
    auto player = std::make_shared<DataUser>();
    player->name = "Me";
    player->Set("avatar_id", 3);
    auto opponent = std::make_shared<DataUser>();
    opponent->name = "Rival";
    // No country has this code, which brings out the default flag.
    opponent->country = "zz";
    popup->initInfor(player, opponent, 10, 20);
    EXPECT_EQ(popup->inforUser[0].txtName->text(), "Me");
    EXPECT_EQ(popup->inforUser[1].txtName->text(), "Rival");
    EXPECT_EQ(popup->inforUser[1].imgCountry->sprite().name, pvp_challenge_look::Flag(opponent.get()).name);
    // Checked as well as the equality above, because two missing sprites would both have empty
    // names and compare equal.
    EXPECT_FALSE(popup->inforUser[1].imgCountry->sprite().name.empty()) << "an unknown country shows the default flag";
    EXPECT_EQ(popup->inforUser[0].imgAvatar->sprite().name, pvp_challenge_look::Avatar(player.get()).name);
    EXPECT_FALSE(popup->inforUser[0].imgAvatar->sprite().name.empty());
}
