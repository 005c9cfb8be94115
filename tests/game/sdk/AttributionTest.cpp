// The attribution component over the simulated attribution client: its
// start, the conversion data that becomes the cached attribution values, the
// alias table and the events it forwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/services/SimulatedAttribution.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/FIRhelper.h"
#include "sdk/SDKManager.h"
#include "tests/support/Sandbox.h"

using engine::PlayerPrefs;
using platform::services::SimulatedAttribution;
using zentrik::sdk::AppsFlyerHelperScript;
using zentrik::sdk::FIRhelper;
using zentrik::sdk::SDKManager;

namespace {

// Runs the attribution component against a scripted client and follows the conversion data into
// the manager's fields, the player prefs and the analytics names. Timed tests let frames pass so
// that the component starts the client and the answer arrives; others call the conversion
// callbacks or static log functions directly. Subscribers of the static completion event are noted
// as pairs of success and text. The client is installed before the component exists, and the
// subscription ends before the fixture does.
class AttributionTest : public SandboxTest {
protected:
    void SetUp() override {
        platform::services::Attribution::Install(&client);
        sdk = engine::GameObject::Create("SDKManager")->AddComponent<SDKManager>();
        helper = engine::GameObject::Create("AppsFlyerHelperScript")->AddComponent<AppsFlyerHelperScript>();
        helper->devKey = "dev";
        helper->appID = "com.example.ropes";
        // The event is static and the handler captures this fixture, so the subscription is held
        // in a scoped object that TearDown can end.
        done_ = {AppsFlyerHelperScript::OnConversionDataDone,
                 [this](bool success, std::string data) { notices.emplace_back(success, std::move(data)); }};
    }
    void TearDown() override {
        // Ends the subscription first; a handler left on the static event would write into a
        // destroyed fixture.
        done_.Reset();
        platform::services::Attribution::Install(nullptr);
    }

    // Steps real time until the client has answered.
    void RunSeconds(float seconds) { engine_.RunFrames(static_cast<int>(seconds * 60.0f) + 1, 1.0f / 60.0f); }

    // No FIRhelper is made ready in this fixture, so logged events stay in its waiting list, where
    // their names can be read in order.
    static std::vector<std::string> AnalyticsNames() {
        std::vector<std::string> names;
        for (const auto& queued : FIRhelper::listWaitLog) names.push_back(queued.eventName);
        return names;
    }

    SimulatedAttribution client;
    SDKManager* sdk = nullptr;
    AppsFlyerHelperScript* helper = nullptr;
    std::vector<std::pair<bool, std::string>> notices;
    engine::ScopedSubscription<bool, std::string> done_;
};

TEST_F(AttributionTest, StartsTheClientAndTakesItsConversionDataLowerCased) {
    const std::string data = R"({"af_status":"Non-organic","media_source":"Facebook Ads",)"
                             R"("campaign":"Summer Sale Campaign For Everyone","af_adset":"Set A",)"
                             R"("af_ad":"Ad B","af_ad_id":"ID9","is_first_launch":true})";
    // The delay of 0.5 seconds separates starting from answering, so the checks below can see the
    // state in between.
    client.ScriptConversionData(data, 0.5f);
    // The first frame configures and initialises the client. startSDK is not among the calls yet;
    // it comes in a later frame.
    engine_.Step();
    EXPECT_EQ(client.CallNames(), (std::vector<std::string>{"setIsDebug", "setHost", "initSDK"}));
    EXPECT_EQ(client.calls()[2].args, (std::vector<std::string>{"dev", "com.example.ropes", "listener"}));
    RunSeconds(1.0f);
    EXPECT_TRUE(helper->isStartAf);
    EXPECT_FALSE(helper->isGetData) << "the answer takes its time";
    // Together with the second already run, this is enough for the scripted 0.5 seconds after the
    // start to pass.
    RunSeconds(0.6f);
    ASSERT_EQ(notices.size(), 1u);
    // Subscribers get the data exactly as the client sent it; the lower-casing applies to the
    // stored fields.
    EXPECT_EQ(notices[0], std::make_pair(true, data));
    EXPECT_TRUE(helper->isGetData);
    EXPECT_EQ(sdk->mediaSource, "facebook ads");
    EXPECT_EQ(sdk->mediaCampain, "summer sale campaign for everyone");
    EXPECT_EQ(sdk->afAdset, "set a");
    EXPECT_EQ(sdk->afAd, "ad b");
    EXPECT_EQ(sdk->afAdId, "id9");
    // The lower-cased values are also written to the prefs.
    EXPECT_EQ(PlayerPrefs::GetString(AppsFlyerHelperScript::kKeyMediaSource, ""), "facebook ads");
    EXPECT_EQ(PlayerPrefs::GetString(AppsFlyerHelperScript::kKeyAdId, ""), "id9");
    // Spaces in a source become underscores, but a campaign keeps them. The campaign is cut to 25
    // characters, which here leaves a trailing space.
    EXPECT_EQ(AnalyticsNames(),
              (std::vector<std::string>{"af_source_facebook_ads", "af_cam_summer sale campaign for "}));
    EXPECT_EQ(helper->isLogCon, 0) << "only the first notice goes to the in-house log";
    // The alias table compares letter case: the lower-cased source is no "Facebook Ads".
    EXPECT_FALSE(helper->checkSameSource("fb"));
    // Entries are separated by semicolons and read as alias, comma, source. "fb" and "gg" replace
    // existing rows, "bad," has no source and "x" no comma, so both are skipped, and "new" is
    // appended as row 14.
    helper->mapNewMediaSource("fb,facebook ads;gg,google_new;bad,;x;new,newsrc");
    EXPECT_TRUE(helper->checkSameSource("fb"));
    EXPECT_FALSE(helper->checkSameSource("bad"));
    EXPECT_EQ(helper->dicMediaSource.size(), 14u);
    // The replaced "gg" row keeps its place at the front, while an unknown alias goes to the end.
    EXPECT_EQ(helper->dicMediaSource[0].second, "google_new");
    EXPECT_EQ(helper->dicMediaSource.back(), std::make_pair(std::string("new"), std::string("newsrc")));

    // The same data again changes nothing that is reported.
    FIRhelper::listWaitLog.clear();
    // Source and campaign equal the cached ones, so no analytics event is logged, yet subscribers
    // are notified again.
    helper->onConversionDataSuccess(data);
    EXPECT_TRUE(AnalyticsNames().empty());
    EXPECT_EQ(notices.size(), 2u);
}

// The callbacks are called directly without running frames. Good data comes first, so the later
// empty, broken and failed answers have cached values that they could damage.
TEST_F(AttributionTest, LongSourcesAreCutInTheEventNameAndEmptyOrFailedDataChangeNothing) {
    helper->onConversionDataSuccess(R"({"media_source":"A Very Long Media Source Name Indeed"})");
    // The manager keeps the full source; the 25-character limit applies to the event name alone.
    EXPECT_EQ(sdk->mediaSource, "a very long media source name indeed");
    // No campaign in the data: the manager's "unknow" differs from the
    // stored "UnKnown", so it is reported as a new campaign.
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"af_source_a_very_long_media_source_", "af_cam_unknow"}));

    FIRhelper::listWaitLog.clear();
    notices.clear();
    // Empty text and text that is not JSON are dropped silently: subscribers hear neither a
    // success nor a failure.
    helper->onConversionDataSuccess("");
    helper->onConversionDataSuccess("not json");
    EXPECT_TRUE(notices.empty());
    // A reported failure does reach subscribers, with the error as text. It is also logged through
    // the client, and the cached source stays as it was.
    helper->onConversionDataFail("network down");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], std::make_pair(false, std::string("network down")));
    EXPECT_EQ(sdk->mediaSource, "a very long media source name indeed");
    EXPECT_EQ(client.calls().back().name, "AFLog");
    EXPECT_EQ(client.calls().back().args[0], "didReceiveConversionDataWithError");
    EXPECT_TRUE(AnalyticsNames().empty());
}

