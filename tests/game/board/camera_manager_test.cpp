/*
 * Checks how the board camera is framed: the height at which a board's bounds fit the view, how
 * this follows the screen size, and the shake, action camera and visible-size helpers. FitDistance
 * is first tested alone against hand-written formulas, and later tests use it to work out what
 * SetView and a resize should give. The fixture sets up the canvas, the UIManager and both cameras
 * before the CameraManager, then steps one frame so that start-up finds them in place. A resize
 * changes the screen and the canvas first and only then posts the notice that makes the manager
 * reframe.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/vec3.hpp>

#include "board/building/CameraManager.h"
#include "core/Observer.h"
#include "engine/core/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/Sandbox.h"
#include "ui/UIManager.h"

using Vornic::CameraManager;

namespace {

// At 0.02 s a frame, the shake test's 5 frames make 0.1 s and its 25 frames 0.5 s.
constexpr float kDt = 0.02f;

// Extents are half sizes, so an x extent of 2 is a board 4 units wide.
engine::Bounds Box(glm::vec3 center, glm::vec3 extents) { return engine::Bounds{center, extents}; }

// The board camera 20 units up at (1, 20, -2), looking down with a 60 degree
// view, the interface canvas over the whole screen.
class CameraManagerTest : public SandboxTest {
protected:
    void SetUp() override {
        // This size gives the aspect 0.5625 that appears as a plain number in the expected values
        // below.
        engine::Screen::SetResolution(1080, 1920, true);
        canvas_ = engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f}).Get<engine::Canvas>();
        engine::GameObject* ui = engine::GameObject::Create("UIManager");
        // The manager is handed only the two cameras, so the canvas is made reachable through the
        // UIManager.
        ui->AddComponent<UIManager>()->canvas = canvas_;

        camera_ = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
        camera_->transform()->set_position(kStart);
        camera_->transform()->set_eulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
        camera_->fieldOfView = 60.0f;
        action_ = engine::GameObject::Create("ActionCamera")->AddComponent<engine::Camera>();
        // Starts switched off, so that seeing it active later can be put down to
        // ActiveActionCamera.
        action_->gameObject()->SetActive(false);

        engine::GameObject* holder = engine::GameObject::Create("CameraManager");
        manager_ = holder->AddComponent<CameraManager>();
        manager_->mainCamera = camera_;
        manager_->actionCamera = action_;
        // Start-up runs in this frame and already frames an empty board. Tests therefore begin
        // with the camera lifted from kStart to that height.
        engine_.Step(kDt);
    }

    // Screen and canvas must have their new size before the notice goes out, because the manager
    // measures them when it reframes.
    void Resize(int width, int height) {
        engine::Screen::SetResolution(width, height, true);
        canvas_->rectTransform()->set_sizeDelta(
            glm::vec2(static_cast<float>(width), static_cast<float>(height)));
        // The counter gives each notice a new value, so no two in a row are alike.
        master::Observer::Notify(master::ObserverName::screen_resize, ++resizeCount_, true);
    }
    glm::vec3 CameraAt() const { return camera_->transform()->position(); }

    // x and z are away from zero, so a framing that wrongly centred the camera on a board at the
    // origin would be seen.
    static constexpr glm::vec3 kStart{1.0f, 20.0f, -2.0f};
    engine::Canvas* canvas_ = nullptr;
    engine::Camera* camera_ = nullptr;
    engine::Camera* action_ = nullptr;
    CameraManager* manager_ = nullptr;
    int resizeCount_ = 100;
};

} // namespace

// The fit height for a table of boards and view rects; the view rect is
// given as a share of the screen, so the screen size itself cancels out.
TEST(CameraSetViewFormula, FitsTheWiderOrTheTallerSide) {
    struct Case {
        const char* name;
        glm::vec3 extents;
        glm::vec2 screen;
        glm::vec2 rect;
        float aspect;
        float expected;
    };
    // Tangent of half the 60 degree view. Half a depth dZ needs the height dZ / t and half a width
    // dX needs dX / (t * aspect); the larger wins. For extents 2 and 3, the width is raised to
    // 2.25 and needs 6.93, against 5.20 for the depth.
    const float t = std::tan(30.0f * 3.14159265f / 180.0f);
    // Columns are the extents, the screen, the view rect, the aspect and the expected height. A
    // rect covering half the screen's height scales the depth by 1920 / 960, so 8 counts as 16.
    const Case cases[] = {
        {"width decides", {2.0f, 0.5f, 3.0f}, {1080, 1920}, {1080, 1920}, 0.5625f, 2.25f / (t * 0.5625f)},
        {"narrow board counts 4.5 wide", {1.0f, 0.5f, 0.5f}, {1080, 1920}, {1080, 1920}, 0.5625f,
         2.25f / (t * 0.5625f)},
        {"height decides", {2.0f, 0.0f, 8.0f}, {1080, 1920}, {1080, 1920}, 0.5625f, 8.0f / t},
        {"half-height rect doubles dZ", {2.0f, 0.0f, 8.0f}, {1080, 1920}, {1080, 960}, 0.5625f, 16.0f / t},
        {"half-width rect doubles dX", {3.0f, 0.0f, 1.0f}, {1536, 2048}, {768, 2048}, 0.75f, 6.0f / (t * 0.75f)},
        {"square board on a folding screen", {5.0f, 0.0f, 5.0f}, {1600, 1800}, {1600, 1800}, 1600.0f / 1800.0f,
         5.0f / (t * (1600.0f / 1800.0f))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(CameraManager::FitDistance(Box({0, 0, 0}, c.extents), 60.0f, c.aspect, c.screen, c.rect),
                    c.expected, 1e-3f);
    }
    // Ties the shared expression to a plain number, since the table is written with the same
    // formula it checks.
    EXPECT_NEAR(2.25f / (t * 0.5625f), 6.93f, 0.01f);
}

TEST_F(CameraManagerTest, SetViewLiftsTheCameraAboveTheBoardCentreOnEveryScreen) {
    struct Case {
        int width;
        int height;
    };
    // For this box the width needs 2.25 / aspect and the depth 3, both over t. The screens give 4,
    // 3, 2.53 and 4.875 for the width, so it decides on the tall ones, ties on the second and
    // gives way to the depth on the third.
    const Case cases[] = {{1080, 1920}, {1536, 2048}, {1600, 1800}, {1080, 2340}};
    const engine::Bounds box = Box({0.0f, 1.5f, 0.0f}, {2.0f, 0.5f, 3.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Resize(c.width, c.height);
        manager_->SetView(box);
        const glm::vec2 screen(static_cast<float>(c.width), static_cast<float>(c.height));
        const float expected = CameraManager::FitDistance(box, 60.0f, screen.x / screen.y, screen, screen);
        EXPECT_NEAR(manager_->distance, expected, 1e-3f);
        // The fit height is measured from the board's centre, so the centre's y of 1.5 is added on
        // top; distance itself stays without it.
        EXPECT_NEAR(CameraAt().y, expected + 1.5f, 1e-3f);
        EXPECT_FLOAT_EQ(CameraAt().x, kStart.x);
        EXPECT_FLOAT_EQ(CameraAt().z, kStart.z);
    }
}

TEST_F(CameraManagerTest, ResizeSetsTheDeviceClassAndReframesTheLastBoard) {
    struct Case {
        int width;
        int height;
        float defaultAspect;
    };
    const Case cases[] = {
        {1600, 1800, CameraManager::kAspectFolding},
        {1536, 2048, CameraManager::kAspectTablet},
        {1080, 2340, CameraManager::kAspectPhone},
    };
    const engine::Bounds box = Box({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 9.0f});
    // Called once, before the loop. Each height checked after a resize is worked out for this one
    // box.
    manager_->SetView(box);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Resize(c.width, c.height);
        const glm::vec2 screen(static_cast<float>(c.width), static_cast<float>(c.height));
        // The default aspect is the constant of the device class, while the current one is the
        // exact ratio, such as 1600 / 1800 = 0.889.
        EXPECT_FLOAT_EQ(manager_->defaultAspect, c.defaultAspect);
        EXPECT_FLOAT_EQ(manager_->currentAspect, screen.x / screen.y);
        EXPECT_NEAR(CameraAt().y, CameraManager::FitDistance(box, 60.0f, screen.x / screen.y, screen, screen), 1e-3f);
    }
}

TEST_F(CameraManagerTest, StartUpFramesTheEmptyBoardAsFourAndAHalfWide) {
    // An empty board has no extents, so the least half width of 2.25 decides and gives about 6.93.
    const float t = std::tan(30.0f * 3.14159265f / 180.0f);
    EXPECT_NEAR(manager_->distance, 2.25f / (t * 0.5625f), 1e-3f);
    EXPECT_EQ(manager_->positionCameraCache, kStart);
    // The cache holds the position from before the start-up framing, so this also brings back the
    // height of 20.
    manager_->SetPositionDefault();
    EXPECT_EQ(CameraAt(), kStart);
}

TEST_F(CameraManagerTest, ShakeIgnoresASecondRequestAndEndsWhereItBegan) {
    manager_->SetView(Box({0, 0, 0}, {3.0f, 0.0f, 3.0f}));
    const glm::vec3 before = CameraAt();
    // Half a second long. The 5 frames that follow take 0.1 s, so the second request arrives while
    // this shake is still running.
    manager_->ShakeCamera(0.5f, 1.0f, 10, 90.0f);
    engine_.RunFrames(5, kDt);
    const glm::vec3 during = CameraAt();
    manager_->ShakeCamera(2.0f, 5.0f, 10, 90.0f);
    EXPECT_NE(during, before);
    engine_.RunFrames(25, kDt);
    // Only 0.6 s have passed since the first request. Had the second one, of 2 s, been accepted,
    // its tween would still be active here.
    EXPECT_FALSE(manager_->TW_Shaking.IsActive());
    // Compared exactly, not nearly: any remainder left by a shake would add up over many of them.
    EXPECT_EQ(CameraAt(), before);
}

TEST_F(CameraManagerTest, ActionCameraTakesTheMainCameraView) {
    // Zero is raised to 1, the least view angle the setter lets through.
    manager_->set_FOV(0.0f);
    EXPECT_FLOAT_EQ(manager_->FOV(), 1.0f);
    manager_->SetFOV(45.0f);
    camera_->orthographicSize = 7.0f;
    manager_->ActiveActionCamera(true);
    EXPECT_TRUE(action_->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(action_->fieldOfView, 45.0f);
    EXPECT_FLOAT_EQ(action_->orthographicSize, 7.0f);
    manager_->ActiveActionCamera(false);
    EXPECT_FALSE(action_->gameObject()->activeSelf());
}

TEST_F(CameraManagerTest, VisibleSizeOfTheBoardPlane) {
    // Set directly, to have a round number: the visible height is 2 * 10 * tan(30°), about 11.55,
    // and the width 0.5625 of that, about 6.50.
    manager_->distance = 10.0f;
    const float h = 10.0f * 2.0f * std::tan(30.0f * 3.14159265f / 180.0f);
    glm::vec2 size = manager_->GetSizePerfective();
    EXPECT_NEAR(size.x, h * 0.5625f, 1e-4f);
    EXPECT_NEAR(size.y, h, 1e-4f);
    // Changes the screen without posting the resize notice, so the distance stays at 10 and the
    // height differs by the folding scale alone.
    engine::Screen::SetResolution(1600, 1800, true);
    size = manager_->GetSizePerfective();
    EXPECT_NEAR(size.y, h * CameraManager::kFoldingHeightScale, 1e-4f);
}

TEST_F(CameraManagerTest, OtherFramings) {
    const float t = std::tan(30.0f * 3.14159265f / 180.0f);
    manager_->AdjustCameraPositionY(Box({0.0f, 2.0f, 0.0f}, {3.0f, 0.0f, 1.0f}));
    // The board is 6 wide and counts as 6.5. Half of that, 3.25, over t * 0.5625 gives about
    // 10.01, and the centre's height of 2 is added.
    EXPECT_NEAR(CameraAt().y, 6.5f * 0.5f / (t * 0.5625f) + 2.0f, 1e-3f);

    manager_->AdjustCameraFOV(Box({0, 0, 0}, {3.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(manager_->distance, 10.0f);
    // The tangent of half the angle is 0.6 here, which makes the view about 61.9 degrees.
    EXPECT_NEAR(manager_->FOV(), 2.0f * std::atan(0.6f) * 180.0f / 3.14159265f, 1e-3f);
    // Only the width differs from the call before: going from extent 3 to 2 brings the distance
    // from 10 down to 8.8.
    manager_->AdjustCameraFOV(Box({0, 0, 0}, {2.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(manager_->distance, 8.8f);

    // AdjustCameraFOV has just changed the angle, and the next expected value starts from 60
    // degrees.
    camera_->fieldOfView = 60.0f;
    manager_->defaultAspect = 0.5f;
    manager_->currentAspect = 1.0f;
    manager_->AdjustFOVBasedOnAspectRatio(camera_);
    // The ratio of default to current aspect, 0.5, scales the tangent and not the angle, so 60
    // degrees become about 32.2 and not 30.
    EXPECT_NEAR(camera_->fieldOfView, 2.0f * std::atan(t * 0.5f) * 180.0f / 3.14159265f, 1e-3f);

    // The orthographic size is half the visible height: 5 gives 10 high and 5.625 wide.
    camera_->orthographicSize = 5.0f;
    const glm::vec2 ortho = manager_->GetSizeOrthor();
    EXPECT_NEAR(ortho.x, 10.0f * 0.5625f, 1e-4f);
    EXPECT_FLOAT_EQ(ortho.y, 10.0f);
}
