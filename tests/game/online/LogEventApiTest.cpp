// The in-house event log against a loopback log service: the exact upload,
// the retry file "log.dat", the order of retries and the start-up drop rules.

#include "online/LogEventApi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/SystemInfo.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/ApiManager.h"
#include "online/OnlineSettings.h"
#include "platform/services/SimulatedAttribution.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/Sandbox.h"

using Myapi::LogEventApi;
using Myapi::ObjectLog;
using testnet::StepUntil;

namespace {

// Milliseconds. The upload carries the same moment in whole seconds: 1780308000000 / 1000 gives
// the createTime of 1780308000.
constexpr std::int64_t kLogNow = 1'780'308'000'000;

// Runs a loopback log service that accepts records by default. Failed records collect in
// listQueueLog and in the retry file, so tests look at both, as well as at what the server
// recorded.
class LogEventApiTest : public SandboxTest {
protected:
    LogEventApiTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        clock.Set(kLogNow);
        for (const char* path : {"/login", "/logLevel", "/logInApp", "/logAd", "/AdsMaxConversionData"})
            server.Answer("POST", path, [this](const httplib::Request&, httplib::Response& res) {
                res.set_content(answer, "application/json");
            });
        server.Start();
        previous_ = testnet::TrustByDefault(server);
        OnlineSettings::logServer = server.Base();
        engine::GameObject::Create("ApiManager")->AddComponent<Myapi::ApiManager>();
        // The singleton reads the retry file when it is created. Resetting it drops a queue left
        // by an earlier test and lets a test write the file before its first Instance() call.
        LogEventApi::ResetInstance();
    }
    void TearDown() override {
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
        LogEventApi::ResetInstance();
    }

