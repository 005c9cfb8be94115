#pragma once
// The request behind the connectivity check: a HEAD request to a page that
// answers with a success status. The request runs wherever the probe likes
// (a worker thread); it only writes the shared answer, which the main
// thread reads on the frame loop.

#include <atomic>
#include <memory>
#include <string>

struct InternetProbeAnswer {
    std::atomic<bool> done{false};
    std::atomic<bool> succeeded{false};

    void Finish(bool ok) {
        succeeded.store(ok, std::memory_order_relaxed);
        done.store(true, std::memory_order_release);
    }
};

class IInternetProbe {
public:
    virtual ~IInternetProbe() = default;
    // Starts the request to url, given up after timeoutSeconds; the answer
    // is filled in when the request has succeeded or failed.
    virtual std::shared_ptr<InternetProbeAnswer> Head(const std::string& url, int timeoutSeconds) = 0;
};
