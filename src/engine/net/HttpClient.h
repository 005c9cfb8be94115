#pragma once
// HTTP and HTTPS requests for the game (leaderboards, downloads of pictures
// and files), over libcurl. Transfers run on a worker thread of the client;
// every answer comes back on the main thread in a later frame, through the
// engine's main-thread queue, never inside the call that sent the request.
//
// A request ends in exactly one of: its callback runs with the response, or
// it was cancelled (Cancel, its token, or the client being destroyed) and
// its callback never runs. Awaiting SendAsync from a routine gives the
// response; stopping that routine (its owner disabled or destroyed) cancels
// the request.
//
// Memory: an answer whose body, decoded, passes the request's maxBodyBytes
// is stopped there and fails as a ConnectionError "Answer larger than N
// bytes", with no body.
//
// Certificates: by default only the system's certificate authorities are
// trusted; settings may name a CA bundle file to trust instead.
//
// Send, Cancel, SendAsync and the destructor run on the main thread, with an
// Engine running.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Task.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

struct HttpClientSettings {
    // Redirects a request follows before it fails; a shop or CDN address
    // rarely needs more than two.
    static constexpr int kDefaultMaxRedirects = 5;

    // A PEM file of the authorities to trust instead of the system's; empty:
    // the system's authorities only.
    std::string caBundlePath;
    int maxRedirects = kDefaultMaxRedirects;
};

using HttpRequestId = std::uint64_t;
inline constexpr HttpRequestId kNoHttpRequest = 0;

class HttpClient {
public:
    using Callback = std::function<void(HttpResponse)>;

    // The settings a client made without its own takes (the app sets them at
    // start-up; main thread).
    static const HttpClientSettings& DefaultSettings();
    static void SetDefaultSettings(HttpClientSettings settings);

    HttpClient();
    explicit HttpClient(HttpClientSettings settings);
    // Cancels every request still running; no callback runs afterwards.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    const HttpClientSettings& settings() const;

    // Starts the request; `done` (may be empty) gets its response on the main
    // thread in a later frame. A request refused before it starts (not
    // https:// with httpsOnly, a bad header) answers the same way, as a
    // ConnectionError. Without a running Engine nothing is sent: one error
    // line, kNoHttpRequest.
    HttpRequestId Send(HttpRequest request, Callback done);
    // Stops the request; its callback will not run. False when it is not
    // running (unknown, or already answered).
    bool Cancel(HttpRequestId id);
    void CancelAll();
    // Requests sent and not yet answered or cancelled.
    std::size_t PendingCount() const;

    // The awaitable form for routines: the response, or a Cancelled one when
    // the request's token was cancelled or the client was destroyed first.
    Task<HttpResponse> SendAsync(HttpRequest request);

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

} // namespace engine
