#pragma once
// The engine analytics of the simulated phone: keeps every custom event, in
// order, for tests and the developer to read (the latest kMaxRecorded).

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/CustomAnalytics.h"

namespace platform::services {

class SimulatedCustomAnalytics final : public CustomAnalytics {
public:
    static constexpr std::size_t kMaxRecorded = 10000;

    struct Event {
        std::string name;
        AnalyticsParams parameters;
    };

    void CustomEvent(std::string_view name, const AnalyticsParams& parameters) override;

    const std::deque<Event>& events() const { return events_; }
    std::vector<std::string> EventNames() const;
    void Clear() { events_.clear(); }

private:
    std::deque<Event> events_;
};

} // namespace platform::services
