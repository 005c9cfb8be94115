// The whole app with a loopback log service that is down: the event-log
// records of the first run land in "log.dat"; the next start of the app on
// the same device, with the service up, sends its own login record and then
// the kept records in the order they were made, each once, to the addresses
// of their first attempts.
//
// The frames run on the manual clock while the uploads travel over real
// sockets, so no other record may race with them: the attribution client
// has no conversion data to give (with it the game would log a record of
// its own at a fixed game time, to an address this server does not answer,
// that lands in the queue before or after the kept ones by the machine's
// speed).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "online/ApiManager.h"
#include "online/LogEventApi.h"
#include "online/OnlineSettings.h"
#include "platform/services/SimulatedAttribution.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/app_world.h"

using Myapi::LogEventApi;

namespace {

class OnlineEventLogRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        attribution.ScriptConversionFailure("no conversion data for this device");
        platform::services::Attribution::Install(&attribution);
        for (const char* path : {"/login", "/logLevel"})
            server.AnswerText("POST", path, R"({"status":1,"message":"ok"})");
        server.Start();
        previous_ = engine::HttpClient::DefaultSettings();
    }
    void TearDown() override {
        StopApp();
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
        platform::services::Attribution::Install(nullptr);
    }

    // Starts the app with the log service set, as the --log-server option does.
    void StartWithLogServer() {
        engine::HttpClientSettings trusted;
        trusted.caBundlePath = server.caBundlePath();
        engine::HttpClient::SetDefaultSettings(trusted);
        OnlineSettings::logServer = server.Base();
        StartApp();
    }

    static std::vector<std::string> FileLines() {
        std::ifstream in(LogEventApi::FilePath(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // What is still queued, for a wait that ends too soon.
    static std::string QueuedUrls() {
        std::string text;
        for (const Myapi::ObjectLog& log : LogEventApi::Instance().listQueueLog) text += "\n  queued: " + log.url;
        return text;
    }

    testnet::RecordingHttpsServer server;
    platform::services::SimulatedAttribution attribution;
    engine::HttpClientSettings previous_;
};

TEST_F(OnlineEventLogRoadTest, RecordsKeptWhileTheServiceIsDownGoOutInOrderAtTheNextStart) {
    FreshDevice();
    server.Fail("/login");
    server.Fail("/logLevel");
    StartWithLogServer();
    ASSERT_TRUE(RunThroughSplash());

    // The SDK layer's records of the first run: the login, a level's start and its win.
    std::vector<std::string> bodies = {
        "",
        R"({"level":1,"mode":"classic","levelDifficulty":"Normal","duration":"0","passLevelStatus":"Play","where":"home"})",
        R"({"level":1,"mode":"classic","levelDifficulty":"Normal","duration":"42","passLevelStatus":"Win","where":"home"})"};
    LogEventApi& log = LogEventApi::Instance();
    // The SDK manager logs the login two seconds after it starts.
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return log.listQueueLog.size() == 1; }));
    clock.Advance(1000);
    log.logLevel(1, "classic", Myapi::TypeDif::Normal, Myapi::LevelPassStatus::Play, 0, "home");
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return log.listQueueLog.size() == 2; }));
    clock.Advance(42'000);
    log.logLevel(1, "classic", Myapi::TypeDif::Normal, Myapi::LevelPassStatus::Win, 42, "home");
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return log.listQueueLog.size() == 3; }));

    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::string> urls;
    const std::int64_t times[] = {kNow, kNow + 1000, kNow + 43'000};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<Myapi::ObjectLog> record = LogEventApi::ParseLine(lines[i]);
        ASSERT_TRUE(record.has_value()) << lines[i];
        EXPECT_EQ(record->logId, times[i]);
        EXPECT_EQ(record->tryCount, 0);
        if (i == 0) {
            EXPECT_TRUE(record->jsonData.starts_with(R"({"country":")")) << record->jsonData;
            bodies[0] = record->jsonData;
        }
        EXPECT_EQ(record->jsonData, bodies[i]);
        EXPECT_EQ(lines[i], LogEventApi::FormatLine(*record));
        EXPECT_TRUE(record->url.starts_with(server.Base() + (i == 0 ? "/login?" : "/logLevel?"))) << record->url;
        EXPECT_TRUE(record->url.ends_with("&createTime=" + std::to_string(times[i] / 1000))) << record->url;
        urls.push_back(record->url);
    }
    const std::size_t firstRunRequests = server.RequestCount();
    EXPECT_EQ(firstRunRequests, 3u);

    // An hour later the app starts again on the same device with the service up.
    StopApp();
    server.Heal("/login");
    server.Heal("/logLevel");
    server.Clear();
    clock.Advance(3'600'000);
    StartWithLogServer();
    ASSERT_TRUE(RunThroughSplash());
    LogEventApi& next = LogEventApi::Instance();
    ASSERT_EQ(next.listQueueLog.size(), 3u);
    // This start's login goes out first; once it is taken the kept records follow.
    // Four requests one after another over TLS: a busy machine may need longer than one wait.
    ASSERT_TRUE(testnet::StepUntil(
        engine_, [&] { return next.listQueueLog.empty() && server.RequestCount() == 4; }, 4 * testnet::kMaxWaitFrames))
        << server.RequestCount() << " requests" << QueuedUrls();
    testnet::StepUntil(engine_, [] { return false; }, 40);
    const auto sent = server.Requests();
    ASSERT_EQ(sent.size(), 4u) << "each record went out once";
    EXPECT_TRUE(sent[0].target.starts_with("/login?")) << sent[0].target;
    EXPECT_NE(server.Base() + sent[0].target, urls[0]) << "a record of its own";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(server.Base() + sent[i + 1].target, urls[i]);
        EXPECT_EQ(sent[i + 1].body, Myapi::ApiManager::EncodeFormText(bodies[i]));
        EXPECT_EQ(sent[i + 1].Header("Content-Type"), "application/json");
    }
    // Every record was taken, so the retry file keeps none.
    EXPECT_TRUE(FileLines().empty());
}

} // namespace
