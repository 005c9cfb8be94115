/*
 * Runs each connection through a chain of asynchronous steps: TCP accept, TLS handshake, HTTP
 * upgrade request, websocket accept, then a read loop. A received frame is recorded and given to
 * the script, and the replies join a queue that is written one frame at a time. When a step before
 * the read loop fails, or the loop ends, the server goes back to accepting.
 */
#pragma once
// A secure websocket server on 127.0.0.1 for the tests, with the loopback
// test certificate: it takes connections one after another, records every
// text frame it receives, answers each with what the test's script gives,
// and sends frames or closes the connection when the test says so. Runs on
// a thread of its own; every member may be called from the test's thread.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/TestHttpsServer.h"

namespace testnet {

// State falls in two groups. script_, path_, received_ and connections_ are shared with the test's
// thread and used under mutex_. The stream, its buffers and outbox_ belong to the server's thread,
// so Push and CloseConnection post their work there instead of touching them.
class LoopbackWssServer {
public:
    // Frames to send back for a received frame (may be none).
    using Script = std::function<std::vector<std::string>(const std::string& received)>;

    LoopbackWssServer() : folder_("ropegame-wss-"), tls_(boost::asio::ssl::context::tls_server), acceptor_(io_) {
        certPath_ = (folder_.path() / "cert.pem").string();
        const std::string keyPath = (folder_.path() / "key.pem").string();
        MakeLoopbackCertificate(certPath_, keyPath);
        tls_.use_certificate_chain_file(certPath_);
        tls_.use_private_key_file(keyPath, boost::asio::ssl::context::pem);
        using boost::asio::ip::tcp;
        // Port 0 lets the system pick a free port, which is read back once the socket is bound.
        const tcp::endpoint at(boost::asio::ip::make_address("127.0.0.1"), 0);
        acceptor_.open(at.protocol());
        acceptor_.set_option(tcp::acceptor::reuse_address(true));
        acceptor_.bind(at);
        acceptor_.listen();
        port_ = acceptor_.local_endpoint().port();
        // The first accept has to be queued before the thread starts, because run() returns at
        // once when it has nothing to do.
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~LoopbackWssServer() {
        // stop() makes run() return without waiting for open operations. The join must come before
        // the members go, since the handlers use them through this.
        io_.stop();
        if (thread_.joinable()) thread_.join();
    }

    int port() const { return port_; }
    std::string Url(const std::string& path = "/") const { return "wss://127.0.0.1:" + std::to_string(port_) + path; }
    // The file with the server's own certificate, for a client to trust.
    const std::string& caBundlePath() const { return certPath_; }

    void SetScript(Script script) {
        std::lock_guard<std::mutex> lock(mutex_);
        script_ = std::move(script);
    }
    // The path the last connection asked for.
    std::string Path() {
        std::lock_guard<std::mutex> lock(mutex_);
        return path_;
    }
    std::vector<std::string> Received() {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }
    // Counts finished websocket handshakes only. Path() is set one step earlier, when the upgrade
    // request has been read.
    int Connections() {
        std::lock_guard<std::mutex> lock(mutex_);
        return connections_;
    }
    // Sends a frame on the open connection.
    void Push(std::string text) {
        // The frame is dropped when no connection is there by the time the server's thread takes
        // it up.
        boost::asio::post(io_, [this, text = std::move(text)]() mutable { Write(std::move(text)); });
    }
    // Closes the open connection with a close frame.
    void CloseConnection() {
        boost::asio::post(io_, [this] {
            if (ws_) ws_->async_close(boost::beast::websocket::close_code::normal, [](boost::beast::error_code) {});
        });
    }

private:
    using Stream = boost::beast::websocket::stream<boost::beast::ssl_stream<boost::beast::tcp_stream>>;

    // The next accept is started only after the current connection has failed or ended, so a
    // single ws_ is enough.
    void Accept() {
        acceptor_.async_accept([this](boost::beast::error_code ec, boost::asio::ip::tcp::socket socket) {
            if (ec) return;
            ws_ = std::make_unique<Stream>(std::move(socket), tls_);
            // Frames left over from the last connection must not go out on this one.
            outbox_.clear();
            ws_->next_layer().async_handshake(boost::asio::ssl::stream_base::server, [this](boost::beast::error_code e) {
                if (e) return Accept();
                request_ = {};
                // The upgrade request is read here, and not by the websocket stream, so that its
                // path can be noted. It is then passed to async_accept, which would otherwise wait
                // for a request already taken off the wire.
                boost::beast::http::async_read(ws_->next_layer(), upgradeBuffer_, request_,
                                               [this](boost::beast::error_code r, std::size_t) {
                    if (r) return Accept();
                    {
                        std::lock_guard<std::mutex> lock(mutex_);
                        path_ = std::string(request_.target());
                    }
                    ws_->async_accept(request_, [this](boost::beast::error_code a) {
                        if (a) return Accept();
                        {
                            std::lock_guard<std::mutex> lock(mutex_);
                            ++connections_;
                        }
                        Read();
                    });
                });
            });
        });
    }

    void Read() {
        ws_->async_read(inbox_, [this](boost::beast::error_code ec, std::size_t) {
            if (ec) {
                ws_.reset();
                return Accept();
            }
            const std::string text = boost::beast::buffers_to_string(inbox_.data());
            // The buffer keeps what it holds between reads, so without this the next frame would
            // be appended to this one.
            inbox_.consume(inbox_.size());
            Script script;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                received_.push_back(text);
                // The script is copied under the lock and called outside it, so it may itself call
                // Received() or SetScript() without waiting for a lock its own thread holds.
                script = script_;
            }
            if (script)
                for (std::string& reply : script(text)) Write(std::move(reply));
            Read();
        });
    }

    void Write(std::string text) {
        if (!ws_) return;
        outbox_.push_back(std::move(text));
        // A websocket stream allows one write at a time. A size of 1 means that none is running;
        // with three frames queued in a row, the first starts the writing and the other two are
        // sent by WriteNext's handler.
        if (outbox_.size() == 1) WriteNext();
    }
    void WriteNext() {
        ws_->text(true);
        // The buffer only points at the front text, so that entry stays in the queue until the
        // write is done. Adding to the end of a deque does not move it.
        ws_->async_write(boost::asio::buffer(outbox_.front()), [this](boost::beast::error_code ec, std::size_t) {
            if (ec) return;
            outbox_.pop_front();
            if (!outbox_.empty() && ws_) WriteNext();
        });
    }

    TempFolder folder_;
    std::string certPath_;
    boost::asio::io_context io_;
    boost::asio::ssl::context tls_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::unique_ptr<Stream> ws_;
    boost::beast::http::request<boost::beast::http::empty_body> request_;
    boost::beast::flat_buffer upgradeBuffer_, inbox_;
    std::deque<std::string> outbox_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    Script script_;
    std::string path_;
    std::vector<std::string> received_;
    int connections_ = 0;
};

} // namespace testnet
