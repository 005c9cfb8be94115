// Level 36 in the running game: the camera's fit centres the board between
// the level screen's header and its booster bar, a little off the board's
// own axis. As the rolling door opens its stages, the camera scrolls from
// there, so the play area stays where the fit put it on the screen.

#include <gtest/gtest.h>

#include <cmath>

#include "board/building/CameraManager.h"
#include "engine/core/Find.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "mechanics/board_mechanics/RollingDoorMechanicManager.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"

namespace {

constexpr int kDoorLevel = 36;

class RollingDoorCentringTest : public AppWorld {};

TEST_F(RollingDoorCentringTest, TheBoardStaysCentredBetweenTheBarsAsTheDoorOpens) {
    ReturningPlayer(kDoorLevel);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(golden_join::Close(engine_, kDt));
    pack_offers::CloseAll(engine_, kDt);
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    Vornic::LevelController* controller = ReadyBoard();
    ASSERT_NE(controller, nullptr);
    RollingDoorMechanicManager* door = controller->_rollingDoorMechanicManager.get();
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(door->isActiveEvent) << "level 36 has a rolling door";
    ASSERT_EQ(door->stageCurrent, 0);

    engine::Camera* camera = engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get();
    ASSERT_NE(camera, nullptr);
    const float fittedZ = camera->transform()->position().z;
    EXPECT_GT(std::abs(fittedZ), 0.05f) << "the fit moved the camera off the board's axis to centre it between the bars";
    const glm::vec3 centre = camera->WorldToScreenPoint(controller->bounds.center);

    ASSERT_EQ(HandsOn(controller).Play(300.0f).outcome, autoplay::Outcome::Won);
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(door->stageCurrent, 2);
    EXPECT_NEAR(camera->transform()->position().z, fittedZ + 2.0f, 1e-4f);
    // The play area's middle, moved on with the door, is where it was on the screen.
    const glm::vec3 after = camera->WorldToScreenPoint(controller->bounds.center);
    EXPECT_NEAR(after.x, centre.x, 0.5f);
    EXPECT_NEAR(after.y, centre.y, 0.5f);
}

} // namespace
