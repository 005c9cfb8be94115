#pragma once
// The device's connectivity check: a HEAD request through the engine's HTTP
// client. Any transport error, the timeout or an error status is a failure;
// so is an empty address (nothing is sent).

#include <memory>

#include "engine/net/HttpClient.h"
#include "online/IInternetProbe.h"

class CurlInternetProbe : public IInternetProbe {
public:
    std::shared_ptr<InternetProbeAnswer> Head(const std::string& url, int timeoutSeconds) override;

private:
    std::unique_ptr<engine::HttpClient> http_;
};
