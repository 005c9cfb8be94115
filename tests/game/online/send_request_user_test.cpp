// The player-profile request for a resource: its exact frame, and nothing
// sent or tracked without a connection.

#include "online/SendRequestUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/IServerSocket.h"

namespace {

class RecordingSocket : public IServerSocket {
public:
    void Send(const std::string& frame, bool reLogin) override {
        frames.push_back(frame);
        reLogins.push_back(reLogin);
    }
    std::vector<std::string> frames;
    std::vector<bool> reLogins;
};

} // namespace

TEST(SendRequestUserTest, TheResourceRequestFrameKeepsTheUnsetValuesAndLeavesOutAZeroId) {
    EXPECT_EQ(SendRequestUser::GetResourceFrame(2),
              R"({"user":{"action":"get_resource","parameters":{"level":-1,"createdDate":-1,"areasCompleted":-1,)"
              R"("avatarId":-2,"frameId":-1,"nameId":-1,"firstTryWins":-1,"resourceId":2,"type":-1}}})");
    EXPECT_EQ(SendRequestUser::GetResourceFrame(0).find("resourceId"), std::string::npos);
    EXPECT_NE(SendRequestUser::GetResourceFrame(-100).find("\"resourceId\":-100"), std::string::npos);
}

TEST(SendRequestUserTest, ARequestGoesOutOnlyOnAConnectionAndIsThenPending) {
    SendRequestUser sender;
    sender.RequestGetResource(2);
    EXPECT_TRUE(sender.pendingRequests.empty());

    RecordingSocket socket;
    sender.socket = &socket;
    sender.RequestGetResource(2);
    ASSERT_EQ(socket.frames.size(), 1u);
    EXPECT_EQ(socket.frames[0], SendRequestUser::GetResourceFrame(2));
    EXPECT_TRUE(socket.reLogins[0]);
    EXPECT_EQ(sender.pendingRequests, std::vector<std::string>{"get_resource"});
}
