/*
 * Delivers named text messages to handlers kept in one process-wide map, keyed by object and
 * method name. Register returns a token that Unregister later searches for, and Send looks the
 * pair up and runs its handler.
 */
#include "platform/android/NativeMessageRouter.h"

#include <map>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"

namespace platform::android {
namespace {

struct Receiver {
    NativeMessageRouter::Token token;
    NativeMessageRouter::Handler handler;
};

struct RouterState {
    std::mutex mutex;
    NativeMessageRouter::Token next = 1;
    std::map<std::pair<std::string, std::string>, Receiver, std::less<>> receivers;
};

RouterState& State() {
    static RouterState state;
    return state;
}

} // namespace

NativeMessageRouter::Token NativeMessageRouter::Register(std::string objectName, std::string methodName, Handler handler) {
    RouterState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    const Token token = s.next++;
    // Replacing a receiver also replaces its token, so a late Unregister by the earlier one finds
    // nothing and leaves the new receiver in place.
    s.receivers[{std::move(objectName), std::move(methodName)}] = Receiver{token, std::move(handler)};
    return token;
}

void NativeMessageRouter::Unregister(Token token) {
    RouterState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (auto it = s.receivers.begin(); it != s.receivers.end(); ++it)
        if (it->second.token == token) {
            s.receivers.erase(it);
            return;
        }
}

bool NativeMessageRouter::Send(std::string_view objectName, std::string_view methodName, const std::string& message) {
    // Copied under the lock and run after it is dropped, so a handler may itself register,
    // unregister or send without deadlock.
    Handler handler;
    {
        RouterState& s = State();
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.receivers.find(std::make_pair(std::string(objectName), std::string(methodName)));
        if (it != s.receivers.end()) handler = it->second.handler;
    }
    // Also true for a receiver that was registered with an empty function.
    if (!handler) {
        engine::Log::Warning("Native message " + std::string(objectName) + "." + std::string(methodName) +
                             " has no receiver; dropped");
        return false;
    }
    handler(message);
    return true;
}

} // namespace platform::android
