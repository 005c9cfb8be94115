// The game speaks the device's language: the same returning player, once on
// an English and once on a French phone, sees the main menu's tab labels,
// the play button and, after a tap on play, the in-level screen's level and
// difficulty banner in that language. The simulated phone takes its language
// from the desktop's locale: a French desktop starts the game in French with
// no language chooser, and a desktop in a language the game has no table for
// plays the default texts.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/MutilLanguage.h"
#include "engine/prefs/PlayerPrefs.h"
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
#include "sdk/FirstRunPopups.h"
#include "sdk/GameHelper.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"
#include "tests/support/app_world.h"
#include "tests/support/ScopedLocale.h"

namespace {

// What the player reads on the way into a level.
struct ShownTexts {
    std::map<std::string, std::string> tabs; // tab object name -> label
    std::string playButton;
    std::string levelLabel;
    std::string hardBanner;
    std::string deviceLanguage; // the device component's language code
    std::string tableLanguage;  // the language of the string table
    bool chooserShown = false;
    bool languageChosen = false;
};

class DeviceLanguageTest : public AppWorld {
protected:
    // A player at level 15 (a hard level) on a phone set to `language`.
    // With no language, the phone answers its own: the desktop's locale.
    ShownTexts PlayOnAPhoneIn(const char* language, const char* menuShot = nullptr) {
        ShownTexts shown;
        ReturningPlayer(15);
        if (language)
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
        zentrik::sdk::GameHelper* device = zentrik::sdk::GameHelper::Instance.get();
        shown.deviceLanguage = device ? device->languageCode : "(no device)";
        shown.tableLanguage = MutilLanguage::Instance().languageCode4mutil;
        shown.chooserShown = engine::FindObjectOfType<zentrik::sdk::ChooseLanguageCtr>(true) != nullptr;
        shown.languageChosen = engine::PlayerPrefs::HasKey(MutilLanguage::kKeySetLang);

        // The golden event's join popup and the offers of the game's start come first.
        EXPECT_TRUE(golden_join::Close(engine_, kDt));
        pack_offers::CloseAll(engine_, kDt);
        if (menuShot) {
            engine_.RunFrames(30, kDt);
            Shot(menuShot);
        }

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

TEST_F(DeviceLanguageTest, AFrenchDesktopStartsTheGameInFrenchWithNoChooser) {
    ShownTexts french;
    {
        ScopedLocale desktop({"", "", "fr_FR.UTF-8"});
        french = PlayOnAPhoneIn(nullptr, "french_menu");
    }
    EXPECT_EQ(french.deviceLanguage, "fr");
    EXPECT_EQ(french.tableLanguage, "fr");
    EXPECT_FALSE(french.chooserShown);
    EXPECT_FALSE(french.languageChosen) << "nobody chose a language";
    EXPECT_EQ(french.tabs.at("Tab_Shop"), "Boutique");
    EXPECT_EQ(french.tabs.at("Tab_Home"), "Accueil");
    EXPECT_EQ(french.playButton, "NIVEAU 15");
    EXPECT_EQ(french.levelLabel, "Niveau\n15");
    EXPECT_EQ(french.hardBanner, "Niveau difficile");
}

TEST_F(DeviceLanguageTest, ADesktopInALanguageWithNoTableOrInThePlainLocalePlaysTheDefaultTexts) {
    const struct {
        ScopedLocale::Variables desktop;
        const char* device;
    } cases[] = {
        // LC_ALL, LC_MESSAGES, LANG. German has no table: the default
        // texts, the language kept.
        {{"", "de_DE.UTF-8", "fr_FR.UTF-8"}, "de"},
        {{"", "", "C"}, "en"},
        {{"", "", ""}, "en"},
    };
    for (const auto& c : cases) {
        ShownTexts shown;
        {
            ScopedLocale desktop(c.desktop);
            shown = PlayOnAPhoneIn(nullptr);
        }
        EXPECT_EQ(shown.deviceLanguage, c.device);
        EXPECT_EQ(shown.tableLanguage, c.device);
        EXPECT_EQ(shown.tabs.at("Tab_Shop"), "Shop") << c.device;
        EXPECT_EQ(shown.playButton, "LEVEL 15") << c.device;
        EXPECT_EQ(shown.hardBanner, "Hard Level") << c.device;
    }
}

} // namespace
