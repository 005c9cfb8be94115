/*
 * Appends events and user properties to in-memory lists in arrival order; readers get them back
 * until Clear empties both.
 */
#include "platform/services/SimulatedAnalytics.h"

namespace platform::services {

void SimulatedAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    // Room is made before the append, so the list never exceeds kMaxRecorded: event 10001 pushes
    // out the first.
    if (events_.size() >= kMaxRecorded) events_.pop_front();
    events_.push_back({std::string(name), parameters});
}

void SimulatedAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    userProperties_.emplace_back(std::string(name), std::string(value));
}

std::vector<std::string> SimulatedAnalytics::EventNames() const {
    std::vector<std::string> names;
    names.reserve(events_.size());
    for (const auto& event : events_) names.push_back(event.name);
    return names;
}

void SimulatedAnalytics::Clear() {
    events_.clear();
    userProperties_.clear();
}

} // namespace platform::services
