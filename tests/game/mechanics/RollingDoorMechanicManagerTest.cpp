#include <gtest/gtest.h>

#include <vector>

#include "board/building/CameraManager.h"
#include "board/building/GenMapSquare.h"
#include "board/controllers/LevelController.h"
#include "board/knots/Knot.h"
#include "core/Observer.h"
#include "engine/render/Camera.h"
#include "engine/core/Log.h"
#include "level_data/DB_Level.pb.h"
#include "mechanics/board_mechanics/RollingDoorMechanicManager.h"
#include "tests/support/BoardWorld.h"

using Vornic::PinPoint;

namespace {

class RollingDoorMechanicManagerTest : public BoardWorld {
protected:
    void SetUp() override {
        BoardWorld::SetUp();
        engine::GameObject* go = engine::GameObject::Create("LevelController");
        controller_ = go->AddComponent<Vornic::LevelController>();
        door_ = go->AddComponent<RollingDoorMechanicManager>();
    }

    // A grid level with a door, built as the board builder builds it.
    DB_Level Build(int mapId, int typeScroll, int numberOpen) {
        DB_Level level;
        level.set_mapid(mapId);
        level.mutable_mapdata()->set_typescroll(typeScroll);
        level.mutable_mapdata()->set_numberopen(numberOpen);
        Vornic::GenMapSquare grid;
        int w = 0, h = 0;
        controller_->listPoint = grid.GenerateMap(level, engine::Prefab{}, holder_, w, h);
        return level;
    }

    // The stages as (x, z) of their holes.
    static std::vector<std::vector<std::pair<float, float>>> Stages() {
        std::vector<std::vector<std::pair<float, float>>> out;
        for (const auto& stage : RollingDoorMechanicManager::listRowsPinPoint) {
            auto& s = out.emplace_back();
            for (const auto& hole : stage) s.emplace_back(hole->position().x, hole->position().z);
        }
        return out;
    }

    Vornic::LevelController* controller_ = nullptr;
    RollingDoorMechanicManager* door_ = nullptr;
};

} // namespace

TEST_F(RollingDoorMechanicManagerTest, TopDoorStagesAreTheLowestRowsLeftToRight) {
    // 4 x 6 grid: two extra rows at z = 3.5 and 4.5; the stages are the rows of smallest Z.
    const DB_Level level = Build(1, 1, 2);
    door_->SetupData(&level.mapdata(), controller_);
    EXPECT_TRUE(door_->isActiveEvent);
    EXPECT_EQ(door_->typeRolling, ERollingDoor::TOP);
    EXPECT_EQ(door_->stageCurrent, 0);
    EXPECT_EQ(door_->levelController.get(), controller_);
    const auto stages = Stages();
    ASSERT_EQ(stages.size(), 2u);
    for (std::size_t s = 0; s < 2; ++s) {
        ASSERT_EQ(stages[s].size(), 4u);
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_FLOAT_EQ(stages[s][j].first, static_cast<float>(j) - 1.5f);
            EXPECT_FLOAT_EQ(stages[s][j].second, static_cast<float>(s) - 2.5f);
        }
    }
}

TEST_F(RollingDoorMechanicManagerTest, LeftDoorStagesAreTheColumnsOfSmallestX) {
    // 6 x 8 grid with three extra columns; hidden holes do not count.
    const DB_Level level = Build(3, 2, 3);
    controller_->listPoint[0]->gameObject()->SetActive(false);
    door_->SetupData(&level.mapdata(), controller_);
    EXPECT_EQ(door_->typeRolling, ERollingDoor::LEFT);
    const auto stages = Stages();
    ASSERT_EQ(stages.size(), 3u);
    // The first row lost its leftmost hole: its stages are shifted by one.
    EXPECT_FLOAT_EQ(stages[0][0].first, -1.5f);
    for (std::size_t s = 0; s < 3; ++s) {
        ASSERT_EQ(stages[s].size(), 8u);
        for (std::size_t r = 1; r < 8; ++r) {
            EXPECT_FLOAT_EQ(stages[s][r].first, static_cast<float>(s) - 2.5f);
            EXPECT_FLOAT_EQ(stages[s][r].second, static_cast<float>(r) - 3.5f);
        }
    }
}

TEST_F(RollingDoorMechanicManagerTest, NoDoorWithoutScrollTypeAndStageCount) {
    struct Case {
        int typeScroll, numberOpen;
        bool active;
    };
    for (const Case c : {Case{0, 2, false}, Case{1, 0, false}, Case{-1, 3, false}, Case{3, 2, true}}) {
        const DB_Level level = Build(2, c.typeScroll, c.numberOpen);
        door_->stageCurrent = 4;
        door_->SetupData(&level.mapdata(), controller_);
        EXPECT_EQ(door_->isActiveEvent, c.active) << c.typeScroll << "/" << c.numberOpen;
        EXPECT_EQ(door_->stageCurrent, 0);
        // Another scroll type is a door without stages.
        EXPECT_TRUE(RollingDoorMechanicManager::listRowsPinPoint.empty());
        EXPECT_EQ(static_cast<int>(door_->typeRolling), c.active ? 3 : 0);
    }
    door_->SetupData(nullptr, controller_);
    EXPECT_FALSE(door_->isActiveEvent);
    EXPECT_EQ(door_->typeRolling, ERollingDoor::NONE);
}

