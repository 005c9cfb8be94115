#pragma once
// The default eCPM of the Meta network's native full-screen ads by country,
// in USD per thousand impressions: what an impression is estimated to earn
// when no current value is known. The device helper sets the ad façade's
// default from the device's country code.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zentrik::sdk {

class AdsFbEcpmDF {
public:
    AdsFbEcpmDF() = delete;

    static constexpr std::size_t kCountryCount = 120;
    // What a country without an entry (or an empty code) gets.
    static constexpr float kFallbackEcpm = 0.8f;

    // The default of the country; the code is compared lower-cased.
    static float getDefault(const std::string& countryCode);

    // Two-letter lower-case codes and their values, index for index.
    static const std::array<std::string_view, kCountryCount> ecpmCountry;
    static const std::array<float, kCountryCount> ecmpValue;
};

} // namespace zentrik::sdk
