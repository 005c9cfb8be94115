// The quest popup's timing and layout rules: the gap between flying hammer
// icons, and the fan the chapter gift opens into.

#include "meta/UIBuildingQuestPopup.h"

#include <gtest/gtest.h>

#include <vector>

#include "meta/BuildingChapters.h"

namespace {

// The expected gaps fit half a second shared among the icons and capped at 0.08: a cost of 5 would
// give 0.1 and is held at 0.08, 10 gives 0.05 and 50 gives 0.01. Cost 0 must yield 0 rather than a
// division by zero.
TEST(BuildingQuestPopupTest, IconsLeaveAtMostEightHundredthsOfASecondApart) {
    struct Case {
        int cost;
        float gap;
    };
    for (const Case c : {Case{0, 0.0f}, Case{1, 0.08f}, Case{5, 0.08f}, Case{10, 0.05f}, Case{50, 0.01f}})
        EXPECT_FLOAT_EQ(UIBuildingQuestPopup::IconGap(c.cost), c.gap) << c.cost;
}

TEST(BuildingQuestPopupTest, TheGiftFanIsCappedAtOneHundredFiftyDegreesWithAWholeStep) {
    // Three gifts span 2 * 40 = 80 degrees, so the fan starts at 90 + 40 = 130 and steps down to
    // 50.
    EXPECT_EQ(UIBuildingQuestPopup::FanAngles(3, 40.0f), (std::vector<float>{130.0f, 90.0f, 50.0f}));
    const std::vector<float> eight = UIBuildingQuestPopup::FanAngles(8, 40.0f);
    ASSERT_EQ(eight.size(), 8u);
    EXPECT_FLOAT_EQ(eight.front(), 165.0f);
    EXPECT_FLOAT_EQ(eight[1], 144.0f) << "the step is 150 div 7 = 21";
    // Seven whole steps of 21 cover 147 degrees, so the last gift lands at 165 - 147 = 18 and not
    // at the mirrored 15.
    EXPECT_FLOAT_EQ(eight.back(), 18.0f);
    EXPECT_EQ(UIBuildingQuestPopup::FanAngles(1, 40.0f), (std::vector<float>{90.0f}));
    EXPECT_TRUE(UIBuildingQuestPopup::FanAngles(0, 40.0f).empty());
}

TEST(BuildingQuestPopupTest, TheShippedTablesHoldIdsEqualToPositionsAndOneChapterWithOptions) {
    int withOptions = 0;
    for (const BuildingQuestSO* table : {&BuildingChapters::Normal(), &BuildingChapters::Special()})
        for (std::size_t i = 0; i < table->data.size(); ++i) {
            const DB_ChapterQuest& row = table->data[i];
            EXPECT_EQ(row.id, static_cast<int>(i));
            EXPECT_FALSE(row.giftChapter.empty());
            bool options = false;
            for (const DB_GroupBuildingQuest& group : row.groupBuildingQuests)
                for (const DB_BuildingQuest& quest : group.quests) options = options || !quest.options.empty();
            // A chapter counts once however many of its quests have options, and the count runs
            // across both tables.
            withOptions += options ? 1 : 0;
        }
    EXPECT_GE(BuildingChapters::Normal().data.size(), 3u);
    EXPECT_GE(BuildingChapters::Special().data.size(), 1u);
    EXPECT_GE(withOptions, 1);
}

TEST(BuildingQuestPopupTest, TheCurrentGroupIsTheFirstWithAnUnbuiltQuest) {
    const DB_ChapterQuest& chapter = BuildingChapters::Normal().data[0];
    std::vector<DataChapter::ObjectUnlock> built;
    EXPECT_EQ(chapter.CurrentGroup(built), 0);
    EXPECT_EQ(chapter.AffordableCount(built, 2), 1);
    EXPECT_EQ(chapter.AffordableCount(built, 3), 2);
    // These two entries finish group 0, so the current group moves on to 1 while both still count
    // as built.
    built = {{0, 0, {0}}, {1, 0, {0}}};
    EXPECT_EQ(chapter.CurrentGroup(built), 1);
    EXPECT_EQ(chapter.BuiltCount(built), 2);
    built.push_back({2, 0, {0}});
    built.push_back({3, 0, {0}});
    // With no unbuilt quest left there is no current group, which is reported as -1.
    EXPECT_EQ(chapter.CurrentGroup(built), -1);
    EXPECT_TRUE(chapter.IsFinished(built));
    EXPECT_EQ(chapter.AffordableCount(built, 100), 0);
}

} // namespace