TEST_F(AttributionTest, AScriptedFailureReachesTheSubscribers) {
    client.ScriptConversionFailure("timeout", 0.2f);
    // Long enough for the component to start the client and for the scripted 0.2 seconds after
    // that.
    RunSeconds(1.5f);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_FALSE(notices[0].first);
    EXPECT_FALSE(helper->isGetData);
    // A further start check after the failure must not start the client again; startSDK is still
    // counted once.
    helper->checkStartAF();
    const std::vector<std::string> names = client.CallNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "startSDK"), 1);
}

TEST_F(AttributionTest, ForwardedEventsRevenueAndLevelRules) {
    // With an empty country, the JSON of extra values leaves that key out instead of sending an
    // empty one. The second call has "US" and includes it.
    AppsFlyerHelperScript::logAdRevenue("full_default", platform::services::MediationNetwork::ApplovinMax, "admob",
                                        "interstitial", "unit1", "", 0.25, "USD");
    AppsFlyerHelperScript::logAdRevenue("gift_default", platform::services::MediationNetwork::GoogleAdMob, "meta",
                                        "rewarded", "unit2", "US", 0.5, "USD");
    // No frame has run, so the start-up calls are absent and the two revenue calls are the whole
    // list.
    ASSERT_EQ(client.calls().size(), 2u);
    EXPECT_EQ(client.calls()[0].args, (std::vector<std::string>{"admob", "ApplovinMax", "USD", "0.25",
                                                                R"({"ad_type":"interstitial","ad_unit":"unit1",)"
                                                                R"("placement":"full_default"})"}));
    EXPECT_NE(client.calls()[1].args[4].find(R"("country":"US")"), std::string::npos);

    struct Case {
        int level;
        bool success;
    };
    // The rule text allows levels 10 to 50 in steps of 10, and level 5. So 30 and 5 match, 35 is
    // in the range but between steps, and 4 matches nothing.
    for (const Case c : {Case{30, true}, Case{35, false}, Case{5, true}, Case{4, false}}) {
        SCOPED_TRACE(c.level);
        // The client's events pile up over the loop, so each case is measured from the count
        // before its call.
        const std::size_t before = client.events().size();
        AppsFlyerHelperScript::logLevelAchieve(c.level, "10-50:10,5:1");
        // af_level_achieved is sent in each case and comes first; a matching level adds a second
        // event.
        ASSERT_EQ(client.events().size(), before + (c.success ? 2u : 1u));
        EXPECT_EQ(client.events()[before].name, "af_level_achieved");
        if (c.success) {
            // The level is padded to four digits, so 5 ends in "0005" and 30 in "0030".
            EXPECT_EQ(client.events().back().name,
                      "Level_success_" + std::string(c.level < 10 ? "000" : "00") + std::to_string(c.level));
        }
    }
}

} // namespace
