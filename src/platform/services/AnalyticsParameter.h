#pragma once
// One parameter as the analytics service carries it: a 64-bit integer, a
// double or a text under a name.

#include <cstdint>
#include <string>
#include <variant>

namespace platform::services {

struct AnalyticsParameter {
    using Value = std::variant<std::int64_t, double, std::string>;

    std::string name;
    Value value;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

} // namespace platform::services
