// The game server's event-log request against a loopback server that checks
// the exact request, and the records of a log batch.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DB_SpriteResourceSO.h"
#include "core/DataResource.h"
#include "core/ZkTime.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/net/HttpClient.h"
#include "online/API_PostLogEvent.h"
#include "online/ApiManager.h"
#include "online/DataLogEvent.h"
#include "online/LogEventParameters.h"
#include "online/OnlineSettings.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/Sandbox.h"

using testnet::StepUntil;
using zentrik::sdk::RES_type;

namespace {

// The time in milliseconds that the tests set on the clock; time_log and show_time are compared
// with exactly this value.
constexpr std::int64_t kNow = 1'780'308'000'000;

// Runs a loopback HTTPS server in the role of the game server, with an ApiManager in the scene to
// carry the requests. Tests steer the reply through the answer member or server.Fail and then
// inspect what the server recorded.
class GameServerLogEventTest : public SandboxTest {
protected:
    GameServerLogEventTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        clock.Set(kNow);
        // The handler captures this and reads answer when a request arrives, so a test can change
        // the reply between posts without registering a handler again.
        server.Answer("POST", "/event-log", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(answer, "application/json");
        });
        server.Start();
        // TrustByDefault changes the HTTP client's default settings and returns the earlier ones,
        // which TearDown puts back so that the change does not reach other tests.
        previous_ = testnet::TrustByDefault(server);
        OnlineSettings::gameServer = server.Base();
        engine::GameObject::Create("ApiManager")->AddComponent<Myapi::ApiManager>();
    }
    void TearDown() override {
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
    }

    // Posts the body and waits for the answer.
    std::optional<std::shared_ptr<DataLogEventReceive>> Post(const std::string& body, const std::string& token) {
        // Two layers keep two outcomes apart. An outer nullopt means that no callback came while
        // StepUntil waited; an inner null pointer means that the callback came without a record.
        // Tests check has_value() before they look inside.
        std::optional<std::shared_ptr<DataLogEventReceive>> got;
        Myapi::API_PostLogEvent::Instance().Request([&got](std::shared_ptr<DataLogEventReceive> r) { got = r; }, body,
                                                    token, 5);
        if (!StepUntil(engine_, [&got] { return got.has_value(); })) return std::nullopt;
        return got;
    }

    testnet::RecordingHttpsServer server;
    std::string answer = R"({"success":true,"message":"stored"})";
    engine::HttpClientSettings previous_;
};

