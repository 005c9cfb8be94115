// The A/B-test client against a loopback server: the exact request after
// the connectivity check, each kind of reply with its result and cause, the
// merge of a key fetch, and the controller's fetches at start-up and on a
// changed attribution with their analytics records.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "online/OnlineSettings.h"
#include "online/ServerHub.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/LogEventManager.h"
#include "sdk/SDKManager.h"
#include "sdk/ServerRemoteConfig.h"
#include "sdk/ServerRemoteConfigController.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/recording_log.h"

using engine::PlayerPrefs;
using zentrik::sdk::FetchRemoteConfigResult;
using zentrik::sdk::ServerRemoteConfig;
using zentrik::sdk::ServerRemoteConfigController;

namespace {

constexpr const char* kAbPath = "/ab-test/v1/remote-config";
constexpr const char* kAbProbePath = "/generate_204";

// Runs a loopback server that answers both the connectivity check and the config path, and points
// the online settings at it. Tests choose the config answer with Reply, make a path fail with
// server.Fail, and drive a client through Fetch, which steps the engine until the callback has
// come.
class AbTestServerTest : public SandboxTest {
protected:
    void SetUp() override {
        server.Answer("GET", kAbPath, [this](const httplib::Request&, httplib::Response& res) {
            std::string body;
            {
                // The handler can run on a server thread while the test thread calls Reply, so the
                // text is copied under the lock. The lock is released before the response is
                // filled.
                std::lock_guard<std::mutex> lock(replyMutex_);
                body = reply_;
            }
            res.set_content(body, "application/json");
        });
        server.AnswerText("GET", kAbProbePath, "");
        server.Start();
        previous_ = testnet::TrustByDefault(server);
        // This has to be in place before a client is created, because the client already holds its
        // address when Client returns.
        OnlineSettings::abTestServer = server.Base();
        OnlineSettings::probePage = server.Url(kAbProbePath);
        previousIdentifier_ = engine::Application::identifier();
        engine::Application::SetIdentifier("com.example.rope");
        // The campaign and media source in the request come from this manager, so tests set them
        // here before fetching.
        sdk = engine::GameObject::Create("SDKManager")->AddComponent<zentrik::sdk::SDKManager>();
    }
    // The HTTP defaults, the application identifier and the online settings are shared by the
    // whole process, so they are put back here; otherwise the next test would inherit this
    // server's address and the example identifier.
    void TearDown() override {
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
        engine::Application::SetIdentifier(previousIdentifier_);
        OnlineSettings::Reset();
    }

    // The new body is used from the next config request on and stays until it is replaced.
    void Reply(std::string body) {
        std::lock_guard<std::mutex> lock(replyMutex_);
        reply_ = std::move(body);
    }
    ServerRemoteConfig* Client() {
        return engine::GameObject::Create("ServerRemoteConfig")->AddComponent<ServerRemoteConfig>();
    }
    // One fetch, waited for; its result and cause.
    std::pair<FetchRemoteConfigResult, std::string> Fetch(ServerRemoteConfig& client,
                                                         const std::vector<std::string>& keys = {}) {
        // Stays empty until the callback runs, which lets the wait below tell "not finished yet"
        // from any real result.
        std::optional<std::pair<FetchRemoteConfigResult, std::string>> ended;
        client.FetchRemoteConfig(keys, [&ended](FetchRemoteConfigResult result, const std::string& cause) {
            ended.emplace(result, cause);
        });
        EXPECT_TRUE(testnet::StepUntil(engine_, [&ended] { return ended.has_value(); }));
        // If the wait runs out, the caller gets Fetching with an empty cause, a result no test
        // expects, so the test fails on its own checks instead of reading an empty optional.
        return ended.value_or(std::make_pair(FetchRemoteConfigResult::Fetching, std::string()));
    }

