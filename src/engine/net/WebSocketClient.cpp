#include "engine/net/WebSocketClient.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/MainThreadQueue.h"

namespace engine {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = boost::asio::ssl;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;

// How long the address lookup, the TCP connection and the two handshakes may
// take together before the connection counts as failed (seconds): a phone
// on a slow network needs a few seconds, a dead host should not hang the
// login for long.
constexpr int kConnectSeconds = 15;
// Bytes read from the connection at a time.
constexpr std::size_t kReadPiece = 16 * 1024;
// How long a close handshake may take before the connection is dropped (seconds).
constexpr int kCloseSeconds = 2;

bool PlainHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

} // namespace

bool ParseWebSocketAddress(const std::string& url, WebSocketAddress& out) {
    static constexpr std::string_view kScheme = "wss://";
    if (url.compare(0, kScheme.size(), kScheme) != 0) return false;
    const std::string rest = url.substr(kScheme.size());
    const std::size_t slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    std::string path = slash == std::string::npos ? "/" : rest.substr(slash);
    if (path.find_first_of(" \r\n\t") != std::string::npos) return false;
    const std::size_t colon = authority.rfind(':');
    std::string host = authority.substr(0, colon), port = colon == std::string::npos ? "443" : authority.substr(colon + 1);
    if (host.empty() || port.empty() || port.size() > 5) return false;
    for (const char c : host)
        if (!PlainHostCharacter(c)) return false;
    for (const char c : port)
        if (c < '0' || c > '9') return false;
    const int number = std::stoi(port);
    if (number < 1 || number > 65535) return false;
    out = {std::move(host), std::move(port), std::move(path)};
    return true;
}

namespace {

// One connection, living on its own worker thread. Everything here but
// the constructor and Stop runs on that thread.
// The worker and every pending handler use the session by plain pointer:
// the client stops the worker and joins it before letting the session go.
class Session {
public:
    enum class Event { Open, Message, Failed, Closed };
    using Deliver = std::function<void(Event, std::string)>;

    Session(WebSocketAddress address, const WebSocketSettings& settings, Deliver deliver)
        : address_(std::move(address)), settings_(settings), deliver_(std::move(deliver)),
          tls_(ssl::context::tls_client), resolver_(io_), closeTimer_(io_) {
        tls_.set_verify_mode(ssl::verify_peer);
        boost::system::error_code ec;
        if (settings_.caBundlePath.empty()) tls_.set_default_verify_paths(ec);
        else tls_.load_verify_file(settings_.caBundlePath, ec);
        if (ec) trustError_ = "cannot read the trusted authorities: " + ec.message();
        ws_ = std::make_unique<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>(io_, tls_);
    }

    void Start() {
        worker_ = std::thread([this] { Run(); });
    }

    // Main thread: a graceful close, then the thread ends on its own.
    void Close() {
        asio::post(io_, [self = this] { self->BeginClose(); });
    }

    // Main thread: drops the connection at once and waits for the worker.
    void StopAndJoin() {
        io_.stop();
        if (worker_.joinable()) worker_.join();
    }

    // Main thread: queues a frame; false when too many wait.
    bool Send(std::string text) {
        if (queued_.fetch_add(1) >= settings_.maxQueuedFrames) {
            queued_.fetch_sub(1);
            return false;
        }
        asio::post(io_, [self = this, text = std::move(text)]() mutable {
            self->outbox_.push_back(std::move(text));
            if (self->open_ && self->outbox_.size() == 1) self->WriteNext();
        });
        return true;
    }

