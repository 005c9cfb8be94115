// The user feature on a connection to a loopback secure websocket server:
// every profile request's exact frame, and the server's social and
// synchronisation answers reaching the social manager's events.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SaveLoadUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "online/RequestTracker.h"
#include "online/SendRequestUser.h"
#include "online/ServerHub.h"
#include "online/SocialManager.h"
#include "online/SocketHub.h"
#include "online/UserData.h"
#include "online/UserDataManager.h"
#include "tests/support/LoopbackWssServer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestHttpsServer.h"

namespace {

using testnet::LoopbackWssServer;
using testnet::StepUntil;

// The parameters' unset values as every frame writes them, split where set texts go.
const std::string kUnsetHead = R"("level":-1,"createdDate":-1,"areasCompleted":-1,"avatarId":-2,"frameId":-1,"nameId":-1,"firstTryWins":-1)";

// Connects a hub to the loopback server before each test. Two frames have then already arrived, so
// the tests' frame counts and indexes start after those two.
class UserRequestsTest : public SandboxTest {
protected:
    // The order matters: the client must trust the server's certificate bundle before it connects,
    // and the profile and its id must exist before the login sends anything. The hub gets its
    // socket before ConnectServer uses it.
    void SetUp() override {
        // Kept because the settings are a shared default, which TearDown has to put back for tests
        // that run later.
        previous_ = engine::HttpClient::DefaultSettings();
        engine::HttpClientSettings trusted;
        trusted.caBundlePath = server.caBundlePath();
        engine::HttpClient::SetDefaultSettings(trusted);
        profiles = engine::GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        profiles->GetDataUser()->playerUUID = "uuid-7";
        hub = engine::GameObject::Create("ServerHub")->AddComponent<ServerHub>();
        auto* client = hub->gameObject()->AddComponent<SocketHub>();
        client->address = server.Url(SocketHub::kPath);
        hub->SetSocket(client);
        hub->ConnectServer();
        // The login, then the profile's own update.
        EXPECT_TRUE(WaitForFrames(2)) << "the login and the profile";
    }
    void TearDown() override { engine::HttpClient::SetDefaultSettings(previous_); }

    // Counts all frames since the server started, not new ones, so callers pass a running total.
    // The engine is stepped meanwhile, and the result tells whether the total was reached.
    bool WaitForFrames(std::size_t n) {
        return StepUntil(engine_, [&] { return server.Received().size() >= n; });
    }

