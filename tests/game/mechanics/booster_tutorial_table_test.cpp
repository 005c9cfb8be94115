// The booster tutorials' hint table as the remote configuration writes it:
// one entry's fields, the whole text (four entries or the built-in table),
// the end of the table at an entry without a booster or a time to hint, and
// the number of boosters a tutorial gives.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "mechanics/tutorials/UITutorialBoosterPopup.h"
#include "tests/support/Sandbox.h"

namespace {

class BoosterTutorialTableTest : public SandboxTest {
protected:
    static std::shared_ptr<ConfigTutorialBooster> RowOf(const std::string& text, EBoosterType type) {
        UITutorialBoosterPopup::ValueBooster(text);
        UITutorialBoosterPopup::dirValueBooster.clear();
        return UITutorialBoosterPopup::GetDataConfigTutorialBooster(type);
    }
};

struct EntryCase {
    const char* entry;
    int type;
    int timeAction;
    int timeCancel;
    std::vector<int> ropes;
    int numberRopeCheck;
};

} // namespace

TEST_F(BoosterTutorialTableTest, AnEntryReadsItsFieldsAndFillsTheMissingOnes) {
    const std::vector<EntryCase> cases = {
        {"1:30:15", 1, 30, 15, {}, -1},
        {"2:60:45:2.4:10", 2, 60, 45, {2, 4}, 10},
        {"3:60:45:0:3", 3, 60, 45, {0}, 3},
        {"0:-1:5", 0, -1, 5, {}, -1},
        {"0", 0, 10000, -1, {}, -1},
        {"", 0, 10000, -1, {}, -1},
        // A field that is there but no whole number reads 0; so does a blank one.
        {"1:abc:15", 1, 0, 15, {}, -1},
        {"x:30:2.5", 0, 30, 0, {}, -1},
        {"2:60:45::", 2, 60, 45, {}, 0},
        // A rope index that is no whole number is left out.
        {"2:60:45:2.z.4.:q", 2, 60, 45, {2, 4}, 0},
        // Fields after the fifth are not read.
        {"3:60:45:0:3:99:7", 3, 60, 45, {0}, 3},
        {" 1 : 30 : 15 ", 1, 30, 15, {}, -1},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string("entry \"") + c.entry + "\"");
        int type = -2;
        const ConfigTutorialBooster row = UITutorialBoosterPopup::ParseEntry(c.entry, type);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(row.TimeAction, c.timeAction);
        EXPECT_EQ(row.TimeCancel, c.timeCancel);
        EXPECT_EQ(row.ListIDRopeCheck, c.ropes);
        EXPECT_EQ(row.NumberRopeCheck, c.numberRopeCheck);
    }
    int type = 0;
    EXPECT_FALSE(UITutorialBoosterPopup::ParseEntry("1:30:15", type).HasRopeCheck());
    EXPECT_TRUE(UITutorialBoosterPopup::ParseEntry("2:60:45:2.4:10", type).HasRopeCheck());
    EXPECT_FALSE(UITutorialBoosterPopup::ParseEntry("2:60:45:2.4:0", type).HasRopeCheck()) << "no rope limit";
    EXPECT_FALSE(UITutorialBoosterPopup::ParseEntry("2:60:45::10", type).HasRopeCheck()) << "no rope listed";
}

TEST_F(BoosterTutorialTableTest, TheBuiltInTableGivesOneRowPerBooster) {
    EXPECT_EQ(UITutorialBoosterPopup::ValueBooster(), UITutorialBoosterPopup::kDefaultValueBooster);
    const auto scissor = UITutorialBoosterPopup::GetDataConfigTutorialBooster(EBoosterType::Scissor);
    const auto freeze = UITutorialBoosterPopup::GetDataConfigTutorialBooster(EBoosterType::FreezeTime);
    const auto flip = UITutorialBoosterPopup::GetDataConfigTutorialBooster(EBoosterType::FlipBoard);
    const auto hammer = UITutorialBoosterPopup::GetDataConfigTutorialBooster(EBoosterType::Hammer);
    ASSERT_TRUE(scissor && freeze && flip && hammer);
    EXPECT_EQ(UITutorialBoosterPopup::dirValueBooster.size(), 4u);
    EXPECT_EQ(scissor->TypeBooster, EBoosterType::Scissor);
    EXPECT_EQ(scissor->TimeAction, -1);
    EXPECT_EQ(scissor->TimeCancel, 5) << "the scissors tutorial's rope";
    EXPECT_EQ(freeze->TimeAction, 30);
    EXPECT_EQ(freeze->TimeCancel, 15);
    EXPECT_FALSE(freeze->HasRopeCheck());
    EXPECT_EQ(flip->ListIDRopeCheck, (std::vector<int>{2, 4}));
    EXPECT_EQ(flip->NumberRopeCheck, 10);
    EXPECT_EQ(hammer->ListIDRopeCheck, (std::vector<int>{0}));
    EXPECT_EQ(hammer->NumberRopeCheck, 3);
}

TEST_F(BoosterTutorialTableTest, ATextOfOtherThanFourEntriesFallsBackToTheBuiltInTable) {
    for (const char* text : {"0:-1:5,1:30:15,2:60:45:2.4:10", "1:20:10", "",
                             "0:-1:5,1:20:10,2:60:45:2.4:10,3:60:45:0:3,1:9:9"}) {
        SCOPED_TRACE(text);
        const auto hammer = RowOf(text, EBoosterType::Hammer);
        ASSERT_TRUE(hammer);
        EXPECT_EQ(hammer->NumberRopeCheck, 3);
        EXPECT_EQ(UITutorialBoosterPopup::GetDataConfigTutorialBooster(EBoosterType::FreezeTime)->TimeAction, 30);
    }
    // Four entries of its own: the remote table holds.
    const auto freeze = RowOf("0:-1:2,1:20:10,2:50:40:1:6,3:40:30:1:2", EBoosterType::FreezeTime);
    ASSERT_TRUE(freeze);
    EXPECT_EQ(freeze->TimeAction, 20);
    EXPECT_EQ(freeze->TimeCancel, 10);
}