TEST_F(RollingDoorMechanicManagerTest, MoreStagesThanTheBoardHoldsAreLoggedOnce) {
    DB_Level level = Build(1, 1, 1);
    level.mutable_mapdata()->set_numberopen(9);
    engine::LogCapture log;
    door_->SetupData(&level.mapdata(), controller_);
    EXPECT_EQ(RollingDoorMechanicManager::listRowsPinPoint.size(), 7u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

namespace {

// A top door of `stages` stages over a 4 x 6 grid, with the board camera and
// a knot on the first hole of each of the first `knotted` stages.
class RollingDoorOpeningTest : public RollingDoorMechanicManagerTest {
protected:
    void Open(int stages, int knotted) {
        camera_ = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
        camera_->transform()->set_position(glm::vec3(0.3f, 12.0f, -0.7f));
        auto* cameras = engine::GameObject::Create("CameraManager")->AddComponent<Vornic::CameraManager>();
        cameras->mainCamera = camera_;
        level_ = Build(1, 1, stages);
        controller_->bounds = engine::Bounds{glm::vec3(0.0f), glm::vec3(2.0f, 1.0f, 3.0f)};
        door_->SetupData(&level_.mapdata(), controller_);
        for (int s = 0; s < knotted; ++s) {
            auto* knot = engine::GameObject::Create("Knot")->AddComponent<Vornic::Knot>();
            RollingDoorMechanicManager::listRowsPinPoint[static_cast<std::size_t>(s)].front()->knot = knot;
            knots_.push_back(knot);
        }
    }
    // The knot let go: the touch input reports no knot.
    static void PutDown() { master::Observer::Notify(master::ObserverName::select_knot, nullptr, true); }
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds / kDt + 0.5f), kDt); }

    DB_Level level_;
    engine::Camera* camera_ = nullptr;
    std::vector<Vornic::Knot*> knots_;
};

} // namespace

TEST_F(RollingDoorOpeningTest, EmptyStagesOpenInAChainAQuarterSecondApartAndTheCameraEndsTheStageCountOn) {
    Open(3, 0);
    // Nothing opens until a knot is let go or a rope has left.
    Run(0.5f);
    EXPECT_EQ(door_->stageCurrent, 0);
    PutDown();
    EXPECT_EQ(door_->stageCurrent, 1);
    EXPECT_TRUE(door_->isMoveRoll);
    // The play area moves at once, the camera over the scroll.
    EXPECT_FLOAT_EQ(controller_->bounds.center.z, 1.0f);
    EXPECT_FLOAT_EQ(camera_->transform()->position().z, -0.7f);
    PutDown();
    EXPECT_EQ(door_->stageCurrent, 1) << "no second stage while the scroll runs";
    Run(0.2f);
    EXPECT_EQ(door_->stageCurrent, 1);
    Run(0.1f);
    EXPECT_EQ(door_->stageCurrent, 2) << "the next empty stage opens when the scroll ends";
    Run(0.25f);
    EXPECT_EQ(door_->stageCurrent, 3);
    Run(1.0f);
    EXPECT_EQ(door_->stageCurrent, 3);
    EXPECT_FALSE(door_->isMoveRoll);
    EXPECT_TRUE(RollingDoorMechanicManager::listRowsPinPoint.empty());
    EXPECT_FLOAT_EQ(camera_->transform()->position().z, -0.7f + 3.0f)
        << "the camera ends the stage count on from where its fit left it";
    EXPECT_FLOAT_EQ(camera_->transform()->position().x, 0.3f);
    EXPECT_FLOAT_EQ(controller_->bounds.center.z, 3.0f);
}

TEST_F(RollingDoorOpeningTest, AKnotInTheFirstStageKeepsItShutUntilItLeaves) {
    Open(2, 1);
    std::vector<engine::Ref<PinPoint>> first = RollingDoorMechanicManager::listRowsPinPoint.front();
    PutDown();
    Vornic::AbsRope::OnRopePullComplete.Raise(nullptr);
    Run(0.5f);
    EXPECT_EQ(door_->stageCurrent, 0);
    EXPECT_FLOAT_EQ(controller_->bounds.center.z, 0.0f);
    // A picked knot is no release.
    first.front()->knot = nullptr;
    master::Observer::Notify(master::ObserverName::select_knot, knots_.front(), true);
    EXPECT_EQ(door_->stageCurrent, 0);
    // A rope that has left opens it, and the emptied second stage follows.
    Vornic::AbsRope::OnRopePullComplete.Raise(nullptr);
    EXPECT_EQ(door_->stageCurrent, 1);
    Run(1.0f);
    EXPECT_EQ(door_->stageCurrent, 2);
    EXPECT_FLOAT_EQ(camera_->transform()->position().z, -0.7f + 2.0f);
    // The opened stage's holes fade away.
    for (const auto& hole : first) EXPECT_FALSE(hole->gameObject()->activeSelf());
}

TEST_F(RollingDoorOpeningTest, ANewLevelStartsFromStageZero) {
    Open(1, 0);
    PutDown();
    Run(1.0f);
    EXPECT_EQ(door_->stageCurrent, 1);
    door_->SetupData(&level_.mapdata(), controller_);
    EXPECT_EQ(door_->stageCurrent, 0);
    EXPECT_EQ(RollingDoorMechanicManager::listRowsPinPoint.size(), 1u);
    // Disabled, it listens no more.
    door_->set_enabled(false);
    PutDown();
    EXPECT_EQ(door_->stageCurrent, 0);
}
