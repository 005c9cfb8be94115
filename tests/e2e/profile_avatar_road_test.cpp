// A returning player changes the avatar by taps: the home tab's avatar opens
// the profile popup, a tap on a free avatar previews it, apply equips it and
// closes the popup, and the home tab shows the new avatar, also after the
// game is started again.

#include <gtest/gtest.h>

#include <string>

#include "core/DataManager.h"
#include "core/ItemType.h"
#include "economy/UIAvatarItemButton.h"
#include "engine/core/Find.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "online/UIProfilePopup.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"

namespace {

class ProfileAvatarRoadTest : public AppWorld {
protected:
    void TearDown() override { StopApp(); }

    // The home tab once the menu is up.
    StartPanel* Home() {
        StartPanel* home = nullptr;
        const bool up = engine_.RunUntil(
            [&home] {
                auto* menu = engine::FindObjectOfType<MainScreenUI>();
                home = menu && menu->gameObject()->activeInHierarchy() ? menu->GetMenuTabPanel<StartPanel>() : nullptr;
                return home != nullptr;
            },
            600, kDt);
        EXPECT_TRUE(up) << "no main menu";
        engine_.RunFrames(30, kDt);
        // The player closes the offers the menu opens.
        pack_offers::CloseAll(engine_, kDt);
        return home;
    }
};

} // namespace

TEST_F(ProfileAvatarRoadTest, TheAvatarChosenInTheProfileShowsOnTheHomeTab) {
    constexpr int kChosen = 2;
    ReturningPlayer(4);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    StartPanel* home = Home();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->imgAvatar->sprite().name, "avatar_1");

    ASSERT_TRUE(engine::ui::Click(home->imgAvatar->gameObject(), kDt));
    engine_.RunFrames(5, kDt);
    auto* popup = engine::FindObjectOfType<UIProfilePopup>();
    ASSERT_TRUE(popup && popup->gameObject()->activeInHierarchy());
    UIAvatarItemButton* cell = nullptr;
    for (const auto& each : popup->listButton)
        if (each->ID() == kChosen) cell = each.get();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(engine::ui::Click(cell->gameObject(), kDt));
    engine_.RunFrames(2, kDt);
    EXPECT_EQ(popup->avatarImage->sprite().name, "avatar_2");
    EXPECT_EQ(home->imgAvatar->sprite().name, "avatar_1") << "nothing is equipped before apply";

    ASSERT_TRUE(engine::ui::Click(popup->applyNameButton->gameObject(), kDt));
    engine_.RunFrames(5, kDt);
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Avatar, 1), kChosen);
    EXPECT_EQ(home->imgAvatar->sprite().name, "avatar_2");
    EXPECT_TRUE(engine::ui::IsTopmostAt(home->btnPlay->gameObject())) << "the popup still covers the menu";

    StopApp();
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    home = Home();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->imgAvatar->sprite().name, "avatar_2");
}
