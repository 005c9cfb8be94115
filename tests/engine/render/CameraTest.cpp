#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/core/Transform.h"
#include "tests/support/Sandbox.h"

namespace {

// A camera 10 units above the origin looking straight down, on a
// 1000 x 2000 portrait screen.
class CameraTest : public SandboxTest {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1000, 2000, true);
        camera_ = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera_->transform()->set_position(glm::vec3(0.0f, 10.0f, 0.0f));
        camera_->transform()->set_eulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
        camera_->fieldOfView = 90.0f;  // tan(45 degrees) = 1: 10 units up sees 10 units each way
    }

    static void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }

    engine::Camera* camera_ = nullptr;
};

} // namespace

TEST_F(CameraTest, AspectFollowsTheScreen) {
    EXPECT_FLOAT_EQ(camera_->aspect(), 0.5f);
    engine::Screen::SetResolution(1600, 800, true);
    EXPECT_FLOAT_EQ(camera_->aspect(), 2.0f);
}

TEST_F(CameraTest, PerspectiveProjectsBoardPointsOntoTheScreen) {
    struct Case {
        glm::vec3 world;
        glm::vec3 screen;
    };
    // Half height 10 and half width 5 at 10 units below the camera; looking
    // down, world +X is screen right and world +Z is screen up.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {500.0f, 1000.0f, 10.0f}},
        {{5.0f, 0.0f, 10.0f}, {1000.0f, 2000.0f, 10.0f}},
        {{-5.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 10.0f}},
        {{1.0f, 5.0f, 1.0f}, {700.0f, 1200.0f, 5.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
        ExpectNear(camera_->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera_->ScreenToWorldPoint(c.screen), c.world);
    }
}

TEST_F(CameraTest, OrthographicIgnoresDepthForPlace) {
    camera_->orthographic = true;
    camera_->orthographicSize = 4.0f;
    ExpectNear(camera_->WorldToScreenPoint({2.0f, 0.0f, 4.0f}), {1000.0f, 2000.0f, 10.0f});
    ExpectNear(camera_->WorldToScreenPoint({2.0f, 6.0f, 4.0f}), {1000.0f, 2000.0f, 4.0f});
    ExpectNear(camera_->ScreenToWorldPoint({0.0f, 0.0f, 10.0f}), {-2.0f, 0.0f, -4.0f});
    const engine::Ray ray = camera_->ScreenPointToRay({1000.0f, 2000.0f, 0.0f});
    ExpectNear(ray.direction, {0.0f, -1.0f, 0.0f});
    ExpectNear(ray.origin, {2.0f, 10.0f - camera_->nearClipPlane, 4.0f});
}

TEST_F(CameraTest, RayThroughAScreenPointHitsTheBoardWhereThePointWasProjected) {
    const glm::vec3 board(3.0f, 0.0f, -7.0f);
    const glm::vec3 screen = camera_->WorldToScreenPoint(board);
    const engine::Ray ray = camera_->ScreenPointToRay(screen);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    EXPECT_NEAR(ray.origin.y, 10.0f - camera_->nearClipPlane, 1e-4f);
    // Walk the ray down to the board plane y = 0.
    const float along = -ray.origin.y / ray.direction.y;
    ExpectNear(ray.GetPoint(along), board);
}

TEST_F(CameraTest, PointOnTheCameraPlaneStaysAtTheScreenCentre) {
    ExpectNear(camera_->WorldToScreenPoint({3.0f, 10.0f, 3.0f}), {500.0f, 1000.0f, 0.0f});
}

TEST_F(CameraTest, AViewportRectProjectsIntoItsShareOfTheScreen) {
    // The upper half of the 1000 x 2000 screen: 1000 x 1000 pixels.
    camera_->rect = engine::Rect(0.0f, 0.5f, 1.0f, 0.5f);
    EXPECT_EQ(camera_->pixelRect(), engine::Rect(0.0f, 1000.0f, 1000.0f, 1000.0f));
    EXPECT_EQ(camera_->pixelWidth(), 1000);
    EXPECT_EQ(camera_->pixelHeight(), 1000);
    EXPECT_FLOAT_EQ(camera_->aspect(), 1.0f);

    // The board centre lands in the viewport's centre; 10 units each way fill it.
    ExpectNear(camera_->WorldToScreenPoint(glm::vec3(0.0f)), glm::vec3(500.0f, 1500.0f, 10.0f));
    ExpectNear(camera_->WorldToScreenPoint(glm::vec3(10.0f, 0.0f, 10.0f)), glm::vec3(1000.0f, 2000.0f, 10.0f));
    // And back: a screen point of the viewport finds its board point.
    ExpectNear(camera_->ScreenToWorldPoint(glm::vec3(750.0f, 1250.0f, 10.0f)), glm::vec3(5.0f, 0.0f, -5.0f));
    const engine::Ray ray = camera_->ScreenPointToRay(glm::vec3(500.0f, 1500.0f, 0.0f));
    ExpectNear(ray.direction, glm::vec3(0.0f, -1.0f, 0.0f));
}