TEST_F(GameServerLogEventTest, ABatchIsPostedToTheEventLogWithTheBearerToken) {
    DataLogEvent batch;
    ObjectLogEvent event;
    event.event_name = "level_end";
    batch.events.push_back(event);
    // The text is made once and kept, so what the server received can be compared byte for byte
    // with what was handed to Request.
    const std::string body = batch.ToJson();
    const auto got = Post(body, "tok-1");
    ASSERT_TRUE(got.has_value());
    ASSERT_NE(*got, nullptr);
    EXPECT_TRUE((*got)->success);
    EXPECT_EQ((*got)->message, "stored");

    const auto sent = server.RequestsTo("/event-log");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    // The target would include a query string, so equality with the bare path shows that nothing
    // is appended to the address.
    EXPECT_EQ(sent[0].target, "/event-log");
    EXPECT_EQ(sent[0].body, body);
    EXPECT_EQ(sent[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(sent[0].Header("Authorization"), "Bearer tok-1");

    // Without a token no authorization goes out.
    ASSERT_TRUE(Post("{}", "").has_value());
    // The server's record still holds the first post, so the one without a token is at index 1. An
    // empty token leaves the header out altogether rather than sending "Bearer" with nothing after
    // it.
    EXPECT_FALSE(server.RequestsTo("/event-log")[1].Header("Authorization").has_value());
}

TEST_F(GameServerLogEventTest, FailuresAndAnswersThatAreNoRecordReachTheCallerAsNone) {
    // These replies arrive without an HTTP error but cannot become a record: text that is not
    // JSON, a JSON null, and an object whose success is a string instead of a boolean. The
    // callback must still run, with a null pointer.
    for (const char* text : {"not json", "null", R"({"success":"yes"})"}) {
        answer = text;
        const auto got = Post("{}", "t");
        ASSERT_TRUE(got.has_value()) << text;
        EXPECT_EQ(*got, nullptr) << text;
    }
    // An HTTP error ends the same way as an unreadable answer: the caller is told, and gets null.
    server.Fail("/event-log", 500);
    const auto failed = Post("{}", "t");
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(*failed, nullptr);
}

TEST_F(GameServerLogEventTest, RequestsInFlightTogetherAreEachAnswered) {
    // No frame runs between the three calls, so the requests overlap. The count rises only for a
    // record whose success is true, and r is tested first because it may be null; reaching 3 means
    // three accepted answers.
    int answered = 0;
    for (int i = 0; i < 3; ++i)
        Myapi::API_PostLogEvent::Instance().Request(
            [&answered](std::shared_ptr<DataLogEventReceive> r) { answered += r && r->success ? 1 : 0; },
            "{\"n\":" + std::to_string(i) + "}", "t", 5);
    ASSERT_TRUE(StepUntil(engine_, [&answered] { return answered == 3; }));
    EXPECT_EQ(server.RequestsTo("/event-log").size(), 3u);
    // Finished requests must not leave their callbacks registered.
    EXPECT_TRUE(Myapi::API_PostLogEvent::Instance().callBacks.empty());
}

TEST_F(GameServerLogEventTest, WithoutAGameServerNothingIsSentAndTheCallerHearsNone) {
    // Without an address the callback runs inside Request itself, so heard is checked before a
    // frame has run. It becomes true only for a null record. The ten frames afterwards give a
    // request sent by mistake time to reach the server.
    OnlineSettings::gameServer.clear();
    bool heard = false;
    Myapi::API_PostLogEvent::Instance().Request([&heard](std::shared_ptr<DataLogEventReceive> r) { heard = !r; }, "{}",
                                                "t", 5);
    EXPECT_TRUE(heard);
    engine_.RunFrames(10, 1.0f / 60.0f);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST(GameServerLogRecordsTest, TheRecordsStartWithTheirUnsetValues) {
    Sandbox sandbox(Sandbox::Options{.androidDevice = true});
    // Initialized stamps the event with the current time, so the clock is set and a ZkTime
    // component exists before the first record is made.
    sandbox.clock.Set(kNow);
    engine::GameObject::Create("ZkTime")->AddComponent<gametime::ZkTime>();

    const DataLogEvent batch;
    EXPECT_EQ(batch.package_name, engine::Application::identifier());
    EXPECT_EQ(batch.version, engine::Application::version());
    EXPECT_FALSE(batch.version.empty());
    EXPECT_TRUE(batch.events.empty());

    // The level and the day and login counters start at -1, which keeps "not set" apart from a
    // real 0, while time_log starts at 0.
    ObjectLogEvent event;
    EXPECT_EQ(nlohmann::ordered_json(event).dump(),
              R"({"event_name":"","time_log":0,"level":-1,"day_install":-1,"day_login":-1,"section_login":-1,)"
              R"("level_version":-1,"config_name_test":"","config_type_test":null,"event_parameters":""})");
    event.Initialized("win", 12, 3, 4, 5);
    EXPECT_EQ(event.event_name, "win");
    EXPECT_EQ(event.level, 12);
    EXPECT_EQ(event.day_install, 3);
    EXPECT_EQ(event.day_login, 4);
    EXPECT_EQ(event.section_login, 5);
    EXPECT_EQ(event.time_log, kNow);
    // Initialized takes no level version, so the unset value stays.
    EXPECT_EQ(event.level_version, -1);

    // The count, the first key and the last value pin down the shape without naming all 48
    // members; a member added or removed changes the count.
    const nlohmann::ordered_json p = LogEventParameters{};
    EXPECT_EQ(p.size(), 48u);
    EXPECT_EQ(p.begin().key(), "mode");
    EXPECT_EQ(p.back(), 0);
    for (const char* key : {"stage", "levelUse", "levelType", "consecutive_wins", "consecutive_lose", "hearts",
                            "building_chapter", "building_quest"})
        EXPECT_EQ(p.at(key), -1) << key;
    EXPECT_EQ(p.at("period_point_level_challenge"), -1.0);
    EXPECT_EQ(p.at("rope_action"), nlohmann::ordered_json::array());
    EXPECT_EQ(p.at("win_bot"), false);
}

TEST(GameServerLogRecordsTest, TheSettersFillTheirFieldsAndNameTheResources) {
    Sandbox sandbox;
    // The setters turn resource types into names through the static instance, so the table is
    // loaded, initialised and installed before the first of them is called. The local table keeps
    // ownership; instance holds a bare pointer.
    auto table = DB_SpriteResourceSO::Load("DB_SpriteResourceSO");
    ASSERT_NE(table, nullptr);
    table->Initialize();
    DB_SpriteResourceSO::instance = table.get();

    // Gains are positive and spending is negative. The sign is kept, so 300 gold spent is logged
    // as -300.
    const std::vector<DataResource> earned{{RES_type::GOLD, 40}, {RES_type::Ticket, 2}};
    const std::vector<DataResource> spent{{RES_type::GOLD, -300}};
    const std::vector<DataResource> none;
    LogEventParameters p;
    // The nested braces make a list of lists: one outer entry with a single action of index 2,
    // time 1.5, count 3 and isFree true. The JSON check near the end shows the same shape.
    p.SetDataLevel(1, 7, 2, 0, 3, 0, {30}, 0.5f, {45}, {60}, {5}, {4}, {{{2, 1.5f, 3, true}}}, {12}, {1}, {10}, 9,
                   &earned, "time");
    EXPECT_EQ(p.levelUse, 7);
    EXPECT_EQ(p.consecutive_wins, 3);
    EXPECT_EQ(p.period_point_level_challenge, 0.5f);
    EXPECT_EQ(p.score_leagues, 9);
    EXPECT_EQ(p.lose_by, "time");
    ASSERT_EQ(p.rope_action.size(), 1u);
    EXPECT_TRUE(p.rope_action[0][0].isFree);
    ASSERT_EQ(p.source.size(), 2u);
    EXPECT_EQ(p.source[0].name, table->GetNameResource(RES_type::GOLD));
    EXPECT_EQ(p.source[0].amount, 40);
    EXPECT_EQ(p.source[1].name, table->GetNameResource(RES_type::Ticket));

    // A null list clears its side instead of leaving it alone: the two source entries from
    // SetDataLevel are gone afterwards.
    p.SetDataBuilding(2, 5, nullptr, &spent);
    EXPECT_EQ(p.building_chapter, 2);
    EXPECT_EQ(p.building_quest, 5);
    EXPECT_TRUE(p.source.empty());
    ASSERT_EQ(p.sink.size(), 1u);
    EXPECT_EQ(p.sink[0].amount, -300);
    // An empty list clears just as null does.
    p.SetDataSourceSink(&none, &none);
    EXPECT_TRUE(p.sink.empty());

    // This call fills sink again after it was emptied, and the last JSON check depends on that.
    p.SetDataResultLevelPVPChallenge(4, true, 60, 2, 0, &spent);
    EXPECT_TRUE(p.win_bot);
    EXPECT_EQ(p.winning_rate, 60);
    p.ShowPopupNotifyInDay(3, kNow);
    EXPECT_EQ(p.show_time, kNow);
    const nlohmann::ordered_json text = nlohmann::ordered_json::parse(p.ToJson());
    EXPECT_EQ(text.at("rope_action"),
              nlohmann::ordered_json::parse(R"([[{"index":2,"timeAction":1.5,"countAction":3,"isFree":true}]])"));
    EXPECT_EQ(text.at("sink")[0].at("amount"), -300);
    // The table is destroyed when the test ends, so the bare pointer to it is cleared first.
    DB_SpriteResourceSO::instance = nullptr;
}

} // namespace
