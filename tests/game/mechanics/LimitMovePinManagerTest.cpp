/*
 * Checks how groups of hole indexes from the level data become regions of holes in
 * LimitMovePinManager. The fixture makes six holes whose index equals their place in the list, so
 * a region can be read back as plain numbers. Each test builds its message with Regions, passes it
 * on together with the holes and compares the outcome.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/building/PinPoint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "level_data/DB_Level.pb.h"
#include "mechanics/board_mechanics/LimitMovePinManager.h"
#include "tests/support/Sandbox.h"

using Vornic::PinPoint;

namespace {

class LimitMovePinManagerTest : public SandboxTest {
protected:
    void SetUp() override {
        for (int i = 0; i < 6; ++i) {
            PinPoint* hole = engine::GameObject::Create("PinPoint")->AddComponent<PinPoint>();
            hole->index = i;
            holes_.emplace_back(hole);
        }
        manager_ = LimitMovePinManager::Instance();
    }

    // An empty inner list still adds a group, which is how a region without holes is made.
    static DB_LimitMove Regions(const std::vector<std::vector<int>>& groups) {
        DB_LimitMove data;
        for (const auto& group : groups) {
            GroupIndexLimitMove* g = data.add_listgroups();
            for (int index : group) g->add_listindexs(index);
        }
        return data;
    }

    std::vector<int> IndexesOf(std::size_t group) const {
        std::vector<int> out;
        // at throws for a region that does not exist, so the test fails instead of reading past
        // the end.
        for (const auto& hole : manager_->pinPointsMoveList.at(group)) out.push_back(hole->index);
        return out;
    }

    std::vector<engine::Ref<PinPoint>> holes_;
    LimitMovePinManager* manager_ = nullptr;
};

} // namespace

TEST_F(LimitMovePinManagerTest, OneRegionPerGroupInListedOrder) {
    manager_->SetListPinPointsMove(Regions({{4, 1}, {}, {0, 5, 2}}), holes_);
    ASSERT_EQ(manager_->pinPointsMoveList.size(), 3u);
    EXPECT_EQ(IndexesOf(0), (std::vector<int>{4, 1}));
    // The empty group keeps its place, so region numbers still match group numbers.
    EXPECT_TRUE(manager_->pinPointsMoveList[1].empty());
    EXPECT_EQ(IndexesOf(2), (std::vector<int>{0, 5, 2}));

    // The next level replaces the regions.
    manager_->SetListPinPointsMove(Regions({{3}}), holes_);
    ASSERT_EQ(manager_->pinPointsMoveList.size(), 1u);
    EXPECT_EQ(IndexesOf(0), (std::vector<int>{3}));
}

TEST_F(LimitMovePinManagerTest, IndexOutsideTheHoleListIsLeftOutWithOneLine) {
    engine::LogCapture log;
    // Six holes allow indexes 0 to 5, so 6 and -1 are dropped with one error each, two in total,
    // and the remaining 2 and 0 keep their order.
    manager_->SetListPinPointsMove(Regions({{2, 6, -1, 0}}), holes_);
    EXPECT_EQ(IndexesOf(0), (std::vector<int>{2, 0}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}