    std::string File() const {
        // A missing file and an empty one both read as empty text, so tests that need the
        // difference ask the file system.
        std::ifstream in(LogEventApi::FilePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The condition is never true, so StepUntil runs to its limit. This gives late or repeated
    // requests the chance to appear before a test counts them.
    void Settle() { StepUntil(engine_, [] { return false; }, 40); }

    testnet::RecordingHttpsServer server;
    std::string answer = R"({"status":1})";
    engine::HttpClientSettings previous_;
};

TEST_F(LogEventApiTest, ARecordGoesToItsKindsAddressFormEncoded) {
    LogEventApi::Instance().logLevel(12, "classic", Myapi::TypeDif::Hard, Myapi::LevelPassStatus::WinAgain, 95,
                                     "menu \"home\"");
    ASSERT_TRUE(StepUntil(engine_, [&] { return server.RequestCount() == 1; }));
    const auto sent = server.Requests();
    EXPECT_EQ(sent[0].target, "/logLevel?gameid=0&deviceid=" + engine::SystemInfo::deviceUniqueIdentifier() +
                                  "&version=5&platform=ANDROID&country=&createTime=1780308000");
    EXPECT_EQ(sent[0].Header("Content-Type"), "application/json");
    // The JSON text goes through EncodeFormText as a whole, and the quotes inside the last value
    // are escaped before that. The duration is passed as the number 95 but written as text.
    EXPECT_EQ(sent[0].body, Myapi::ApiManager::EncodeFormText(
                                R"({"level":12,"mode":"classic","levelDifficulty":"Hard","duration":"95",)"
                                R"("passLevelStatus":"WinAgain","where":"menu \"home\""})"));
    Settle();
    EXPECT_FALSE(std::filesystem::exists(LogEventApi::FilePath())) << "an accepted record is not kept";

    // A fresh device is at level 1.
    LogEventApi::Instance().logInApp("pack.gold", "tx-1", "secret-token", "USD", 1.99f, "shop");
    // Both kinds of ad share one counter: the reward ad is number 1 and the interstitial number 2.
    LogEventApi::Instance().LogAds(Myapi::AdsTypeLog::Reward, "revive");
    LogEventApi::Instance().LogAds(Myapi::AdsTypeLog::Interstitial, "win");
    ASSERT_TRUE(StepUntil(engine_, [&] { return server.RequestCount() == 4; }));
    // These records are sent without waiting for one another, so their order of arrival is not
    // relied on; the bodies are searched instead of indexed.
    std::vector<std::string> bodies;
    for (const auto& r : server.Requests()) bodies.push_back(r.body);
    const auto has = [&](const std::string& json) {
        return std::find(bodies.begin(), bodies.end(), Myapi::ApiManager::EncodeFormText(json)) != bodies.end();
    };
    EXPECT_TRUE(has(R"({"level":1,"productId":"pack.gold","transactionId":"tx-1","purchaseToken":"purchaseToken",)"
                    R"("currencyCode":"USD","price":1.99,"where":"shop"})"));
    EXPECT_TRUE(has(R"({"level":1,"typeAd":"Reward","where":"revive","count":1})"));
    EXPECT_TRUE(has(R"({"level":1,"typeAd":"Interstitial","where":"win","count":2})"));
    // The stored value is the number for the next ad, hence 3 after two ads.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("gameResCountAds", 0), 3);
}

TEST_F(LogEventApiTest, FailedRecordsWaitInTheFileAndGoOutInOrderAfterASuccess) {
    server.Fail("/login");
    LogEventApi& api = LogEventApi::Instance();
    for (int i = 0; i < 3; ++i) {
        // A stored line begins with the record's time, so moving the clock by a millisecond gives
        // the three records different ids.
        clock.Set(kLogNow + i);
        api.LogEvent(Myapi::MyEventLog::login, "{\"n\":" + std::to_string(i) + "}");
        // The next record is logged only after this one has failed and joined the queue, which
        // fixes the order that the file and the later retries are checked against.
        ASSERT_TRUE(StepUntil(engine_, [&] { return api.listQueueLog.size() == static_cast<std::size_t>(i + 1); }));
    }
    const std::string file = File();
    std::vector<std::string> lines;
    std::istringstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // A line holds the time, the try count, the address and the JSON, joined by ";s;". The
        // count is still 0 because the failed first send is not counted as a retry.
        const std::string prefix = std::to_string(kLogNow + i) + ";s;0;s;" + server.Base() + "/login?gameid=0&deviceid=";
        EXPECT_TRUE(lines[static_cast<std::size_t>(i)].starts_with(prefix)) << lines[static_cast<std::size_t>(i)];
        EXPECT_TRUE(lines[static_cast<std::size_t>(i)].ends_with(";s;{\"n\":" + std::to_string(i) + "}"));
    }

    // The service comes back: an accepted record lets the three go, oldest first, one at a time.
    server.Heal("/login");
    server.Clear();
    // This address was not made to fail, so the record is accepted, and that success sets the
    // queue going. The server then sees four requests: this one and the three that waited.
    api.LogEvent(Myapi::MyEventLog::logLevel, "{}");
    ASSERT_TRUE(StepUntil(engine_, [&] { return api.listQueueLog.empty() && server.RequestCount() == 4; }));
    const auto sent = server.Requests();
    EXPECT_EQ(sent[0].path, "/logLevel");
    // The new record is at index 0, so waiting record i is at i + 1. The text {"n":0} arrives as
    // %7b%22n%22%3a0%7d, with lower-case hex digits.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sent[static_cast<std::size_t>(i) + 1].body, "%7b%22n%22%3a" + std::to_string(i) + "%7d");
    Settle();
    // Sent records leave the file as well as the queue; otherwise the next start would load and
    // send them again.
    EXPECT_EQ(File(), "");
    EXPECT_EQ(server.RequestCount(), 4u) << "each record went out once";
}

TEST_F(LogEventApiTest, OverlappingRetriesPostTheHeadOnce) {
    server.Fail("/login");
    LogEventApi& api = LogEventApi::Instance();
    api.LogEvent(Myapi::MyEventLog::login, "{}");
    ASSERT_TRUE(StepUntil(engine_, [&] { return api.listQueueLog.size() == 1; }));
    server.Heal("/login");
    server.Clear();
    // The second call comes while the first still awaits its answer and the same record is at the
    // head of the queue. A single arrival shows that the second call did not post it again.
    api.pushMemLog();
    api.pushMemLog();
    ASSERT_TRUE(StepUntil(engine_, [&] { return api.listQueueLog.empty(); }));
    Settle();
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(LogEventApiTest, NothingIsSentOrKeptWhenSwitchedOffOrWithoutAService) {
    // The switch is put back to 1 after the first call, so the calls that follow are held back by
    // the address alone.
    engine::PlayerPrefs::SetInt("mem_flag_log", 0);
    LogEventApi::Instance().logLogin();
    engine::PlayerPrefs::SetInt("mem_flag_log", 1);
    OnlineSettings::logServer.clear();
    LogEventApi::Instance().logLogin();
    // A remote address that is not https:// is not used.
    engine::PlayerPrefs::SetString("mem_url_log", "http://log.example");
    // The setting is still empty at this point, so a refused remote address leaves no other to
    // fall back on.
    LogEventApi::Instance().logLogin();
    Settle();
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(LogEventApi::FilePath()));
    // The remote configuration's https:// address replaces the setting.
    engine::PlayerPrefs::SetString("mem_url_log", server.Base());
    EXPECT_EQ(LogEventApi::LogServer(), server.Base());
}

TEST(LogEventApiLines, AJsonHoldingTheSeparatorReadsBackWhole) {
    struct Case {
        std::string line;
        std::optional<std::string> json;
    };
    // The JSON is everything after the third separator, so a ";s;" inside it does not cut it
    // short, and a trailing carriage return is dropped. Empty JSON is accepted. Refused are a try
    // count that is not a number, a line without the last separator, and an empty line.
    const std::vector<Case> cases{
        {"1;s;0;s;https://x/login?a=1;s;{\"k\":1}", "{\"k\":1}"},
        {"1;s;2;s;https://x/login?a=1;s;{\"k\":\"a;s;b\"}\r", "{\"k\":\"a;s;b\"}"},
        {"1;s;2;s;https://x/login;s;", ""},
        {"1;s;x;s;https://x/login;s;{}", std::nullopt},
        {"1;s;2;s;https://x/login", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto log = LogEventApi::ParseLine(c.line);
        EXPECT_EQ(log.has_value(), c.json.has_value()) << c.line;
        // Refused lines have nothing to compare. For the others, formatting the record and parsing
        // it again must give the same JSON.
        if (log && c.json) {
            EXPECT_EQ(log->jsonData, *c.json);
            EXPECT_EQ(LogEventApi::ParseLine(LogEventApi::FormatLine(*log))->jsonData, *c.json);
        }
    }
}

TEST_F(LogEventApiTest, AtStartOnlyRecordsBothOldAndOftenTriedAreDropped) {
    // Milliseconds in an hour. With four tries, a record 73 hours old is dropped and one 71 hours
    // old is kept. Ten tries do not matter at one hour old, nor do 30 days with two tries, so both
    // limits must be passed before a record goes.
    const std::int64_t hour = 3'600'000;
    // The file must be complete before Instance() reads it. The stream is a temporary, so it is
    // flushed and closed at the end of this statement.
    std::ofstream(LogEventApi::FilePath())
        << kLogNow - 73 * hour << ";s;4;s;u;s;{\"drop\":1}\n"
        << kLogNow - hour << ";s;10;s;u;s;{\"keep\":\"young\"}\n"
        << kLogNow - 30 * 24 * hour << ";s;2;s;u;s;{\"keep\":\"few tries\"}\n"
        << "not a record\n"
        << kLogNow - 71 * hour << ";s;4;s;u;s;{\"keep\":\"a;s;b\"}\n";
    const auto& queue = LogEventApi::Instance().listQueueLog;
    // Of five lines, the old and often-tried record and the unreadable one are gone; the rest keep
    // the order of the file.
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0].jsonData, "{\"keep\":\"young\"}");
    EXPECT_EQ(queue[1].jsonData, "{\"keep\":\"few tries\"}");
    EXPECT_EQ(queue[2].jsonData, "{\"keep\":\"a;s;b\"}");
    // The try count carries on from the file, so tries made before a restart still count.
    EXPECT_EQ(queue[0].tryCount, 10);
}

