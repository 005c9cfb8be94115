// Pictures of the profile popup over the menu, opened by a tap on the home
// tab's avatar, and of the new-item popup that a bought avatar opens.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "AppScreens.h"
#include "core/DataManager.h"
#include "core/MutilLanguage.h"
#include "economy/PopUpNewItem.h"
#include "economy/UIAvatarItemButton.h"
#include "engine/core/Find.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameScene.h"
#include "tests/support/ads_world.h"
#include "flow/MainScreenUI.h"
#include "flow/StartPanel.h"
#include "online/UIProfilePopup.h"

namespace {

class ProfileScreensTest : public app_test::AppScreens {
protected:
    GameScene::Game game_;
    // The first scene's ad facade over the phone's simulated ad network.
    std::optional<ads_world::AdsWorld> ads_;
};

} // namespace

TEST_F(ProfileScreensTest, TheProfilePopupAndTheNewAvatarPopupAreDrawn) {
    DataManager::newDataFlag(1);
    engine::PlayerPrefs::SetInt("game_res_lv_normal", 3);
    MutilLanguage::Instance().initRes();
    ads_.emplace(engine_, clock);
    game_ = GameScene::BuildGame();
    StartPanel* home = nullptr;
    ASSERT_TRUE(RunUntil(
        [&home] {
            auto* menu = engine::FindObjectOfType<MainScreenUI>();
            home = menu && menu->gameObject()->activeInHierarchy() ? menu->GetMenuTabPanel<StartPanel>() : nullptr;
            return home != nullptr;
        },
        900));
    Frames(30);
    DataManager::Instance()->AddGold(1000, "test");
    ASSERT_TRUE(engine::ui::Click(home->profileButton->gameObject(), app_test::kFrame));
    Frames(10);
    auto* popup = engine::FindObjectOfType<UIProfilePopup>();
    ASSERT_TRUE(popup && popup->gameObject()->activeInHierarchy());
    ASSERT_TRUE(std::filesystem::exists(Shot("profile_popup")));
    const app_test::PictureStats profile = Stats();
    EXPECT_GT(profile.distinctColours, 12);
    EXPECT_GT(profile.coveredShare, 0.5);

    UIAvatarItemButton* gold = nullptr;
    for (const auto& cell : popup->listButton)
        if (cell->ID() == 4) gold = cell.get();
    ASSERT_NE(gold, nullptr);
    ASSERT_TRUE(engine::ui::Click(gold->buyButton->gameObject(), app_test::kFrame));
    Frames(10);
    auto* announcement = engine::FindObjectOfType<PopUpNewItem>();
    ASSERT_TRUE(announcement && announcement->gameObject()->activeInHierarchy());
    EXPECT_EQ(announcement->txtHeader->text(), "NEW AVATAR UNLOCKED");
    EXPECT_TRUE(engine::ui::IsTopmostAt(announcement->btnContinue->gameObject()));
    ASSERT_TRUE(std::filesystem::exists(Shot("new_item_popup")));
    EXPECT_GT(Stats().distinctColours, 12);
}
