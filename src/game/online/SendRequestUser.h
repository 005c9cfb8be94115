#pragma once
// The player-profile requests to the real-time game server. Each request is
// one frame {"user": {"action", "parameters"}}; the parameters hold their
// unset values (written as they are) except the members the request sets.
// The frames go out on the server hub's client, which caches one while the
// connection is down; without a client a request is dropped: nothing is
// sent, nothing is tracked.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "online/ISendRequestServer.h"

class SendRequestUser : public ISendRequestServer {
public:
    // Its name in the registry of senders.
    static constexpr const char* kClassName = "SendRequestUser";
    static constexpr const char* kActionGetResource = "get_resource";
    static constexpr const char* kActionUpdateInfo = "user_update_info";

    // A profile update; a member left at its unset value is not changed on the server.
    struct UserInfoUpdate {
        std::int32_t avatarId = -2;
        std::int32_t frameId = -1;
        std::int32_t level = -1;
        std::string name;
        std::int64_t createTime = -1;
        std::string socialId;
        std::int32_t areasCompleted = -1;
        std::int32_t firstTryWins = -1;
        std::string avatarUrl;
        std::int32_t nameId = -1;
    };

    // Asks the server for the player's resource of that id.
    void RequestGetResource(int id);

    // Tells the server the player's new look, level or name.
    void UpdateUserInfo(const UserInfoUpdate& info);

    // The frames the requests send.
    static std::string GetResourceFrame(int id);
    static std::string UpdateUserInfoFrame(const UserInfoUpdate& info);

private:
    void Send(const std::string& frame, const std::string& action);
};
