// The SDK manager's splash end: the first-run popups chosen by
// "cf_show_langage" and the progress, the hand-over signal raised once, the
// age picker's bounds and automatic close, the first-open attempt refused
// without an ad, and the escape from time frozen by an ad that never
// reported back.

#include <gtest/gtest.h>

#include <string>

#include "ads/AdsHelper.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "flow/SplashScene.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/FirstRunPopups.h"
#include "sdk/GameHelper.h"
#include "sdk/SDKManager.h"
#include "tests/support/Sandbox.h"

using engine::PlayerPrefs;
using zentrik::sdk::SDKManager;

namespace {

// Runs the SDK manager from the end of the splash to the hand-over to the game. Build creates the
// manager, its overlay, the ad objects and the popup templates, then subscribes a counter to the
// finish signal. The tests call onSplashFinishLoding or open a popup themselves, step the engine
// and compare the open popups, the stored progress and the counter. Preferences carry the setting
// and the progress, so they have to be written before the splash end is reported.
class FirstOpenTest : public SandboxTest {
protected:
    void Build() {
        // Build runs once per case in the first test, so a template that is already registered is
        // not registered again.
        if (!engine::Prefabs::Find(SDKManager::kLanguageTemplate))
            engine::Prefabs::Register(SplashScene::LanguageTemplate());
        if (!engine::Prefabs::Find(SDKManager::kAgeTemplate)) engine::Prefabs::Register(SplashScene::AgeTemplate());
        engine_.BeginBuild();
        engine::GameObject* root = engine::GameObject::Create("SDKManager");
        engine::ui::Node canvas = engine::ui::Canvas("LoadingCanvas", {1080.0f, 1920.0f}, 0.0f, 100, root->transform());
        engine::ui::Node overlay(canvas, "PopupShowFirstAds");
        overlay.Stretch();
        sdk = root->AddComponent<SDKManager>();
        // Wired between BeginBuild and EndBuild, so the overlay is in place before the Step below
        // runs the first frame.
        sdk->PopupShowFirstAds = overlay.go();
        engine::GameObject::Create("GameHelper")->AddComponent<zentrik::sdk::GameHelper>();
        engine::GameObject::Create("AdsProcessCB")->AddComponent<zentrik::sdk::AdsProcessCB>();
        SplashScene::BuildAds(nullptr);
        engine_.EndBuild();
        engine_.Step();
        // Subscribed only after the first frame, so the counter covers what the test itself
        // triggers.
        signal = {SDKManager::CBFinishShowLanAge, [this](int) { ++raised; }};
    }

    SDKManager* sdk = nullptr;
    int raised = 0;
    // Declared after the counter its handler changes, so it is destroyed first and cannot call
    // into a member that is already gone.
    engine::ScopedSubscription<int> signal;
};

} // namespace

TEST_F(FirstOpenTest, TheSplashEndChoosesThePopupsByTheSettingAndTheProgress) {
    // The setting works as two bits, 1 for the language popup and 2 for the age popup, and the
    // progress tells which step has been reached. Example 3/1: the language step is done, so the
    // age popup opens, the progress becomes 2 and the signal waits for the close. In 1/1 nothing
    // is left to show, so the signal comes at once and the progress stays 1.
    struct Case {
        int configured;
        int progress;
        bool language;
        bool age;
        int progressAfter;
        int raisedAtEnd;
    } cases[] = {
        {0, 0, false, false, 2, 1}, {1, 0, true, false, 1, 0}, {3, 0, true, false, 1, 0},
        {3, 1, false, true, 2, 0},  {2, 0, false, true, 2, 0}, {3, 2, false, false, 2, 1},
        {1, 1, false, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.configured) + "/" + std::to_string(c.progress));
        // The subscription goes before the application is torn down. The preferences are written
        // after Wipe, so each case starts from just its own two values.
        signal.Reset();
        sandbox.Quit();
        sandbox.Wipe();
        sandbox.Launch();
        raised = 0;
        PlayerPrefs::SetInt(SDKManager::kKeyShowLanguage, c.configured);
        PlayerPrefs::SetInt(SDKManager::kKeyShowLanguageProgress, c.progress);
        Build();
        sdk->onSplashFinishLoding(true);
        engine_.Step();
        auto* language = engine::FindObjectOfType<zentrik::sdk::WrapperChoiseLang>();
        auto* age = engine::FindObjectOfType<zentrik::sdk::WrapperChoiseAge>();
        EXPECT_EQ(language != nullptr, c.language);
        EXPECT_EQ(age != nullptr, c.age);
        EXPECT_EQ(PlayerPrefs::GetInt(SDKManager::kKeyShowLanguageProgress, -1), c.progressAfter);
        EXPECT_EQ(raised, c.raisedAtEnd);
        // Closing what is open ends the first run: a language popup of setting 3
        // opens the age popup first; every close acts once.
        if (language) {
            language->onClose();
            language->onClose();
            engine_.Step();
            // With the age bit set, closing the language popup must not raise the signal yet; the
            // age popup found here is closed by the next block. For setting 1 the language close
            // itself ends the run.
            if ((c.configured & 2) != 0) {
                EXPECT_EQ(raised, 0);
                age = engine::FindObjectOfType<zentrik::sdk::WrapperChoiseAge>();
                ASSERT_NE(age, nullptr);
            }
        }
        if (age) {
            age->onClose();
            age->onClose();
            engine_.Step();
        }
        // Holds for the cases without a popup too: their signal came at the splash end and must
        // not be repeated.
        EXPECT_EQ(raised, 1) << "the game is handed over once";
    }
}

