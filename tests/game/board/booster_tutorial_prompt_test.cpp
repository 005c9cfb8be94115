// The running booster tutorial's hint and its cancel, as the classic level
// fires them: by the clock in the countdown (a rope check holding a hint
// that is due), at a pull (by the clock or by the ropes), never while freeze
// time holds the clock, and each at most once.

#include "tests/support/level_controller_world.h"

#include <memory>
#include <string>
#include <vector>

#include "mechanics/tutorials/ConfigTutorialBooster.h"
#include "mechanics/tutorials/UITutorialBoosterPopup.h"

namespace {

// Arm installs a tutorial row and callbacks that only record, a test then moves the clock or
// reports a pull, and the two lists tell how often and at what time the hint and the cancel fired.
class BoosterTutorialPromptTest : public LevelControllerWorld {
protected:
    void SetUp() override {
        LevelControllerWorld::SetUp();
        // The count must be set before LoadBuilt, which builds the ropes. Twelve ropes give the
        // indices 0 to 11 that the rope checks refer to.
        generate->ropes = 12;
        LoadBuilt();
        controller->IsStarted = true;
    }

    void TearDown() override {
        // The row hangs on a static pointer and would otherwise stay in force for the next test.
        GameManager::ConfigTutorialCurrent.reset();
        LevelControllerWorld::TearDown();
    }

    // The tutorial's row, with its hint and cancel pending.
    void Arm(int timeAction, int timeCancel, std::vector<int> ropes = {}, int numberRopeCheck = -1) {
        auto row = std::make_shared<ConfigTutorialBooster>();
        row->TypeBooster = EBoosterType::FlipBoard;
        row->TimeAction = timeAction;
        row->TimeCancel = timeCancel;
        row->ListIDRopeCheck = std::move(ropes);
        row->NumberRopeCheck = numberRopeCheck;
        GameManager::ConfigTutorialCurrent = row;
        GameManager::IsCheckTimeTutorial = true;
        // Takes the place of the popup's own action: it ignores the function it is handed and
        // notes the time left, so the list's size counts the firings and its values date them.
        UITutorialBoosterPopup::OnActionTutorial = [this](std::function<void()>) {
            hintAt.push_back(controller->LevelTimer);
        };
        // A pending flag lets its action fire once, and arming again makes it pending again. Tests
        // that call Arm a second time depend on this.
        UITutorialBoosterPopup::IsActionTutorial = true;
        UITutorialBoosterPopup::OnActionCancelTutorial = [this](std::function<void()>) {
            cancelAt.push_back(controller->LevelTimer);
        };
        UITutorialBoosterPopup::IsActionCancelTutorial = true;
    }

    // Ropes 0 .. onBoard - 1 stay on the board, the others have gone.
    void LeaveRopes(int onBoard) {
        // Sets each rope one way or the other, so a larger count brings ropes back: 4 after 2
        // makes ropes 2 and 3 active again.
        for (std::size_t i = 0; i < generate->made.size(); ++i)
            generate->made[i]->active = static_cast<int>(i) < onBoard;
    }

    std::vector<float> hintAt;
    std::vector<float> cancelAt;
};

} // namespace

TEST_F(BoosterTutorialPromptTest, TheClockShowsTheHintAndTakesItAwayEachOnce) {
    // One tick takes 0.05 s, as 20 of them bring 32 down to 31. A time is reached once the clock
    // is below that time plus one second, so the hint set for 30 fires under 31 and the cancel set
    // for 15 under 16.
    Arm(30, 15);
    controller->LevelTimer = 32.0f;
    PlayClock(20); // 31 s left: not yet below 31
    EXPECT_TRUE(hintAt.empty());
    PlayClock(1);
    ASSERT_EQ(hintAt.size(), 1u);
    EXPECT_LT(hintAt[0], 31.0f);
    EXPECT_GT(hintAt[0], 30.9f);
    // With the 21 ticks before, 316 ticks have taken 15.8 s off the 32, which is still just short
    // of the cancel.
    PlayClock(295); // 16.2 s left
    EXPECT_TRUE(cancelAt.empty());
    EXPECT_TRUE(GameManager::IsCheckTimeTutorial);
    // Ten more seconds run far past the limit of 16, so a cancel that repeated would show up as
    // further entries.
    PlayClock(200);
    ASSERT_EQ(cancelAt.size(), 1u);
    EXPECT_LT(cancelAt[0], 16.0f);
    EXPECT_GT(cancelAt[0], 15.9f);
    EXPECT_FALSE(GameManager::IsCheckTimeTutorial);
    EXPECT_EQ(hintAt.size(), 1u) << "once after it was set";
}

TEST_F(BoosterTutorialPromptTest, NoTimesMeansNoHintOrCancelByTheClock) {
    Arm(0, -1);
    controller->LevelTimer = 5.0f;
    PlayClock(60);
    EXPECT_TRUE(hintAt.empty());
    EXPECT_TRUE(cancelAt.empty());
}

