// The level's difficulty in the running game: a hard level's in-level screen
// and its hole-unlock popup wear the hard theme of the game's theme table,
// and the canvases of the game scene follow the window's shape (a tall phone
// matches the width, a tablet the height).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/building/PinPoint.h"
#include "board/controllers/LevelController.h"
#include "core/ConfigManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "mechanics/boosters/UIUnlockSlotPopup.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"
#include "ui/ChangeThemeUI.h"
#include "ui/PopupUI.h"
#include "ui/UIManager.h"

namespace {

class LevelThemeRoadTest : public AppWorld {
protected:
    // From the menu of a returning player at `level`, a tap on play; the
    // board ready for the player.
    Vornic::LevelController* PlayFromMenu() {
        MainScreenUI* menu = WaitForMenu();
        if (!menu) {
            ADD_FAILURE() << "no menu";
            return nullptr;
        }
        // The offers and popups the menu opens on its way, closed by their
        // close buttons as they come.
        for (int round = 0; round < 8; ++round) {
            engine_.RunFrames(60, kDt);
            pack_offers::CloseAll(engine_, kDt);
            PopupUI* open = nullptr;
            for (const engine::Ref<PopupUI>& popup : UIManager::Instance()->listPopupExist)
                if (popup && popup->isShowing() && popup->ButtonClose &&
                    popup->ButtonClose->gameObject()->activeInHierarchy())
                    open = popup.get();
            if (open) engine::ui::Click(open->ButtonClose->gameObject(), kDt);
        }
        StartPanel* home = menu->GetMenuTabPanel<StartPanel>();
        if (!home || !home->btnPlay || !engine::ui::Click(home->btnPlay->Button()->gameObject(), kDt)) {
            ADD_FAILURE() << "the home tab's play button cannot be tapped";
            return nullptr;
        }
        return ReadyBoard();
    }

    // The game scene's canvases as the UI manager fits them.
    static std::vector<engine::CanvasScaler*> SceneScalers() {
        std::vector<engine::CanvasScaler*> found;
        const engine::Scene* scene = UIManager::Instance()->canvas->gameObject()->scene();
        for (engine::CanvasScaler* scaler : engine::FindObjectsOfType<engine::CanvasScaler>(true))
            if (scaler->gameObject()->scene() == scene) found.push_back(scaler);
        return found;
    }

    // Starts the app in a window of that size and plays level 3 from the menu.
    void StartInWindow(int width, int height) {
        engine::Screen::SetResolution(width, height, false);
        ReturningPlayer(3);
        StartApp();
        ASSERT_TRUE(RunThroughSplash());
        ASSERT_NE(PlayFromMenu(), nullptr);
    }

    // Every canvas of the game scene is fitted with `match`, and the UI
    // canvas's factor follows that side of its 1080 x 1920 reference.
    void ExpectFitted(float match, float factor) {
        UIManager* ui = UIManager::Instance();
        const std::vector<engine::CanvasScaler*> scalers = SceneScalers();
        ASSERT_GE(scalers.size(), 2u) << "the UI canvas and the board's background canvas";
        for (engine::CanvasScaler* scaler : scalers) {
            bool listed = false;
            for (const auto& ref : ui->canvasScaler) listed = listed || ref.get() == scaler;
            EXPECT_TRUE(listed) << scaler->gameObject()->name() << " is not fitted by the UI manager";
            EXPECT_EQ(scaler->matchWidthOrHeight(), match) << scaler->gameObject()->name();
        }
        EXPECT_NEAR(ui->canvas->scaleFactor(), factor, 1e-4f);
    }
};

TEST_F(LevelThemeRoadTest, AHardLevelsScreenAndItsHoleUnlockPopupWearTheHardTheme) {
    engine::LogCapture log;
    ReturningPlayer(15);
    engine::PlayerPrefs::SetInt(ConfigManager::kKeyActiveShowPopupUnlockSlot, 1);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    Vornic::LevelController* controller = PlayFromMenu();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(GameManager::CurrentDifficultLevel, 1) << "level 15 is a hard level";

    // The in-level screen: the hard badge under the header.
    UIIngameScreen* screen = UIIngameScreen::Current();
    ASSERT_NE(screen, nullptr);
    auto* theme = screen->GetComponent<Vornic::ChangeThemeUI>();
    ASSERT_NE(theme, nullptr);
    ASSERT_EQ(theme->imgTitle.size(), 1u);
    engine::Image* badge = theme->imgTitle[0].get();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->gameObject()->activeInHierarchy());
    EXPECT_EQ(badge->sprite().name, "title_hard");
    EXPECT_EQ(theme->txtDesLevel->text(), "Hard Level");
    Shot("hard_level_screen");

    // A tap on the level's locked hole: the unlock popup in the same theme.
    Vornic::PinPoint* hole = nullptr;
    for (const auto& point : controller->listPoint)
        if (point && point->isLocked && !point->GetKnot() && !point->isGrass) hole = point.get();
    ASSERT_NE(hole, nullptr) << "level 15 ships a locked hole";
    const glm::vec3 at = engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera->WorldToScreenPoint(hole->position());
    engine::ui::ClickAt(glm::vec2(at.x, at.y), kDt);
    engine_.RunFrames(60, kDt);
    UIUnlockSlotPopup* popup = engine::FindObjectOfType<UIUnlockSlotPopup>();
    ASSERT_TRUE(popup && popup->isShowing());
    EXPECT_EQ(popup->imgBG->sprite().name, "bg_theme_hard");
    EXPECT_EQ(popup->imgBG2->sprite().name, "bg_theme_hard_2");
    EXPECT_EQ(popup->imgTitle->sprite().name, "title_hard");
    Shot("hard_level_unlock_popup");
    // The game's own table reads without a complaint.
    EXPECT_FALSE(log.Contains("DB_ThemeLevelSO"));
}

TEST_F(LevelThemeRoadTest, ANormalLevelsScreenWearsTheNormalTheme) {
    ReturningPlayer(3);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(PlayFromMenu(), nullptr);
    ASSERT_EQ(GameManager::CurrentDifficultLevel, 0);
    auto* theme = UIIngameScreen::Current()->GetComponent<Vornic::ChangeThemeUI>();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->imgTitle[0]->sprite().name, "title_normal");
    EXPECT_EQ(theme->txtDesLevel->text(), "Normal Level");
}

TEST_F(LevelThemeRoadTest, ATallPhoneWindowMatchesTheWidth) {
    // 1080 x 2400: the width ratio is 1.
    StartInWindow(1080, 2400);
    ExpectFitted(0.0f, 1.0f);
    Shot("tall_phone_level");
}

TEST_F(LevelThemeRoadTest, ATabletWindowMatchesTheHeight) {
    // 1536 x 2048 (3:4): the height ratio 2048 / 1920.
    StartInWindow(1536, 2048);
    ExpectFitted(1.0f, 2048.0f / 1920.0f);
    Shot("tablet_level");
}

} // namespace
