#pragma once
// A secure websocket client for the game's real-time server: text frames
// over TLS (wss:// only), the peer's certificate and host name checked, the
// host name sent for SNI. The connection runs on a worker thread of the
// client; its opening, every received frame, its closing and its errors
// reach the handlers on the main thread in a later frame, through the
// engine's main-thread queue, never inside the call that caused them.
//
// A connection ends exactly once: onClose runs (after onError when it
// failed), unless the client was closed or destroyed from the main thread,
// after which no handler runs.
//
// Memory: a received frame longer than maxMessageBytes ends the connection
// with an error; frames waiting to be written are bounded too.
//
// Certificates: by default only the system's certificate authorities are
// trusted; settings may name a CA bundle file to trust instead.
//
// Every member runs on the main thread, with an Engine running.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct WebSocketSettings {
    // Longest text frame taken from the server (bytes): the game's replies
    // are records of a few kilobytes; a list of a hundred players stays
    // well under a megabyte.
    static constexpr std::size_t kDefaultMaxMessageBytes = 1 << 20;
    // Frames the game may queue for writing before Send refuses more.
    static constexpr std::size_t kDefaultMaxQueuedFrames = 256;

    // A PEM file of the authorities to trust instead of the system's; empty:
    // the system's authorities only.
    std::string caBundlePath;
    std::size_t maxMessageBytes = kDefaultMaxMessageBytes;
    std::size_t maxQueuedFrames = kDefaultMaxQueuedFrames;
};

class WebSocketClient {
public:
    enum class State { Closed, Connecting, Open };

    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(const std::string& text)> onMessage;
        // Why the connection failed (refused, certificate, frame too long...).
        std::function<void(const std::string& reason)> onError;
        std::function<void()> onClose;
    };

    WebSocketClient();
    explicit WebSocketClient(WebSocketSettings settings);
    // Closes the connection; no handler runs afterwards.
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    const WebSocketSettings& settings() const;

    // Starts connecting to `url` ("wss://host[:port][/path]"). False, with
    // one line and no handler run, for any other address, without a running
    // engine, or while a connection is open or being made.
    bool Connect(const std::string& url, Handlers handlers);
    // Queues a text frame for the open connection; false when not open or
    // when too many frames wait.
    bool Send(std::string text);
    // Ends the connection (a close frame when open); no handler runs after.
    void Close();

    State state() const;

private:
    struct Core;
    std::shared_ptr<Core> core_;
};

// The parts of a wss:// address; false for any other.
struct WebSocketAddress {
    std::string host, port, path;
};
bool ParseWebSocketAddress(const std::string& url, WebSocketAddress& out);

} // namespace engine
