// The real-time server's client against a loopback secure websocket server:
// the login when the connection opens, the one-message cache, replies
// handed to the handler of their action, the request tracker, and logs that
// never show a secret. Without a client nothing is sent and nothing fails.

#include "online/SocketHub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/net/HttpClient.h"
#include "online/RequestTracker.h"
#include "online/SendRequestUser.h"
#include "online/ServerHub.h"
#include "online/UserData.h"
#include "online/UserDataManager.h"
#include "tests/support/LoopbackWssServer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestHttpsServer.h"

namespace {

using testnet::LoopbackWssServer;
using testnet::StepUntil;

// Handlers built on the same vector write to one shared list, so it shows the order across
// actions. They hold the vector by reference, and it must outlive them.
class RecordingHandler : public IProcessDataServer {
public:
    RecordingHandler(std::string action, std::vector<std::string>& seen) : action_(std::move(action)), seen_(seen) {}
    std::string GetActionName() const override { return action_; }
    void Process(const DataServerReceived&) override { seen_.push_back(action_); }

private:
    std::string action_;
    std::vector<std::string>& seen_;
};

class SocketHubTest : public SandboxTest {
protected:
    // Trust is set before any client exists, so the first connection already accepts the loopback
    // certificate. No client is placed here, because one test needs the hub without it.
    void SetUp() override {
        previous_ = engine::HttpClient::DefaultSettings();
        engine::HttpClientSettings trusted;
        trusted.caBundlePath = server.caBundlePath();
        engine::HttpClient::SetDefaultSettings(trusted);
        profiles = engine::GameObject::Create("UserDataManager")->AddComponent<UserDataManager>();
        hub = engine::GameObject::Create("ServerHub")->AddComponent<ServerHub>();
    }
    void TearDown() override { engine::HttpClient::SetDefaultSettings(previous_); }

    // The hub's client, as the game scene places it for a configured server.
    SocketHub* PlaceClient() {
        auto* client = hub->gameObject()->AddComponent<SocketHub>();
        // The address has to be known before the hub connects; the path given here is the one the
        // server later reports.
        client->address = server.Url(SocketHub::kPath);
        hub->SetSocket(client);
        return client;
    }

    // The frames the server received but the profile's own update, which
    // the profile sends whenever the client logs in.
    std::vector<std::string> Sent() {
        std::vector<std::string> frames;
        // find gives 0 only for a match at the very start, so a frame that holds the same text
        // further on is kept.
        for (const std::string& frame : server.Received())
            if (frame.find(R"({"user":{"action":"user_update_info")") != 0) frames.push_back(frame);
        return frames;
    }
    // Counts the filtered frames, so the profile's update cannot satisfy a wait meant for another
    // frame.
    bool WaitForFrames(std::size_t n) {
        return StepUntil(engine_, [&] { return Sent().size() >= n; });
    }

