#pragma once
// A small HTTPS server on 127.0.0.1 for the tests of downloads: a free port,
// a certificate for 127.0.0.1 made at start in a temporary folder (trusted by
// the client through its CA bundle setting), and a count of the requests per
// path. Register handlers on server() before Start().

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/net/HttpClient.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempFolder.h"

namespace testnet {

// Writes a new P-256 key and a self-signed certificate for IP 127.0.0.1.
inline void MakeLoopbackCertificate(const std::string& certPath, const std::string& keyPath) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) throw std::runtime_error("cannot make a test key");
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24L * 3600L);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    const char* extensions[][2] = {{"subjectAltName", "IP:127.0.0.1"},
                                   {"basicConstraints", "critical,CA:TRUE"},
                                   {"keyUsage", "critical,digitalSignature,keyCertSign"}};
    for (auto& [extName, value] : extensions) {
        X509_EXTENSION* ext = X509V3_EXT_conf(nullptr, &ctx, extName, value);
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    X509_sign(cert, key, EVP_sha256());
    FILE* c = std::fopen(certPath.c_str(), "wb");
    PEM_write_X509(c, cert);
    std::fclose(c);
    FILE* k = std::fopen(keyPath.c_str(), "wb");
    PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(k);
    X509_free(cert);
    EVP_PKEY_free(key);
}

class TestHttpsServer {
public:
    static constexpr int kStartWaits = 5000;
    static constexpr std::chrono::milliseconds kStartWaitStep{1};

    TestHttpsServer() : folder_("ropegame-tls-") {
        certPath_ = (folder_.path() / "cert.pem").string();
        MakeLoopbackCertificate(certPath_, (folder_.path() / "key.pem").string());
        server_ = std::make_unique<httplib::SSLServer>(certPath_.c_str(), (folder_.path() / "key.pem").string().c_str());
        server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            std::lock_guard<std::mutex> lock(mutex_);
            ++counts_[req.path];
            return httplib::Server::HandlerResponse::Unhandled;
        });
    }
    ~TestHttpsServer() { Stop(); }

    httplib::SSLServer& server() { return *server_; }

    void Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("cannot bind the test server");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // The socket already listens, but stop() only ends an accept loop
        // that has begun: wait for it (bounded) so Stop never hangs.
        for (int i = 0; i < kStartWaits && !server_->is_running(); ++i) std::this_thread::sleep_for(kStartWaitStep);
    }

    void Stop() {
        if (!thread_.joinable()) return;
        server_->stop();
        thread_.join();
    }

    int port() const { return port_; }
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }
    // The certificate to trust (the client's CA bundle).
    const std::string& caBundlePath() const { return certPath_; }

    // Requests received for the path so far (counted before they are answered).
    int Count(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = counts_.find(path);
        return it == counts_.end() ? 0 : it->second;
    }
    int TotalCount() {
        std::lock_guard<std::mutex> lock(mutex_);
        int total = 0;
        for (auto& [path, n] : counts_) total += n;
        return total;
    }

private:
    TempFolder folder_;
    std::string certPath_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, int> counts_;
};

// Pause between frames while a real socket is being served; waits are
// bounded by kMaxWaitFrames frames.
inline constexpr std::chrono::milliseconds kSocketWaitPerFrame{2};
inline constexpr int kMaxWaitFrames = 2500; // about five seconds

// Steps frames until pred() holds (yielding briefly for the worker and the
// server threads); false when it never did within the bound.
inline bool StepUntil(engine::Engine& engine, const std::function<bool()>& pred, int maxFrames = kMaxWaitFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        engine.Step();
        std::this_thread::sleep_for(kSocketWaitPerFrame);
    }
    return pred();
}

// Makes the HTTP client trust the server's certificate in its default
// settings; gives the settings it replaced, for the test to put back.
inline engine::HttpClientSettings TrustByDefault(const TestHttpsServer& server) {
    engine::HttpClientSettings previous = engine::HttpClient::DefaultSettings();
    engine::HttpClientSettings trusted;
    trusted.caBundlePath = server.caBundlePath();
    engine::HttpClient::SetDefaultSettings(trusted);
    return previous;
}

} // namespace testnet
