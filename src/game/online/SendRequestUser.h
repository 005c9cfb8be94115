#pragma once
// The player-profile requests to the real-time game server. Each request is
// one frame {"user": {"action", "parameters"}}; the parameters hold their
// unset values (written as they are) except the members the request sets.
// Without a connection a request is dropped: nothing is sent, nothing is
// tracked.
//
// Main thread only.

#include <string>
#include <vector>

#include "online/ISendRequestServer.h"

class IServerSocket;

class SendRequestUser : public ISendRequestServer {
public:
    // Its name in the registry of senders.
    static constexpr const char* kClassName = "SendRequestUser";
    static constexpr const char* kActionGetResource = "get_resource";

    // The connection the frames go out on; none in the game.
    IServerSocket* socket = nullptr;
    // The actions sent and not answered yet, oldest first.
    std::vector<std::string> pendingRequests;

    // Asks the server for the player's resource of that id.
    void RequestGetResource(int id);

    // The frame RequestGetResource sends.
    static std::string GetResourceFrame(int id);

private:
    void Send(const std::string& frame, const std::string& action);
};
