#pragma once
// A component that takes part in the synchronisation of the player's profile
// with the game server: the social manager hands each one under it the
// profile record the server sent.

#include <memory>

class UserData;

class ISyncData {
public:
    virtual ~ISyncData() = default;
    // The server's profile record arrived.
    virtual void OnSyncData(const std::shared_ptr<UserData>& newData) = 0;
    // The profile record about to go to the server.
    virtual void SendSyncData(const std::shared_ptr<UserData>& dataUser) = 0;
};
