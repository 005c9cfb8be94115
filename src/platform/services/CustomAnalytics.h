#pragma once
// The engine's own analytics: custom events with a name and a parameter map
// (the map is sent as it is, without the service's type conversion). The
// game reaches the installed sink through Current(). Main thread only.

#include <string_view>

#include "platform/services/AnalyticsParams.h"

namespace platform::services {

class CustomAnalytics {
public:
    virtual ~CustomAnalytics() = default;

    // An empty map sends the event without parameters.
    virtual void CustomEvent(std::string_view name, const AnalyticsParams& parameters) = 0;

    // The installed sink; the built-in simulated one unless replaced.
    static CustomAnalytics& Current();
    // Installs a sink; nullptr restores the built-in one. The caller keeps
    // ownership and must outlive the installation.
    static void Install(CustomAnalytics* sink);
};

} // namespace platform::services