    LoopbackWssServer server;
    UserDataManager* profiles = nullptr;
    ServerHub* hub = nullptr;

private:
    engine::HttpClientSettings previous_;
};

TEST_F(SocketHubTest, WithoutAClientARequestIsDroppedQuietly) {
    engine::LogCapture log;
    ServerHub::GetSendRequestServer<SendRequestUser>()->RequestGetResource(2);
    // Some frames must pass before the checks, or a connection or log line that comes late would
    // go unnoticed.
    for (int i = 0; i < 10; ++i) engine_.Step();
    EXPECT_FALSE(SocketHub::IsLoggedGame.Value());
    EXPECT_TRUE(RequestTracker::ActiveRequests().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(server.Connections(), 0);
}

// Two requests while disconnected: the first waits and goes out right after
// the login, the second is lost.
TEST_F(SocketHubTest, TheFirstRequestMadeWhileDownGoesOutAfterTheLogin) {
    // Set before the connection starts, because the login frame is built from the profile.
    profiles->GetDataUser()->playerUUID = "uuid-42";
    SocketHub* client = PlaceClient();
    SendRequestUser* sender = ServerHub::GetSendRequestServer<SendRequestUser>();
    sender->RequestGetResource(2);
    sender->RequestGetResource(7);
    EXPECT_EQ(client->State(), SocketHub::WebSocketState::Connecting) << "a request starts the connection";

    ASSERT_TRUE(WaitForFrames(2));
    // The wait ends as soon as two frames are in. These extra steps would let a wrongly kept
    // second request show up as a third.
    for (int i = 0; i < 10; ++i) engine_.Step();
    const std::vector<std::string> frames = Sent();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], R"({"auth":{"playerUUID":"uuid-42","appVersion":")" + engine::Application::version() + "\"}}");
    EXPECT_EQ(frames[1], SendRequestUser::GetResourceFrame(2));
    EXPECT_EQ(server.Path(), "/guild");
    EXPECT_TRUE(SocketHub::IsLoggedGame.Value());
    // The cached message must be cleared once it is sent, so that it is not sent again.
    EXPECT_TRUE(client->cacheRequest.empty());

    // Connected and logged in: requests go straight out and wait for their answers.
    sender->RequestGetResource(3);
    ASSERT_TRUE(WaitForFrames(3));
    EXPECT_EQ(Sent()[2], SendRequestUser::GetResourceFrame(3));
    const auto pending = RequestTracker::ActiveRequests();
    ASSERT_TRUE(pending.count("get_resource"));
    // Of the three requests, 2 was made before the login and 7 was dropped, so only 3 is on
    // record.
    EXPECT_EQ(pending.at("get_resource").size(), 1u) << "the request made before the login was not tracked";
    // The login itself is still waiting for its reply, yet IsLoggedGame is already true: the flag
    // does not depend on that reply.
    EXPECT_EQ(pending.at(RequestTracker::kLoginAction).size(), 1u);

    // The server goes away: logged out.
    server.CloseConnection();
    ASSERT_TRUE(StepUntil(engine_, [&] { return !SocketHub::IsLoggedGame.Value(); }));
    EXPECT_EQ(client->State(), SocketHub::WebSocketState::Closed);
}

TEST_F(SocketHubTest, AProfileWithoutAUuidLogsInByName) {
    // The id is not empty but a single character, and the login still falls back to the name.
    profiles->GetDataUser()->playerUUID = "x";
    profiles->GetDataUser()->name = "Rosa";
    PlaceClient();
    hub->ConnectServer();
    ASSERT_TRUE(WaitForFrames(1));
    EXPECT_EQ(Sent()[0], R"({"auth":{"name":"Rosa","appVersion":")" + engine::Application::version() + "\"}}");
}

