// The player-profile request for a resource: its exact frame. (What goes
// out on a connection: SocketHubTest.)

#include "online/SendRequestUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


TEST(SendRequestUserTest, TheResourceRequestFrameKeepsTheUnsetValuesAndLeavesOutAZeroId) {
    EXPECT_EQ(SendRequestUser::GetResourceFrame(2),
              R"({"user":{"action":"get_resource","parameters":{"level":-1,"createdDate":-1,"areasCompleted":-1,)"
              R"("avatarId":-2,"frameId":-1,"nameId":-1,"firstTryWins":-1,"resourceId":2,"type":-1}}})");
    EXPECT_EQ(SendRequestUser::GetResourceFrame(0).find("resourceId"), std::string::npos);
    EXPECT_NE(SendRequestUser::GetResourceFrame(-100).find("\"resourceId\":-100"), std::string::npos);
}

