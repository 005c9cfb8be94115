// Audio ads in a scene that holds them: the rotation "0,1,0" and its
// skipped pieces, the Audiomob show limit, the interstitial gate by form of
// show, the 90-s gap, and the consent answer from the plugin stored in
// "mem_iab_tcv2" (short ones ignored), with the manager's subscription gone
// once it is destroyed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsHelper.h"
#include "ads/GameAdsHelperBridge.h"
#include "ads/audio/AdAudioHelper.h"
#include "ads/audio/AudiomobAd.h"
#include "ads/audio/OdeeoAd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/android/NativeMessageRouter.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/GameHelper.h"
#include "sdk/MainThreadDispatcher.h"
#include "tests/support/Sandbox.h"

namespace {

using engine::PlayerPrefs;

class AdAudioHelperTest : public SandboxTest {
protected:
    AdAudioHelperTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    // The scene: the plugin's message object and the audio-ad manager.
    AdAudioHelper* Scene() {
        engine_.BeginBuild();
        engine::GameObject::Create("MainThreadDispatcher")->AddComponent<zentrik::sdk::MainThreadDispatcher>();
        engine::GameObject::Create("AdsProcessCB")->AddComponent<zentrik::sdk::AdsProcessCB>();
        engine::GameObject::Create("Bridge")->AddComponent<GameAdsHelperBridge>();
        AdAudioHelper* helper = AdAudioHelper::Build(nullptr);
        engine_.EndBuild();
        engine_.Step();
        return helper;
    }

    // Which vendor each show reached, from the adapters' log lines.
    static std::vector<std::string> Shows(const engine::LogCapture& log) {
        std::vector<std::string> shows;
        for (const auto& line : log.Lines())
            if (line.text.find("travok: adau Odeeo show") != std::string::npos)
                shows.emplace_back("Odeeo");
            else if (line.text.find("travok: adau AudiomobAd show") != std::string::npos)
                shows.emplace_back("Audiomob");
        return shows;
    }

    void Consent(const char* method, const std::string& text) {
        platform::android::NativeMessageRouter::Send("GameAdsHelperBridge", method, text);
        engine_.RunFrames(2, 0.02f);
    }
};

TEST_F(AdAudioHelperTest, TheRotationTakesTheVendorsInTurnWithinTheGates) {
    PlayerPrefs::SetInt(zentrik::sdk::AdsHelper::kKeyCountFullPoint, 3);
    AdAudioHelper* helper = Scene();
    EXPECT_EQ(helper->ListTypeAdUse,
              (std::vector<AdAudioType>{AdAudioType::Odeeo, AdAudioType::Audiomob, AdAudioType::Odeeo}));
    engine::LogCapture log;
    // Three interstitials: the canvas form may play (3 > 0), the offset form may not (3 is not > 3).
    AdAudioHelper::show(2, 2, 50);
    EXPECT_TRUE(Shows(log).empty());
    for (int i = 0; i < 3; ++i) {
        AdAudioHelper::show(nullptr, engine::Rect{0, 0, 100, 50});
        // Each shown ad stamps the gap, as a vendor's show notice would.
        helper->onShowAd(nullptr);
        AdAudioHelper::show(nullptr, engine::Rect{0, 0, 100, 50});
        clock.Advance(AdAudioHelper::kDefaultDeltaSeconds * 1000);
    }
    EXPECT_EQ(Shows(log), (std::vector<std::string>{"Odeeo", "Audiomob", "Odeeo"})) << "none within the 90 s";
    EXPECT_TRUE(log.Contains("travok: adau AdAudioHelper show cf time=False"));

    // Without Audiomob shows left, the same call moves on to the next vendor.
    helper->CfCountShowAudioMob = 0;
    log.Clear();
    AdAudioHelper::show(nullptr, engine::Rect{0, 0, 100, 50});
    EXPECT_EQ(Shows(log), (std::vector<std::string>{"Odeeo"})) << "Audiomob skipped";

    // Pieces that are not numbers or name no vendor are skipped; switched off, nothing rotates.
    helper->initListAdAu("1,x,7,,0, 1");
    EXPECT_EQ(helper->ListTypeAdUse,
              (std::vector<AdAudioType>{AdAudioType::Audiomob, AdAudioType::Odeeo, AdAudioType::Audiomob}));
    helper->initListAdAu("");
    EXPECT_EQ(helper->ListTypeAdUse, (std::vector<AdAudioType>{AdAudioType::Odeeo, AdAudioType::Audiomob}));
    PlayerPrefs::SetInt(AdAudioHelper::kKeyEnable, 0);
    helper->initListAdAu("0,1");
    EXPECT_TRUE(helper->ListTypeAdUse.empty());
    log.Clear();
    clock.Advance(AdAudioHelper::kDefaultDeltaSeconds * 1000);
    AdAudioHelper::show(nullptr, engine::Rect{0, 0, 100, 50});
    EXPECT_TRUE(Shows(log).empty());

    // Hiding hides the Odeeo object; Audiomob has no input-event object to hide.
    AdAudioHelper::hide();
    auto* odeeo = helper->listAdUse.at(AdAudioType::Odeeo).get();
    EXPECT_FALSE(odeeo->gameObject()->activeSelf());
    EXPECT_TRUE(helper->listAdUse.at(AdAudioType::Audiomob)->gameObject()->activeSelf());
}

TEST_F(AdAudioHelperTest, TheConsentFromThePluginIsStoredWhileTheManagerStands) {
    const std::size_t listeners = GameAdsHelperBridge::CBRequestGDPR.SubscriberCount();
    AdAudioHelper* helper = Scene();
    EXPECT_EQ(GameAdsHelperBridge::CBRequestGDPR.SubscriberCount(), listeners + 1);
    // A second manager gives way to the first.
    engine_.BeginBuild();
    engine::Ref<AdAudioHelper> second(AdAudioHelper::Build(nullptr));
    engine_.EndBuild();
    engine_.Step();
    EXPECT_EQ(AdAudioHelper::Instance.get(), helper);
    EXPECT_FALSE(second) << "the second copy is gone";

    Consent("AndroidCBCMP", "12345");
    EXPECT_FALSE(PlayerPrefs::HasKey(AdAudioHelper::kKeyIabTcv2)) << "5 characters are no consent string";
    Consent("AndroidCBCMP", "CPz1AbCdEf");
    EXPECT_EQ(PlayerPrefs::GetString(AdAudioHelper::kKeyIabTcv2, ""), "CPz1AbCdEf");

    // Destroyed, the manager hears no more.
    engine::Object::DestroyImmediate(helper->gameObject());
    EXPECT_EQ(GameAdsHelperBridge::CBRequestGDPR.SubscriberCount(), listeners) << "the subscription went with it";
    Consent("AndroidCBCMP", "CPz2ZzZzZz");
    EXPECT_EQ(PlayerPrefs::GetString(AdAudioHelper::kKeyIabTcv2, ""), "CPz1AbCdEf");
}

} // namespace
