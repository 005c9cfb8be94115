#pragma once
// The analytics service client: named events with typed parameters, and
// user properties. The game reaches the installed client through Current();
// tests install a SimulatedAnalytics of their own (or read the built-in one).
// Main thread only.

#include <string_view>
#include <vector>

#include "platform/services/AnalyticsParameter.h"

namespace platform::services {

class Analytics {
public:
    virtual ~Analytics() = default;

    // Parameters in the order given; an empty list sends the bare event.
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    // The installed client; the built-in simulated one unless replaced.
    static Analytics& Current();
    // Installs a client; nullptr restores the built-in one. The caller keeps
    // ownership and must outlive the installation.
    static void Install(Analytics* client);
};

} // namespace platform::services
