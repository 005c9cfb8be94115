// The hub's registry of request senders, and the hearts' resource request
// that goes through it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/HeartManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "online/FactorySendRequestServer.h"
#include "engine/net/HttpClient.h"
#include "online/RequestTracker.h"
#include "online/SendRequestUser.h"
#include "online/ServerHub.h"
#include "online/SocketHub.h"
#include "tests/support/LoopbackWssServer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestHttpsServer.h"

namespace {

// A sender of another class that claims the user sender's name.
class ImpostorSender : public ISendRequestServer {
public:
    // The registry is keyed by this string, so a lookup for this class finds the real user sender
    // under the same name. The two types are unrelated, and the lookup has to answer null instead
    // of handing out a wrongly typed pointer.
    static constexpr const char* kClassName = "SendRequestUser";
};

// Claims a name under which nothing is registered, so its lookup ends in a plain null.
class NamedNowhere : public ISendRequestServer {
public:
    static constexpr const char* kClassName = "SendRequestGuild";
};

TEST(SendRequestServerTest, TheRegistryHoldsOneUserSenderAndKeepsTheFirstOfAName) {
    Sandbox sandbox;
    const FactorySendRequestServer& factory = ServerHub::FactorySendRequestServer();
    ASSERT_EQ(factory.Dictionary().size(), 1u);
    EXPECT_EQ(factory.Dictionary().begin()->first, "SendRequestUser");
    SendRequestUser* sender = ServerHub::GetSendRequestServer<SendRequestUser>();
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(ServerHub::GetSendRequestServer<SendRequestUser>(), sender) << "one instance for the process";
    EXPECT_EQ(ServerHub::GetSendRequestServer<NamedNowhere>(), nullptr);

    // Capture starts after the unknown-name lookup, so the single line counted below belongs to
    // the type mismatch alone.
    engine::LogCapture log;
    EXPECT_EQ(ServerHub::GetSendRequestServer<ImpostorSender>(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);

    EXPECT_FALSE(ServerHub::FactorySendRequestServer().Register("SendRequestUser", std::make_unique<ImpostorSender>()));
    EXPECT_EQ(ServerHub::GetSendRequestServer<SendRequestUser>(), sender);
}

TEST(SendRequestServerTest, TheHeartsAskTheirResourceThroughTheRegisteredSenderOnLogin) {
    Sandbox sandbox(Sandbox::Options{.androidDevice = true});
    testnet::LoopbackWssServer server;
    const engine::HttpClientSettings previous = engine::HttpClient::DefaultSettings();
    engine::HttpClientSettings trusted;
    // The client must trust the loopback server's certificate authority before ConnectServer opens
    // the TLS connection.
    trusted.caBundlePath = server.caBundlePath();
    engine::HttpClient::SetDefaultSettings(trusted);

    auto* hub = engine::GameObject::Create("ServerHub")->AddComponent<ServerHub>();
    auto* client = hub->gameObject()->AddComponent<SocketHub>();
    client->address = server.Url(SocketHub::kPath);
    hub->SetSocket(client);
    // The test never asks for the resource itself. This component has to exist before the
    // connection opens, because the second frame comes from its reaction to the login.
    engine::GameObject::Create("HeartManager")->AddComponent<HeartManager>();
    hub->ConnectServer();
    ASSERT_TRUE(testnet::StepUntil(sandbox.engine(), [&] { return server.Received().size() >= 2; }));
    // rfind with position 0 is a starts-with test; the rest of the login frame is left unchecked
    // here.
    EXPECT_EQ(server.Received()[0].rfind(R"({"auth":)", 0), 0u);
    EXPECT_EQ(server.Received()[1], SendRequestUser::GetResourceFrame(2));
    // The request went out after the login, so it is tracked, and it stays pending because this
    // test pushes no reply.
    EXPECT_EQ(RequestTracker::ActiveRequests().at("get_resource").size(), 1u);
    engine::HttpClient::SetDefaultSettings(previous);
}

} // namespace