    ~Session() { StopAndJoin(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    void Run() {
        if (!trustError_.empty()) return Fail(trustError_);
        beast::get_lowest_layer(*ws_).expires_after(std::chrono::seconds(kConnectSeconds));
        resolver_.async_resolve(address_.host, address_.port,
                                [self = this](beast::error_code ec, tcp::resolver::results_type found) {
                                    if (ec) return self->Fail("cannot find " + self->address_.host + ": " + ec.message());
                                    self->OnResolved(found);
                                });
        io_.run();
    }

    void OnResolved(const tcp::resolver::results_type& found) {
        beast::get_lowest_layer(*ws_).async_connect(
            found, [self = this](beast::error_code ec, const tcp::endpoint&) {
                if (ec) return self->Fail("cannot connect: " + ec.message());
                self->OnConnected();
            });
    }

    void OnConnected() {
        auto& tlsStream = ws_->next_layer();
        // The host name goes out for SNI (an address literal does not) and
        // is what the certificate must name.
        boost::system::error_code notAnAddress;
        asio::ip::make_address(address_.host, notAnAddress);
        if (notAnAddress && !SSL_set_tlsext_host_name(tlsStream.native_handle(), address_.host.c_str()))
            return Fail("cannot set the server name");
        tlsStream.set_verify_callback(ssl::host_name_verification(address_.host));
        tlsStream.async_handshake(ssl::stream_base::client, [self = this](beast::error_code ec) {
            if (ec) return self->Fail("secure connection refused: " + ec.message());
            self->OnSecured();
        });
    }

    void OnSecured() {
        beast::get_lowest_layer(*ws_).expires_never();
        ws_->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        // The cap is checked as pieces arrive (ReadNext); the stream's own
        // limit lies past it.
        ws_->read_message_max(settings_.maxMessageBytes + kReadPiece);
        ws_->text(true);
        const std::string host = address_.port == "443" ? address_.host : address_.host + ":" + address_.port;
        ws_->async_handshake(host, address_.path, [self = this](beast::error_code ec) {
            if (ec) return self->Fail("websocket handshake failed: " + ec.message());
            self->OnOpen();
        });
    }

    void OnOpen() {
        open_ = true;
        deliver_(Event::Open, {});
        if (!outbox_.empty()) WriteNext();
        ReadNext();
    }

    void ReadNext() {
        // Read piece by piece, so a frame over the cap is noticed here,
        // before it is held whole.
        ws_->async_read_some(inbox_.prepare(kReadPiece), [self = this](beast::error_code ec, std::size_t n) {
            if (ec == websocket::error::closed) return self->Closed();
            if (ec == asio::error::operation_aborted && self->closing_) return;
            if (ec) return self->Fail("connection lost: " + ec.message());
            self->inbox_.commit(n);
            if (self->inbox_.size() > self->settings_.maxMessageBytes)
                return self->Fail("frame longer than " + std::to_string(self->settings_.maxMessageBytes) + " bytes");
            if (!self->ws_->is_message_done()) return self->ReadNext();
            std::string text = beast::buffers_to_string(self->inbox_.data());
            self->inbox_.consume(self->inbox_.size());
            self->deliver_(Event::Message, std::move(text));
            self->ReadNext();
        });
    }

    void WriteNext() {
        if (closing_) return;
        ws_->async_write(asio::buffer(outbox_.front()), [self = this](beast::error_code ec, std::size_t) {
            self->outbox_.pop_front();
            self->queued_.fetch_sub(1);
            if (ec) {
                if (!self->closing_) self->Fail("cannot send: " + ec.message());
                return;
            }
            if (!self->outbox_.empty()) self->WriteNext();
        });
    }

    void BeginClose() {
        if (closing_ || finished_) return;
        closing_ = true;
        if (!open_) {
            io_.stop();
            return;
        }
        closeTimer_.expires_after(std::chrono::seconds(kCloseSeconds));
        closeTimer_.async_wait([self = this](beast::error_code ec) {
            if (!ec) self->io_.stop();
        });
        ws_->async_close(websocket::close_code::normal, [self = this](beast::error_code) {
            self->closeTimer_.cancel();
            self->io_.stop();
        });
    }

    void Closed() {
        if (finished_) return;
        finished_ = true;
        open_ = false;
        deliver_(Event::Closed, {});
        io_.stop();
    }

    void Fail(const std::string& reason) {
        if (finished_ || closing_) return;
        finished_ = true;
        open_ = false;
        deliver_(Event::Failed, reason);
        io_.stop();
    }

    WebSocketAddress address_;
    WebSocketSettings settings_;
    Deliver deliver_;
    asio::io_context io_;
    ssl::context tls_;
    tcp::resolver resolver_;
    asio::steady_timer closeTimer_;
    std::unique_ptr<websocket::stream<beast::ssl_stream<beast::tcp_stream>>> ws_;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;
    std::atomic<std::size_t> queued_{0};
    std::string trustError_;
    std::thread worker_;
    bool open_ = false, closing_ = false, finished_ = false;
};

} // namespace

struct WebSocketClient::Core {
    WebSocketSettings settings;
    Handlers handlers;
    State state = State::Closed;
    // Which connection the handlers belong to; work of an older one is dropped.
    std::uint64_t generation = 0;
    std::unique_ptr<Session> session;
    // Sessions closed gracefully whose workers may still be finishing.
    std::vector<std::unique_ptr<Session>> closing;

