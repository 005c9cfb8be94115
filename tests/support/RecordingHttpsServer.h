#pragma once
// A loopback HTTPS server (TestHttpsServer) that keeps a copy of every
// request it receives, in arrival order, for tests that check the exact
// request the game sent: method, raw target (path and query as sent),
// headers and body. A path can be switched to answer with an error status.

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/TestHttpsServer.h"

namespace testnet {

struct RecordedRequest {
    std::string method;
    std::string path;
    // The path with its query, as it was sent (not decoded).
    std::string target;
    std::multimap<std::string, std::string> headers;
    std::string body;

    std::optional<std::string> Header(const std::string& name) const {
        for (const auto& [n, v] : headers)
            if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                }))
                return v;
        return std::nullopt;
    }
};

class RecordingHttpsServer : public TestHttpsServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // Each connection serves one request, so stopping never waits for an
    // idle connection of the game's clients to time out.
    RecordingHttpsServer() { server().set_keep_alive_max_count(1); }

    // Answers method ("GET", "POST", "PUT") requests of the path with the
    // handler, after keeping a copy of each; HEAD requests reach the GET
    // handler. Register before Start.
    void Answer(const std::string& method, const std::string& path, Handler handler) {
        auto wrapped = [this, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
            bool failing = false;
            {
                std::lock_guard<std::mutex> lock(recordMutex_);
                RecordedRequest copy{req.method, req.path, req.target, {}, req.body};
                for (const auto& [name, value] : req.headers) copy.headers.emplace(name, value);
                requests_.push_back(std::move(copy));
                failing = failing_.count(req.path) > 0;
            }
            if (failing) {
                res.status = failStatus_;
                res.set_content("down", "text/plain");
                return;
            }
            handler(req, res);
        };
        if (method == "GET") server().Get(path, wrapped);
        else if (method == "POST") server().Post(path, wrapped);
        else if (method == "PUT") server().Put(path, wrapped);
        else throw std::invalid_argument("no such method: " + method);
    }
    // Answers with the text (status 200).
    void AnswerText(const std::string& method, const std::string& path, std::string text) {
        Answer(method, path, [text = std::move(text)](const httplib::Request&, httplib::Response& res) {
            res.set_content(text, "application/json");
        });
    }

    std::vector<RecordedRequest> Requests() {
        std::lock_guard<std::mutex> lock(recordMutex_);
        return requests_;
    }
    std::vector<RecordedRequest> RequestsTo(const std::string& path) {
        std::vector<RecordedRequest> found;
        for (RecordedRequest& r : Requests())
            if (r.path == path) found.push_back(std::move(r));
        return found;
    }
    std::size_t RequestCount() {
        std::lock_guard<std::mutex> lock(recordMutex_);
        return requests_.size();
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(recordMutex_);
        requests_.clear();
    }
    // Requests to the path are answered with the status (503 by default)
    // until Heal.
    void Fail(const std::string& path, int status = 503) {
        std::lock_guard<std::mutex> lock(recordMutex_);
        failing_.insert(path);
        failStatus_ = status;
    }
    void Heal(const std::string& path) {
        std::lock_guard<std::mutex> lock(recordMutex_);
        failing_.erase(path);
    }
    // The base address: scheme, host and port.
    std::string Base() const { return Url(""); }

private:
    std::mutex recordMutex_;
    std::vector<RecordedRequest> requests_;
    std::set<std::string> failing_;
    int failStatus_ = 503;
};

} // namespace testnet
