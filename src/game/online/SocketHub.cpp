/*
 * Carries JSON frames both ways over one websocket. A frame going out enters through Send, which
 * writes it at once or parks it in cacheRequest and starts a login or a connection; Socket_OnOpen
 * then logs in, raises IsLoggedGame and flushes the cache. Text coming in goes through
 * Socket_OnMessage, which finds the feature member, reads its action and passes the frame to the
 * factory's handler. State(), worked out from socket_ and closing_, gates these steps.
 */
#include "online/SocketHub.h"

#include <string_view>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/net/HttpClient.h"
#include "engine/text/Format.h"
#include "engine/text/JsonParse.h"
#include "online/RequestTracker.h"
#include "online/UserData.h"
#include "online/UserDataManager.h"

namespace {

// The members of a server frame, in the order their handler is looked for.
constexpr std::string_view kActionMembers[] = {"auth",         "guild",       "chat",   "user",
                                               "battle",       "adventure",   "leaderboards",
                                               "userfriends",  "weeklyContest", "guildgoal",
                                               "survey",       "mail"};

// Walks the whole tree and overwrites in place, so a secret is found at any depth:
// {"auth":{"token":"abc","name":"Al"}} becomes {"auth":{"token":"***","name":"Al"}}.
void MaskIn(nlohmann::ordered_json& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            bool secret = false;
            for (const char* name : SocketHub::kSecretMembers) secret = secret || it.key() == name;
            // An empty secret stays empty, so the log still shows that no value was sent.
            if (secret && it.value().is_string() && !it.value().get_ref<const std::string&>().empty())
                it.value() = "***";
            else
                MaskIn(it.value());
        }
    } else if (value.is_array()) {
        for (auto& item : value) MaskIn(item);
    }
}

} // namespace

SocketHub::SocketHub() : factory_(std::make_unique<FactoryProcessDataServer>()) {}

SocketHub::~SocketHub() {
    // The client goes first: no connection notice reaches a hub being destroyed.
    socket_.reset();
}

SocketHub::WebSocketState SocketHub::State() const {
    if (!socket_) return WebSocketState::Closed;
    switch (socket_->state()) {
    case engine::WebSocketClient::State::Connecting:
        return WebSocketState::Connecting;
    case engine::WebSocketClient::State::Open:
        // The client has no closing state of its own; closing_ turns its Open into Closing, which
        // makes Send and Login stop writing to it.
        return closing_ ? WebSocketState::Closing : WebSocketState::Open;
    case engine::WebSocketClient::State::Closed:
        break;
    }
    return WebSocketState::Closed;
}

std::string SocketHub::MaskSecrets(const std::string& frame) {
    // The ordered type keeps the members in the order they came, so the logged frame reads like
    // the real one.
    nlohmann::ordered_json parsed = engine::ParseJson<nlohmann::ordered_json>(frame);
    // Text that does not parse as JSON comes back unchanged.
    if (parsed.is_discarded()) return frame;
    MaskIn(parsed);
    return parsed.dump();
}

void SocketHub::Send(const std::string& message, bool reLogin) {
    if (State() == WebSocketState::Open) {
        engine::Log::Debug("<color=#FFE309>SOCKET_SERVER: Send =" + MaskSecrets(message) + "</color>");
        if (IsLoggedGame.Value() || !reLogin) {
            engine::Log::Debug("<color=#FFE309>SOCKET_SERVER: SendAsync =" + MaskSecrets(message) + "</color>");
            socket_->Send(message);
            return;
        }
        // The cache holds one frame and the first one wins: a second request made before the flush
        // is not kept.
        if (cacheRequest.empty()) cacheRequest = message;
        Login();
        return;
    }
    if (cacheRequest.empty()) cacheRequest = message;
    // With reLogin false the frame only waits; it goes out when something else opens the
    // connection.
    if (reLogin) Connect();
}

void SocketHub::Connect() {
    // A client that is connecting, open or closing is left alone, so repeated calls never replace
    // a live connection.
    if (State() != WebSocketState::Closed) return;
    engine::Log::Debug("<color=#FFE309>SOCKET_SERVER: CONNECT</color>");
    engine::WebSocketSettings settings;
    settings.caBundlePath = engine::HttpClient::DefaultSettings().caBundlePath;
    socket_ = std::make_unique<engine::WebSocketClient>(settings);
    closing_ = false;
    engine::WebSocketClient::Handlers handlers;
    // The handlers capture this without owning it, which holds because the hub owns the client and
    // destroys it first.
    handlers.onOpen = [this] { Socket_OnOpen(); };
    handlers.onMessage = [this](const std::string& text) { Socket_OnMessage(text); };
    handlers.onError = [this](const std::string& error) { Socket_OnError(error); };
    handlers.onClose = [this] { Socket_OnClose(); };
    // A connection that fails to start drops the client, so State() reads Closed and a later
    // Connect can try again.
    if (!socket_->Connect(address, std::move(handlers))) socket_.reset();
}