TEST_F(BoosterTutorialTableTest, AnEntryWithoutABoosterOrATimeToHintEndsTheTable) {
    // "0" names the scissors but no time to hint: nothing is read.
    EXPECT_EQ(RowOf("0,1:30:15,2:60:45:2.4:10,3:60:45:0:3", EBoosterType::FreezeTime), nullptr);
    EXPECT_TRUE(UITutorialBoosterPopup::dirValueBooster.empty());
    // A negative booster or a time to hint above 1000 stops at that entry:
    // the rows before it stay, those after it are not read.
    EXPECT_TRUE(RowOf("0:-1:5,-1:30:15,2:60:45:2.4:10,3:60:45:0:3", EBoosterType::Scissor));
    EXPECT_EQ(UITutorialBoosterPopup::GetDataConfigTutorialBooster(EBoosterType::Hammer), nullptr);
    EXPECT_EQ(UITutorialBoosterPopup::dirValueBooster.size(), 1u);
    EXPECT_TRUE(RowOf("0:-1:5,1:30:15,2:1001:45,3:60:45:0:3", EBoosterType::FreezeTime));
    EXPECT_EQ(UITutorialBoosterPopup::GetDataConfigTutorialBooster(EBoosterType::FlipBoard), nullptr);
    EXPECT_TRUE(RowOf("0:-1:5,1:30:15,2:1000:45,3:60:45:0:3", EBoosterType::Hammer)) << "1000 is still a time";
}

TEST_F(BoosterTutorialTableTest, TheTableIsRebuiltOnlyWhenABoosterIsMissing) {
    ASSERT_EQ(UITutorialBoosterPopup::GetDataConfigTutorialBooster(EBoosterType::FreezeTime)->TimeAction, 30);
    UITutorialBoosterPopup::ValueBooster("0:-1:2,1:20:10,2:50:40:1:6,3:40:30:1:2");
    EXPECT_EQ(UITutorialBoosterPopup::GetDataConfigTutorialBooster(EBoosterType::FreezeTime)->TimeAction, 30)
        << "a new text waits for the next rebuild";
    // A second row of a booster is left out, so a table can lack a booster
    // and every ask for it rebuilds from the text of the moment.
    UITutorialBoosterPopup::ValueBooster("0:-1:2,1:20:10,1:50:40:1:6,3:40:30:1:2");
    UITutorialBoosterPopup::dirValueBooster.clear();
    EXPECT_EQ(UITutorialBoosterPopup::GetDataConfigTutorialBooster(EBoosterType::FreezeTime)->TimeAction, 20);
    EXPECT_EQ(UITutorialBoosterPopup::GetDataConfigTutorialBooster(EBoosterType::FlipBoard), nullptr);
    UITutorialBoosterPopup::ValueBooster(UITutorialBoosterPopup::kDefaultValueBooster);
    EXPECT_EQ(UITutorialBoosterPopup::GetDataConfigTutorialBooster(EBoosterType::FlipBoard)->TimeAction, 60);
    EXPECT_EQ(UITutorialBoosterPopup::GetDataConfigTutorialBooster(EBoosterType::FreezeTime)->TimeAction, 30);
}

TEST_F(BoosterTutorialTableTest, ANegativeBoosterGrantReadsAsNone) {
    EXPECT_EQ(UITutorialBoosterPopup::NumberBoosterAddTutorial(), 1);
    UITutorialBoosterPopup::NumberBoosterAddTutorial(3);
    EXPECT_EQ(UITutorialBoosterPopup::NumberBoosterAddTutorial(), 3);
    UITutorialBoosterPopup::NumberBoosterAddTutorial(-2);
    EXPECT_EQ(UITutorialBoosterPopup::NumberBoosterAddTutorial(), 0);
}

TEST_F(BoosterTutorialTableTest, EachHintAndCancelRunsOnceAfterItIsSet) {
    int hints = 0;
    int cancels = 0;
    int callbacks = 0;
    EXPECT_FALSE(UITutorialBoosterPopup::IsActionTutorial);
    UITutorialBoosterPopup::PlayActionTutorial(); // nothing stored: nothing runs
    UITutorialBoosterPopup::OnActionTutorial = [&hints](std::function<void()>) { ++hints; };
    UITutorialBoosterPopup::IsActionTutorial = true;
    UITutorialBoosterPopup::OnActionCancelTutorial = [&cancels](std::function<void()> cb) {
        ++cancels;
        if (cb) cb();
    };
    UITutorialBoosterPopup::IsActionCancelTutorial = true;
    UITutorialBoosterPopup::PlayActionTutorial();
    UITutorialBoosterPopup::PlayActionTutorial();
    UITutorialBoosterPopup::PlayActionCancelTutorial([&callbacks] { ++callbacks; });
    UITutorialBoosterPopup::PlayActionCancelTutorial([&callbacks] { ++callbacks; });
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(UITutorialBoosterPopup::IsActionTutorial);
    EXPECT_FALSE(UITutorialBoosterPopup::IsActionCancelTutorial);
}