// The age of the smallest 64-bit time does not fit in 64 bits, so a plain subtraction from the
// present would overflow; the record must still count as old. The largest time lies ahead of the
// clock, so that record is not old and stays despite its four tries.
TEST_F(LogEventApiTest, AStoredRecordTimeAtTheEndsOfItsRangeCountsAsThatOldOrThatYoung) {
    // Ids are the records' times; an often-tried record is dropped when old.
    std::ofstream(LogEventApi::FilePath())
        << std::numeric_limits<std::int64_t>::min() << ";s;4;s;u;s;{\"drop\":\"oldest\"}\n"
        << std::numeric_limits<std::int64_t>::max() << ";s;4;s;u;s;{\"keep\":\"from the future\"}\n";
    const auto& queue = LogEventApi::Instance().listQueueLog;
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].jsonData, "{\"keep\":\"from the future\"}");
}

TEST_F(LogEventApiTest, TheAttributionRecordIsTheFirstConversionDataAsJson) {
    platform::services::SimulatedAttribution client;
    // Install is given the address of a local object, so the client must be taken out again before
    // this test returns.
    platform::services::Attribution::Install(&client);
    client.ScriptConversionData(R"({"af_status":"Organic","is_first_launch":true})", 0.5f);
    engine::GameObject::Create("AppsFlyerHelperScript")->AddComponent<zentrik::sdk::AppsFlyerHelperScript>();
    const bool sent = StepUntil(engine_, [&] { return !server.RequestsTo("/AdsMaxConversionData").empty(); });
    // The client is removed before the ASSERT, which leaves the function on failure and would
    // otherwise skip this step. The result of the wait is kept in sent for that reason.
    platform::services::Attribution::Install(nullptr);
    ASSERT_TRUE(sent);
    // Each key keeps the space before its closing quote; every value is quoted.
    EXPECT_EQ(server.RequestsTo("/AdsMaxConversionData")[0].body,
              Myapi::ApiManager::EncodeFormText(R"({"af_status ":"Organic","is_first_launch ":"true"})"));
}

} // namespace
