// The limit-move regions on their own: the hole grid, the outline pieces,
// the clamp into a region's boxes and the flip board's mirrored columns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelController.h"
#include "board/controllers/AbsLevelGenerate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "level_data/DB_Level.pb.h"
#include "mechanics/board_mechanics/LimitMovePinManager.h"
#include "tests/support/Sandbox.h"
#include "tests/support/StubLevelController.h"

using Vornic::PinPoint;

namespace {

class LimitMoveRegionsTest : public SandboxTest {
protected:
    void SetUp() override {
        controller_ = engine::GameObject::Create("Level")->AddComponent<StubLevelController>();
        manager_ = engine::GameObject::Create("Limits")->AddComponent<LimitMovePinManager>();
        manager_->levelController = controller_;
        manager_->showDebugLog = false;
    }

    PinPoint* Hole(float x, float z) {
        engine::GameObject* go = engine::GameObject::Create("PinPoint");
        go->transform()->set_position({x, 0.0f, z});
        auto* hole = go->AddComponent<PinPoint>();
        for (engine::GameObject** piece :
             {&hole->topLeft, &hole->topRight, &hole->botLeft, &hole->botRight, &hole->center, &hole->doubleCornerTop,
              &hole->doubleCornerBottom, &hole->doubleCornerLeft, &hole->doubleCornerRight, &hole->hor, &hole->ver,
              &hole->onlyTop, &hole->onlyBot, &hole->onlyLeft, &hole->onlyRight}) {
            *piece = engine::GameObject::Create("Piece", go->transform());
            (*piece)->SetActive(false);
        }
        controller_->listPoint.emplace_back(hole);
        return hole;
    }

    // Builds the level: the groups by hole index, then the ropes-done setup.
    void Load(const std::vector<std::vector<int>>& groups) {
        Vornic::AbsLevelGenerate::OnGenerateMapDone.Raise();
        DB_LimitMove data;
        for (const auto& group : groups) {
            GroupIndexLimitMove* g = data.add_listgroups();
            for (int index : group) g->add_listindexs(index);
        }
        if (!groups.empty()) manager_->SetListPinPointsMove(data, controller_->listPoint);
        Vornic::AbsLevelGenerate::OnGenerateRopeDone.Raise();
    }

    static std::vector<std::string> Shown(const PinPoint* hole) {
        std::vector<std::string> out;
        const std::vector<std::pair<const char*, engine::GameObject*>> pieces = {
            {"topLeft", hole->topLeft}, {"topRight", hole->topRight}, {"botLeft", hole->botLeft},
            {"botRight", hole->botRight}, {"center", hole->center}, {"doubleCornerTop", hole->doubleCornerTop},
            {"doubleCornerBottom", hole->doubleCornerBottom}, {"doubleCornerLeft", hole->doubleCornerLeft},
            {"doubleCornerRight", hole->doubleCornerRight}, {"hor", hole->hor}, {"ver", hole->ver},
            {"onlyTop", hole->onlyTop}, {"onlyBot", hole->onlyBot}, {"onlyLeft", hole->onlyLeft},
            {"onlyRight", hole->onlyRight}};
        for (const auto& [name, piece] : pieces)
            if (piece->activeSelf()) out.emplace_back(name);
        return out;
    }

