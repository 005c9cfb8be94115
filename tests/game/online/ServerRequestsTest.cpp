// The ranking server's and the game server's requests against a loopback
// HTTPS server that checks the exact requests: the ranking update and top
// 100, the access token, the global rank and the push, their request ids,
// their one-in-flight rule and their throttles, and the server hub's.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/APIHub.h"
#include "online/API_GetAccessToken.h"
#include "online/API_GetRankGlobal.h"
#include "online/API_PushDataGameInforPlayer.h"
#include "online/ApiManager.h"
#include "online/DataUser.h"
#include "online/GiftCodeAPI.h"
#include "online/OnlineSettings.h"
#include "online/RankingAPI.h"
#include "online/ServerHub.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/Sandbox.h"

using testnet::StepUntil;

namespace {

// The fake clock's time in milliseconds. The throttle tests state every stored time as an offset
// from it.
constexpr std::int64_t kRequestNow = 1'780'308'000'000;
const char* kTop100 =
    R"({"success":true,"data":{"top_100":[{"player_uuid":"p1","name":"Top","level":900,"avatar_id":3},)"
    R"({"player_uuid":"p2","name":"Second","level":800}],"player_rank":{"player_uuid":"android_abc","name":"Ann","level":7}}})";

// Each test gets its own HTTPS server with four scripted routes and a user whose id, name and
// level reappear in the expected queries and bodies. The API hub is left out of SetUp because its
// start sends a request of its own.
class ServerRequestsTest : public SandboxTest {
protected:
    ServerRequestsTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        clock.Set(kRequestNow);
        server.AnswerText("POST", "/api/ranking/update", R"({"success":true})");
        // The handler reads the member when a request arrives, not when the route is set up, so a
        // test can still replace the answer after SetUp. The global rank route works the same way.
        server.Answer("GET", "/api/ranking/top100", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(top100Answer, "application/json");
        });
        server.AnswerText("POST", "/auth/access-token",
                          R"({"success":true,"message":"","data":{"access_token":"tok-9","token_type":"Bearer"}})");
        server.Answer("GET", "/players/global-rank", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(globalRankAnswer, "application/json");
        });
        server.Start();
        // Returns the default settings that were in force, which TearDown puts back.
        previous_ = testnet::TrustByDefault(server);
        // Reset both here and in TearDown, so that no ranking client carries over from one test's
        // server to the next.
        RankingAPI::ResetClient();
        RankingAPI::baseUrl = server.Base();
        OnlineSettings::gameServer = server.Base();
        engine::GameObject::Create("ApiManager")->AddComponent<Myapi::ApiManager>();
        users = engine::GameObject::Create("DataUserManager")->AddComponent<master::DataUserManager>();
        users->dataUser = std::make_shared<DataUser>();
        users->dataUser->player_uuid = "android_abc";
        users->dataUser->name = "Ann";
        users->dataUser->level = 7;
        // Past level 2: the hub's start asks only the top 100.
        DataManager::Level(5);
    }
    void TearDown() override {
        server.Stop();
        RankingAPI::ResetClient();
        engine::HttpClient::SetDefaultSettings(previous_);
    }

    // Created on first use. A test that never calls this sees no start-up request from the hub,
    // which matters wherever requests are counted.
    APIHub* Hub() {
        if (!hub_) hub_ = engine::GameObject::Create("APIHub")->AddComponent<APIHub>();
        return hub_;
    }
    // Steps the engine while it waits, since answers reach their callbacks through the frame loop.
    bool Wait(const std::function<bool()>& pred) { return StepUntil(engine_, pred); }

    testnet::RecordingHttpsServer server;
    master::DataUserManager* users = nullptr;
    std::string top100Answer = kTop100;
    std::string globalRankAnswer = R"({"success":true,"message":"ok","data":{"top_100":[],"player_rank":null}})";
    engine::HttpClientSettings previous_;
    APIHub* hub_ = nullptr;
};