void SocketHub::Disconnect() {
    if (State() != WebSocketState::Open) return;
    engine::Log::Debug("<color=#FF3308>SOCKET_SERVER: DISCONNECT</color>");
    // A deliberate disconnect also forgets the waiting frame, so it is not sent after some later
    // login.
    cacheRequest.clear();
    socket_->Close();
    Socket_OnClose();
}

std::string SocketHub::LoginFrame(const std::string& playerUUID, const std::string& name,
                                  const std::string& appVersion) {
    // Members in the login record's order, only those set.
    nlohmann::ordered_json auth = nlohmann::ordered_json::object();
    // A uuid shorter than two characters counts as none. With uuid "" and name "Al" the record is
    // {"name":"Al"}; with uuid "ab12" it is {"playerUUID":"ab12"} and the name is left out.
    if (playerUUID.size() < 2) {
        if (!name.empty()) auth["name"] = name;
    } else {
        auth["playerUUID"] = playerUUID;
    }
    if (!appVersion.empty()) auth["appVersion"] = appVersion;
    return nlohmann::ordered_json{{"auth", std::move(auth)}}.dump();
}

void SocketHub::Login() {
    if (State() != WebSocketState::Open) return;
    std::string uuid, name;
    if (UserDataManager* profiles = engine::FindObjectOfType<UserDataManager>())
        if (const std::shared_ptr<UserData> user = profiles->GetDataUser()) {
            uuid = user->playerUUID;
            name = user->name;
        }
    // Written straight to the socket: Send with reLogin would call Login again while IsLoggedGame
    // is still false.
    socket_->Send(LoginFrame(uuid, name, engine::Application::version()));
    RequestTracker::TrackRequest(RequestTracker::kLoginAction);
}

void SocketHub::requestOnReconnect() {
    if (cacheRequest.empty()) return;
    const std::string cached = std::move(cacheRequest);
    // Emptied before Send, which may need to park the same frame again and only stores into an
    // empty cache.
    cacheRequest.clear();
    Send(cached, true);
}

void SocketHub::Socket_OnOpen() {
    Login();
    // Must be set before the flush below, or Send would put the frame back in the cache and log in
    // a second time.
    IsLoggedGame.Set(true);
    OnSocketOpen.Raise();
    // What waited for the connection goes out now that the login is sent.
    requestOnReconnect();
}

void SocketHub::Socket_OnClose() {
    IsLoggedGame.Set(false);
    OnSocketClose.Raise();
}

void SocketHub::Socket_OnError(const std::string& error) {
    engine::Log::Debug(engine::Format("<color=#34FF00>SOCKET_SERVER_ERR Received ={0}, {1}</color>", error, "SocketHub"));
    OnSocketError.Raise();
    RequestTracker::OnSocketServerError();
}

std::string SocketHub::ActionMemberOf(const DataServerReceived& frame) {
    if (!frame.is_object()) return {};
    // The first member in the table's order that is present and not null wins:
    // {"chat":null,"user":{}} gives "user".
    for (const std::string_view member : kActionMembers)
        if (frame.contains(member) && !frame[std::string(member)].is_null()) return std::string(member);
    return {};
}

void SocketHub::Socket_OnMessage(const std::string& text) {
    engine::Log::Debug("<color=#34FF00>SOCKET_SERVER: Received =" + MaskSecrets(text) + "</color>");
    try {
        const DataServerReceived frame = engine::ParseJsonOrThrow(text);
        const std::string member = ActionMemberOf(frame);
        if (member.empty()) return;
        const nlohmann::json& received = frame[member];
        // The frame is const, and operator[] on a const json needs an existing key, so contains is
        // asked first.
        if (!received.is_object() || !received.contains("action") || !received["action"].is_string()) {
            engine::Log::Warning("SocketHub: a \"" + member + "\" frame without its action, dropped");
            return;
        }
        const std::string action = received["action"].get<std::string>();
        IProcessDataServer* handler = factory_->GetObj(action);
        if (!handler) return;
        // The handler gets the whole frame, not just its member. What it throws is caught below
        // and logged, so it does not escape into the client's callback.
        handler->Process(frame);
    } catch (const std::exception& e) {
        engine::Log::Exception(std::string("SocketHub: ") + e.what());
    }
}

void SocketHub::OnApplicationQuit() {
    if (State() == WebSocketState::Closed) return;
    // Set before Close, so requests made while the client shuts down neither write to it nor open
    // a new connection.
    closing_ = true;
    socket_->Close();
}
