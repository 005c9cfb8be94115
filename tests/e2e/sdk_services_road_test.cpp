// The SDK services in the whole app, by taps: with the app-open gate open, a
// return from the background brings the plugin's "showOpenAd" and the resume
// interstitial, with the game frozen until the player closes it; a remote
// forced update opens its popup, whose button opens the store page and which
// stays; and the rate, no-connection and house-ad popups as they are drawn.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/PopupMyOpenAds.h"
#include "ads/PopupNoConnectionCtr.h"
#include "ads/PopupRateCtl.h"
#include "core/DataManager.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Find.h"
#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiTestDriver.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/SimulatedRemoteConfig.h"
#include "platform/services/SimulatedUrlOpener.h"
#include "platform/services/UrlOpener.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkPopupTemplates.h"
#include "sdk/UpdateGameController.h"
#include "tests/support/ads_world.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"

namespace {

using engine::PlayerPrefs;
using zentrik::sdk::SDKManager;

class SdkServicesRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        platform::services::UrlOpener::Install(&opener);
    }
    void TearDown() override {
        ads.reset();
        StopApp();
        platform::services::UrlOpener::Install(nullptr);
        platform::services::RemoteConfig::Install(nullptr);
    }
    bool Play(const std::function<bool()>& until, float seconds) {
        return engine_.RunUntil(
            [&] {
                platform::ads::SimulatedAdNetwork::Default().thread().WaitIdle();
                sandbox.device().gameUtil().pluginThread().WaitIdle();
                clock.Advance(static_cast<std::int64_t>(kDt * 1000.0f));
                return until();
            },
            static_cast<int>(seconds / kDt), kDt);
    }

    platform::services::SimulatedUrlOpener opener;
    // Installed by a test; the game reads it until the app stops.
    platform::services::SimulatedRemoteConfig remote;
    std::optional<ads_world::AdsWorld> ads;
};

} // namespace

TEST_F(SdkServicesRoadTest, AReturnFromTheBackgroundShowsTheResumeInterstitialWithTheGameFrozen) {
    ReturningPlayer(5);
    PlayerPrefs::SetInt("cf_open_ad_level_show", 1);
    platform::ads::SimulatedAdNetwork::Default().SetFormatScript("full", ads_world::Plays(2.0f));
    StartApp();
    ads.emplace(engine_, clock, false);
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);
    pack_offers::CloseAll(engine_, kDt);
    // The first-open interstitial of the splash, watched and closed.
    if (ads->PanelShown()) {
        EXPECT_EQ(ads->PanelPlacement(), "full_default");
        ASSERT_TRUE(ads->WatchAndClose());
    }
    ads->OpenGates();
    ads->facade()->loadFull4ThisTurn("full_default", false, 5, 0, false);
    ads->Run(1.0f);

    engine_.SendApplicationPause(true);
    clock.Advance(60'000);
    engine_.SendApplicationPause(false);
    sandbox.device().gameUtil().AppCameToForeground();
    ASSERT_TRUE(Play([&] { return ads->PanelShown(); }, 3.0f));
    EXPECT_EQ(ads->PanelPlacement(), "full_default");
    EXPECT_EQ(ads->Shown("full").back(), "full_default");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the game waits behind the ad";
    EXPECT_EQ(SDKManager::Instance->flagTimeScale, 1);

    ASSERT_TRUE(Play([&] { return ads->CloseShown(); }, 3.0f)) << "the ad plays 2 s";
    ads->TapClose();
    ASSERT_TRUE(Play([&] { return !ads->PanelShown() && engine::Time::timeScale() == 1.0f; }, 3.0f));
    EXPECT_EQ(SDKManager::Instance->flagTimeScale, 0);
}

TEST_F(SdkServicesRoadTest, ARemoteForcedUpdateOpensTheStorePageAndStays) {
    ReturningPlayer(5);
    const std::filesystem::path document = sandbox.root() / "remote.json";
    std::ofstream(document) << R"({"cf_game_update_android":"{\"status\":2,\"version\":9,\"gameid\":\"com.zentrik.ropes\",)"
                               R"(\"title\":\"A new version\",\"des\":\"This version is too old to play on. Please update.\"}"})";
    remote.SetSource(document.string());
    platform::services::RemoteConfig::Install(&remote);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    zentrik::sdk::UpdateGameController* popup = nullptr;
    ASSERT_TRUE(engine_.RunUntil(
        [&] {
            clock.Advance(static_cast<std::int64_t>(kDt * 1000.0f));
            popup = engine::FindObjectOfType<zentrik::sdk::UpdateGameController>();
            return popup && popup->gameObject()->activeInHierarchy();
        },
        600, kDt));
    EXPECT_FALSE(popup->btClose->activeSelf()) << "a forced update cannot be closed";
    EXPECT_EQ(popup->txtTitle->text(), "A new version");
    engine_.RunFrames(5, kDt);
    Shot("sdk_update_forced");

    ASSERT_TRUE(engine::ui::Click(popup->btUpdate->gameObject(), kDt));
    ASSERT_FALSE(opener.opened().empty());
    EXPECT_EQ(opener.opened().back(), "market://details?id=com.zentrik.ropes");
    engine_.RunFrames(10, kDt);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
}