TEST_F(ServerRequestsTest, TheRankingUpdateAndTopHundredAreSentExactly) {
    std::optional<bool> updated;
    // The quotes in the name test JSON escaping, and the trailing 0 must not show up in the body
    // compared below.
    RankingAPI::PostUpdatePlayer({"android_abc", "Ann \"A\"", 7, 0}, [&](bool ok) { updated = ok; });
    std::shared_ptr<DataRankingGlobalReceive> ranking;
    bool answered = false;
    Hub()->GetRankingGlobal([&](std::shared_ptr<DataRankingGlobalReceive> r) {
        ranking = std::move(r);
        answered = true;
    });
    // The hub's own start-up request may reach the server after ours are answered.
    ASSERT_TRUE(Wait([&] {
        // Two top 100 requests are expected, this test's and the hub's own. Waiting for both keeps
        // the count below from depending on which arrives first.
        return updated.has_value() && answered && server.RequestsTo("/api/ranking/top100").size() >= 2;
    }));
    EXPECT_TRUE(*updated);

    const auto update = server.RequestsTo("/api/ranking/update");
    ASSERT_EQ(update.size(), 1u);
    EXPECT_EQ(update[0].method, "POST");
    EXPECT_EQ(update[0].target, "/api/ranking/update?player_uuid=android_abc");
    EXPECT_EQ(update[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(update[0].Header("X-Package-Name"), engine::Application::identifier());
    EXPECT_EQ(update[0].body, R"({"player_uuid":"android_abc","name":"Ann \"A\"","level":7})");

    // The hub's start asks the top 100 too.
    const auto top = server.RequestsTo("/api/ranking/top100");
    ASSERT_EQ(top.size(), 2u);
    for (const auto& request : top) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.target, "/api/ranking/top100?player_uuid=android_abc");
        EXPECT_FALSE(request.Header("Content-Type").has_value()) << "the top 100 is asked without headers of its own";
        EXPECT_FALSE(request.Header("Authorization").has_value());
    }
    ASSERT_NE(ranking, nullptr);
    EXPECT_TRUE(ranking->success);
    ASSERT_NE(ranking->data, nullptr);
    ASSERT_EQ(ranking->data->top_100.size(), 2u);
    EXPECT_EQ(ranking->data->top_100[0]->name, "Top");
    EXPECT_EQ(ranking->data->top_100[0]->avatarId, 3) << "the avatar goes to the field, not to game_info";
    EXPECT_TRUE(ranking->data->top_100[0]->game_info.is_null());
    // The second entry of the scripted answer has no avatar_id, so the field keeps 0.
    EXPECT_EQ(ranking->data->top_100[1]->avatarId, 0);
    ASSERT_NE(ranking->data->player_rank, nullptr);
    EXPECT_EQ(ranking->data->player_rank->level, 7);
}

TEST_F(ServerRequestsTest, AnIdThatCouldEndTheQueryIsEncodedAndABadRankingIsNone) {
    users->dataUser->player_uuid = "a&b=c d";
    // Valid JSON, but success is text where a boolean is expected, so no record can be built from
    // it.
    top100Answer = R"({"success":"yes"})";
    // The ranking starts out null, so null alone would prove nothing. This flag shows that the
    // callback really ran.
    bool answered = false;
    std::shared_ptr<DataRankingGlobalReceive> ranking;
    Hub()->GetRankingGlobal([&](std::shared_ptr<DataRankingGlobalReceive> r) {
        ranking = std::move(r);
        answered = true;
    });
    ASSERT_TRUE(Wait([&] { return answered; }));
    EXPECT_EQ(ranking, nullptr);
    const auto top = server.RequestsTo("/api/ranking/top100");
    // Without this the loop below would pass on an empty list. Each reserved character has its own
    // escape: & becomes %26, = becomes %3D and the space becomes %20, so the id stays a single
    // query value.
    ASSERT_FALSE(top.empty());
    for (const auto& request : top) EXPECT_EQ(request.target, "/api/ranking/top100?player_uuid=a%26b%3Dc%20d");
}

