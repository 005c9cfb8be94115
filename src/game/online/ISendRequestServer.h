#pragma once
// A sender of one feature's requests to the real-time game server.

class ISendRequestServer {
public:
    virtual ~ISendRequestServer() = default;
};
