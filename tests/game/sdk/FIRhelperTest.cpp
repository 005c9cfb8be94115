// The analytics road of the SDK layer and the country tier that picks the
// daily ad-revenue threshold.

#include "sdk/FIRhelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/services/Analytics.h"
#include "platform/services/CustomAnalytics.h"
#include "platform/services/SimulatedAnalytics.h"
#include "platform/services/SimulatedCustomAnalytics.h"
#include "tests/support/Sandbox.h"

using engine::PlayerPrefs;
using platform::services::AnalyticsParameter;
using platform::services::AnalyticsParams;
using zentrik::sdk::FIRhelper;

namespace {

// Two recorders stand side by side: service is the client that must be ready before it gets
// events, custom is the engine's analytics that gets them at once. Comparing the two shows which
// road a call took.
class FIRhelperTest : public SandboxTest {
protected:
    void SetUp() override {
        platform::services::Analytics::Install(&service);
        platform::services::CustomAnalytics::Install(&custom);
    }
    void TearDown() override {
        // The services hold pointers to members of this fixture, so they are removed before those
        // members are destroyed.
        platform::services::Analytics::Install(nullptr);
        platform::services::CustomAnalytics::Install(nullptr);
    }

    platform::services::SimulatedAnalytics service;
    platform::services::SimulatedCustomAnalytics custom;
};

TEST_F(FIRhelperTest, CountryTierAndItsThreshold) {
    struct Case {
        const char* code;
        int tier;
    };
    // The tier lists are searched as text, so an empty code lies in the first.
    const Case cases[] = {{"US", 0}, {"fr", 0}, {"ES", 1}, {"it", 1}, {"VN", 2}, {"BR", 2}, {"", 0}};
    // Lower-case codes land in the same lists as upper-case ones, and a code found in neither of
    // the first two lists falls to tier 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        FIRhelper::checkGroupTier(c.code);
        EXPECT_EQ(FIRhelper::IdxTier, c.tier);
        EXPECT_FLOAT_EQ(FIRhelper::ValueDailyAdRevenew, FIRhelper::TroasTier[static_cast<std::size_t>(c.tier)]);
    }
}

TEST_F(FIRhelperTest, RemoteThresholdIsKeptForEveryTier) {
    PlayerPrefs::SetInt(FIRhelper::kKeyThresholdTroas, 55);
    // Set by hand because no configuration is parsed here. The preference says that a remote
    // threshold exists, and this field carries the value that must survive: 55 / 10000.
    FIRhelper::ValueDailyAdRevenew = 0.0055f;
    engine::LogCapture log;
    for (const char* code : {"US", "ES", "VN"}) {
        FIRhelper::checkGroupTier(code);
        EXPECT_FLOAT_EQ(FIRhelper::ValueDailyAdRevenew, 0.0055f) << code;
    }
    // The tier is still worked out for each country, it just no longer decides the threshold.
    EXPECT_EQ(FIRhelper::IdxTier, 2);
    EXPECT_TRUE(log.Contains("travok: fir check troas has va from remote IdxTroasTier=2 countrycode=VN"));

    // A stored 0 counts as no remote threshold, so the next check takes the value of the tier
    // again. For "us" that is tier 0 with 0.1, and the log shows the code in upper case.
    PlayerPrefs::SetInt(FIRhelper::kKeyThresholdTroas, 0);
    FIRhelper::checkGroupTier("us");
    EXPECT_FLOAT_EQ(FIRhelper::ValueDailyAdRevenew, 0.1f);
    EXPECT_TRUE(log.Contains("travok: fir check troas get from group IdxTroasTier=0 countrycode=US"));
}

TEST_F(FIRhelperTest, EventsWaitUntilTheClientIsReadyButAlwaysReachTheEngine) {
    const AnalyticsParams params{{"level", std::int32_t{7}}, {"mode", std::string("pvp")}};
    // No component exists in this test, so there is no ready client and both calls go to the
    // waiting list.
    FIRhelper::logEvent("finish_loading");
    FIRhelper::logEvent("level_play", params);

    EXPECT_TRUE(service.events().empty());
    ASSERT_EQ(FIRhelper::listWaitLog.size(), 2u);
    EXPECT_EQ(FIRhelper::listWaitLog[0].eventName, "finish_loading");
    EXPECT_TRUE(FIRhelper::listWaitLog[0].memParams.empty());
    EXPECT_EQ(FIRhelper::listWaitLog[1].eventName, "level_play");
    // Waiting parameters keep their original types; the conversion belongs to the delivery.
    EXPECT_EQ(FIRhelper::listWaitLog[1].memParams, params);
    EXPECT_EQ(FIRhelper::listWaitLog[1].extral, "");

    ASSERT_EQ(custom.EventNames(), (std::vector<std::string>{"finish_loading", "level_play"}));
    EXPECT_EQ(custom.events()[1].parameters, params);
}

TEST_F(FIRhelperTest, ReadyClientGetsConvertedParametersInOrder) {
    FIRhelper* fir = engine::GameObject::Create("FIRhelper")->AddComponent<FIRhelper>();
    ASSERT_EQ(FIRhelper::Instance.get(), fir);
    // Readiness is set directly. No frame is stepped, so the start-up with its dependency check
    // plays no part here.
    fir->statusInitFir = 1;

    // One parameter of each kind. The client gets 64-bit integers, doubles and text: -3 is
    // widened, true becomes "True" and an empty value becomes "". 1 << 40 does not fit in 32 bits,
    // so a narrowing would show, and 0.25 is exact as float and double, so it can be compared for
    // equality.
    const AnalyticsParams params{{"i", std::int32_t{-3}},  {"l", std::int64_t{1} << 40}, {"f", 0.25f},
                                 {"d", 0.004},            {"b", true},                  {"s", std::string("x")},
                                 {"n", std::monostate{}}};
    FIRhelper::logEvent("ad_impression", params);
    FIRhelper::logEvent("splash_session");

    EXPECT_TRUE(FIRhelper::listWaitLog.empty());
    ASSERT_EQ(service.EventNames(), (std::vector<std::string>{"ad_impression", "splash_session"}));
    const std::vector<AnalyticsParameter> expected{
        {"i", std::int64_t{-3}}, {"l", std::int64_t{1} << 40}, {"f", 0.25},           {"d", 0.004},
        {"b", std::string("True")}, {"s", std::string("x")},    {"n", std::string("")}};
    EXPECT_EQ(service.events()[0].parameters, expected);
    EXPECT_TRUE(service.events()[1].parameters.empty());
    // Creation itself sends the engine's "Login" event.
    EXPECT_EQ(custom.EventNames(), (std::vector<std::string>{"Login", "ad_impression", "splash_session"}));

    // A second component leaves the first one in place.
    engine::GameObject::Create("FIRhelper2")->AddComponent<FIRhelper>();
    // Instance must not move to the newcomer, because static calls such as logEvent depend on it.
    EXPECT_EQ(FIRhelper::Instance.get(), fir);
}

} // namespace