    LoopbackWssServer server;
    UserDataManager* profiles = nullptr;
    ServerHub* hub = nullptr;

private:
    engine::HttpClientSettings previous_;
};

// Runs the requests one at a time and compares whole frames, so field order and unset values are
// part of the check. No answer is pushed, which leaves each request pending for the tracker checks
// at the end.
TEST_F(UserRequestsTest, EveryRequestSendsItsExactFrameAndWaitsForItsAnswer) {
    SendRequestUser* sender = ServerHub::GetSendRequestServer<SendRequestUser>();
    ASSERT_NE(sender, nullptr);
    auto record = std::make_shared<UserData>();
    record->name = "Mira";
    record->level = 12;

    // Pairs a call with the text it must produce. The calls capture the test's locals by
    // reference, so they are run within this test only.
    struct Case {
        std::function<void()> request;
        std::string frame;
    };
    // Only two fields are set; the others must appear in the frame with their unset values.
    SendRequestUser::UserInfoUpdate afterWin;
    afterWin.level = 2;
    afterWin.firstTryWins = 1;
    // Sets only a text, which shows where avatarUrl goes in the frame. In the update above, where
    // it is unset, the field is left out altogether.
    SendRequestUser::UserInfoUpdate picture;
    picture.avatarUrl = "https://pics.example/p.png";
    // Unset numbers such as -1 and -100 are written, but a zero is left out: asking for resource 0
    // drops resourceId, and logging out with 0 drops type. Empty texts are dropped too, as the
    // second argument of the link request shows. Two requests take no arguments and send no
    // parameters at all.
    const std::vector<Case> cases = {
        {[&] { sender->RequestGetResource(2); },
         R"({"user":{"action":"get_resource","parameters":{)" + kUnsetHead + R"(,"resourceId":2,"type":-1}}})"},
        {[&] { sender->RequestGetResource(0); },
         R"({"user":{"action":"get_resource","parameters":{)" + kUnsetHead + R"(,"type":-1}}})"},
        {[&] { sender->UpdateUserInfo(afterWin); },
         R"({"user":{"action":"user_update_info","parameters":{"level":2,"createdDate":-1,"areasCompleted":-1,)"
         R"("avatarId":-2,"frameId":-1,"nameId":-1,"firstTryWins":1,"resourceId":-100,"type":-1}}})"},
        {[&] { sender->UpdateUserInfo(picture); },
         R"({"user":{"action":"user_update_info","parameters":{"level":-1,"createdDate":-1,"areasCompleted":-1,)"
         R"("avatarId":-2,"frameId":-1,"nameId":-1,"avatarUrl":"https://pics.example/p.png","firstTryWins":-1,)"
         R"("resourceId":-100,"type":-1}}})"},
        {[&] { sender->RequestGetUserInfor("uuid-9"); },
         R"({"user":{"action":"get_user_info","parameters":{)" + kUnsetHead +
             R"(,"resourceId":-100,"type":-1,"playerUUID":"uuid-9"}}})"},
        {[&] { sender->RequestUseResource(2, 3, "friend-1"); },
         R"({"user":{"action":"use_resource","parameters":{)" + kUnsetHead +
             R"(,"resourceId":2,"type":-1,"senderId":"friend-1","amount":3}}})"},
        {[&] { sender->RequestGetTimeRemainRequestHeart(); },
         R"({"user":{"action":"get_request_heart_remain_time"}})"},
        {[&] { sender->RequestSendGCM("gcm-1"); },
         R"({"user":{"action":"update_user_fcm","parameters":{)" + kUnsetHead +
             R"(,"resourceId":-100,"type":-1,"token":"gcm-1"}}})"},
        {[&] { sender->RequestLinkSocialAccount("fb-1", "", "ap-1", "pt-1"); },
         R"({"user":{"action":"link_social_account","parameters":{)" + kUnsetHead +
             R"(,"resourceId":-100,"type":-1,"facebookId":"fb-1","appleId":"ap-1","platformToken":"pt-1"}}})"},
        {[&] { sender->RequestSaveUserData(record); },
         R"({"user":{"action":"save_user_data","parameters":{)" + kUnsetHead + R"(,"resourceId":-100,"type":-1,"data":)" +
             master::SaveLoadUtil::JsonSetting.SerializeObject(*record) + "}}}"},
        {[&] { sender->RequestGetCompareData(); }, R"({"user":{"action":"get_compare_data"}})"},
        {[&] { sender->RequestSynchData(1); },
         R"({"user":{"action":"synch_user_data","parameters":{)" + kUnsetHead + R"(,"resourceId":-100,"type":1}}})"},
        {[&] { sender->RequestLogOutSocialAccount(0); },
         R"({"user":{"action":"log_out_social_account","parameters":{)" + kUnsetHead + R"(,"resourceId":-100}}})"},
        {[&] { sender->RequestGetRandomUserWithAvatarUrl(5); },
         R"({"user":{"action":"get_random_user_with_avatar_url","parameters":{)" + kUnsetHead +
             R"(,"resourceId":-100,"type":-1,"count":5}}})"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].request();
        // Two frames came before the first case, so case 0 waits for a total of 3 and reads index
        // 2. Waiting here also keeps the frames in the order of the cases.
        ASSERT_TRUE(WaitForFrames(i + 3)) << cases[i].frame;
        EXPECT_EQ(server.Received()[i + 2], cases[i].frame);
    }
    // Case 9 is the save request, whose expected text is built with the game's own serializer.
    // These two checks make sure that the record goes in as a nested object, not as a quoted
    // string, and that it really holds the name.
    EXPECT_NE(cases[9].frame.find(R"("data":{)"), std::string::npos);
    EXPECT_NE(cases[9].frame.find(R"("name":"Mira")"), std::string::npos);
    // The frame can also be had as text without sending it, and must match what was sent.
    EXPECT_EQ(SendRequestUser::GetResourceFrame(2), cases[0].frame);

    const auto pending = RequestTracker::ActiveRequests();
    // Requests with the same action are kept side by side: cases 0 and 1 both asked for a
    // resource.
    EXPECT_EQ(pending.at("get_resource").size(), 2u);
    // Cases 2 and 3 give two updates, and the one sent at login makes three.
    EXPECT_EQ(pending.at("user_update_info").size(), 3u) << "with the profile's update at the login";
    for (const char* action : {"get_user_info", "use_resource", "get_request_heart_remain_time", "update_user_fcm",
                               "link_social_account", "save_user_data", "get_compare_data", "synch_user_data",
                               "log_out_social_account", "get_random_user_with_avatar_url"})
        EXPECT_EQ(pending.count(action), 1u) << action;
}

// Sends three requests, then pushes more answers than were asked for. Events must fire even for
// answers without a pending request, while the tracker only logs that it found no match.
TEST_F(UserRequestsTest, TheServersSocialAnswersReachTheSocialManagersEvents) {
    std::vector<std::string> seen;
    master::SocialManager::OnLinkSocialAccountDone += [&](bool ok) { seen.push_back(ok ? "link ok" : "link failed"); };
    master::SocialManager::OnLogOutSocialAccountDone +=
        [&](bool ok) { seen.push_back(ok ? "logout ok" : "logout failed"); };
    master::SocialManager::OnSynchUserDataDone +=
        [&](const std::shared_ptr<UserData>& data) { seen.push_back(data ? "synch data" : "synch none"); };
    // On success both records must be present, since both are read. On failure both must be null;
    // a record that came along would give a different text and fail the final comparison.
    master::SocialManager::OnGetCompareDataUserDone +=
        [&](bool ok, const std::shared_ptr<UserData>& oldData, const std::shared_ptr<UserData>& current) {
            seen.push_back(ok ? "compare " + oldData->name + "/" + std::to_string(current->level)
                              : std::string(oldData || current ? "compare failed with data" : "compare failed"));
        };

    SendRequestUser* sender = ServerHub::GetSendRequestServer<SendRequestUser>();
    // No synchronisation request is sent, so its failure below has nothing to match from the
    // start.
    sender->RequestLinkSocialAccount("fb-1", "", "", "pt");
    sender->RequestGetCompareData();
    sender->RequestLogOutSocialAccount(1);
    // The two frames from SetUp and these three requests make five. Answers pushed after this
    // point find their requests already sent.
    ASSERT_TRUE(WaitForFrames(5));

    // Has to exist before the first push, so that the lines logged while the answers are handled
    // are captured.
    engine::LogCapture log;
    server.Push(R"({"user":{"action":"link_social_account_success","data":{}}})");
    // Each record carries a different single field, so the text "compare Old/9" also proves that
    // the old and the current record are not swapped.
    server.Push(R"({"user":{"action":"get_compare_data_success","data":{"oldData":{"name":"Old"},"currentData":{"level":9}}}})");
    server.Push(R"({"user":{"action":"log_out_social_account_failed","data":{"message":"no such account"}}})");
    server.Push(R"({"user":{"action":"link_social_account_failed","data":{"message":"taken"}}})");
    server.Push(R"({"user":{"action":"get_compare_data_failed","data":{"message":"later"}}})");
    server.Push(R"({"user":{"action":"synch_user_data_failed","data":{"message":"busy"}}})");
    server.Push(R"({"user":{"action":"log_out_social_account_success","data":{}}})");
    // A failure whose data is not the failure record: its event, then one line, dropped.
    server.Push(R"({"user":{"action":"link_social_account_failed","data":"nope"}})");
    // An answer to a request without a handler is dropped quietly.
    server.Push(R"({"user":{"action":"synch_user_data_success","data":{}}})");
    // Nine answers are pushed but only eight raise an event, because the last one has no handler.
    ASSERT_TRUE(StepUntil(engine_, [&] { return seen.size() == 8; }));
    // The extra steps give the ninth answer time to arrive, so an event it wrongly raised would
    // show up in the comparison below.
    for (int i = 0; i < 10; ++i) engine_.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"link ok", "compare Old/9", "logout failed", "link failed",
                                              "compare failed", "synch none", "logout ok", "link failed"}));
    // Only the link failure with a plain text as its data may log an exception; the well-formed
    // failures must not.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1);
    EXPECT_TRUE(log.Contains("is not its record"));
    // Each answer took its request off; the late ones had none left.
    EXPECT_TRUE(log.Contains("Cannot find matching request for failed response: link_social_account"));
    // This one never had a request, whereas the link and logout requests were already taken off by
    // their first answers.
    EXPECT_TRUE(log.Contains("Cannot find matching request for failed response: synch_user_data"));
    EXPECT_TRUE(log.Contains("Cannot find matching request for response: log_out_social_account"));
    // The tracker may drop an action's entry or keep it with an empty list, and both count as
    // done. The presence test comes first because at() throws for a missing key.
    const auto pending = RequestTracker::ActiveRequests();
    for (const char* action : {"link_social_account", "get_compare_data", "log_out_social_account"})
        EXPECT_TRUE(!pending.count(action) || pending.at(action).empty()) << action;
}

} // namespace
