#pragma once
// Between language codes and country codes: the store catalogue picks its
// country from a code that may be a language code.

#include <string>
#include <string_view>

class CountryCodeUtil {
public:
    CountryCodeUtil() = delete;

    // The code lower-cased, with the language codes that name no country
    // mapped to one ("vi" -> "vn", "zh-hans" -> "cn", ...).
    static std::string convertToCountryCode(std::string_view code);

    // The language of the first known culture whose name holds the upper-cased
    // code ("US" -> "en", "ZA" -> "af"); "default" for an empty or unknown code.
    static std::string getLanguageCodeFromCountryCode(std::string_view code);
};
