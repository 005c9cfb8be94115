// The stage controller on the real board: the stage table, the countdown
// under each time rule, revives, and the next board coming in only after
// the last rope of the board before has been pulled.

#include <algorithm>
#include <string>

#include "board/building/PinPoint.h"
#include "board/building/PoolManager.h"
#include "board/building/PoolPinPoint.h"
#include "board/ropes/AbsRope.h"
#include "core/DataManager.h"
#include "engine/core/Find.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/DataLevelExtractor.h"
#include "level_data/LevelStageTable.h"
#include "sdk/TrackingController.h"
#include "tests/support/stage_world.h"

namespace {

using Vornic::LevelStageTable;

class LevelStageControllerTest : public StageWorld {};

int ActiveRopes(const Vornic::AbsLevelController& controller) {
    int count = 0;
    for (const auto& rope : controller.listRope)
        if (rope && rope->IsActive()) ++count;
    return count;
}

TEST_F(LevelStageControllerTest, TheStageTableGivesLevelTwoOnThreeBoardsAndRefusesBrokenRows) {
    // The catalogue knows no stage level; only the stage table does.
    EXPECT_FALSE(DataLevelExtractor::GetLevelStageConfig(kStageLevel));
    const auto row = LevelStageTable::Find(kStageLevel);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->LevelUse, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(row->TimeTotal, 240);
    EXPECT_FALSE(LevelStageTable::Find(1)) << "level 1 has no stage row";

    struct Case {
        const char* text;
        const char* refusal;  // a word of the refusal; empty when the row plays
    };
    const Case cases[] = {
        {"Level,Difficulty,TimeTotal,LevelUse,LevelType,Personalize\n5,0,60,1|2,0|0,0|0\n", ""},
        {"Level,Difficulty,TimeTotal,LevelUse,LevelType,Personalize\n5,0,60,1|2|3,0|0,0|0|0\n", "differ in length"},
        {"Level,Difficulty,TimeTotal,LevelUse,LevelType,Personalize\n5,0,60,1|2,0|0,0\n", "differ in length"},
        {"Level,Difficulty,TimeTotal,LevelUse,LevelType,Personalize\n5,0,60,1|9999,0|0,0|0\n", "does not load"},
        {"Level,Difficulty,TimeTotal,LevelUse,LevelType,Personalize\n5,0,60,,,\n", "no board"},
    };
    for (const Case& c : cases) {
        const auto rows = LevelStageTable::Read(c.text);
        ASSERT_TRUE(rows && rows->size() == 1u) << c.text;
        const std::optional<std::string> refusal = LevelStageTable::Check(rows->front());
        if (std::string(c.refusal).empty()) {
            EXPECT_FALSE(refusal) << c.text << ": " << refusal.value_or("");
        } else {
            ASSERT_TRUE(refusal) << c.text;
            EXPECT_NE(refusal->find(c.refusal), std::string::npos) << *refusal;
        }
    }
}

TEST_F(LevelStageControllerTest, LoadingCallsOnDoneOnceWhenTheFirstBoardIsBuilt) {
    ASSERT_TRUE(Load(kStageLevel));
    EXPECT_EQ(loaded_, 1);
    EXPECT_EQ(stage_->StageMax, 3);
    EXPECT_EQ(Board(), 0);
    EXPECT_FALSE(stage_->listRope.empty());
    ASSERT_TRUE(stage_->ropeSolver);
    EXPECT_TRUE(stage_->ropeSolver->simulate());
    ASSERT_TRUE(stage_->currentStateHolder);
    EXPECT_EQ(stage_->currentStateHolder->name(), "StateHolder_0");
    EXPECT_EQ(stage_->RootPosition.get(), stage_->ObjectHolder());
    EXPECT_EQ(stage_->ObjectHolder()->parent(), stage_->currentStateHolder->transform());
    EXPECT_EQ(stage_->ropeSolver->transform()->parent(), stage_->currentStateHolder->transform());
    EXPECT_TRUE(stage_->CanHandleSelect());
    // The play record holds the first board's required time and rope total.
    ASSERT_FALSE(TrackingController::requireTimes.empty());
    EXPECT_EQ(TrackingController::requireTimes[0], 90);
    EXPECT_EQ(TrackingController::ropeTotals[0], stage_->TotalRope);
    EXPECT_GT(stage_->TotalRope, 0);
    engine_.RunFrames(120, kDt);
    EXPECT_EQ(loaded_, 1) << "onDone runs once";
}

// The countdown of each time rule at the first board and after it: rules 0
// and 1 keep what is left, rule 2 gives the second board its own time. The
// boards are level files 1, 2 and 3, of 90, 90 and 95 seconds.
TEST_F(LevelStageControllerTest, EachTimeRuleStartsAndCarriesTheCountdownItsOwnWay) {
    struct Case {
        int rule;
        float firstBoard;
        bool keepsTheRest;
        float secondBoard;  // when the second board has its own time
    };
    const Case cases[] = {{0, 240.0f, true, 0.0f}, {1, 275.0f, true, 0.0f}, {2, 90.0f, false, 90.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("time rule " + std::to_string(c.rule));
        ASSERT_TRUE(Load(kStageLevel, c.rule));
        EXPECT_FLOAT_EQ(stage_->LevelTimer, c.firstBoard);
        ASSERT_EQ(ClearBoard().outcome, autoplay::Outcome::Won);
        const float left = stage_->LevelTimer;
        EXPECT_LT(left, c.firstBoard) << "the clock ran while the first board was played";
        ASSERT_TRUE(WaitForBoard(1));
        if (c.keepsTheRest)
            EXPECT_NEAR(stage_->LevelTimer, left, 0.5f);
        else
            EXPECT_FLOAT_EQ(stage_->LevelTimer, c.secondBoard);
        // Every rule plays the board's own file: file 2 is the second board.
        ASSERT_NE(stage_->levelData[1], nullptr);
        EXPECT_EQ(stage_->levelData[1]->ropesdata_size(),
                  DataLevelExtractor::LoadDataLevel(2, 0)->ropesdata_size());
        EXPECT_TRUE(stage_->IsStarted) << "the clock goes on at once on the next board";
    }
}

TEST_F(LevelStageControllerTest, ARevivePastTheTimeLeftGivesItsSecondsAndAHairMore) {
    ASSERT_TRUE(Load(kStageLevel, 0));
    float raised = -1.0f;
    const engine::EventToken token =
        Vornic::AbsLevelController::ReviveTime.Subscribe([&raised](float seconds) { raised = seconds; });

    stage_->LevelTimer = 3.0f;
    stage_->Revive(10.0f);
    EXPECT_FLOAT_EQ(stage_->LevelTimer, 10.8f);
    EXPECT_FLOAT_EQ(raised, 10.0f);
    // Less than what is left changes nothing but is still announced.
    stage_->Revive(4.0f);
    EXPECT_FLOAT_EQ(stage_->LevelTimer, 10.8f);
    EXPECT_FLOAT_EQ(raised, 4.0f);

    // The time runs out: the time revive is offered once and its seconds
    // go on with the same board.
    screens_.reviveAnswer = [] { return std::optional<float>(20.0f); };
    stage_->LevelTimer = 0.05f;
    stage_->IsStarted = true;
    engine_.RunFrames(10, kDt);
    ASSERT_EQ(screens_.revivePopups.size(), 1u);
    EXPECT_EQ(screens_.revivePopups[0], ELoseBy::TIME);
    EXPECT_FALSE(stage_->isEndState);
    EXPECT_GT(stage_->LevelTimer, 20.0f);
    EXPECT_EQ(Board(), 0);

    // Declined, the level is played again.
    screens_.reviveAnswer = nullptr;
    stage_->LevelTimer = 0.05f;
    stage_->IsStarted = true;
    engine_.RunFrames(10, kDt);
    EXPECT_EQ(screens_.revivePopups.size(), 2u);
    EXPECT_EQ(screens_.plays, (std::vector<std::string>{"replay"}));
    Vornic::AbsLevelController::ReviveTime.Unsubscribe(token);
}

TEST_F(LevelStageControllerTest, TheNextBoardComesOnlyAfterTheLastPullAndTheOldHolesGoBackToThePool) {
    ASSERT_TRUE(Load(kStageLevel, 0));
    ASSERT_GE(ActiveRopes(*stage_), 2) << "the first board has several ropes";
    std::vector<engine::Ref<Vornic::PinPoint>> firstHoles = stage_->listPoint;
    const engine::Ref<engine::GameObject> firstHolder = stage_->currentStateHolder;

    // Pulls before the last leave the board in place.
    int pulls = 0;
    bool boardChangedEarly = false;
    const engine::EventToken token = Vornic::AbsRope::OnRopePullComplete.Subscribe([&](Vornic::AbsRope*) {
        ++pulls;
        if (ActiveRopes(*stage_) > 0 && Board() != 0) boardChangedEarly = true;
    });
    ASSERT_EQ(ClearBoard().outcome, autoplay::Outcome::Won);
    Vornic::AbsRope::OnRopePullComplete.Unsubscribe(token);
    EXPECT_GE(pulls, 2);
    EXPECT_FALSE(boardChangedEarly);
    EXPECT_EQ(Board(), 1);

    // In the pause before the next board nothing can be picked, and the
    // finished board's holes are still on the screen.
    EXPECT_TRUE(stage_->IsBlockAction);
    EXPECT_FALSE(stage_->CanHandleSelect());
    EXPECT_TRUE(stage_->listPoint.empty());
    for (const auto& hole : firstHoles) ASSERT_TRUE(hole && hole->gameObject()->activeSelf());

    ASSERT_TRUE(WaitForBoard(1));
    engine_.RunFrames(2, kDt);
    EXPECT_FALSE(stage_->IsBlockAction);
    EXPECT_TRUE(stage_->CanHandleSelect());
    EXPECT_EQ(stage_->currentStateHolder->name(), "StateHolder_1");
    EXPECT_FALSE(firstHolder) << "the first board's holder is gone";
    auto* pool = engine::FindObjectOfType<Vornic::PoolManager>()->poolPinPoint.get();
    for (const auto& hole : firstHoles) {
        if (!hole) continue;  // a hole past the pool's size is destroyed
        const bool reused = std::find(stage_->listPoint.begin(), stage_->listPoint.end(), hole) != stage_->listPoint.end();
        EXPECT_TRUE(reused || (!hole->gameObject()->activeSelf() && hole->transform()->parent() == pool->transform()))
            << "a hole of the first board is back in the pool";
    }
}

TEST_F(LevelStageControllerTest, TheLastBoardWinsTheLevel) {
    ASSERT_TRUE(Load(kStageLevel, 0));
    const int levelBefore = DataManager::Level();
    for (int board = 0; board < 3; ++board) {
        SCOPED_TRACE("board " + std::to_string(board));
        if (board > 0) {
            ASSERT_TRUE(WaitForBoard(board));
        }
        EXPECT_EQ(screens_.winSequences, 0);
        ASSERT_EQ(ClearBoard().outcome, autoplay::Outcome::Won);
    }
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(Board(), 3);
    EXPECT_EQ(screens_.winSequences, 1);
    EXPECT_EQ(DataManager::Level(), levelBefore + 1);
    EXPECT_FALSE(stage_->IsStarted);
    EXPECT_TRUE(stage_->isEndState);
    EXPECT_FALSE(stage_->CanHandleSelect());
    EXPECT_TRUE(screens_.revivePopups.empty());
}

} // namespace
