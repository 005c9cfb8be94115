// The booster bar's count badges in the running game: on level 7 of a
// 540 x 960 window, played from the home tab, each unlocked booster's count
// ("1", or "+" when none is left) is drawn on its own button's corner, and
// nowhere near the board; the picture shows it.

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
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"

namespace {

constexpr int kBadgeWindowWidth = 540;
constexpr int kBadgeWindowHeight = 960;

class BoosterBadgeRoadTest : public AppWorld {
protected:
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
    for (const engine::Ref<UIBoosterButton>& ref : ingame->boosterPanel->boosterButtons) {
        UIBoosterButton* booster = ref.get();
        ASSERT_NE(booster, nullptr);
        const std::string name = booster->gameObject()->name();
        for (const engine::GameObject* badge : {booster->amountHolder.get(), booster->emptyIcon.get()}) {
            if (!badge || !badge->activeInHierarchy()) continue;
            ++badges;
            ExpectOnButton(badge, booster->gameObject(), name + "/" + badge->name());
            const auto box = Box(badge);
            EXPECT_LT(box[1].y, Box(ingame->RectView->gameObject())[0].y + 1.0f)
                << name << ": the count keeps off the board";
        }
    }
    EXPECT_GE(badges, 3) << "scissors, freeze time and the flip board are unlocked at level 7";

    // The scissors' badge tells what the player owns.
    UIBoosterButton* scissors = ingame->boosterPanel->GetBoosterButton(EBoosterType::Scissor);
    ASSERT_NE(scissors, nullptr);
    const int owned = DataManager::Instance()->GetItemData(ItemType::Booster, 0).quantity;
    EXPECT_EQ(scissors->amountText->text(), std::to_string(owned));
    EXPECT_EQ(scissors->emptyIcon->activeInHierarchy(), owned == 0) << "the \"+\" of an empty booster";
}

} // namespace