    StubLevelController* controller_ = nullptr;
    LimitMovePinManager* manager_ = nullptr;
};

TEST_F(LimitMoveRegionsTest, GridRoundsHalvesToEvenAndOutlinesEachGroup) {
    // Row 0: x = 0, 1, 2 (a run of three) and x = 3.5 (column 4, alone);
    // row 1: x = 2.5 (column 2, over the run's end), outside any group.
    PinPoint* left = Hole(0.0f, 0.0f);
    PinPoint* mid = Hole(1.0f, 0.0f);
    PinPoint* right = Hole(2.0f, 0.0f);
    PinPoint* single = Hole(3.5f, 0.0f);
    PinPoint* above = Hole(2.5f, 1.0f);
    Load({{0, 1, 2}, {3}});

    EXPECT_TRUE(manager_->isActive);
    EXPECT_EQ(single->GridPos, glm::ivec2(4, 0));
    EXPECT_EQ(above->GridPos, glm::ivec2(2, 1));
    EXPECT_EQ(manager_->pinOrigin.get(), left);
    EXPECT_EQ(Shown(left), std::vector<std::string>{"doubleCornerLeft"});
    EXPECT_EQ(Shown(mid), std::vector<std::string>{"hor"});
    EXPECT_EQ(Shown(right), std::vector<std::string>{"doubleCornerRight"});
    EXPECT_EQ(Shown(single), std::vector<std::string>{"botLeft"});
    EXPECT_TRUE(Shown(above).empty());

    // Fenced cells, a point left of column 0 reading as column 1.
    EXPECT_TRUE(manager_->IsPositionInAnyLimitRegion(glm::vec3(1.2f, 0.0f, 0.1f)));
    EXPECT_FALSE(manager_->IsPositionInAnyLimitRegion(glm::vec3(2.5f, 0.0f, 1.0f)));
    EXPECT_TRUE(manager_->IsPositionInAnyLimitRegion(glm::vec3(-1.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(manager_->IsPinInAnyLimitRegion(single));
    EXPECT_FALSE(manager_->IsPinInAnyLimitRegion(above));
}

TEST_F(LimitMoveRegionsTest, ClampKeepsPointsInsideTheInsetBoxesAndPullsOthersToTheNearest) {
    Hole(0.0f, 0.0f);
    Load({{0}});
    // Two one-cell boxes: (0,0) and (2,0), the second 2 units to the right.
    const std::vector<RectRegion> boxes = {{{0, 0}, {1, 1}}, {{2, 0}, {3, 1}}};
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    // A one-cell box spans x -0.2 .. 0.2 and z -0.38 .. 0.38 after its insets.
    const std::vector<Case> cases = {
        {{0.1f, 1.0f, 0.3f}, {0.1f, 1.0f, 0.3f}},      // inside
        {{0.205f, 1.0f, 0.0f}, {0.205f, 1.0f, 0.0f}},  // within 0.01 of the inset box
        {{0.45f, 1.0f, 0.45f}, {0.2f, 1.0f, 0.38f}},   // in the margin: to the box's corner
        {{1.7f, 1.0f, 0.0f}, {1.8f, 1.0f, 0.0f}},      // nearer the second box
    };
    for (const Case& c : cases) {
        const glm::vec3 got = manager_->ClampWorldPosToAllowedRegions(boxes, c.in);
        EXPECT_NEAR(got.x, c.out.x, 1e-4f) << c.in.x << "," << c.in.z;
        EXPECT_NEAR(got.y, c.out.y, 1e-4f);
        EXPECT_NEAR(got.z, c.out.z, 1e-4f) << c.in.x << "," << c.in.z;
    }

    // Without insets the boxes end at x 0.5 and start at 1.5: a point
    // equally near both goes to the earlier one.
    manager_->enableAreaShrink = false;
    EXPECT_EQ(manager_->ClampWorldPosToAllowedRegions(boxes, glm::vec3(1.0f, 0.0f, 0.0f)), glm::vec3(0.5f, 0.0f, 0.0f));
    manager_->enableAreaShrink = true;

    // A cell too narrow for its X insets is used whole on that axis.
    manager_->cellSize = 0.5f;
    engine::LogCapture log;
    const glm::vec3 got = manager_->ClampWorldPosToAllowedRegions({{{0, 0}, {1, 1}}}, glm::vec3(0.4f, 0.0f, 0.0f));
    EXPECT_NEAR(got.x, 0.25f, 1e-4f);
    EXPECT_TRUE(log.Contains("Region X quá nhỏ sau khi thu nhỏ"));
}

TEST_F(LimitMoveRegionsTest, FlipMirrorsTheColumnsAndASecondFlipRestoresThem) {
    PinPoint* a = Hole(0.0f, 0.0f);
    PinPoint* b = Hole(1.0f, 0.0f);
    PinPoint* c = Hole(2.0f, 1.0f);
    Load({{0, 1}});
    EXPECT_EQ(manager_->pinOrigin.get(), a);

    Vornic::AbsLevelController::OnShuffle.Raise(true);
    EXPECT_TRUE(manager_->isSuffled);
    EXPECT_EQ(a->GridPos, glm::ivec2(2, 0));
    EXPECT_EQ(b->GridPos, glm::ivec2(1, 0));
    EXPECT_EQ(c->GridPos, glm::ivec2(0, 1));
    EXPECT_EQ(manager_->pinOrigin.get(), nullptr) << "no hole sits at the mirrored corner (0, 0)";
    Vornic::AbsLevelController::OnShuffle.Raise(false);
    EXPECT_TRUE(manager_->isSuffled) << "the flip's end changes nothing";

    Vornic::AbsLevelController::OnShuffle.Raise(true);
    EXPECT_FALSE(manager_->isSuffled);
    EXPECT_EQ(a->GridPos, glm::ivec2(0, 0));
    EXPECT_EQ(c->GridPos, glm::ivec2(2, 1));
    EXPECT_EQ(manager_->pinOrigin.get(), a);
}

TEST_F(LimitMoveRegionsTest, RegionRepeatingACellIsReportedOnceAndStillFences) {
    Hole(0.0f, 0.0f);
    Hole(1.0f, 0.0f);
    Hole(1.1f, 0.1f);  // rounds onto the cell of hole 1
    Hole(2.0f, 0.0f);
    engine::LogCapture log;
    Load({{0, 1, 2, 3}, {0, 1}});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("region 0 has holes")) << "the first region alone repeats a cell";
    EXPECT_TRUE(manager_->isActive);

    // A sound level reports nothing.
    engine::LogCapture clean;
    Load({{0, 1, 3}});
    EXPECT_EQ(clean.Count(engine::LogLevel::Error), 0);
}

} // namespace
