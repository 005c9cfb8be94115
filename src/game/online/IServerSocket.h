#pragma once
// The real-time game server's connection as the request senders use it:
// one text frame out. The game holds no such connection, so senders are
// given none and drop their requests.

#include <string>

class IServerSocket {
public:
    virtual ~IServerSocket() = default;
    // Sends the frame; reLogin logs in again first when the session lapsed.
    virtual void Send(const std::string& frame, bool reLogin) = 0;
};
