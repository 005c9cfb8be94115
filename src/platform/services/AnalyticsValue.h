#pragma once
// One value of an analytics parameter map, as the game hands it over: a
// number of some width, a flag, a text, or nothing (null). The services
// convert it to what they can carry.

#include <cstdint>
#include <string>
#include <variant>

namespace platform::services {

using AnalyticsValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

// The value as the game's logs and text parameters print it: numbers in
// their shortest exact form, flags as "True"/"False", null as "".
std::string ToText(const AnalyticsValue& value);

} // namespace platform::services
