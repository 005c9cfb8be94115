#pragma once
// The device's connectivity check: a HEAD request through libcurl on a
// worker thread of its own. Any transport error, the timeout or an error
// status (400 and above) is a failure.

#include "online/IInternetProbe.h"

class CurlInternetProbe : public IInternetProbe {
public:
    std::shared_ptr<InternetProbeAnswer> Head(const std::string& url, int timeoutSeconds) override;
};
