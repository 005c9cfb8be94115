// The first run with both first-run popups switched on: after the splash the
// language popup waits for the player, its OK opens the age popup, whose
// arrows step the age and whose OK asks for the "full_chooseage"
// interstitial and hands the game over; the next start shows neither.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/MutilLanguage.h"
#include "engine/core/Find.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "sdk/FirstRunPopups.h"
#include "sdk/SDKManager.h"
#include "tests/support/ads_world.h"
#include "tests/support/app_world.h"

namespace {

using engine::PlayerPrefs;
using platform::ads::SimulatedAdNetwork;
using zentrik::sdk::SDKManager;

class FirstRunPopupsRoadTest : public AppWorld {
protected:
    // Frames with the device clock moving and the ad network answering.
    bool PlayUntil(const std::function<bool()>& until, float seconds) {
        return engine_.RunUntil(
            [&] {
                SimulatedAdNetwork::Default().thread().WaitIdle();
                clock.Advance(static_cast<std::int64_t>(kDt * 1000.0f));
                return until();
            },
            static_cast<int>(seconds / kDt), kDt);
    }

    static engine::Button* ButtonNamed(engine::Component* popup, const std::string& name) {
        for (engine::Button* button : popup->gameObject()->GetComponentsInChildren<engine::Button>())
            if (button->gameObject()->name() == name) return button;
        return nullptr;
    }
    bool Tap(engine::Component* popup, const std::string& name) {
        engine::Button* button = ButtonNamed(popup, name);
        return button && engine::ui::Click(button->gameObject(), kDt);
    }

    std::optional<ads_world::AdsWorld> ads;
};

} // namespace

TEST_F(FirstRunPopupsRoadTest, LanguageThenAgeThenTheInterstitialHandOverOnceAndNotAgain) {
    FreshDevice();
    PlayerPrefs::SetInt(SDKManager::kKeyShowLanguage, 3);
    PlayerPrefs::SetInt("cf_fullLevelStart", 1);
    SimulatedAdNetwork::Default().SetFormatScript("full", ads_world::Plays(2.0f));
    StartApp();
    ads.emplace(engine_, clock, false);
    engine_.RunFrames(2, kDt);
    ads->OpenGates();

    // The splash ends into the language popup; the game waits for it.
    zentrik::sdk::WrapperChoiseLang* language = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&] { return (language = engine::FindObjectOfType<zentrik::sdk::WrapperChoiseLang>()) != nullptr; }, 10.0f));
    EXPECT_EQ(handOvers, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(SDKManager::kKeyShowLanguageProgress, -1), 1);
    EXPECT_EQ(SDKManager::Instance->currPlacement, "choose_lang");
    PlayUntil([] { return false; }, 0.5f);
    Shot("first_run_language");

    ASSERT_TRUE(Tap(language, "fr"));
    EXPECT_EQ(PlayerPrefs::GetString(MutilLanguage::kKeySetLang, ""), "fr");
    ASSERT_TRUE(Tap(language, "Done"));

    zentrik::sdk::ChooseAgeCtr* age = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&] { return (age = engine::FindObjectOfType<zentrik::sdk::ChooseAgeCtr>()) != nullptr; }, 1.0f));
    EXPECT_EQ(engine::FindObjectOfType<zentrik::sdk::WrapperChoiseLang>(), nullptr) << "the language popup is gone";
    EXPECT_EQ(handOvers, 0) << "the age popup still waits";
    EXPECT_EQ(PlayerPrefs::GetInt(SDKManager::kKeyShowLanguageProgress, -1), 2);
    EXPECT_EQ(age->Agetxt->text(), "---");
    ASSERT_TRUE(Tap(age, "RightBtn"));
    EXPECT_EQ(age->Agetxt->text(), "19");
    ASSERT_TRUE(Tap(age, "LeftBtn"));
    ASSERT_TRUE(Tap(age, "LeftBtn"));
    EXPECT_EQ(age->Agetxt->text(), "17");
    Shot("first_run_age");

    // OK: the interstitial and the hand-over, once.
    ASSERT_TRUE(Tap(age, "ConfirmBtn"));
    EXPECT_EQ(handOvers, 1);
    ASSERT_TRUE(PlayUntil([&] { return ads->PanelShown(); }, 3.0f));
    EXPECT_EQ(ads->PanelPlacement(), "full_default");
    EXPECT_EQ(ads->Shown("full"), std::vector<std::string>{"full_default"});
    ASSERT_TRUE(PlayUntil([&] { return ads->CloseShown(); }, 3.0f)) << "the ad plays 2 s";
    ads->TapClose();
    ASSERT_TRUE(PlayUntil([&] { return !ads->PanelShown(); }, 1.0f));
    PlayUntil([] { return false; }, 1.0f);
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(engine::FindObjectOfType<zentrik::sdk::ChooseAgeCtr>(), nullptr);

    // The next start goes straight on.
    ads.reset();
    StopApp();
    clock.Advance(3'600'000);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    EXPECT_EQ(handOvers, 1);
    EXPECT_EQ(engine::FindObjectOfType<zentrik::sdk::WrapperChoiseLang>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<zentrik::sdk::WrapperChoiseAge>(), nullptr);
}
