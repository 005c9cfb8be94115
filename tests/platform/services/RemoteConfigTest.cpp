// The simulated remote-configuration client: it reads one JSON object from
// its source when fetched, takes time to answer, shows the values only after
// activation, can be scripted to be unavailable, fail, stay pending or never
// complete, and hands push notices over on a thread of its own.

#include "platform/services/SimulatedRemoteConfig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/Sandbox.h"

using platform::services::ConfigValue;
using platform::services::DependencyStatus;
using platform::services::LastFetchStatus;
using platform::services::SimulatedRemoteConfig;

namespace {

// Answers from the client come in while engine_ runs frames, so each helper starts a call and then
// runs enough frames for its callback. A test sets the source first, then fetches, then activates.
class RemoteConfigTest : public SandboxTest {
protected:
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned. Each call overwrites the same remote.json.
    std::string WriteSource(const std::string& text) {
        const std::string path = (sandbox.root() / "remote.json").string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Fetches and returns whether the fetch completed, once it answered.
    std::optional<bool> Fetch() {
        // Three outcomes are kept apart: true or false is what the callback was given, and an
        // empty optional means that no callback came within the 60 frames, one second at kDt.
        std::optional<bool> completed;
        client.FetchAsync(0, [&completed](bool done) { completed = done; });
        engine_.RunFrames(60, kDt);
        return completed;
    }

    // Only the arrival of the callback counts here; the flag it carries is ignored. The ASSERT
    // ends this helper alone, so a test that calls it goes on after a failure.
    void Activate() {
        bool activated = false;
        client.ActivateAsync([&activated](bool) { activated = true; });
        engine_.RunFrames(30, kDt);
        ASSERT_TRUE(activated);
    }

    static constexpr float kDt = 1.0f / 60.0f;
    SimulatedRemoteConfig client;
};

TEST_F(RemoteConfigTest, AFileIsReadWhenFetchedAndItsValuesShowAfterActivation) {
    client.SetSource(WriteSource(R"({"cf_text":"[2, 3]","cf_int":45,"cf_flag":true,"cf_doc":{"a":1},"cf_empty":""})"));
    std::optional<bool> completed;
    client.FetchAsync(0, [&completed](bool done) { completed = done; });
    // Two frames are a thirtieth of a second, too short for the answer. The 60 that follow are
    // enough.
    engine_.RunFrames(2, kDt);
    EXPECT_FALSE(completed.has_value()) << "a fetch takes time";
    EXPECT_EQ(client.lastFetchStatus(), LastFetchStatus::Pending);
    engine_.RunFrames(60, kDt);
    ASSERT_EQ(completed, std::optional<bool>(true));
    EXPECT_EQ(client.lastFetchStatus(), LastFetchStatus::Success);
    EXPECT_EQ(client.GetValue("cf_text").StringValue, "") << "nothing before activation";

    Activate();
    // Values are read back as text whatever their JSON type. The quoted "[2, 3]" keeps its space
    // because it was a string already, while the nested object comes back as compact JSON.
    EXPECT_EQ(client.GetValue("cf_text").StringValue, "[2, 3]");
    EXPECT_EQ(client.GetValue("cf_int").StringValue, "45") << "a number for a text";
    EXPECT_EQ(client.GetValue("cf_int").LongValue(), 45);
    EXPECT_EQ(client.GetValue("cf_flag").StringValue, "true");
    EXPECT_EQ(client.GetValue("cf_doc").StringValue, R"({"a":1})");
    // A key set to an empty text and a key that was never sent look the same through StringValue.
    EXPECT_EQ(client.GetValue("cf_empty").StringValue, "");
    EXPECT_EQ(client.GetValue("unset").StringValue, "");
    // The log holds the argument given to FetchAsync, and the GetValue calls above left no entry
    // in it.
    EXPECT_EQ(client.calls(), (std::vector<std::string>{"fetch 0", "activate"}));
}

TEST_F(RemoteConfigTest, NumberFormsOfAValue) {
    struct Case {
        const char* text;
        std::int64_t integer;
        double number;
    };
    // LongValue takes a number only when it is whole: "45.0" gives 45, but "2.5" gives 0 and not
    // 2. One stray character spoils the whole text, so "12x" is 0 in both forms. 9000000000 is
    // above the 32-bit limit of 2147483647 and has to come through uncut.
    const Case cases[] = {{"45", 45, 45.0},         {"-7", -7, -7.0},   {"45.0", 45, 45.0},
                          {"2.5", 0, 2.5},          {"abc", 0, 0.0},    {"", 0, 0.0},
                          {"9000000000", 9'000'000'000, 9e9}, {"12x", 0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ConfigValue value{c.text};
        EXPECT_EQ(value.LongValue(), c.integer);
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.number);
    }
}

TEST_F(RemoteConfigTest, BrokenOrMissingSourcesFailAndKeepTheActiveValues) {
    client.SetSource(WriteSource(R"({"cf_key":"first"})"));
    ASSERT_EQ(Fetch(), std::optional<bool>(true));
    Activate();

    // An array where an object is expected, malformed JSON and an empty file are treated alike.
    for (const std::string& text : {std::string("[1, 2]"), std::string("{not json"), std::string("")}) {
        SCOPED_TRACE(text);
        client.SetSource(WriteSource(text));
        // The callback's true says that the fetch has ended, not that it worked. Only
        // lastFetchStatus tells a failure from a success.
        ASSERT_EQ(Fetch(), std::optional<bool>(true));
        EXPECT_EQ(client.lastFetchStatus(), LastFetchStatus::Failure);
        // Activating after a failed fetch still calls back, and it leaves the values of the
        // earlier activation in place.
        Activate();
        EXPECT_EQ(client.GetValue("cf_key").StringValue, "first");
    }
    client.SetSource((sandbox.root() / "no-such-file.json").string());
    ASSERT_EQ(Fetch(), std::optional<bool>(true));
    EXPECT_EQ(client.lastFetchStatus(), LastFetchStatus::Failure);
    client.SetSource("");
    ASSERT_EQ(Fetch(), std::optional<bool>(true));
    EXPECT_EQ(client.lastFetchStatus(), LastFetchStatus::Failure) << "no source: offline";
}

TEST_F(RemoteConfigTest, ScriptedFetchesAndDependencies) {
    client.SetSource(WriteSource(R"({"cf_key":"v"})"));
    // The source is valid here, so the failure can only come from the script.
    client.ScriptFetch(SimulatedRemoteConfig::FetchScript::Fail);
    EXPECT_EQ(Fetch(), std::optional<bool>(true));
    EXPECT_EQ(client.lastFetchStatus(), LastFetchStatus::Failure);
    // With this script the callback reports completion while the status still reads Pending, so a
    // caller cannot take one for the other.
    client.ScriptFetch(SimulatedRemoteConfig::FetchScript::Pending);
    EXPECT_EQ(Fetch(), std::optional<bool>(true));
    EXPECT_EQ(client.lastFetchStatus(), LastFetchStatus::Pending);
    client.ScriptFetch(SimulatedRemoteConfig::FetchScript::NeverComplete);
    EXPECT_EQ(Fetch(), std::nullopt);

    std::optional<DependencyStatus> status;
    client.ScriptDependency(DependencyStatus::UnavailableMissing);
    client.CheckAndFixDependenciesAsync([&status](DependencyStatus s) { status = s; });
    // The answer does not come inside the call itself but while the frames run.
    EXPECT_FALSE(status.has_value());
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(status, std::optional<DependencyStatus>(DependencyStatus::UnavailableMissing));
}

TEST_F(RemoteConfigTest, PushNoticesArriveOnTheClientsThread) {
    // The listener notes the test's thread when it is built and compares it with the thread that
    // delivers the token. sameThread starts as true, so only a token delivered on another thread
    // can turn it false.
    struct TokenListener final : platform::services::MessagingListener {
        void OnTokenReceived(const std::string& t) override {
            token = t;
            sameThread = std::this_thread::get_id() == main;
        }
        void OnMessageReceived(const std::string& from, const std::string& data) override { message = from + data; }
        std::thread::id main = std::this_thread::get_id();
        std::string token, message;
        std::atomic<bool> sameThread{true};
    } listener;
    client.ScriptToken("tok-1");
    client.SetMessagingListener(&listener);
    client.Initialize();
    EXPECT_TRUE(client.initialized());
    client.DeliverMessage("/topics/all", ":hello");
    // Taking the listener out waits for the deliveries, which is why the plain strings can be read
    // right after it without a lock.
    client.SetMessagingListener(nullptr); // once the notices on their way have arrived
    EXPECT_EQ(listener.token, "") << "token registration was off";
    EXPECT_EQ(listener.message, "/topics/all:hello");

    // The token was scripted before the first Initialize() but held back. It takes both the switch
    // and another Initialize() for it to arrive.
    client.SetTokenRegistrationOnInitEnabled(true);
    client.SetMessagingListener(&listener);
    client.Initialize();
    client.SetMessagingListener(nullptr);
    EXPECT_EQ(listener.token, "tok-1");
    EXPECT_FALSE(listener.sameThread);
}

} // namespace