TEST_F(BoosterTutorialPromptTest, InTheCountdownAHintDueByTheClockWaitsForItsRopes) {
    // At 59 s the clock is already under 61, so only the ropes hold the hint back: 2 and 4 must be
    // on the board and at most ten may be left.
    Arm(60, 45, {2, 4}, 10);
    controller->LevelTimer = 59.0f;
    PlayClock(10);
    EXPECT_TRUE(hintAt.empty()) << "twelve ropes are more than ten";
    // Ten is the limit itself and passes. Ropes 0 to 9 stay, so 2 and 4 are among them.
    LeaveRopes(10);
    PlayClock(1);
    EXPECT_EQ(hintAt.size(), 1u);

    // Rope 4 gone: the check fails although few ropes are left.
    Arm(60, 45, {2, 4}, 10);
    // Nine ropes are now left, which meets the limit, so the missing rope 4 alone makes the check
    // fail. Arm has made the hint pending again, so the unchanged count is not due to its having
    // fired before.
    generate->made[4]->active = false;
    PlayClock(5);
    EXPECT_EQ(hintAt.size(), 1u);
}

TEST_F(BoosterTutorialPromptTest, ARopeIndexBeyondTheListNeverPassesTheRopeCheck) {
    // A limit of 30 cannot fail with twelve ropes, which leaves index 20 as the only reason for
    // the check to refuse.
    Arm(60, 45, {0, 20}, 30);
    controller->LevelTimer = 50.0f;
    PlayClock(10);
    controller->AddRopeSequence(1);
    EXPECT_EQ(hintAt.size(), 1u) << "at a pull the clock alone shows it";
    // With no hint time the clock can no longer excuse a pull, so the result rests on the rope
    // check alone. The row after it does the same for a negative index.
    Arm(0, 0, {0, 20}, 30);
    controller->AddRopeSequence(2);
    EXPECT_EQ(hintAt.size(), 1u);
    Arm(0, 0, {-1}, 30);
    controller->AddRopeSequence(3);
    EXPECT_EQ(hintAt.size(), 1u);
}

TEST_F(BoosterTutorialPromptTest, APullShowsTheHintByTheClockOrByTheRopes) {
    struct Case {
        const char* what;
        int timeAction;
        float timeLeft;
        int ropesOnBoard;
        bool shows;
    };
    // Row: ropes 0 and 1 must remain, at most 3 ropes left.
    const Case cases[] = {
        {"due by the clock, the ropes failing", 60, 50.0f, 12, true},
        {"the ropes passing, the clock not due", 60, 100.0f, 3, true},
        {"the ropes passing, no time to hint", 0, 100.0f, 2, true},
        {"neither", 60, 100.0f, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hintAt.clear();
        // Arming inside the loop gives each case a fresh pending hint. A hint time of 60 is due at
        // 50 s left and not at 100, and with four ropes left the limit of three is passed by one.
        Arm(c.timeAction, 45, {0, 1}, 3);
        controller->LevelTimer = c.timeLeft;
        LeaveRopes(c.ropesOnBoard);
        controller->AddRopeSequence(7);
        EXPECT_EQ(hintAt.size(), c.shows ? 1u : 0u);
        controller->AddRopeSequence(7);
        EXPECT_LE(hintAt.size(), 1u) << "once";
    }
    // Eight pulls of rope 7 over the four cases leave a single entry.
    EXPECT_EQ(controller->listRopeSequence, (std::vector<int>{7})) << "each rope recorded once";
}

TEST_F(BoosterTutorialPromptTest, FreezeTimeHoldsTheHintsAndAPullWithoutATutorialShowsNothing) {
    Arm(30, 15);
    controller->LevelTimer = 10.0f;
    // Ten seconds left is past both limits, 31 and 16, so the freeze alone holds the two actions.
    // Ten ticks are only 0.5 s, well inside its 5 s.
    controller->SlowTimer = 5.0f;
    PlayClock(10);
    EXPECT_TRUE(hintAt.empty());
    EXPECT_TRUE(cancelAt.empty());
    controller->SlowTimer = 0.0f;
    // Both actions are overdue by now, so a single tick fires the two together.
    PlayClock(1);
    EXPECT_EQ(hintAt.size(), 1u);
    EXPECT_EQ(cancelAt.size(), 1u);

    // The row is removed after arming because Arm installs it. That leaves both actions pending
    // with no row to judge them by, for the clock and then for a pull.
    Arm(30, 15);
    GameManager::ConfigTutorialCurrent.reset();
    PlayClock(5);
    controller->AddRopeSequence(3);
    EXPECT_EQ(hintAt.size(), 1u);
    EXPECT_TRUE(UITutorialBoosterPopup::IsActionTutorial) << "still pending for a row to come";
}
