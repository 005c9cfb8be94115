#pragma once
// Named messages from the plugin to the game: the plugin addresses a scene
// object by name and a method by name, with one text argument (how the
// advertising id and consent answers come back). Receivers register the
// object and method they answer for.
//
// The plugin sends from its own thread, and the handler runs on that
// thread: a receiver moves the work to the main thread itself. Send may be
// called from any thread; a handler that unregisters while a message is
// being delivered may still receive that one message.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform::android {

class NativeMessageRouter {
public:
    using Handler = std::function<void(const std::string& message)>;
    using Token = std::uint64_t;

    // A second receiver for the same object and method replaces the first.
    static Token Register(std::string objectName, std::string methodName, Handler handler);
    static void Unregister(Token token);

    // Delivers one message on the calling thread; false (with a warning
    // line) when no receiver answers for that object and method.
    static bool Send(std::string_view objectName, std::string_view methodName, const std::string& message);
};

} // namespace platform::android
