// The whole app with its remote configuration on a loopback server: a new
// player's first win shows the multiplier bar with the remote multipliers,
// and the next start, with the server down, shows the same bar at the next
// win from the stored values. The events' timing comes the same way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/GameEvent.h"
#include "economy/BarController.h"
#include "engine/core/Find.h"
#include "events/ConfigEventController.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIWinScreen.h"
#include "platform/services/SimulatedRemoteConfig.h"
#include "sdk/FIRhelper.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"

namespace {

constexpr const char* kRemotePath = "/remote-config.json";

class RemoteConfigRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        server.AnswerText("GET", kRemotePath,
                          R"({"cf_x2_value_gold_win":"[4, 6, 9, 6, 4]","cf_level_unlock_bottom_bar_win":1,)"
                          R"("cf_enable_island":1,)"
                          R"("cf_all_event":"{\"configAllEvent\":{\"Event_Golden\":{\"levelUnlock\":99}}}"})");
        server.Start();
        previous_ = engine::HttpClient::DefaultSettings();
        engine::HttpClientSettings trusted;
        trusted.caBundlePath = server.caBundlePath();
        engine::HttpClient::SetDefaultSettings(trusted);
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

    // Starts the app, waits for the remote data when it is to come, then
    // wins the next level (a returning player starts it from the menu) and
    // returns the bar's segment labels.
    std::vector<std::string> WinALevelAndReadTheBar(bool expectRemoteData, bool fromMenu) {
        int remoteData = 0;
        StartApp();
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
};

TEST_F(RemoteConfigRoadTest, TheWinBarShowsTheRemoteMultipliersAndKeepsThemWhenTheServerIsDown) {
    const std::vector<std::string> remoteBar = {"x4", "x6", "x9", "x6", "x4"};
    FreshDevice();
    EXPECT_EQ(WinALevelAndReadTheBar(true, false), remoteBar);
    EXPECT_EQ(server.RequestsTo(kRemotePath).size(), 1u) << "one fetch per launch";
    EXPECT_TRUE(ConfigManager::CF_EnableIsland());
    EXPECT_EQ(ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden).levelUnlock, 99);

    StopApp();
    server.Stop();
    // The same device starts again and wins level 2.
    EXPECT_EQ(WinALevelAndReadTheBar(false, true), remoteBar);
    EXPECT_EQ(GameManager::CurrentLevel, 2);
    EXPECT_EQ(zentrik::sdk::FIRhelper::isFetchConfig, 0);
    EXPECT_EQ(ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden).levelUnlock, 99)
        << "from the stored file";
}

} // namespace