// A first install: the splash scene saves the device's settings (the
// advertising id, the push token, the update notice's state, the more-games
// list, the splash time, the test values) and they are all still there in
// the game scene; the optional update then shows once, and again only after
// its interval of 1,800 minutes.
TEST_F(SdkServicesRoadTest, AFirstInstallKeepsWhatTheSplashSavedAndTheOptionalUpdateShowsOncePerItsInterval) {
    FreshDevice();
    const std::filesystem::path document = sandbox.root() / "remote.json";
    const nlohmann::json values = {
        {"cf_game_update_android",
         R"({"status":1,"version":9,"gameid":"com.zentrik.ropes","title":"A new version","des":"Faster ropes."})"},
        {"cf_more_game_android", R"({"id":1,"games":[{"name":"Knots","gameId":"com.zentrik.knots"}]})"},
        {"time_splash_scr", "4"}};
    std::ofstream(document) << values.dump();
    remote.SetSource(document.string());
    platform::services::RemoteConfig::Install(&remote);
    const auto updateShowing = [] {
        auto* popup = engine::FindObjectOfType<zentrik::sdk::UpdateGameController>();
        return popup && popup->gameObject()->activeInHierarchy() ? popup : nullptr;
    };
    int shown = 0;
    bool wasShowing = false;
    // Steps the app for the time given, advancing the clock and counting each
    // showing of the update popup, which the player closes.
    const auto play = [&](float seconds, const std::function<bool()>& until) {
        return engine_.RunUntil(
            [&] {
                clock.Advance(static_cast<std::int64_t>(kDt * 1000.0f));
                zentrik::sdk::UpdateGameController* popup = updateShowing();
                if (popup && !wasShowing) {
                    ++shown;
                    popup->onclickClose();
                }
                wasShowing = updateShowing() != nullptr;
                return until();
            },
            static_cast<int>(seconds / kDt), kDt);
    };

    StartApp();
    // The keys the splash scene saved, up to the frame before the game scene's data manager came.
    std::set<std::string> splashKeys;
    ASSERT_TRUE(play(30.0f, [&] {
        if (engine::FindObjectOfType<DataManager>()) return true;
        const std::vector<std::string> keys = PlayerPrefs::Keys();
        splashKeys = {keys.begin(), keys.end()};
        return false;
    }));
    ASSERT_TRUE(play(30.0f, [this] { return handOvers > 0 && !Splash(); }));
    play(5.0f, [] { return false; });
    EXPECT_EQ(shown, 1) << "the optional update shows at the first start";
    for (const char* key : {"key_ads_identify", "get_gcm_id", "update_ver_show", "update_memtime_show",
                            "update_day_install", "my_more_game_data_mem", "time_splash_scr"})
        EXPECT_TRUE(splashKeys.contains(key)) << key << " is saved by the splash";
    for (const std::string& key : splashKeys) EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key << " was wiped";
    EXPECT_EQ(PlayerPrefs::GetInt("update_ver_show"), 5);

    // The next start, an hour later: not again.
    StopApp();
    clock.Advance(60LL * 60 * 1000);
    StartApp();
    ASSERT_TRUE(play(30.0f, [this] { return handOvers > 0 && !Splash(); }));
    play(5.0f, [] { return false; });
    EXPECT_EQ(shown, 1) << "not again within its interval";

    // A start past the interval: once more.
    StopApp();
    clock.Advance(1801LL * 60 * 1000);
    StartApp();
    ASSERT_TRUE(play(30.0f, [this] { return handOvers > 0 && !Splash(); }));
    play(5.0f, [] { return false; });
    EXPECT_EQ(shown, 2) << "again once its interval has passed";
}

TEST_F(SdkServicesRoadTest, TheRateNoConnectionAndHouseAdPopupsAreDrawn) {
    ReturningPlayer(5);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);
    pack_offers::CloseAll(engine_, kDt);
    SDKManager* sdk = SDKManager::Instance.get();

    ASSERT_TRUE(sdk->showRate());
    PopupRateCtl* rate = sdk->ratePopControl.get();
    ASSERT_TRUE(engine::ui::Click(rate->starButtons[3]->gameObject(), kDt));
    engine_.RunFrames(3, kDt);
    Shot("sdk_rate");
    ASSERT_TRUE(engine::ui::Click(rate->Close->gameObject(), kDt));

    sdk->showPopupNotConnection("No connection", "Connect to the internet to load new levels.");
    engine_.RunFrames(3, kDt);
    Shot("sdk_no_connection");
    sdk->PopupLoseConnection->gameObject()->SetActive(false);

    engine::GameObject* house = engine::Instantiate(*engine::Prefabs::Find(SdkPopupTemplates::kMyOpenAdsTemplate),
                                                    sdk->PopupShowFirstAds->transform()->parent());
    zentrik::sdk::MyOpenAdsOb ad;
    ad.idOb = 1;
    ad.gameId = "com.zentrik.other";
    house->GetComponent<PopupMyOpenAds>()->initAds(ad, nullptr);
    house->SetActive(true);
    engine_.RunFrames(200, kDt);
    Shot("sdk_house_ad");
    ASSERT_TRUE(engine::ui::Click(house->GetComponent<PopupMyOpenAds>()->btClose->gameObject(), kDt));
    EXPECT_FALSE(house->activeSelf());
}
