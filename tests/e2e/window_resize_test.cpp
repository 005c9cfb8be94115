// The window turned from portrait to landscape in the middle of a level: the
// game hears the size change once, the canvas and the screens follow the new
// shape, the board camera frames the board again so that every hole stays
// in view, and the board camera keeps the whole window.

#include <SDL.h>

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/building/CameraManager.h"
#include "board/building/PinPoint.h"
#include "board/controllers/LevelController.h"
#include "engine/render/Camera.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/render/WindowEvents.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "tests/support/pack_offers.h"
#include "tests/support/app_world.h"
#include "ui/CameraPropertyOverrider.h"
#include "ui/ScreenResizeHandler.h"
#include "ui/UIManager.h"

namespace {

class WindowResizeTest : public AppWorld {
protected:
    // Every active hole of the board lies inside the screen.
    static bool HolesInView(const Vornic::LevelController& controller, const engine::Camera& camera) {
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        int seen = 0;
        for (const auto& hole : controller.listPoint) {
            if (!hole || !hole->gameObject()->activeInHierarchy()) continue;
            const glm::vec3 s = camera.WorldToScreenPoint(hole->position());
            if (s.x < 0.0f || s.x > w || s.y < 0.0f || s.y > h || s.z <= 0.0f) return false;
            ++seen;
        }
        return seen > 0;
    }
};

TEST_F(WindowResizeTest, TurningTheWindowRefitsTheCanvasAndTheBoard) {
    engine::Screen::SetResolution(540, 960, false);
    ReturningPlayer(3);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    MainScreenUI* menu = nullptr;
    ASSERT_TRUE(engine_.RunUntil([&menu] { return (menu = engine::FindObjectOfType<MainScreenUI>()) != nullptr; },
                                  300, kDt));
    engine_.RunFrames(5, kDt);
    // The offers of the game's start come first.
    pack_offers::CloseAll(engine_, kDt);
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    auto* controller = engine::FindObjectOfType<Vornic::LevelController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(engine_.RunUntil([controller] { return !controller->listRope.empty(); }, 900, kDt));
    engine_.RunFrames(30, kDt);

    auto* cameras = engine::FindObjectOfType<Vornic::CameraManager>();
    ASSERT_TRUE(cameras && cameras->mainCamera);
    engine::Camera& camera = *cameras->mainCamera;
    UIManager* ui = UIManager::Instance();
    EXPECT_EQ(ui->GetCanvasSize(), glm::vec2(1080.0f, 1920.0f));
    ASSERT_TRUE(HolesInView(*controller, camera));
    const float portraitDistance = cameras->distance;
    const int changes = ScreenResizeHandler::tst;

    // The player turns the window.
    engine::WindowEvents window(960);
    SDL_Event turned{};
    turned.type = SDL_WINDOWEVENT;
    turned.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    turned.window.data1 = 960;
    turned.window.data2 = 540;
    window.Handle(turned);
    engine_.RunFrames(30, kDt);

    EXPECT_EQ(ScreenResizeHandler::tst, changes + 1) << "one change heard";
    EXPECT_EQ(ui->GetCanvasSize(), glm::vec2(1080.0f, 607.5f));
    // The level's screen covers the new canvas.
    UIIngameScreen* screen = engine::FindObjectOfType<UIIngameScreen>();
    ASSERT_NE(screen, nullptr);
    const auto* screenBox = dynamic_cast<engine::RectTransform*>(screen->transform());
    ASSERT_NE(screenBox, nullptr);
    EXPECT_EQ(screenBox->rect().size(), glm::vec2(1080.0f, 607.5f));
    // The camera came down to frame the wider view and every hole is in it.
    EXPECT_NE(cameras->distance, portraitDistance);
    EXPECT_FLOAT_EQ(camera.transform()->position().y - cameras->bounds.center.y, cameras->distance);
    EXPECT_TRUE(HolesInView(*controller, camera));
    // The board camera keeps the whole window.
    EXPECT_EQ(camera.rect, engine::Rect(0.0f, 0.0f, 1.0f, 1.0f));
    auto* fit = camera.gameObject()->GetComponent<CameraPropertyOverrider>();
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->SafeSize(), engine::Rect(0.0f, 0.0f, 1.0f, 1.0f)) << "the window has no notch";
}

} // namespace
