#pragma once
// The answer to an HttpRequest: how it ended, the status code, the headers
// and body of the final response (after redirects) and an error text.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpResult {
    Success,          // a 2xx answer
    ConnectionError,  // no answer: refused address, network, certificate, time limit, body past its cap
    ProtocolError,    // an answer with a status other than 2xx
    Cancelled,        // cancelled before it ended (seen only by awaiting tasks)
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    // 0 when no answer arrived.
    long statusCode = 0;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::uint8_t> body;
    // Empty on success; else what went wrong, e.g. "HTTP/1.1 404 Not Found".
    std::string error;

    bool succeeded() const { return result == HttpResult::Success; }
    std::string text() const { return std::string(body.begin(), body.end()); }

    // The first header of that name (any letter case); null when absent.
    const std::string* Header(std::string_view name) const {
        auto same = [name](const std::string& n) {
            return n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                       return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                   });
        };
        for (const auto& [n, v] : headers)
            if (same(n)) return &v;
        return nullptr;
    }
};

} // namespace engine
