#pragma once
// The client of the real-time game server: JSON text frames over a secure
// websocket, one feature per frame. When the connection opens it logs in
// (the player's uuid, or name, and the app's version); requests made while
// it is down wait in a one-message cache and go out right after the next
// login; replies are handed to the handler registered for their action.
// The server hub holds it when the player configured a server address.
//
// Main thread only.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/event/Reactive.h"
#include "engine/net/WebSocketClient.h"
#include "online/FactoryProcessDataServer.h"
#include "online/IServerSocket.h"

class SocketHub : public engine::Component, public IServerSocket {
    COMPONENT(, SocketHub)
public:
    enum class WebSocketState { Connecting, Open, Closing, Closed };

    // The path of the server's websocket endpoint, added to its address.
    static constexpr const char* kPath = "/guild";
    // Value members whose values are secrets: masked in logged frames.
    static constexpr const char* kSecretMembers[] = {"token", "platformToken", "access_token"};

    // The login frame was sent on the current connection; false at start and
    // after the connection closes.
    static inline engine::Reactive<bool> IsLoggedGame{false};
    static inline engine::Event<> OnSocketOpen;
    static inline engine::Event<> OnSocketClose;
    static inline engine::Event<> OnSocketError;

    // The server's wss:// address with the path.
    std::string address;
    // One frame waiting to be sent; empty when none.
    std::string cacheRequest;

    SocketHub();
    ~SocketHub() override;

    WebSocketState State() const;
    FactoryProcessDataServer& factory() { return *factory_; }

    // Sends the frame when connected and logged in (or when reLogin is
    // false); otherwise keeps it in the cache when that is empty and logs in,
    // or (disconnected, reLogin) connects.
    void Send(const std::string& message, bool reLogin) override;
    void Connect();
    void Disconnect();
    void Login();
    // Sends the cached frame, if any, and empties the cache.
    void requestOnReconnect();

    // The frame text with the values of secret members masked.
    static std::string MaskSecrets(const std::string& frame);
    // The login frame for a profile's uuid and name.
    static std::string LoginFrame(const std::string& playerUUID, const std::string& name, const std::string& appVersion);
    // The member whose handler takes the frame, in the client's order; empty when none.
    static std::string ActionMemberOf(const DataServerReceived& frame);

protected:
    void OnApplicationQuit() override;

private:
    void Socket_OnOpen();
    void Socket_OnMessage(const std::string& text);
    void Socket_OnError(const std::string& error);
    void Socket_OnClose();

    std::unique_ptr<engine::WebSocketClient> socket_;
    std::unique_ptr<FactoryProcessDataServer> factory_;
    bool closing_ = false;
};
