// The whole app with its remote configuration and its A/B-test server on a
// loopback server: a new player's first win shows the multiplier bar with
// the remote multipliers, the remote ad rules are the facade's, the player's
// test group is kept, and the next start, with the server down, shows the
// same bar at the next win from the stored values. A wrong-typed ad value
// leaves the game keys and the remote-data event. The events' timing comes
// the same way.

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsHelper.h"
#include "core/ConfigManager.h"
#include "core/GameEvent.h"
#include "economy/BarController.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "events/ConfigEventController.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIWinScreen.h"
#include "online/OnlineSettings.h"
#include "platform/services/SimulatedRemoteConfig.h"
#include "sdk/FIRhelper.h"
#include "sdk/LogEventManager.h"
#include "sdk/ServerRemoteConfig.h"
#include "sdk/ServerRemoteConfigController.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"

namespace {

constexpr const char* kRemotePath = "/remote-config.json";
constexpr const char* kRoadAbPath = "/ab-test/v1/remote-config";
constexpr const char* kRoadProbePath = "/generate_204";
constexpr const char* kRoadGameKeys =
    R"("cf_x2_value_gold_win":"[4, 6, 9, 6, 4]","cf_level_unlock_bottom_bar_win":1,"cf_enable_island":1,)"
    R"("cf_all_event":"{\"configAllEvent\":{\"Event_Golden\":{\"levelUnlock\":99}}}",)"
    R"("cf_use_native_cl":0,"cf_threshold_troas":55)";

class RemoteConfigRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        server.Answer("GET", kRemotePath, [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(documentMutex_);
            res.set_content(document_, "application/json");
        });
        server.AnswerText("GET", kRoadAbPath, R"({"error": {}, "data": {"test_campaign": "grp_remote"}})");
        server.AnswerText("GET", kRoadProbePath, "");
        server.Start();
        previous_ = testnet::TrustByDefault(server);
        // As the --remote-config option sets it.
        remote.SetSource(server.Url(kRemotePath));
        platform::services::RemoteConfig::Install(&remote);
    }
    void TearDown() override {
        StopApp();
        platform::services::RemoteConfig::Install(nullptr);
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
    }

    void Serve(std::string document) {
        std::lock_guard<std::mutex> lock(documentMutex_);
        document_ = std::move(document);
    }
    // Starts the app with the A/B-test server and the connectivity page on
    // the loopback server, as --ab-test-server and --probe-page set them.
    void StartWithServers() {
        StartApp();
        OnlineSettings::abTestServer = server.Base();
        OnlineSettings::probePage = server.Url(kRoadProbePath);
    }

    // Starts the app, waits for the remote data when it is to come, then
    // wins the next level (a returning player starts it from the menu) and
    // returns the bar's segment labels.
    std::vector<std::string> WinALevelAndReadTheBar(bool expectRemoteData, bool fromMenu) {
        int remoteData = 0;
        StartWithServers();
        engine::ScopedSubscription<> done{GameEvent::OnReceiveFirebaseDataDone, [&remoteData] { ++remoteData; }};
        EXPECT_TRUE(RunThroughSplash());
        if (expectRemoteData) {
            EXPECT_TRUE(testnet::StepUntil(engine_, [&] { return remoteData == 1; }));
        }
        // Ads at a win from level 1, so the first win screen has the bar.
        engine::PlayerPrefs::SetInt("cf_level_active_ads_win", 1);
        if (fromMenu) {
            MainScreenUI* menu = nullptr;
            EXPECT_TRUE(engine_.RunUntil(
                [&menu] { return (menu = engine::FindObjectOfType<MainScreenUI>()) != nullptr; }, 600, kDt));
            if (!menu) return {};
            engine_.RunFrames(5, kDt);
            // The offers of the game's start come first.
            pack_offers::CloseAll(engine_, kDt);
            EXPECT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
        }
        EXPECT_EQ(PlayLevelByDrags(), autoplay::Outcome::Won);
        UIWinScreen* win = nullptr;
        EXPECT_TRUE(engine_.RunUntil(
            [&win] {
                win = engine::FindObjectOfType<UIWinScreen>();
                return win && win->gameObject()->activeInHierarchy();
            },
            600, kDt));
        engine_.RunFrames(40, kDt);
        std::vector<std::string> labels;
        if (!win || !win->barController) return labels;
        BarController* bar = win->barController.get();
        EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
        EXPECT_TRUE(win->rewardButton->gameObject()->activeInHierarchy());
        EXPECT_EQ(win->rewardGoldAdsText->text(), std::to_string(win->reward * bar->GetValueReward()));
        for (const auto& label : bar->listTextPersen) labels.push_back(label ? label->text() : "?");
        if (!expectRemoteData) {
            EXPECT_EQ(remoteData, 0);
        }
        return labels;
    }

    testnet::RecordingHttpsServer server;
    platform::services::SimulatedRemoteConfig remote;
    engine::HttpClientSettings previous_;

