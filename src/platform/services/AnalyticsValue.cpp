/*
 * Turns an analytics value of any held type into text, with an unset value becoming empty text.
 */
#include "platform/services/AnalyticsValue.h"

#include <charconv>
#include <system_error>

namespace platform::services {

namespace {

// Instantiated separately for float and double: 0.1f gives "0.1", while widened to double it would
// give "0.10000000149011612".
template <typename T>
std::string Shortest(T number) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    if (error != std::errc()) return std::to_string(number);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, end);
}

} // namespace

std::string ToText(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
        std::string operator()(std::int32_t number) const { return std::to_string(number); }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(float number) const { return Shortest(number); }
        std::string operator()(double number) const { return Shortest(number); }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Visitor{}, value);
}

} // namespace platform::services
