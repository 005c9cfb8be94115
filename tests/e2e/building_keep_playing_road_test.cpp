// The keep-playing popup of the resource bar's hammer counter: its play
// button starts the next level, its close button only closes, and it
// shrinks away as it closes.

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/menu_widgets/UIResourcesDisplay.h"
#include "meta/UIBuildingKeepPlaying.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"

namespace {

// Opens the popup through the bar's own click handler; stopping the app is left to TearDown so it
// also happens after a failed assertion.
class BuildingKeepPlayingRoadTest : public AppWorld {
protected:
    void TearDown() override { StopApp(); }

    // Returns a Ref because closing may destroy the popup while the test still holds it.
    engine::Ref<UIBuildingKeepPlaying> OpenFromTheMenu() {
        UIResourcesDisplay* bar = engine::FindObjectOfType<UIResourcesDisplay>();
        EXPECT_NE(bar, nullptr);
        // EXPECT does not leave the function, so a missing bar returns an empty Ref for the
        // caller's assertion to catch.
        if (!bar) return {};
        bar->OnClickBuildingHammer();
        engine_.RunFrames(30, kDt);
        return engine::Ref<UIBuildingKeepPlaying>(engine::FindObjectOfType<UIBuildingKeepPlaying>());
    }
};

TEST_F(BuildingKeepPlayingRoadTest, CloseOnlyClosesAndPlayStartsTheNextLevel) {
    ReturningPlayer(6);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);
    engine_.RunFrames(60, kDt);
    pack_offers::CloseAll(engine_, kDt);

    engine::Ref<UIBuildingKeepPlaying> popup = OpenFromTheMenu();
    ASSERT_TRUE(popup && popup->isShowing());
    Shot("building_keep_playing");
    ASSERT_TRUE(engine::ui::Click(popup->btnClose->gameObject(), kDt));
    // Fifteen frames land in the middle of the shrinking; thirty more let it finish.
    engine_.RunFrames(15, kDt);
    ASSERT_TRUE(popup) << "the popup shrinks before it goes";
    EXPECT_LT(popup->mainPopUp->localScale().x, 1.0f);
    engine_.RunFrames(30, kDt);
    // Destroyed or merely hidden, both count as closed.
    EXPECT_TRUE(!popup || !popup->isShowing());
    MainScreenUI* menu = engine::FindObjectOfType<MainScreenUI>();
    EXPECT_TRUE(menu && menu->gameObject()->activeInHierarchy()) << "close starts nothing";

    // Opened anew, since the first popup may be gone.
    popup = OpenFromTheMenu();
    ASSERT_TRUE(popup && popup->isShowing());
    ASSERT_TRUE(engine::ui::Click(popup->btnPlay->gameObject(), kDt));
    Vornic::LevelController* board = ReadyBoard();
    ASSERT_NE(board, nullptr) << "play starts the next level";
    // The next level is the one the returning player stood at, 6.
    EXPECT_EQ(GameManager::CurrentLevel, 6);
}

} // namespace