TEST_F(ServerRequestsTest, WithoutAServerNothingIsSentAndEveryCallerHearsNone) {
    // SetUp filled in both addresses, and each serves a different group of requests, so both have
    // to be emptied.
    RankingAPI::baseUrl.clear();
    OnlineSettings::gameServer.clear();
    std::optional<bool> updated;
    RankingAPI::PostUpdatePlayer({"android_abc", "Ann", 1, 1}, [&](bool ok) { updated = ok; });
    int codes = -9;
    Hub()->RequestGetAccessToken([&](int code) { codes = code; }, false);
    // No frame has run since the calls, so both callbacks must have been called from inside them.
    // Code 0 stands apart from the 1 of a stored token and the -2 of a throttled request.
    EXPECT_EQ(updated, false);
    EXPECT_EQ(codes, 0);
    // A remote address that is not https:// is not used either.
    engine::PlayerPrefs::SetString("cf_domain_server", "http://plain.example");
    bool heard = false;
    // The flag becomes true only if the callback is handed null; a record would leave it false.
    Myapi::API_GetRankGlobal::Instance().Request([&](std::shared_ptr<DataRankingGlobalReceive> r) { heard = !r; },
                                                 *users->dataUser, 5);
    EXPECT_TRUE(heard);
    // Gives a request that was merely queued the chance to reach the server before the count is
    // taken.
    engine_.RunFrames(5);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ServerRequestsTest, TheAccessTokenSendsTheWholeRecordAndStoresTheToken) {
    // A value none of the expected results uses, so it marks a callback that has not run yet.
    int code = -9;
    Hub()->RequestGetAccessToken([&](int c) { code = c; }, true);
    ASSERT_TRUE(Wait([&] { return code != -9; }));
    EXPECT_EQ(code, 1);
    EXPECT_EQ(users->dataUser->access_token, "tok-9");
    // The time is kept twice, as a number behind the accessor and as text in the preferences, and
    // both must match the clock.
    EXPECT_EQ(APIHub::lastTimeGetAccessToken(), kRequestNow);
    EXPECT_EQ(engine::PlayerPrefs::GetString("last_time_get_access_token", ""), std::to_string(kRequestNow));
    const auto sent = server.RequestsTo("/auth/access-token");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, "/auth/access-token?player_uuid=android_abc");
    EXPECT_EQ(sent[0].Header("Content-Type"), "application/json");
    EXPECT_FALSE(sent[0].Header("Authorization").has_value());
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(sent[0].body);
    EXPECT_EQ(body["password"], std::string(master::DataUserManager::PASSWORD));
    EXPECT_TRUE(body["game_info"].is_null()) << "every member is written, nulls as null";
    // A default record serialises with all its members, so equal sizes mean that nothing was left
    // out of the body.
    EXPECT_EQ(body.size(), nlohmann::ordered_json(DataUser{}).size());

    // With the limit flag: 299,999 ms after the token it is throttled, at 300,001 it goes out.
    code = -9;
    clock.Set(kRequestNow + 299'999);
    Hub()->RequestGetAccessToken([&](int c) { code = c; }, true);
    // There is no wait here: a throttled request is answered during the call.
    EXPECT_EQ(code, -2);
    // Measured from the first token. Had the refused attempt moved the stored time, only 2 ms
    // would have passed and this request would be refused too.
    clock.Set(kRequestNow + 300'001);
    code = -9;
    Hub()->RequestGetAccessToken([&](int c) { code = c; }, true);
    ASSERT_TRUE(Wait([&] { return code != -9; }));
    EXPECT_EQ(code, 1);
    EXPECT_EQ(server.RequestsTo("/auth/access-token").size(), 2u);
}

TEST_F(ServerRequestsTest, TheGlobalRankNeedsATokenAndKeepsToItsThrottles) {
    auto ask = [this] {
        // Two levels of "nothing": an empty optional means the callback has not run, while a null
        // pointer inside it means it was told there is no ranking. The callback shares ownership
        // of the slot, so a late answer still has somewhere to go after the lambda returns.
        auto result = std::make_shared<std::optional<std::shared_ptr<DataRankingGlobalReceive>>>();
        Hub()->RequestGetRankingGlobal([result](std::shared_ptr<DataRankingGlobalReceive> r) { *result = r; });
        return result;
    };
    // SetUp gives the user no access token, so the request is refused at once.
    auto noToken = ask();
    ASSERT_TRUE(noToken->has_value());
    EXPECT_EQ(**noToken, nullptr);

    users->dataUser->access_token = "tok-9";
    // Frame time and the fake clock are separate: this frame moves only the first, and the stored
    // request time below still equals kRequestNow. Each of the two throttles follows one of them.
    engine_.RunFrames(1, 21.0f); // past the start value's 20 s
    auto first = ask();
    ASSERT_TRUE(Wait([&] { return first->has_value(); }));
    ASSERT_NE(**first, nullptr);
    EXPECT_EQ((**first)->message, "ok");
    const auto sent = server.RequestsTo("/players/global-rank");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, "/players/global-rank?player_uuid=android_abc");
    EXPECT_EQ(sent[0].Header("Authorization"), "Bearer tok-9");
    EXPECT_EQ(APIHub::lastTimeGetRankingGlobal(), kRequestNow);

    // 10 s later: none, even with the stored time moved back.
    APIHub::lastTimeGetRankingGlobal(0);
    // A stored time of 0 puts the last ranking far in the past for the clock's rule, so only the
    // frame-time rule can refuse here: 10 s is less than 20 s.
    engine_.RunFrames(1, 10.0f);
    auto tooSoon = ask();
    ASSERT_TRUE(tooSoon->has_value());
    EXPECT_EQ(**tooSoon, nullptr);
    // 20 s on but within 600,000 ms of the last ranking: none.
    APIHub::lastTimeGetRankingGlobal(kRequestNow - 599'999);
    // Frame time is now at least 10 + 11 = 21 s past the sent request, so that rule lets it
    // through. The refusal comes from the clock's rule, since 599,999 ms is still under 600,000
    // ms.
    engine_.RunFrames(1, 11.0f);
    auto recent = ask();
    ASSERT_TRUE(recent->has_value());
    EXPECT_EQ(**recent, nullptr);
    // Neither refused request reached the server.
    EXPECT_EQ(server.RequestsTo("/players/global-rank").size(), 1u);
}

TEST_F(ServerRequestsTest, ARequestWhileOneIsInFlightIsAnsweredWithNoneAtOnce) {
    auto& push = Myapi::API_PushDataGameInforPlayer::Instance();
    users->dataUser->access_token = "tok-9";
    // Set to zero on purpose, so the body below can show that a zero member is dropped.
    users->dataUser->media_type = 0;
    int firstAnswers = 0;
    std::shared_ptr<DataReceiveOnGetAccessToken> firstRecord;
    push.Request([&](std::shared_ptr<DataReceiveOnGetAccessToken> r) {
        ++firstAnswers;
        firstRecord = std::move(r);
    }, *users->dataUser, 5);
    // The count rises inside Request, before any frame runs, which is what lets a second call made
    // straight afterwards be turned away.
    EXPECT_EQ(push.countRequest, 1);
    int secondAnswers = 0;
    // Null adds 1 and a record adds 10, so a total of 1 can only mean one call with null.
    push.Request([&](std::shared_ptr<DataReceiveOnGetAccessToken> r) { secondAnswers += r ? 10 : 1; },
                 *users->dataUser, 5);
    EXPECT_EQ(secondAnswers, 1) << "the dropped request hears none at once";
    ASSERT_TRUE(Wait([&] { return firstAnswers > 0; }));
    EXPECT_EQ(firstAnswers, 1);
    // The count must fall back to 0 with the answer, or later requests would be turned away as
    // well.
    EXPECT_EQ(push.countRequest, 0);
    ASSERT_NE(firstRecord, nullptr);
    EXPECT_TRUE(firstRecord->success);
    const auto sent = server.RequestsTo("/api/ranking/update");
    ASSERT_EQ(sent.size(), 1u);
    // The push shares its path with the ranking update but also carries the user's token.
    EXPECT_EQ(sent[0].Header("Authorization"), "Bearer tok-9");
    // Null, zero and false members are left out.
    EXPECT_EQ(sent[0].body,
              R"({"player_uuid":"android_abc","name":"Ann","access_token":"tok-9","level":7,"positionGuild":-1,)"
              R"("avatarId":-1,"avatarBG":-1})");
}

TEST_F(ServerRequestsTest, RequestIdsStrictlyIncreaseAndAnswersThatAreNotRecordsAreNone) {
    auto& gift = Myapi::GiftCodeAPI::Instance();
    auto none = [](std::shared_ptr<Myapi::GiftCodeOb>) {};
    EXPECT_EQ(gift.addQueueCallback(5000, nullptr), 5000) << "without a callback the proposal stands";
    // A call without a callback leaves the highest id untouched, so the same proposal is still
    // free for the next caller.
    EXPECT_EQ(gift.idCurrMax, -1);
    EXPECT_EQ(gift.addQueueCallback(5000, none), 5000);
    // A proposal above the highest id is taken as it is; otherwise the id becomes the highest plus
    // one. So 5000 again gives 5001, 4000 gives 5002, and 9000 is used directly.
    EXPECT_EQ(gift.addQueueCallback(5000, none), 5001);
    EXPECT_EQ(gift.addQueueCallback(4000, none), 5002);
    EXPECT_EQ(gift.addQueueCallback(9000, none), 9000);
    // Four callbacks are stored, because the call with a null callback added none.
    EXPECT_EQ(gift.callBacks.size(), 4u);

    struct Case {
        const char* body;
        bool record;
    };
    // A record needs a JSON object whose members have the right types, so null, an array, broken
    // text and a textual status all give none. A status of 3000000000 is beyond a signed 32-bit
    // integer and still yields a record.
    for (const Case& c : {Case{R"({"message":"hi","rewards":[{"amount":5,"type":1}],"status":1})", true},
                          Case{"null", false}, Case{"not json", false}, Case{R"({"status":"one"})", false},
                          Case{R"({"status":3000000000})", true}, Case{"[1]", false}}) {
        std::optional<std::shared_ptr<Myapi::GiftCodeOb>> got;
        const std::int64_t id =
            gift.addQueueCallback(kRequestNow, [&](std::shared_ptr<Myapi::GiftCodeOb> r) { got = std::move(r); });
        // Feeds the body in directly, without the network. The callback must run within this call,
        // and its entry must be gone afterwards so that it cannot be called twice.
        gift.onLoadOk(id, c.body);
        ASSERT_TRUE(got.has_value()) << c.body;
        EXPECT_EQ(*got != nullptr, c.record) << c.body;
        EXPECT_FALSE(gift.callBacks.contains(id));
    }
    // The check itself sends nothing: the service names no address.
    std::optional<std::shared_ptr<Myapi::GiftCodeOb>> checked;
    // The caller still hears an answer, null, although no request is made.
    gift.check("CODE", [&](std::shared_ptr<Myapi::GiftCodeOb> r) { checked = std::move(r); });
    ASSERT_TRUE(Wait([&] { return checked.has_value(); }));
    EXPECT_EQ(*checked, nullptr);
    EXPECT_EQ(server.RequestCount(), 0u);
}

// Adds nothing to the fixture; it only gives the server hub's test a suite name of its own.
class ServerHubRankingTest : public ServerRequestsTest {};

TEST_F(ServerHubRankingTest, TheHubsThrottleAndItsReachabilityWatch) {
    Hub();
    auto* serverHub = engine::GameObject::Create("ServerHub")->AddComponent<ServerHub>();
    engine_.RunFrames(2); // the hubs start (level 0: the start-up update goes out)
    ASSERT_TRUE(Wait([&] { return server.RequestsTo("/api/ranking/top100").size() == 1; }));
    // Forgets the start-up requests, so the later count of one covers only what this test asks
    // for.
    server.Clear();
    auto ask = [&] {
        auto result = std::make_shared<std::optional<std::shared_ptr<DataRankingGlobalReceive>>>();
        serverHub->RequestGetRankingGlobal([result](std::shared_ptr<DataRankingGlobalReceive> r) { *result = r; });
        return result;
    };
    // The server hub keeps its own stored time, with a limit of 100,000 ms: 99,999 ms is refused
    // and 100,001 ms passes.
    ServerHub::lastTimeGetRankingGlobal(kRequestNow - 99'999);
    auto within = ask();
    ASSERT_TRUE(within->has_value());
    EXPECT_EQ(**within, nullptr);
    ServerHub::lastTimeGetRankingGlobal(kRequestNow - 100'001);
    // Sent straight after the refused call without any frame between them, so a refusal does not
    // start the 20 s wait.
    auto first = ask();
    ASSERT_TRUE(Wait([&] { return first->has_value(); }));
    ASSERT_NE(**first, nullptr);
    EXPECT_EQ(ServerHub::lastTimeGetRankingGlobal(), kRequestNow);
    // 5 s later, with the stored time out of the way: within the 20 s, none.
    ServerHub::lastTimeGetRankingGlobal(0);
    // With the stored time at 0 the 100,000 ms rule is satisfied, which leaves the frame-time rule
    // as the one that refuses.
    engine_.RunFrames(1, 5.0f);
    auto second = ask();
    ASSERT_TRUE(second->has_value());
    EXPECT_EQ(**second, nullptr);
    EXPECT_EQ(server.RequestsTo("/api/ranking/top100").size(), 1u);

    int changes = 0;
    // Scoped, because the handler captures a local by reference and must be unsubscribed before
    // that local goes away.
    engine::ScopedSubscription<> watch{ServerHub::OnChangeInternetState, [&] { ++changes; }};
    const bool before = serverHub->InternetState();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // The hub notices reachability while frames run, so each state needs frames of its own before
    // the next is set.
    engine_.RunFrames(2);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    engine_.RunFrames(2);
    // The starting state is not assumed. From true, both switches are changes, which makes 2; from
    // false, losing the network changes nothing and only its return counts, which makes 1.
    EXPECT_EQ(changes, before ? 2 : 1);
    EXPECT_TRUE(serverHub->InternetState());
}

} // namespace
