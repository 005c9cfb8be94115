#pragma once
// A scripted connectivity check for tests: it answers at once with `result`,
// or, with answerNow off, keeps the answer for the test to give (or never).

#include <memory>
#include <string>

#include "online/IInternetProbe.h"

class FakeInternetProbe : public IInternetProbe {
public:
    bool answerNow = true;
    bool result = true;
    int calls = 0;
    std::string lastUrl;
    int lastTimeout = 0;
    std::shared_ptr<InternetProbeAnswer> pending;

    std::shared_ptr<InternetProbeAnswer> Head(const std::string& url, int timeoutSeconds) override {
        ++calls;
        lastUrl = url;
        lastTimeout = timeoutSeconds;
        pending = std::make_shared<InternetProbeAnswer>();
        if (answerNow) pending->Finish(result);
        return pending;
    }
};
