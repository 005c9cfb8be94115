// Pictures of the profile popup over the menu, opened by a tap on the home
// tab's avatar, and of the new-item popup that a bought avatar opens.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "AppScreens.h"
#include "core/DataManager.h"
#include "core/MutilLanguage.h"
#include "economy/PopUpNewItem.h"
#include "economy/UIAvatarItemButton.h"
#include "engine/core/Find.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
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

    // The name field being edited: a tap focuses it, End puts the caret
    // after the name, and the caret is drawn there (and gone in the hidden
    // half of its blink).
    engine::InputField* field = popup->nameField.get();
    ASSERT_TRUE(engine::ui::Click(field->gameObject(), app_test::kFrame));
    engine::ui::PressKey(engine::KeyCode::End, engine::KeyCode::None, app_test::kFrame);
    ASSERT_TRUE(field->caretShown());
    ASSERT_TRUE(std::filesystem::exists(Shot("profile_name_caret")));
    // The caret's box on the screen.
    const auto* box = dynamic_cast<const engine::RectTransform*>(field->caretImage()->transform());
    const auto corners = box->GetWorldCorners();
    const glm::vec2 low = engine::RectTransformUtility::WorldToScreenPoint(corners[0]);
    const glm::vec2 high = engine::RectTransformUtility::WorldToScreenPoint(corners[2]);
    // The caret's pixels: the label's colour while it is shown, and they
    // change in the hidden half of its blink.
    std::vector<SDL_Color> drawn;
    int lit = 0;
    for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x)
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            drawn.push_back(Pixel(x, app_test::kHeight - 1 - y));
            if (app_test::Near(drawn.back(), field->textComponent->color(), 40)) ++lit;
        }
    const int height = static_cast<int>(high.y) - static_cast<int>(low.y);
    EXPECT_GE(lit, height * 3 / 4) << "the caret is not drawn in its box of " << height << " rows";
    Frames(static_cast<int>(0.75f / field->caretBlinkRate / app_test::kFrame));
    ASSERT_FALSE(field->caretShown());
    Shot("profile_name_caret_hidden");
    int changed = 0;
    std::size_t i = 0;
    for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x)
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y, ++i) {
            const SDL_Color now = Pixel(x, app_test::kHeight - 1 - y);
            if (now.r != drawn[i].r || now.g != drawn[i].g || now.b != drawn[i].b) ++changed;
        }
    EXPECT_GE(changed, height / 2) << "the caret stays drawn in the hidden half of its blink";
    // The player closes the field before buying.
    engine::ui::PressKey(engine::KeyCode::Return, engine::KeyCode::None, app_test::kFrame);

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
