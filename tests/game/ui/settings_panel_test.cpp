/*
 * Drives the settings view with stored preferences and simulated clicks, first on its own and then
 * inside the tab and the popup that host it. The fixture builds the view with three switches. A
 * test then wires the clicks with Initialized and paints the switches from storage with Show, or
 * lets the host do both. Clicks take effect only between Show and Hide. Results are read both from
 * the stored values and from the switches' off pictures, so a setting and its picture cannot drift
 * apart unnoticed.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiGameFixture.h"
#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/level_screens/PopUpSetting.h"
#include "platform/services/SimulatedUrlOpener.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"
#include "shop/InappHelper.h"
#include "ui/SettingPanel.h"
#include "ui/SettingView.h"
#include "ui/ToggleButton.h"

namespace {

class SettingsTest : public UiGameTest {
protected:
    SettingsTest() {
        engine::ui::EnsureEventSystem();
        // The view has to exist before the switches, because Switch parents its nodes to
        // view->gameObject().
        view = engine::ui::Node(canvas, "SettingView").Stretch().go()->AddComponent<SettingView>();
        // Each switch is 160 wide, so centres 300 apart keep them from overlapping: this one spans
        // -380 to -220, the next -80 to 80.
        view->_btnMusic = Switch("BtnMusic", -300.0f);
        view->_btnSound = Switch("BtnSound", 0.0f);
        view->_btnVibrate = Switch("BtnVibrate", 300.0f);
    }

    // A switch with its "off" picture, placed along the middle of the screen.
    ToggleButton* Switch(const char* name, float x) {
        auto node = engine::ui::Node(view->gameObject(), name).Rect({0.5f, 0.5f}, {160.0f, 80.0f}, {x, 0.0f}).Image().Button();
        auto off = engine::ui::Node(node, "Off").Stretch().Image("switch_off");
        auto* toggle = node.go()->AddComponent<ToggleButton>();
        toggle->_imgOff = off.image();
        return toggle;
    }
    // A switch has no "on" picture of its own here: it reads as on when the off picture is
    // inactive.
    static bool ShowsOn(const engine::Ref<ToggleButton>& toggle) {
        return !toggle->_imgOff->gameObject()->activeSelf();
    }
    // ASSERT_TRUE returns from the enclosing function, which must be void. A failed click
    // therefore ends this helper but not the test that called it.
    void Click(const engine::Ref<ToggleButton>& toggle) { ASSERT_TRUE(engine::ui::Click(toggle->gameObject())); }

    // Reads the raw key with a default of 1, so an unset vibration setting counts as on. HasKey is
    // needed to tell "unset" from "stored as 1".
    static int Vibrate() { return engine::PlayerPrefs::GetInt("key_config_vibrate", 1); }

    SettingView* view = nullptr;
};

// Three stored states give three results: 2 shows off, 1 shows on, and a missing key shows on. A
// plain non-zero check would wrongly show music as on.
TEST_F(SettingsTest, ShowSetsEachSwitchOnOnlyWhenItsSettingIsExactlyOne) {
    engine::PlayerPrefs::SetInt("music_setting", 2);
    engine::PlayerPrefs::SetInt("sound_setting", 1);
    // Vibration never set: on by default.
    view->Initialized();
    EXPECT_FALSE(view->isShowing());
    view->Show();
    EXPECT_TRUE(view->isShowing());
    EXPECT_FALSE(ShowsOn(view->_btnMusic));
    EXPECT_TRUE(ShowsOn(view->_btnSound));
    EXPECT_TRUE(ShowsOn(view->_btnVibrate));
}

TEST_F(SettingsTest, ClicksFlipTheSettingAndTheSwitch) {
    engine::PlayerPrefs::SetInt("music_setting", 2); // not exactly 1: off, so a click turns it on
    view->Initialized();
    view->Show();

    Click(view->_btnMusic);
    EXPECT_EQ(AudioManager::MusicSetting(), 1);
    EXPECT_TRUE(ShowsOn(view->_btnMusic));
    // Music goes from 2 to 1 to 0 over the two clicks, so any value other than 1 is treated as off
    // and then normalised.
    Click(view->_btnMusic);
    EXPECT_EQ(AudioManager::MusicSetting(), 0);
    EXPECT_FALSE(ShowsOn(view->_btnMusic));

    // Sound was never stored, so it starts from its default of 1 and the first click gives 0.
    Click(view->_btnSound);
    EXPECT_EQ(AudioManager::SoundSetting(), 0);
    EXPECT_FALSE(ShowsOn(view->_btnSound));

    Click(view->_btnVibrate);
    EXPECT_EQ(Vibrate(), 0);
    // The popup's own getter must see the value the view wrote, which ties both to the same key.
    EXPECT_EQ(PopUpSetting::vibrateSetting(), 0);
    EXPECT_FALSE(ShowsOn(view->_btnVibrate));
    Click(view->_btnVibrate);
    EXPECT_EQ(Vibrate(), 1);
    EXPECT_TRUE(ShowsOn(view->_btnVibrate));
}

TEST_F(SettingsTest, ClicksWhileHiddenChangeNothing) {
    view->Initialized();
    Click(view->_btnSound); // before the first show
    EXPECT_EQ(AudioManager::SoundSetting(), 1);

    view->Show();
    view->Hide();
    Click(view->_btnMusic);
    Click(view->_btnSound);
    Click(view->_btnVibrate);
    EXPECT_EQ(AudioManager::MusicSetting(), 1);
    EXPECT_EQ(AudioManager::SoundSetting(), 1);
    EXPECT_EQ(Vibrate(), 1);
    // The value 1 above could come from the default. The absent key shows that wiring, showing,
    // hiding and the ignored click wrote nothing.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("key_config_vibrate"));

    // The second Show must not add a second handler: two flips would bring sound back to 1 instead
    // of 0.
    view->Show();
    Click(view->_btnSound);
    EXPECT_EQ(AudioManager::SoundSetting(), 0);
}

// With two handlers on a button, one click would go from 1 to 0 and back to 1, so the expected 0
// shows that repeated wiring does not pile up.
TEST_F(SettingsTest, WiringTwiceStillFlipsOncePerClick) {
    view->Initialized();
    view->Initialized();
    view->Show();
    Click(view->_btnMusic);
    EXPECT_EQ(AudioManager::MusicSetting(), 0);
}

TEST_F(SettingsTest, TheSettingsTabDrivesItsViewAndTheStoreButtons) {
    platform::store::SimulatedStore store;
    platform::store::IStore::Install(&store);
    platform::services::SimulatedUrlOpener opener;
    platform::services::UrlOpener::Install(&opener);
    engine::GameObject::Create("InappHelper")->AddComponent<zentrik::sdk::InappHelper>();

    auto* screen = engine::ui::Node(canvas, "MainScreenUI").Stretch().go()->AddComponent<MainScreenUI>();
    engine::GameObject* tab = engine::ui::Node(canvas, "SettingPanel").Stretch().go();
    auto* panel = tab->AddComponent<SettingPanel>();
    // The view built by the fixture is moved under the tab, and the panel is handed its fields
    // before Initialize uses them.
    view->gameObject()->SetParent(tab);
    panel->_settingView = view;
    panel->_btnRestore = engine::ui::Node(tab, "BtnRestore").Rect({0.5f, 0.2f}, {200.0f, 80.0f}).Image().Button().button();
    panel->_btnPrivacy = engine::ui::Node(tab, "BtnPrivacy").Rect({0.5f, 0.1f}, {200.0f, 80.0f}).Image().Button().button();

    panel->Initialize(screen);
    EXPECT_EQ(panel->mainScreen.get(), screen);
    // Initialize only wires; the view stays hidden until Active shows it.
    EXPECT_FALSE(view->isShowing());
    panel->Active();
    EXPECT_TRUE(view->isShowing());
    Click(view->_btnVibrate);
    EXPECT_EQ(Vibrate(), 0);

    ASSERT_TRUE(engine::ui::Click(panel->_btnRestore->gameObject()));
    EXPECT_EQ(store.restoreRequests(), 1);
    ASSERT_TRUE(engine::ui::Click(panel->_btnPrivacy->gameObject()));
    // Asserted rather than expected, because the next line indexes the first entry.
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened()[0], zentrik::sdk::InappHelper::kPolicyUrl);

    panel->DisposePanel();
    EXPECT_FALSE(view->isShowing());
    // Vibration is already 0, so a handler still live after DisposePanel would flip it to 1.
    Click(view->_btnVibrate);
    EXPECT_EQ(Vibrate(), 0);

    // The installed pointers refer to locals of this test, so they are cleared before those locals
    // go out of scope.
    platform::services::UrlOpener::Install(nullptr);
    platform::store::IStore::Install(nullptr);
}

TEST_F(SettingsTest, TheSettingsPopupWiresShowsAndHidesItsView) {
    auto* popup = engine::ui::Node(canvas, "PopUpSetting").Stretch().go()->AddComponent<PopUpSetting>();
    view->gameObject()->SetParent(popup->gameObject());
    popup->_settingView = view;
    // Setup wires the hidden view, so the click after Show reaches storage without the test
    // calling Initialized itself.
    popup->Setup();
    EXPECT_FALSE(view->isShowing());
    popup->Show({});
    EXPECT_TRUE(view->isShowing());
    Click(view->_btnSound);
    EXPECT_EQ(AudioManager::SoundSetting(), 0);
    popup->Hide();
    EXPECT_FALSE(view->isShowing());
}

} // namespace
