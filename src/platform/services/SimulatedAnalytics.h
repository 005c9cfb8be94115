#pragma once
// The analytics client of the simulated phone: it sends nothing anywhere and
// keeps every event and user property it is given, in order, for tests and
// the developer to read. It keeps the latest kMaxRecorded events so a long
// session cannot grow it without bound.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/Analytics.h"

namespace platform::services {

class SimulatedAnalytics final : public Analytics {
public:
    static constexpr std::size_t kMaxRecorded = 10000;

    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    const std::deque<Event>& events() const { return events_; }
    // User properties as (name, value) in the order they were set.
    const std::vector<std::pair<std::string, std::string>>& userProperties() const { return userProperties_; }
    // The names of the recorded events, in order.
    std::vector<std::string> EventNames() const;
    void Clear();

private:
    std::deque<Event> events_;
    std::vector<std::pair<std::string, std::string>> userProperties_;
};

} // namespace platform::services
