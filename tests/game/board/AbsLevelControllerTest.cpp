#include <gtest/gtest.h>

#include "tests/support/StubLevelController.h"

#include "board/controllers/AbsLevelController.h"
#include "engine/core/Transform.h"
#include "tests/support/BoardWorld.h"

using Vornic::PinPoint;

namespace {

class TestLevelController : public StubLevelController {
    COMPONENT(, TestLevelController)
};

class AbsLevelControllerTest : public BoardWorld {
protected:
    void SetUp() override {
        BoardWorld::SetUp();
        controller_ = engine::GameObject::Create("LevelController")->AddComponent<TestLevelController>();
        root_ = engine::GameObject::Create("Root")->transform();
        root_->set_position(glm::vec3(10.0f, 3.0f, 5.0f));
        controller_->RootPosition = root_;
    }

    PinPoint* AddHole(float x, float y, float z) {
        PinPoint* hole = pool_->Pool().Get();
        hole->transform()->set_position(root_->position() + glm::vec3(x, y, z));
        controller_->listPoint.emplace_back(hole);
        return hole;
    }

    TestLevelController* controller_ = nullptr;
    engine::Transform* root_ = nullptr;
};

} // namespace

TEST_F(AbsLevelControllerTest, GetPointFindsTheFirstHoleNearOnXAndZ) {
    PinPoint* a = AddHole(0.0f, 0.0f, 0.0f);
    PinPoint* b = AddHole(0.15f, 0.0f, -0.1f);  // also within reach of (0, 0): built later
    PinPoint* c = AddHole(2.0f, 7.0f, 1.0f);    // high above the board plane

    EXPECT_EQ(controller_->GetPoint(glm::vec3(0.1f, 0.0f, 0.0f)), a);
    // Height never counts, neither of the hole nor of the asked position.
    EXPECT_EQ(controller_->GetPoint(glm::vec3(2.0f, -4.0f, 1.0f)), c);
    // The bound is inclusive; beyond it on either axis nothing is found.
    EXPECT_EQ(controller_->GetPoint(glm::vec3(2.19f, 0.0f, 0.81f)), c);
    EXPECT_EQ(controller_->GetPoint(glm::vec3(2.25f, 0.0f, 1.0f)), nullptr);
    EXPECT_EQ(controller_->GetPoint(glm::vec3(2.0f, 0.0f, 1.25f)), nullptr);
    EXPECT_EQ(controller_->GetPoint(glm::vec3(0.3f, 0.0f, -0.2f)), b);
    // World positions are not relative positions.
    EXPECT_EQ(controller_->GetPoint(glm::vec3(10.0f, 0.0f, 5.0f)), nullptr);
}

TEST_F(AbsLevelControllerTest, GetPointSkipsHolesThatAreGone) {
    PinPoint* a = AddHole(0.0f, 0.0f, 0.0f);
    PinPoint* b = AddHole(0.1f, 0.0f, 0.0f);
    engine::Object::DestroyImmediate(a->gameObject());
    EXPECT_EQ(controller_->GetPoint(glm::vec3(0.0f)), b);
}
