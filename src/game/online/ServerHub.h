#pragma once
// The scene singleton of the online services. It watches the network's
// reachability and tells listeners when it changes, offers the explicit
// connectivity check that downloads run before they start, throttles the
// ranking screens' requests for the global ranking, and holds the slot of
// the real-time server's client.
//
// Main thread only; the check's request may run on a worker of its probe.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Log.h"
#include "engine/event/Event.h"
#include "engine/loop/Task.h"
#include "online/FactorySendRequestServer.h"
#include "online/IInternetProbe.h"

class DataRankingGlobalReceive;
class SocketHub;
class UserData;

class ServerHub : public master::Singleton<ServerHub> {
    COMPONENT(, ServerHub)
public:
    // A ranking is asked again only this long after the last one received (ms).
    static constexpr std::int64_t kRankingGlobalSpanMs = 100'000;

    // Raised when the network becomes reachable or unreachable.
    static inline engine::Event<> OnChangeInternetState;
    // The real-time server's answer with a player's profile.
    static inline engine::Event<const std::shared_ptr<UserData>&> OnReceiveUserInfo;

    float timeSpanRequest = 20.0f;
    float timeRequestRankingGlobal = -20.0f;

    bool InternetState() const { return lastInternetState; }
    static std::int64_t lastTimeGetRankingGlobal();
    static void lastTimeGetRankingGlobal(std::int64_t ms);
    // The preference "domain_server"; its built-in value is the game server setting.
    static std::string DomainServer();

    // The global ranking through the ranking server, at most once per 20 s
    // and 100,000 ms after the last ranking received; otherwise none at once.
    void RequestGetRankingGlobal(std::function<void(std::shared_ptr<DataRankingGlobalReceive>)> callback);

    // The real-time server's client: the hub's own SocketHub when the
    // player configured a server, else none.
    SocketHub* Socket() const { return socket; }
    void SetSocket(SocketHub* client) { socket = client; }
    // Connects (or closes) the client; nothing without one.
    void ConnectServer();
    void Disconnect();

    // True when a HEAD request to the check page (OnlineSettings::probePage) succeeds
    // within the timeout; false on no connection, timeout or an error status. Await it
    // from a routine: it waits on the frame loop, never blocks it.
    static engine::Task<bool> CheckInternetAvailable(int timeoutSeconds);

    // The request the check sends (libcurl unless replaced, e.g. by tests);
    // null restores the default.
    static void SetInternetProbe(std::shared_ptr<IInternetProbe> probe);
    static IInternetProbe& InternetProbe();

    // The registry of the real-time server's request senders, made on first use.
    static ::FactorySendRequestServer& FactorySendRequestServer();
    // Replaces the registry; null makes the next use build a new one.
    static void FactorySendRequestServer(std::unique_ptr<::FactorySendRequestServer> factory);
    // The sender registered under T's class name; null when there is none,
    // or (with an error line) when the sender there is not a T.
    template <typename T>
    static T* GetSendRequestServer() {
        ISendRequestServer* sender = FactorySendRequestServer().GetObj(T::kClassName);
        if (!sender) return nullptr;
        T* typed = dynamic_cast<T*>(sender);
        if (!typed)
            engine::Log::Error(std::string("ServerHub: the sender registered as ") + T::kClassName +
                               " is of another class");
        return typed;
    }

protected:
    // Connects the client, when there is one, as the game starts.
    void Start() override;
    void Update() override;

private:
    bool lastInternetState = false;
    SocketHub* socket = nullptr;
};
