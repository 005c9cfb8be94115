// The canvas size the screen-and-popup manager reports and the camera's fit
// to the safe area, each on two screen shapes: a phone with a notch and a
// wide screen with cut-outs at its sides.

#include "ui/CameraPropertyOverrider.h"
#include "ui/SafeAreaFolding.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/core/Rect.h"
#include "engine/device/Screen.h"
#include "tests/game/ui/UiGameFixture.h"

namespace {

void ExpectRect(const engine::Rect& got, const engine::Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.width, want.width, 1e-5f);
    EXPECT_NEAR(got.height, want.height, 1e-5f);
}

struct Shape {
    const char* name;
    int width;
    int height;
    engine::Rect safeArea; // pixels
    glm::vec2 canvasSize;  // a 1080 x 1920 reference matched on width
    engine::Rect safeBox;  // the safe area as fractions of the screen
};

const Shape kShapes[] = {
    {"phone with a notch", 1080, 2400, engine::Rect(0.0f, 0.0f, 1080.0f, 2280.0f), {1080.0f, 2400.0f},
     engine::Rect(0.0f, 0.0f, 1.0f, 0.95f)},
    {"wide screen", 2400, 1200, engine::Rect(120.0f, 60.0f, 2160.0f, 1140.0f), {1080.0f, 540.0f},
     engine::Rect(0.05f, 0.05f, 0.9f, 0.95f)},
};

class CanvasCameraFitTest : public UiGameTest {
protected:
    void UseShape(const Shape& shape) {
        engine::Screen::SetResolution(shape.width, shape.height, true);
        engine::Screen::SetSafeArea(shape.safeArea);
        Frames(1); // the canvas follows the screen
    }
};

TEST_F(CanvasCameraFitTest, CanvasSizeIsTheRootCanvasAreaOfEachScreenShape) {
    auto* folding = canvas->AddComponent<SafeAreaFolding>();
    auto* ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        UseShape(shape);
        EXPECT_EQ(ui->GetCanvasSize(), shape.canvasSize);
        EXPECT_EQ(folding->GetScreenSize(), shape.canvasSize);
    }
}

TEST_F(CanvasCameraFitTest, CameraFitsItsViewportToTheSafeAreaOfEachScreenShape) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    auto* fit = camera->gameObject()->AddComponent<CameraPropertyOverrider>();
    EXPECT_TRUE(fit->isSafeAreaCamera);
    EXPECT_TRUE(fit->useFullSize);
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        UseShape(shape);
        camera->rect = engine::Rect(0.0f, 0.0f, 1.0f, 1.0f);
        ExpectRect(fit->SafeSize(), shape.safeBox);
        fit->UpdateCameraProperty();
        ExpectRect(camera->rect, shape.safeBox);
        ExpectRect(fit->RectSize(), shape.safeBox);
        EXPECT_EQ(fit->myCamera.get(), camera);
    }
}

TEST_F(CanvasCameraFitTest, CameraBoxScaledIntoTheSafeAreaOrTheWholeScreen) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    auto* fit = camera->gameObject()->AddComponent<CameraPropertyOverrider>();
    UseShape(kShapes[1]);

    // The camera's own box fitted into the safe area.
    fit->useFullSize = false;
    camera->rect = engine::Rect(0.0f, 0.0f, 0.5f, 1.0f);
    ExpectRect(fit->SafeSize(), engine::Rect(0.05f, 0.05f, 0.9f / 0.5f, 0.95f));

    // Not a safe-area camera: the whole screen, or its box as it is.
    fit->isSafeAreaCamera = false;
    fit->UpdateCameraProperty();
    ExpectRect(camera->rect, engine::Rect(0.0f, 0.0f, 0.5f, 1.0f));
    fit->useFullSize = true;
    fit->UpdateCameraProperty();
    ExpectRect(camera->rect, engine::Rect(0.0f, 0.0f, 1.0f, 1.0f));

    // Without a camera on its object it answers the whole screen and sets nothing.
    auto* lone = engine::GameObject::Create("NoCamera")->AddComponent<CameraPropertyOverrider>();
    ExpectRect(lone->RectSize(), engine::Rect(0.0f, 0.0f, 1.0f, 1.0f));
    lone->UpdateCameraProperty();
}

} // namespace
