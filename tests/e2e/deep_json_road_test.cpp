// The whole app with JSON nested 200,000 deep where it reads JSON from
// outside at start-up: the remote configuration file (as --remote-config sets
// it), the A/B-test server's reply (on a loopback server) and the kept event
// records of the "logs_cache" preference. Each is refused with one log line
// naming it, and the game starts as without it: a new player's level 1 comes
// up on the board.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

#include "economy/BarController.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/OnlineSettings.h"
#include "platform/services/SimulatedRemoteConfig.h"
#include "sdk/LogQuillbin.h"
#include "sdk/ServerRemoteConfigController.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/app_world.h"

namespace {

constexpr const char* kDeepAbPath = "/ab-test/v1/remote-config";
constexpr const char* kDeepProbePath = "/generate_204";
// Deep enough that any recursion over the value (a copy, a compare, a dump)
// would overflow the main thread's stack.
constexpr std::size_t kHostileNesting = 200'000;
constexpr const char* kRefusal = "the JSON nests deeper than 64 levels";

std::string Nested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

class DeepJsonRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        server.AnswerText("GET", kDeepAbPath,
                          R"({"error": {}, "data": {"test_campaign": )" + Nested(kHostileNesting) + "}}");
        server.AnswerText("GET", kDeepProbePath, "");
        server.Start();
        previous_ = testnet::TrustByDefault(server);
        platform::services::RemoteConfig::Install(&remote);
    }
    void TearDown() override {
        StopApp();
        platform::services::RemoteConfig::Install(nullptr);
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
    }

    // The lines of the capture that hold the fragment.
    static std::vector<std::string> LinesWith(const engine::LogCapture& log, const std::string& fragment) {
        std::vector<std::string> lines;
        for (const engine::LogCapture::Line& line : log.Lines())
            if (line.text.find(fragment) != std::string::npos) lines.push_back(line.text);
        return lines;
    }

    // The refusal comes, the game comes up on a new player's level 1, and the
    // capture holds that one refusal, which names the document.
    void ExpectLevelOneAndOneRefusal(const engine::LogCapture& log, const std::string& document) {
        EXPECT_TRUE(testnet::StepUntil(engine_, [&log] { return !LinesWith(log, kRefusal).empty(); }));
        EXPECT_NE(ReadyBoard(), nullptr) << "level 1 comes up";
        EXPECT_EQ(GameManager::CurrentLevel, 1);
        const std::vector<std::string> refusals = LinesWith(log, kRefusal);
        ASSERT_EQ(refusals.size(), 1u) << ::testing::PrintToString(refusals);
        EXPECT_NE(refusals[0].find(document), std::string::npos) << refusals[0];
    }

    testnet::RecordingHttpsServer server;
    platform::services::SimulatedRemoteConfig remote;
    engine::HttpClientSettings previous_;
};

TEST_F(DeepJsonRoadTest, ADeepRemoteConfigurationFileIsRefusedAndTheGameStarts) {
    FreshDevice();
    const std::string file = (sandbox.root() / "remote-config.json").string();
    std::ofstream(file) << R"({"cf_x2_value_gold_win": "[4, 6, 9, 6, 4]", "cf_enable_island": )"
                        << Nested(kHostileNesting) << "}";
    // As --remote-config sets it.
    remote.SetSource(file);
    engine::LogCapture log;
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ExpectLevelOneAndOneRefusal(log, "remote config: the document of \"" + file + "\"");
    EXPECT_EQ(engine::PlayerPrefs::GetString(BarController::kKeyValueGoldWin, "none"), "none")
        << "nothing of the refused document is kept";
}

TEST_F(DeepJsonRoadTest, ADeepABTestReplyIsRefusedAndTheGameStarts) {
    FreshDevice();
    engine::LogCapture log;
    StartApp();
    // As --ab-test-server and --probe-page set them.
    OnlineSettings::abTestServer = server.Base();
    OnlineSettings::probePage = server.Url(kDeepProbePath);
    ASSERT_TRUE(RunThroughSplash());
    ExpectLevelOneAndOneRefusal(log, "ServerRemoteConfig: ");
    EXPECT_FALSE(server.RequestsTo(kDeepAbPath).empty());
    EXPECT_EQ(zentrik::sdk::ServerRemoteConfigController::TestCampain(),
              zentrik::sdk::ServerRemoteConfigController::kDefaultTestValue);
}

TEST_F(DeepJsonRoadTest, DeepKeptEventRecordsAreRefusedAndTheGameStarts) {
    FreshDevice();
    engine::PlayerPrefs::SetString(
        zentrik::sdk::LogQuillbin::kKeyLogsCache,
        R"([{"log": {"eventName": "level_start", "params": )" + Nested(kHostileNesting) + "}}]");
    engine::LogCapture log;
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ExpectLevelOneAndOneRefusal(log, "\"logs_cache\"");
    EXPECT_EQ(engine::PlayerPrefs::GetString(zentrik::sdk::LogQuillbin::kKeyLogsCache, "").find("[[[["),
              std::string::npos)
        << "the list kept from now on starts empty";
}

} // namespace