private:
    std::mutex documentMutex_;
    std::string document_ = std::string("{") + kRoadGameKeys +
                            R"(,"ads_region_android":{"default":{"fullTotalOfday":33,"fullDeltatime":"45"}}})";
};

TEST_F(RemoteConfigRoadTest, TheWinBarShowsTheRemoteMultipliersAndKeepsThemWhenTheServerIsDown) {
    const std::vector<std::string> remoteBar = {"x4", "x6", "x9", "x6", "x4"};
    FreshDevice();
    EXPECT_EQ(WinALevelAndReadTheBar(true, false), remoteBar);
    EXPECT_EQ(server.RequestsTo(kRemotePath).size(), 1u) << "one fetch per launch";
    EXPECT_TRUE(ConfigManager::CF_EnableIsland());
    EXPECT_EQ(ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden).levelUnlock, 99);
    // The remote ad rules are the facade's, seconds held as milliseconds.
    const zentrik::sdk::ObjectAdsCf& ads = zentrik::sdk::AdsHelper::Instance->currConfig;
    EXPECT_EQ(ads.fullTotalOfday, 33);
    EXPECT_EQ(ads.fullDeltatime, 45000);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cf_fullTotalOfday", -1), 33);
    // The SDK's own settings reach the live facade and the revenue threshold.
    EXPECT_EQ(zentrik::sdk::AdsHelper::Instance->useNativeCollapse, 0);
    EXPECT_FLOAT_EQ(zentrik::sdk::FIRhelper::ValueDailyAdRevenew, 0.0055f);
    // The A/B-test server was asked for every key of this player, and the
    // group it gave is kept.
    std::string target;
    for (const testnet::RecordedRequest& request : server.RequestsTo(kRoadAbPath))
        if (request.target.find("config_keys") == std::string::npos) target = request.target;
    ASSERT_FALSE(target.empty()) << "the start-up fetch of every key";
    EXPECT_EQ(target.rfind(std::string(kRoadAbPath) + "?user_id=" +
                               zentrik::sdk::ServerRemoteConfig::Escape(zentrik::sdk::LogEventManager::User_ID()) +
                               "&app_key=",
                           0),
              0u)
        << target;
    EXPECT_NE(target.find("&platform=Android&session_number="), std::string::npos);
    EXPECT_TRUE(testnet::StepUntil(
        engine_, [] { return zentrik::sdk::ServerRemoteConfigController::TestCampain() == "grp_remote"; }));

    StopApp();
    server.Stop();
    // The same device starts again and wins level 2.
    EXPECT_EQ(WinALevelAndReadTheBar(false, true), remoteBar);
    EXPECT_EQ(GameManager::CurrentLevel, 2);
    EXPECT_EQ(zentrik::sdk::FIRhelper::isFetchConfig, 0);
    EXPECT_EQ(ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden).levelUnlock, 99)
        << "from the stored file";
    EXPECT_EQ(zentrik::sdk::AdsHelper::Instance->currConfig.fullTotalOfday, 33) << "the stored ad rules";
    EXPECT_EQ(zentrik::sdk::ServerRemoteConfigController::TestCampain(), "grp_remote");
}

TEST_F(RemoteConfigRoadTest, AWrongTypedAdValueLeavesTheGameKeysAndTheRemoteDataEvent) {
    Serve(std::string("{") + kRoadGameKeys +
          R"(,"ads_region_android":{"default":{"maskAdsStatus":3,"step_show_banner":5,"fullTotalOfday":44}}})");
    FreshDevice();
    engine::LogCapture log;
    int remoteData = 0;
    StartWithServers();
    engine::ScopedSubscription<> done{GameEvent::OnReceiveFirebaseDataDone, [&remoteData] { ++remoteData; }};
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return remoteData == 1; }));
    EXPECT_TRUE(log.Contains("travok: fir ex=step_show_banner is not a text"));
    EXPECT_EQ(engine::PlayerPrefs::GetString(BarController::kKeyValueGoldWin, ""), "[4, 6, 9, 6, 4]");
    EXPECT_TRUE(ConfigManager::CF_EnableIsland());
    const zentrik::sdk::ObjectAdsCf& ads = zentrik::sdk::AdsHelper::Instance->currConfig;
    EXPECT_EQ(ads.maskAdsStatus, 3) << "what came before the bad value";
    EXPECT_NE(ads.fullTotalOfday, 44);
}

} // namespace
