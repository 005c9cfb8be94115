#pragma once
// The attribution client of the simulated phone: it sends nothing and keeps
// the latest kMaxRecorded events it is given, in order.

#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "platform/services/Attribution.h"

namespace platform::services {

class SimulatedAttribution final : public Attribution {
public:
    static constexpr std::size_t kMaxRecorded = 1000;

    struct Event {
        std::string name;
        std::map<std::string, std::string> values;
    };

    void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override;

    const std::deque<Event>& events() const { return events_; }

private:
    std::deque<Event> events_;
};

} // namespace platform::services
