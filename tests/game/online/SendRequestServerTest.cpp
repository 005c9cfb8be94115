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
#include "online/IServerSocket.h"
#include "online/SendRequestUser.h"
#include "online/ServerHub.h"
#include "online/SocketHub.h"
#include "tests/support/Sandbox.h"

namespace {

class RecordingSocket : public IServerSocket {
public:
    void Send(const std::string& frame, bool) override { frames.push_back(frame); }
    std::vector<std::string> frames;
};

// A sender of another class that claims the user sender's name.
class ImpostorSender : public ISendRequestServer {
public:
    static constexpr const char* kClassName = "SendRequestUser";
};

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

    engine::LogCapture log;
    EXPECT_EQ(ServerHub::GetSendRequestServer<ImpostorSender>(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);

    EXPECT_FALSE(ServerHub::FactorySendRequestServer().Register("SendRequestUser", std::make_unique<ImpostorSender>()));
    EXPECT_EQ(ServerHub::GetSendRequestServer<SendRequestUser>(), sender);
}

TEST(SendRequestServerTest, TheHeartsAskTheirResourceThroughTheRegisteredSenderOnLogin) {
    Sandbox sandbox(Sandbox::Options{.androidDevice = true});
    RecordingSocket socket;
    ServerHub::GetSendRequestServer<SendRequestUser>()->socket = &socket;
    engine::GameObject::Create("HeartManager")->AddComponent<HeartManager>();
    SocketHub::IsLoggedGame.Set(true);
    ASSERT_EQ(socket.frames.size(), 1u);
    EXPECT_EQ(socket.frames[0], SendRequestUser::GetResourceFrame(2));
    EXPECT_EQ(ServerHub::GetSendRequestServer<SendRequestUser>()->pendingRequests,
              std::vector<std::string>{"get_resource"});
    ServerHub::GetSendRequestServer<SendRequestUser>()->socket = nullptr;
}

} // namespace