    void Retire() {
        if (!session) return;
        session->Close();
        closing.push_back(std::move(session));
        session.reset();
    }
};

WebSocketClient::WebSocketClient() : WebSocketClient(WebSocketSettings{}) {}

WebSocketClient::WebSocketClient(WebSocketSettings settings) : core_(std::make_shared<Core>()) {
    core_->settings = std::move(settings);
}

WebSocketClient::~WebSocketClient() {
    ++core_->generation;
    core_->session.reset();
    core_->closing.clear();
}

const WebSocketSettings& WebSocketClient::settings() const { return core_->settings; }

bool WebSocketClient::Connect(const std::string& url, Handlers handlers) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) {
        Log::Error("WebSocketClient: cannot connect without a running engine");
        return false;
    }
    if (core_->state != State::Closed) {
        Log::Warning("WebSocketClient: already connected or connecting");
        return false;
    }
    WebSocketAddress address;
    if (!ParseWebSocketAddress(url, address)) {
        Log::Warning("WebSocketClient: not a wss:// address, not connecting");
        return false;
    }
    // Workers of closed connections have ended by now or end within their
    // close time; the finished ones are let go.
    core_->closing.clear();

    const std::uint64_t generation = ++core_->generation;
    core_->handlers = std::move(handlers);
    core_->state = State::Connecting;
    std::weak_ptr<Core> weak = core_;
    std::shared_ptr<MainThreadQueue> queue = engine->mainThreadQueue();
    auto deliver = [weak, queue, generation](Session::Event event, std::string text) {
        queue->Post([weak, generation, event, text = std::move(text)] {
            auto core = weak.lock();
            if (!core || core->generation != generation) return;
            // A copy: a handler may connect again or drop the client's handlers.
            const Handlers h = core->handlers;
            switch (event) {
            case Session::Event::Open:
                core->state = State::Open;
                if (h.onOpen) h.onOpen();
                break;
            case Session::Event::Message:
                if (h.onMessage) h.onMessage(text);
                break;
            case Session::Event::Failed:
            case Session::Event::Closed:
                core->state = State::Closed;
                core->Retire();
                if (event == Session::Event::Failed && h.onError) h.onError(text);
                if (h.onClose) h.onClose();
                break;
            }
        });
    };
    core_->session = std::make_unique<Session>(std::move(address), core_->settings, std::move(deliver));
    core_->session->Start();
    return true;
}

bool WebSocketClient::Send(std::string text) {
    if (core_->state != State::Open || !core_->session) return false;
    if (!core_->session->Send(std::move(text))) {
        Log::Warning("WebSocketClient: too many frames waiting, one dropped");
        return false;
    }
    return true;
}

void WebSocketClient::Close() {
    ++core_->generation;
    core_->state = State::Closed;
    core_->Retire();
}

WebSocketClient::State WebSocketClient::state() const { return core_->state; }

} // namespace engine
