// The booster bar's count badges in the running game, in a 540 x 960
// window: each unlocked booster's count ("1", or "+" when none is left) is
// drawn on its own button's corner, nowhere near the board, on level 7
// played from the home tab, and on the levels a player goes on to after the
// scissors tutorial of level 3 has lifted the scissors button above its
// guide and put it back; the pictures show it.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "board/controllers/LevelController.h"
#include "core/DataManager.h"
#include "core/EBoosterType.h"
#include "core/ItemType.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "mechanics/boosters/UIBoosterButton.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "mechanics/tutorials/UITutorial.h"
#include "mechanics/tutorials/UITutorialBoosterPopup.h"
#include "board/building/CameraManager.h"
#include "board/ropes/AbsRope.h"
#include "engine/render/Camera.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"

namespace {

constexpr int kBadgeWindowWidth = 540;
constexpr int kBadgeWindowHeight = 960;

class BoosterBadgeRoadTest : public AppWorld {
public:
    void SetUp() override {
        AppWorld::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(kBadgeWindowWidth, kBadgeWindowHeight, false);
    }
    void TearDown() override { StopApp(); }

    // The box of a UI object on the screen: lower-left and upper-right
    // corners in pixels.
    static std::array<glm::vec2, 2> Box(const engine::GameObject* object) {
        const auto corners = object->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return {glm::vec2(corners[0]), glm::vec2(corners[2])};
    }

    // The badge's middle lies in its button's box.
    static void ExpectOnButton(const engine::GameObject* badge, const engine::GameObject* button,
                               const std::string& what) {
        const auto badgeBox = Box(badge);
        const auto buttonBox = Box(button);
        const glm::vec2 middle = (badgeBox[0] + badgeBox[1]) * 0.5f;
        EXPECT_GE(middle.x, buttonBox[0].x) << what;
        EXPECT_LE(middle.x, buttonBox[1].x) << what;
        EXPECT_GE(middle.y, buttonBox[0].y) << what;
        EXPECT_LE(middle.y, buttonBox[1].y) << what;
        // Its bottom-right corner, where the player looks for the count.
        EXPECT_GT(middle.x, (buttonBox[0].x + buttonBox[1].x) * 0.5f) << what;
        EXPECT_LT(middle.y, (buttonBox[0].y + buttonBox[1].y) * 0.5f) << what;
    }
};

// Every shown badge of the level's bar sits on its own button.
void ExpectBadgesOnButtons(const UIIngameScreen& ingame, const std::string& where, int* shown = nullptr) {
    for (const engine::Ref<UIBoosterButton>& ref : ingame.boosterPanel->boosterButtons) {
        UIBoosterButton* booster = ref.get();
        ASSERT_NE(booster, nullptr);
        const std::string name = where + ": " + booster->gameObject()->name();
        for (const engine::GameObject* badge : {booster->amountHolder.get(), booster->emptyIcon.get()}) {
            if (!badge || !badge->activeInHierarchy()) continue;
            if (shown) ++*shown;
            BoosterBadgeRoadTest::ExpectOnButton(badge, booster->gameObject(), name + "/" + badge->name());
            EXPECT_LT(BoosterBadgeRoadTest::Box(badge)[1].y, BoosterBadgeRoadTest::Box(ingame.RectView.get()
                                                                                         ->gameObject())[0].y + 1.0f)
                << name << ": the count keeps off the board";
        }
    }
}

TEST_F(BoosterBadgeRoadTest, EachCountIsDrawnOnItsOwnButtonOnLevelSeven) {
    ReturningPlayer(7);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    engine_.RunFrames(30, kDt);
    pack_offers::CloseAll(engine_, kDt);
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    Vornic::LevelController* controller = ReadyBoard();
    ASSERT_NE(controller, nullptr);
    UIIngameScreen* ingame = engine::FindObjectOfType<UIIngameScreen>();
    ASSERT_NE(ingame, nullptr);
    Shot("booster_badges_level_7");

    int badges = 0;
    ExpectBadgesOnButtons(*ingame, "level 7", &badges);
    EXPECT_GE(badges, 3) << "scissors, freeze time and the flip board are unlocked at level 7";

    // The scissors' badge tells what the player owns.
    UIBoosterButton* scissors = ingame->boosterPanel->GetBoosterButton(EBoosterType::Scissor);
    ASSERT_NE(scissors, nullptr);
    const int owned = DataManager::Instance()->GetItemData(ItemType::Booster, 0).quantity;
    EXPECT_EQ(scissors->amountText->text(), std::to_string(owned));
    EXPECT_EQ(scissors->emptyIcon->activeInHierarchy(), owned == 0) << "the \"+\" of an empty booster";
}

TEST_F(BoosterBadgeRoadTest, AfterTheScissorsGuideEachCountStaysOnItsButtonOnTheLevelsThatFollow) {
    ReturningPlayer(3, false);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    for (int level = 3; level <= 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // The first level is played from the home tab; a won level may go
        // on to the next without the menu.
        MainScreenUI* menu = WaitForMenu();
        if (menu && menu->gameObject()->activeInHierarchy()) {
            engine_.RunFrames(30, kDt);
            pack_offers::CloseAll(engine_, kDt);
            ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
        }
        Vornic::LevelController* controller = ReadyBoard();
        ASSERT_NE(controller, nullptr);
        // A booster tutorial's popup: claimed; the scissors' guide then lifts
        // the button, which the player taps, and the spotlighted rope is cut.
        if (auto* popup = WaitForPopup<UITutorialBoosterPopup>(120, 30)) {
            ASSERT_TRUE(engine::ui::Click(popup->btnClaim->gameObject(), kDt));
            engine_.RunFrames(120, kDt);
            UITutorial* driver = engine::FindObjectOfType<UITutorial>();
            if (driver && driver->currentGuidingButton) {
                ASSERT_TRUE(engine::ui::Click(driver->currentGuidingButton->gameObject(), kDt));
                engine_.RunFrames(80, kDt);
                engine::Camera* camera = engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get();
                const glm::vec3 at = camera->WorldToScreenPoint(controller->listRope[0]->GetParticle());
                engine::ui::ClickAt(glm::vec2(at.x, at.y), kDt);
                engine_.RunFrames(80, kDt);
            }
        }
        UIIngameScreen* ingame = engine::FindObjectOfType<UIIngameScreen>();
        ASSERT_NE(ingame, nullptr);
        ExpectBadgesOnButtons(*ingame, "level " + std::to_string(level));
        Shot("booster_badges_level_" + std::to_string(level));
        WinAndContinue(controller);
    }
}

} // namespace
