/*
 * Looks up a default eCPM by country code in two parallel tables. getDefault lower-cases the code,
 * scans the codes in order and returns the value at the same index, or kFallbackEcpm when nothing
 * matches.
 */
#include "ad_networks/AdsFbEcpmDF.h"

#include <algorithm>
#include <cctype>

namespace zentrik::sdk {

// The position of a code is its link to ecmpValue: "us" is at index 6, and so is its value 29.91.
// Insert, remove or move entries in both tables together. Too many entries for kCountryCount do
// not compile, but too few do, leaving empty codes and zero values at the end.
const std::array<std::string_view, AdsFbEcpmDF::kCountryCount> AdsFbEcpmDF::ecpmCountry = {
    "in", "id", "mx", "tr", "br", "iq", "us", "ar", "th", "ph", "dz", "bd", "pk", "co", "pe",
    "cl", "eg", "kz", "ps", "my", "sa", "ve", "uz", "gt", "ro", "ua", "pl", "vn", "ec", "az",
    "za", "it", "sy", "la", "jo", "lb", "tn", "kh", "es", "do", "ma", "ge", "hn", "il", "fr",
    "gr", "de", "by", "bo", "cr", "mm", "rs", "hu", "sk", "ir", "cz", "py", "ni", "sv", "pt",
    "pa", "bg", "om", "uy", "ae", "ly", "am", "ke", "be", "ba", "jp", "gb", "mn", "kr", "hr",
    "md", "tw", "nl", "kg", "al", "ca", "lt", "lk", "hk", "at", "kw", "au", "nz", "jm", "xk",
    "lv", "mk", "qa", "sr", "si", "et", "cy", "pf", "ru", "se", "tt", "re", "bh", "ie", "me",
    "fi", "ch", "pr", "ng", "ga", "no", "dk", "af", "mu", "ci", "gf", "cn", "bz", "bf", "sg",
};

// A listed 0.0 is returned as it stands: "sy" at index 32 yields 0, not the fallback.
const std::array<float, AdsFbEcpmDF::kCountryCount> AdsFbEcpmDF::ecmpValue = {
    0.81f, 1.05f, 4.8f, 3.4f, 4.53f, 1.4f, 29.91f, 2.7f, 3.0f, 1.35f,
    0.9f, 0.62f, 0.58f, 2.9f, 2.6f, 4.4f, 1.1f, 2.2f, 0.9f, 3.2f,
    10.2f, 1.2f, 0.74f, 2.2f, 4.2f, 1.9f, 6.1f, 2.26f, 2.3f, 1.4f,
    3.7f, 12.8f, 0.0f, 0.71f, 2.1f, 1.8f, 1.3f, 0.85f, 11.5f, 2.5f,
    1.7f, 1.6f, 1.7f, 17.9f, 21.8f, 6.3f, 45.24f, 1.1f, 1.8f, 3.3f,
    0.52f, 2.9f, 5.6f, 5.9f, 0.0f, 6.8f, 2.1f, 1.5f, 2.0f, 7.9f,
    3.5f, 3.6f, 7.4f, 3.9f, 13.9f, 1.0f, 1.5f, 0.96f, 25.6f, 2.4f,
    9.7f, 32.96f, 1.2f, 16.3f, 4.9f, 1.3f, 12.4f, 31.2f, 0.66f, 2.1f,
    27.4f, 5.1f, 0.79f, 15.2f, 30.3f, 12.1f, 38.5f, 26.4f, 2.4f, 2.0f,
    4.7f, 2.3f, 13.4f, 1.6f, 5.7f, 0.48f, 8.3f, 6.9f, 0.0f, 35.7f,
    3.1f, 7.2f, 9.6f, 28.1f, 2.8f, 27.9f, 44.8f, 14.6f, 0.88f, 1.12f,
    61.94f, 40.6f, 0.41f, 2.05f, 0.93f, 5.4f, 5.3f, 1.9f, 0.55f, 18.6f,
};

float AdsFbEcpmDF::getDefault(const std::string& countryCode) {
    std::string code = countryCode;
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The whole code has to match: "US" becomes "us" and gives 29.91, while "usa" finds nothing
    // and gives 0.8.
    for (std::size_t i = 0; i < ecpmCountry.size(); ++i)
        if (ecpmCountry[i] == code) return ecmpValue[i];
    return kFallbackEcpm;
}

} // namespace zentrik::sdk
