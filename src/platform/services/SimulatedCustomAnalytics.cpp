/*
 * Keeps custom events with a copy of their parameters, in arrival order, and lists their names on
 * request.
 */
#include "platform/services/SimulatedCustomAnalytics.h"

namespace platform::services {

void SimulatedCustomAnalytics::CustomEvent(std::string_view name, const AnalyticsParams& parameters) {
    // Dropping the oldest first holds the size at kMaxRecorded or below.
    if (events_.size() >= kMaxRecorded) events_.pop_front();
    events_.push_back({std::string(name), parameters});
}

std::vector<std::string> SimulatedCustomAnalytics::EventNames() const {
    std::vector<std::string> names;
    names.reserve(events_.size());
    for (const auto& event : events_) names.push_back(event.name);
    return names;
}

} // namespace platform::services
