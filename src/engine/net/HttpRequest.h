#pragma once
// One HTTP request as the game hands it to the HttpClient: method, address,
// headers, body, time limit, the most answer bytes it takes, whether only
// https:// may be used, and a cancellation token that the caller may cancel
// from any thread.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/loop/CancellationToken.h"

namespace engine {

// Head asks for the response headers only: the answer has no body.
enum class HttpMethod { Get, Post, Put, Head };

struct HttpRequest {
    // Seconds a whole request may take (connecting, sending, receiving) by
    // default: long enough for a picture on a slow phone network.
    static constexpr float kDefaultTimeoutSeconds = 30.0f;
    // Bytes of answer body a request takes by default, counted after a
    // compressed answer is decoded: the largest file the game keeps from a
    // download (a picture, a level file, a cached answer) is well below it,
    // and an answer past it is broken or hostile, not one the game asked for.
    static constexpr std::size_t kDefaultMaxBodyBytes = std::size_t{32} * 1024 * 1024;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent in this order; a name or value holding a line break is refused.
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::uint8_t> body;
    // Seconds; 0 or less: no limit.
    float timeoutSeconds = kDefaultTimeoutSeconds;
    // The most body bytes (decoded) the answer may have: the transfer stops
    // once it has more, and the request fails with "Answer larger than N
    // bytes". A reader that knows its document's size sets a smaller one.
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
    // Refuse any address (and any redirect) that is not https://.
    bool httpsOnly = false;
    CancellationToken cancellation;

    static HttpRequest Get(std::string address) {
        HttpRequest r;
        r.url = std::move(address);
        return r;
    }
    static HttpRequest Post(std::string address, std::string_view text, std::string contentType) {
        HttpRequest r;
        r.method = HttpMethod::Post;
        r.url = std::move(address);
        r.body.assign(text.begin(), text.end());
        r.headers.emplace_back("Content-Type", std::move(contentType));
        return r;
    }
    static HttpRequest Put(std::string address, std::vector<std::uint8_t> bytes) {
        HttpRequest r;
        r.method = HttpMethod::Put;
        r.url = std::move(address);
        r.body = std::move(bytes);
        return r;
    }
    static HttpRequest Head(std::string address) {
        HttpRequest r;
        r.method = HttpMethod::Head;
        r.url = std::move(address);
        return r;
    }
};

} // namespace engine
