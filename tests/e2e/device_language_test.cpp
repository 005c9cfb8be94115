// The game speaks the device's language: the same returning player, once on
// an English and once on a French phone, sees the main menu's tab labels,
// the play button and, after a tap on play, the in-level screen's level and
// difficulty banner in that language.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/MutilLanguage.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "platform/android/JValue.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"
#include "tests/support/app_world.h"

namespace {

// What the player reads on the way into a level.
struct ShownTexts {
    std::map<std::string, std::string> tabs; // tab object name -> label
    std::string playButton;
    std::string levelLabel;
    std::string hardBanner;
};

class DeviceLanguageTest : public AppWorld {
protected:
    // A player at level 15 (a hard level) on a phone set to `language`.
    ShownTexts PlayOnAPhoneIn(const char* language) {
        ShownTexts shown;
        ReturningPlayer(15);
        sandbox.device().gameUtil().java().SetResult("getLanguageCode", platform::android::JValue(language));
        StartApp();
        EXPECT_TRUE(RunThroughSplash());
        MainScreenUI* menu = nullptr;
        if (!engine_.RunUntil([&menu] { return (menu = engine::FindObjectOfType<MainScreenUI>()) != nullptr; }, 300,
                               kDt)) {
            ADD_FAILURE() << "no main menu";
            return shown;
        }
        engine_.RunFrames(5, kDt);
        for (const char* tab : {"Tab_Shop", "Tab_PvP", "Tab_Home", "Tab_Journey", "Tab_Settings"}) {
            auto* label = engine::ui::FindChild<engine::Text>(engine::ui::FindChild(menu, tab), "Label");
            shown.tabs[tab] = label ? label->text() : "(no label)";
        }
        ::PlayButton* play = menu->GetMenuTabPanel<StartPanel>()->btnPlay.get();
        shown.playButton = play->levelTextNormal->text();
        // The golden event's join popup and the offers of the game's start come first.
        EXPECT_TRUE(golden_join::Close(engine_, kDt));
        pack_offers::CloseAll(engine_, kDt);

        EXPECT_TRUE(engine::ui::Click(play->gameObject(), kDt));
        UIIngameScreen* screen = nullptr;
        if (!engine_.RunUntil(
                [&screen] {
                    screen = engine::FindObjectOfType<UIIngameScreen>();
                    return screen && screen->gameObject()->activeInHierarchy();
                },
                600, kDt)) {
            ADD_FAILURE() << "no in-level screen";
            return shown;
        }
        shown.levelLabel = screen->levelText->text();
        auto* banner = engine::ui::FindChild<engine::Text>(engine::ui::FindChild(screen, "Diff_hard"), "TxtBanner");
        shown.hardBanner = banner ? banner->text() : "(no banner)";
        StopApp();
        return shown;
    }
};

TEST_F(DeviceLanguageTest, MenuAndLevelLabelsShowTheTextsOfTheDeviceLanguage) {
    const ShownTexts english = PlayOnAPhoneIn("en");
    EXPECT_EQ(english.tabs, (std::map<std::string, std::string>{{"Tab_Shop", "Shop"},
                                                                  {"Tab_PvP", "PvP"},
                                                                  {"Tab_Home", "Home"},
                                                                  {"Tab_Journey", "Journey"},
                                                                  {"Tab_Settings", "Settings"}}));
    EXPECT_EQ(english.playButton, "LEVEL 15");
    EXPECT_EQ(english.levelLabel, "Level\n15");
    EXPECT_EQ(english.hardBanner, "Hard Level");

    const ShownTexts french = PlayOnAPhoneIn("fr");
    EXPECT_EQ(french.tabs, (std::map<std::string, std::string>{{"Tab_Shop", "Boutique"},
                                                                 {"Tab_PvP", "JcJ"},
                                                                 {"Tab_Home", "Accueil"},
                                                                 {"Tab_Journey", "Voyage"},
                                                                 {"Tab_Settings", "Réglages"}}));
    EXPECT_EQ(french.playButton, "NIVEAU 15");
    EXPECT_EQ(french.levelLabel, "Niveau\n15");
    EXPECT_EQ(french.hardBanner, "Niveau difficile");
}

} // namespace
