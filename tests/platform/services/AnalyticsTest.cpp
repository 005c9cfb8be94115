// The simulated analytics services: what the game hands over is what tests
// read back, in order, and a test can put its own recorder in place.

#include "platform/services/Analytics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/services/AnalyticsParams.h"
#include "platform/services/AnalyticsValue.h"
#include "platform/services/CustomAnalytics.h"
#include "platform/services/SimulatedAnalytics.h"
#include "platform/services/SimulatedCustomAnalytics.h"

using namespace platform::services;

namespace {

// Current() hands out a reference to whichever client is installed, so the test compares
// addresses: installing a client puts that very object in place, and installing null brings back
// the same built-in object as before.
TEST(AnalyticsTest, InstalledClientReceivesEventsAndNullRestoresTheBuiltInOne) {
    Analytics& builtIn = Analytics::Current();
    SimulatedAnalytics mine;
    Analytics::Install(&mine);
    EXPECT_EQ(&Analytics::Current(), &mine);
    Analytics::Current().LogEvent("level_start", {{"level", std::int64_t{3}}, {"mode", std::string("classic")}});
    Analytics::Current().SetUserProperty("tier", "1");
    // The recorder is a local of this test, so it has to be taken out again before it goes out of
    // scope. What it recorded stays in it and is read below.
    Analytics::Install(nullptr);
    EXPECT_EQ(&Analytics::Current(), &builtIn);

    ASSERT_EQ(mine.events().size(), 1u);
    EXPECT_EQ(mine.events()[0].name, "level_start");
    // The expected list spells out the same value types as the call, std::int64_t and std::string,
    // so like is compared with like.
    const std::vector<AnalyticsParameter> expected{{"level", std::int64_t{3}}, {"mode", std::string("classic")}};
    EXPECT_EQ(mine.events()[0].parameters, expected);
    ASSERT_EQ(mine.userProperties().size(), 1u);
    EXPECT_EQ(mine.userProperties()[0].first, "tier");
    mine.Clear();
    EXPECT_TRUE(mine.events().empty());
    EXPECT_TRUE(mine.userProperties().empty());
}

TEST(AnalyticsTest, RecordersKeepTheLatestEventsOnly) {
    SimulatedAnalytics service;
    SimulatedCustomAnalytics custom;
    // The loop runs to kMaxRecorded inclusive, one event more than fits. With a limit of 3 it
    // would log e0 to e3 and keep e1, e2 and e3. Both recorders share the loop, so the check on
    // the custom one also needs its limit to equal this one.
    for (std::size_t i = 0; i <= SimulatedAnalytics::kMaxRecorded; ++i) {
        service.LogEvent("e" + std::to_string(i), {});
        custom.CustomEvent("e" + std::to_string(i), {});
    }
    ASSERT_EQ(service.events().size(), SimulatedAnalytics::kMaxRecorded);
    EXPECT_EQ(service.events().front().name, "e1");
    EXPECT_EQ(service.events().back().name, "e" + std::to_string(SimulatedAnalytics::kMaxRecorded));
    ASSERT_EQ(custom.events().size(), SimulatedCustomAnalytics::kMaxRecorded);
    EXPECT_EQ(custom.events().front().name, "e1");
}

TEST(AnalyticsTest, CustomEventsKeepTheMapAsGiven) {
    SimulatedCustomAnalytics sink;
    CustomAnalytics::Install(&sink);
    CustomAnalytics::Current().CustomEvent("Login", {{"Login", std::int32_t{1}}, {"ratio", 0.5f}});
    CustomAnalytics::Install(nullptr);
    ASSERT_EQ(sink.EventNames(), std::vector<std::string>{"Login"});
    const AnalyticsParams expected{{"Login", std::int32_t{1}}, {"ratio", 0.5f}};
    EXPECT_EQ(sink.events()[0].parameters, expected);
}

TEST(AnalyticsTest, ParamsKeepFirstSetOrderAndReplaceInPlace) {
    AnalyticsParams params{{"b", std::int32_t{1}}, {"a", std::string("x")}};
    // A new key goes to the end, while setting "b" again changes its value, here even from a
    // number to a text, and leaves it first: b, a, c.
    params.Set("c", 2.5);
    params.Set("b", std::string("again"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : params) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    ASSERT_NE(params.Find("b"), nullptr);
    EXPECT_EQ(ToText(*params.Find("b")), "again");
    EXPECT_EQ(params.Find("missing"), nullptr);
}

TEST(AnalyticsTest, ValuesPrintInTheirShortestForm) {
    struct Case {
        AnalyticsValue value;
        const char* text;
    };
    // 1 << 40 needs more than 32 bits. 12.9f has to be printed as a float: widened to double it is
    // about 12.8999996, and its shortest text would no longer be 12.9.
    const Case cases[] = {
        {std::monostate{}, ""},       {true, "True"},   {false, "False"},
        {std::int32_t{-7}, "-7"},     {std::int64_t{1} << 40, "1099511627776"},
        {12.9f, "12.9"},              {0.1, "0.1"},     {std::string("text"), "text"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToText(c.value), c.text);
}

} // namespace