// A reply goes to the handler of its first member's action, in the client's
// order (auth before user); frames it cannot read are dropped with one line.
TEST_F(SocketHubTest, RepliesReachTheHandlerOfTheirAction) {
    // Declared ahead of the handlers because they keep a reference to it.
    std::vector<std::string> seen;
    SocketHub* client = PlaceClient();
    client->factory().Register(std::make_unique<RecordingHandler>("login_ok", seen));
    client->factory().Register(std::make_unique<RecordingHandler>("use_resource_success", seen));
    EXPECT_FALSE(client->factory().Register(std::make_unique<RecordingHandler>("login_ok", seen)))
        << "the first of a name stays";
    hub->ConnectServer();
    ASSERT_TRUE(WaitForFrames(1));

    // Opened after the login, so the exception count covers only the frames pushed below.
    engine::LogCapture log;
    server.Push(R"({"user":{"action":"use_resource_success","data":{}}})");
    // In the text user comes first, but auth is looked up first, so login_ok runs. Only one
    // handler runs per frame: the list gains a single entry here.
    server.Push(R"({"user":{"action":"use_resource_success","data":{}},"auth":{"action":"login_ok","data":1}})");
    server.Push(R"({"user":{"action":"nobody_handles_this","data":{}}})");
    server.Push("not json");
    server.Push(R"({"user":{"data":{}}})");
    // A good frame after three that reach no handler. Its arrival as the third entry shows that
    // they did not stop the client from reading.
    server.Push(R"({"user":{"action":"use_resource_success","data":{}}})");
    ASSERT_TRUE(StepUntil(engine_, [&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"use_resource_success", "login_ok", "use_resource_success"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1) << "the frame that is no JSON";
    EXPECT_TRUE(log.Contains("without its action"));
}

TEST_F(SocketHubTest, TheTrackerAnswersOldestFirstAndASocketErrorEmptiesIt) {
    // Set by hand, without a connection, because the tracker accepts actions other than the login
    // only while this is true.
    SocketHub::IsLoggedGame.Set(true);
    RequestTracker::TrackRequest("get_resource");
    RequestTracker::TrackRequest("get_resource");
    RequestTracker::TrackRequest("user_update_info");
    EXPECT_TRUE(RequestTracker::isRunning());
    RequestTracker::LogRequestSuccess("get_resource");
    // One success answers one request, so one of the two remains.
    EXPECT_EQ(RequestTracker::ActiveRequests().at("get_resource").size(), 1u);

    engine::LogCapture log;
    // The failure removes the only entry for this action, which leaves the success that follows
    // with nothing to match.
    RequestTracker::LogRequestFailed("user_update_info", "refused");
    RequestTracker::LogRequestSuccess("user_update_info");
    EXPECT_TRUE(log.Contains("Cannot find matching request for response: user_update_info"));
    RequestTracker::TrackRequest("");
    EXPECT_TRUE(log.Contains("Attempted to track a request with null or empty action name"));

    // Drops the waiting requests of every action, including the remaining get_resource, and leaves
    // the tracker idle.
    RequestTracker::OnSocketServerError();
    EXPECT_FALSE(RequestTracker::isRunning());
    EXPECT_TRUE(RequestTracker::ActiveRequests().empty());

    // Not logged in: only the login is tracked.
    SocketHub::IsLoggedGame.Set(false);
    RequestTracker::TrackRequest("get_resource");
    EXPECT_TRUE(RequestTracker::ActiveRequests().empty());
    RequestTracker::TrackRequest(RequestTracker::kLoginAction);
    // The size counts action names, not single requests.
    EXPECT_EQ(RequestTracker::ActiveRequests().size(), 1u);
}

TEST_F(SocketHubTest, LoggedFramesMaskTheirSecretsAndTheWireKeepsThem) {
    // Masking goes down into nested objects and replaces only the values of secret keys; key order
    // and harmless members such as name stay as they were.
    EXPECT_EQ(SocketHub::MaskSecrets(
                  R"({"user":{"action":"a","parameters":{"token":"t0k","platformToken":"p","name":"n","x":{"access_token":"z"}}}})"),
              R"({"user":{"action":"a","parameters":{"token":"***","platformToken":"***","name":"n","x":{"access_token":"***"}}}})");
    // Text that cannot be parsed is returned unchanged.
    EXPECT_EQ(SocketHub::MaskSecrets("not json"), "not json");

    SocketHub* client = PlaceClient();
    hub->ConnectServer();
    // Waits for the login so that the frame below goes straight out instead of into the cache.
    ASSERT_TRUE(WaitForFrames(1));
    engine::LogCapture log;
    const std::string frame = R"({"user":{"action":"save","parameters":{"token":"secret-value"}}})";
    client->Send(frame, true);
    ASSERT_TRUE(WaitForFrames(2));
    // The wire must carry the real token; the masking applies to the log's copy alone.
    EXPECT_EQ(Sent()[1], frame);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("secret-value"), std::string::npos) << line.text;
    // Shows that the send was logged at all; with an empty log the loop above would pass without
    // checking anything.
    EXPECT_TRUE(log.Contains("SOCKET_SERVER: SendAsync"));
}

} // namespace