    testnet::RecordingHttpsServer server;
    zentrik::sdk::SDKManager* sdk = nullptr;

private:
    std::mutex replyMutex_;
    // A well-formed answer with no values, for tests that look only at the request.
    std::string reply_ = R"({"error": {}, "data": {}})";
    engine::HttpClientSettings previous_;
    std::string previousIdentifier_;
};

TEST_F(AbTestServerTest, TheRequestCarriesThePlayerInOrderAfterTheCheck) {
    // A space, a slash and a two-byte UTF-8 letter must each come out percent-encoded:
    // "user%201%2F%C3%BC". The letter is encoded byte by byte.
    PlayerPrefs::SetString(zentrik::sdk::LogEventManager::kKeyUserId, "user 1/\xc3\xbc");
    PlayerPrefs::SetInt(zentrik::sdk::LogEventManager::kKeySessionNumber, 3);
    sdk->mediaCampain = "c 1&x";
    sdk->mediaSource = "fb ads";
    ServerRemoteConfig* client = Client();
    EXPECT_EQ(client->url, server.Url(kAbPath));
    Fetch(*client, {"test_campaign", "key with space"});

    const std::vector<testnet::RecordedRequest> requests = server.Requests();
    // Exactly two requests: the check and one fetch. A retry or a second check would break the
    // indexes used below.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, kAbProbePath) << "the connectivity check comes first";
    EXPECT_EQ(requests[1].method, "GET");
    // The whole target is compared, so the order of the parameters counts too. In the key list the
    // brackets, quotes and comma stay as they are, and only the text of a key is encoded, as in
    // "key%20with%20space".
    EXPECT_EQ(requests[1].target, std::string(kAbPath) +
                                      "?user_id=user%201%2F%C3%BC&app_key=com.example.rope&platform=Android"
                                      "&session_number=3&campaign=c%201%26x&media_source=fb%20ads"
                                      "&install_day=20260101"
                                      "&config_keys=[\"test_campaign\",\"key%20with%20space\"]");
    EXPECT_EQ(requests[1].Header("Content-Type").value_or(""), "application/json");

    // A first run before any attribution: the stored defaults, no key list.
    sdk->mediaCampain = zentrik::sdk::SDKManager::kUnknown;
    sdk->mediaSource = zentrik::sdk::SDKManager::kUnknown;
    PlayerPrefs::DeleteKey(zentrik::sdk::LogEventManager::kKeySessionNumber);
    // RequestUrl gives the address without sending anything. The deleted session number reads as
    // 0, and an empty key list leaves the parameter out altogether instead of sending an empty
    // list.
    const std::string first = client->RequestUrl({});
    EXPECT_NE(first.find("&session_number=0&campaign=unknow&media_source=unknow&install_day=20260101"),
              std::string::npos);
    EXPECT_EQ(first.find("config_keys"), std::string::npos);
}

TEST_F(AbTestServerTest, RepliesAndTheirCauses) {
    struct Case {
        const char* name;
        std::string body;
        bool serverDown;
        bool probeDown;
        FetchRemoteConfigResult result;
        const char* cause;
    };
    // Absent, null or empty data counts as a failed fetch with "null_data", while text that cannot
    // be parsed or has the wrong shape counts as an exception. An error status from the config
    // path is reported as "timeout", and a failed check as "lost_connection".
    const Case cases[] = {
        {"data", R"({"error": {}, "data": {"test_campaign": "b", "n": 4}})", false, false,
         FetchRemoteConfigResult::Success, "none"},
        {"null data", R"({"error": {}, "data": null})", false, false, FetchRemoteConfigResult::Faild, "null_data"},
        {"no data", R"({"error": {}})", false, false, FetchRemoteConfigResult::Faild, "null_data"},
        {"null", "null", false, false, FetchRemoteConfigResult::Faild, "null_data"},
        {"empty", "", false, false, FetchRemoteConfigResult::Faild, "null_data"},
        {"not JSON", "<html>", false, false, FetchRemoteConfigResult::Exception, "error_data_structure"},
        {"a list", "[1]", false, false, FetchRemoteConfigResult::Exception, "error_data_structure"},
        {"data of the wrong kind", R"({"data": [1]})", false, false, FetchRemoteConfigResult::Exception,
         "error_data_structure"},
        {"an error status", "", true, false, FetchRemoteConfigResult::Faild, "timeout"},
        {"no connection", "", false, true, FetchRemoteConfigResult::Faild, "lost_connection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerRemoteConfig* client = Client();
        // An old value is planted first, so that each failing case can show that it leaves the
        // earlier data alone.
        client->configData.data = {{"test_campaign", "old"}};
        Reply(c.body);
        if (c.serverDown) server.Fail(kAbPath, 500);
        if (c.probeDown) server.Fail(kAbProbePath, 503);
        const auto [result, cause] = Fetch(*client);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(cause, c.cause);
        EXPECT_EQ(client->IsFetchDone, c.result == FetchRemoteConfigResult::Success);
        EXPECT_EQ(client->GetValue("test_campaign"), c.result == FetchRemoteConfigResult::Success ? "b" : "old");
        if (c.result == FetchRemoteConfigResult::Success) {
            // The reply holds the number 4, yet values are read as text, so "4" is expected.
            EXPECT_EQ(client->GetValue("n"), "4");
        }
        // Both paths are healed whatever the case did, so a failure set for one row cannot reach
        // the next.
        server.Heal(kAbPath);
        server.Heal(kAbProbePath);
        engine::Object::Destroy(client->gameObject());
        // The step after the destroy gives the old client a frame to go away before the next row
        // creates its own.
        engine_.Step();
    }
}

TEST_F(AbTestServerTest, AKeyFetchMergesOnlyTheKeysAsked) {
    ServerRemoteConfig* client = Client();
    Reply(R"({"data": {"test_campaign": "a", "test_media_source": "m", "other": "o"}})");
    Fetch(*client);
    // The merge below is only meaningful on top of a complete first fetch, so the test stops here
    // without one.
    ASSERT_TRUE(client->IsFetchDone);

    // Each key tests a different path: "test_campaign" is asked for and replaced, "other" is sent
    // but not asked for, and the null for "test_media_source" must not wipe the stored "m".
    Reply(R"({"data": {"test_campaign": "b", "other": "changed", "test_media_source": null}})");
    const auto [result, cause] = Fetch(*client, {"test_campaign", "missing"});
    EXPECT_EQ(result, FetchRemoteConfigResult::Success);
    EXPECT_EQ(client->GetValue("test_campaign"), "b");
    EXPECT_EQ(client->GetValue("test_media_source"), "m");
    EXPECT_EQ(client->GetValue("other"), "o") << "a key not asked for stays";
    // A key that was asked for but not sent stays absent, and the fetch still counts as a success.
    EXPECT_EQ(client->GetValue("missing"), std::nullopt);
}

TEST_F(AbTestServerTest, WithoutAServerNothingIsSent) {
    // Cleared before Client is called, since the client takes its address when it is created.
    OnlineSettings::abTestServer.clear();
    ServerRemoteConfig* client = Client();
    EXPECT_TRUE(client->url.empty());
    const auto [result, cause] = Fetch(*client);
    EXPECT_EQ(result, FetchRemoteConfigResult::Faild);
    // The list covers every path, so this also shows that the connectivity check is not sent.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(AbTestServerTest, TheGameManagerFetchesAgainOnConversionDataOnceAFullFetchSucceeded) {
    ServerRemoteConfig* client = Client();
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->OnConversionDataDone(true, "{}");
    // A few frames give an unwanted request the chance to show up before its absence is checked.
    engine_.RunFrames(5);
    EXPECT_TRUE(server.RequestsTo(kAbPath).empty()) << "no full fetch has succeeded yet";

    Fetch(*client);
    ASSERT_TRUE(client->IsFetchDone);
    manager->OnConversionDataDone(false, "error");
    manager->OnConversionDataDone(true, "{}");
    // Two requests are expected in all: the one made by Fetch above and the one for the successful
    // conversion. The call with false must not add its own.
    ASSERT_TRUE(testnet::StepUntil(engine_, [this] { return server.RequestsTo(kAbPath).size() == 2; }));
    EXPECT_EQ(server.RequestsTo(kAbPath)[1].target.find("config_keys"), std::string::npos) << "every key";
}

// Adds a log manager whose records the tests read back, so a controller's fetch can be checked
// both at the server and in analytics.
class AbTestControllerTest : public AbTestServerTest {
protected:
    void SetUp() override {
        AbTestServerTest::SetUp();
        auto* log = engine::GameObject::Create("LogEventManager")->AddComponent<zentrik::sdk::LogEventManager>();
        KeepRecordsOnly(*log, records);
    }
    // Kept out of SetUp because the controller fetches as it starts: a test has to set its reply,
    // failures and reachability first.
    void StartController() {
        engine::GameObject* go = engine::GameObject::Create("ServerRemoteConfig");
        go->AddComponent<ServerRemoteConfig>();
        controller = go->AddComponent<ServerRemoteConfigController>();
    }
    // The "server_remote_config" records so far, as "where status value cause".
    std::vector<std::string> AbRecords() const {
        std::vector<std::string> out;
        // Other events are skipped, and a missing text field reads as empty. The key list is
        // checked on every matching record, whichever fetch wrote it.
        for (const auto& record : records) {
            if (record.log.value("eventName", "") != "server_remote_config") continue;
            const auto& data = record.log.at("eventData");
            EXPECT_EQ(data.value("key_config", ""), "test_campaign,test_media_source");
            out.push_back(data.value("where", "") + " " + data.value("status", "") + " " +
                          data.value("value_config", "") + " " + data.value("error_cause", ""));
        }
        return out;
    }
    // Counts config requests only; connectivity checks go to another path and are left out.
    std::size_t AbRequests() { return server.RequestsTo(kAbPath).size(); }

    std::vector<zentrik::sdk::ObjectLog> records;
    ServerRemoteConfigController* controller = nullptr;
};

TEST_F(AbTestControllerTest, StartUpAndAChangedAttributionFetchAndReport) {
    Reply(R"({"data": {"test_campaign": "grp_a", "test_media_source": "src_a"}})");
    StartController();
    // Waiting for the record rather than the request means the reply has been handled by the time
    // the values below are read.
    ASSERT_TRUE(testnet::StepUntil(engine_, [this] { return AbRecords().size() == 1; }));
    EXPECT_EQ(AbRecords()[0], "start_game Success grp_a,src_a none");
    EXPECT_EQ(ServerRemoteConfigController::TestCampain(), "grp_a");
    EXPECT_EQ(PlayerPrefs::GetString("test_media_source", ""), "src_a");
    // The fetch at start-up asks for everything, unlike the one after a changed attribution, which
    // names its two keys.
    EXPECT_EQ(server.RequestsTo(kAbPath)[0].target.find("config_keys"), std::string::npos);

    // The same attribution as stored: nothing is asked.
    zentrik::sdk::AppsFlyerHelperScript::OnConversionDataDone.Raise(true, "{}");
    engine_.RunFrames(5);
    EXPECT_EQ(AbRequests(), 1u);

    // A new campaign: the two test keys; a reply without the media source
    // changes only the campaign.
    PlayerPrefs::SetString(zentrik::sdk::AppsFlyerHelperScript::kKeyMediaCampain, "c1_new");
    Reply(R"({"data": {"test_campaign": "grp_b"}})");
    // The failed conversion comes first although the campaign has already changed; the fetch and
    // its record belong to the successful one that follows.
    zentrik::sdk::AppsFlyerHelperScript::OnConversionDataDone.Raise(false, "error");
    zentrik::sdk::AppsFlyerHelperScript::OnConversionDataDone.Raise(true, "{}");
    ASSERT_TRUE(testnet::StepUntil(engine_, [this] { return AbRecords().size() == 2; }));
    // The record carries the merged values: "grp_b" from this reply and "src_a" kept from the
    // first one.
    EXPECT_EQ(AbRecords()[1], "conversion_data_success Success grp_b,src_a none");
    EXPECT_NE(server.RequestsTo(kAbPath)[1].target.find("&config_keys=[\"test_campaign\",\"test_media_source\"]"),
              std::string::npos);
    // The controller now holds the new campaign as its point of comparison for later conversions.
    EXPECT_EQ(controller->oldmediaCampain, "c1_new");
}

TEST_F(AbTestControllerTest, AnAttributionChangedWhileOfflineIsFetchedWhenTheNetworkReturns) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    engine::GameObject::Create("ServerHub")->AddComponent<ServerHub>();
    // With the check failing, the fetch at start-up ends without a config request but still writes
    // a record, which is the first one waited for below.
    server.Fail(kAbProbePath, 503);
    StartController();
    ASSERT_TRUE(testnet::StepUntil(engine_, [this] { return AbRecords().size() == 1; }));
    // The attribution changed; only the stored values are compared again.
    PlayerPrefs::SetString(zentrik::sdk::AppsFlyerHelperScript::kKeyMediaSource, "ironsource_int");
    // The server and its reply are made ready before reachability changes, because that change is
    // what sets off the second fetch.
    server.Heal(kAbProbePath);
    Reply(R"({"data": {"test_campaign": "grp_c", "test_media_source": "src_c"}})");
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(testnet::StepUntil(engine_, [this] { return AbRecords().size() == 2; }));
    // No conversion event is raised in this test, yet the record has the same "where" as one: the
    // return of the network leads to the same comparison and fetch.
    EXPECT_EQ(AbRecords()[1], "conversion_data_success Success grp_c,src_c none");
    EXPECT_EQ(controller->oldmediaSource, "ironsource_int");
}

TEST_F(AbTestControllerTest, OfflineAtStartUpTheRecordCarriesTheOldValues) {
    server.Fail(kAbProbePath, 503);
    StartController();
    ASSERT_TRUE(testnet::StepUntil(engine_, [this] { return AbRecords().size() == 1; }));
    // Nothing has been stored yet, so both values read "default", and the record is written even
    // though the fetch failed.
    EXPECT_EQ(AbRecords()[0], "start_game Faild default,default lost_connection");
    // A failed check ends the fetch before the config path is asked at all.
    EXPECT_EQ(AbRequests(), 0u);
}

} // namespace
