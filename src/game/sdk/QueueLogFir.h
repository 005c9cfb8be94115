#pragma once
// One analytics call waiting for the analytics client to be ready: an event
// with its parameters, or (when extral is set) a user property named
// eventName with the value extral.

#include <string>

#include "platform/services/AnalyticsParams.h"

namespace zentrik::sdk {

struct QueueLogFir {
    std::string eventName;
    std::string extral;
    // The event's parameters; empty for an event without any.
    platform::services::AnalyticsParams memParams;
};

} // namespace zentrik::sdk
