/*
 * Reads configuration texts as numbers, names the status values, and chooses the client that
 * Current() returns. The integer form tries an exact integer parse first and then falls back on
 * the double form, so a change to DoubleValue also changes what LongValue accepts.
 */
#include "platform/services/RemoteConfig.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/services/SimulatedRemoteConfig.h"

namespace platform::services {

namespace {

RemoteConfig* installedRemoteConfig = nullptr;

} // namespace

const char* ToText(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

const char* ToText(LastFetchStatus status) {
    switch (status) {
    case LastFetchStatus::Success: return "Success";
    case LastFetchStatus::Failure: return "Failure";
    case LastFetchStatus::Pending: return "Pending";
    }
    return "Pending";
}

std::int64_t ConfigValue::LongValue() const {
    const std::string& text = StringValue;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12abc" stops after 12, is refused here and by DoubleValue,
    // and ends as 0.
    if (error == std::errc() && end == text.data() + text.size()) return value;
    // A whole number written as a double ("45.0") still reads.
    const double number = DoubleValue();
    // Casting a double outside the 64-bit range is undefined, so the bound stays just under 2^63
    // (about 9.22e18). "45.5" fails the trunc test and gives 0.
    if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 9.2e18)
        return static_cast<std::int64_t>(number);
    return 0;
}

double ConfigValue::DoubleValue() const {
    const std::string& text = StringValue;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan"; isfinite turns those into 0.
    if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value)) return value;
    return 0.0;
}

RemoteConfig& RemoteConfig::Current() {
    static SimulatedRemoteConfig builtIn;
    return installedRemoteConfig ? *installedRemoteConfig : builtIn;
}

void RemoteConfig::Install(RemoteConfig* client) { installedRemoteConfig = client; }

} // namespace platform::services