TEST_F(FirstOpenTest, TheAgePickerKeepsItsBoundsAndClosesByItselfOnlyAfterMoreThanFiveSeconds) {
    PlayerPrefs::SetInt(SDKManager::kKeyShowLanguage, 2);
    Build();
    sdk->onSplashFinishLoding(true);
    engine_.Step();
    auto* picker = engine::FindObjectOfType<zentrik::sdk::ChooseAgeCtr>();
    ASSERT_NE(picker, nullptr);
    picker->minValue = 13;
    picker->maxValue = 19;
    // Four steps up reach the upper bound, and ten steps down are more than the six between 19 and
    // 13, so the lower limit is really hit.
    for (int i = 0; i < 4; ++i) picker->NextClick();
    EXPECT_EQ(picker->Agetxt->text(), "19");
    for (int i = 0; i < 10; ++i) picker->PreClick();
    EXPECT_EQ(picker->currValue, 13);
    EXPECT_EQ(picker->Agetxt->text(), "13");
    engine::Object::Destroy(picker->gameObject());
    engine_.Step();

    // A popup whose automatic close is 5 s stays; 6 s closes it.
    for (const int seconds : {5, 6}) {
        SCOPED_TRACE(seconds);
        // The counter runs on through the test, so each round compares against its value at the
        // start.
        const int before = raised;
        engine_.BeginBuild();
        engine::GameObject* shown = sdk->ShowSdkPopup(SDKManager::kAgeTemplate);
        ASSERT_NE(shown, nullptr);
        // Set before EndBuild, so the popup starts its life with this limit.
        shown->GetComponent<zentrik::sdk::WrapperChoiseAge>()->TimeAutoClose = seconds;
        engine_.EndBuild();
        // 600 frames of 0.0166 s make 9.96 s, well past both limits. The 5 s popup is therefore
        // shown to stay open, not merely to close late.
        engine_.RunFrames(600, 0.0166f);
        EXPECT_EQ(raised - before, seconds == 6 ? 1 : 0);
        // The 6 s popup has closed itself; the other one would remain into the next round.
        if (seconds == 5) engine::Object::Destroy(shown);
        engine_.Step();
    }
}

TEST_F(FirstOpenTest, AFirstOpenAttemptWithoutAnAdHidesTheOverlayAndFrozenTimeEndsByATouch) {
    Build();
    zentrik::sdk::AdsHelper* facade = zentrik::sdk::AdsHelper::Instance.get();
    ASSERT_NE(facade, nullptr);
    // A negative logic never starts an ad.
    facade->isNewlogFirtOpen = -1;
    sdk->PopupShowFirstAds->SetActive(true);
    // Time is frozen beforehand to show that a refused attempt sets it running again and also
    // hides the overlay.
    engine::Time::set_timeScale(0.0f);
    EXPECT_FALSE(sdk->doShowFirst(false, false));
    EXPECT_FALSE(sdk->PopupShowFirstAds->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // An ad froze time and never came back: after 200 frames a touch frees it.
    sdk->flagTimeScale = 1;
    engine::Time::set_timeScale(0.0f);
    sdk->PopupShowFirstAds->SetActive(true);
    engine_.RunFrames(150, 0.0166f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    engine::Input::InjectPointerDown({540.0f, 960.0f});
    engine_.RunFrames(10, 0.0166f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "not before 200 frames";
    // The finger has to lift so that the next press counts as a new touch. By then 160 frames have
    // passed; the 60 that follow take the count to 220, beyond the limit.
    engine::Input::InjectPointerUp({540.0f, 960.0f});
    engine_.RunFrames(60, 0.0166f);
    engine::Input::InjectPointerDown({540.0f, 960.0f});
    engine_.RunFrames(2, 0.0166f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(sdk->flagTimeScale, 0);
    EXPECT_FALSE(sdk->PopupShowFirstAds->activeSelf());
    engine::Input::InjectPointerUp({540.0f, 960.0f});
}
