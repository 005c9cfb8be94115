/*
 * Translates between language and country codes with two constant tables and no other state. One
 * direction lower-cases the code and looks for an exact match, handing unknown codes through; the
 * other upper-cases it and scans the culture names, with "default" as its fallback. The two are
 * not inverses: "fa" becomes "af", but "af" gives "default" because no culture listed has that
 * country.
 */
#include "core/CountryCodeUtil.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/text/Utf.h"

namespace {

// Language codes mapped to the country the store catalogue knows them by.
constexpr std::pair<std::string_view, std::string_view> kLanguageToCountry[] = {
    {"vi", "vn"}, {"sq", "al"}, {"ca", "ad"}, {"hy", "am"}, {"ar", "ae"},
    {"ps", "af"}, {"fa", "af"}, {"zh-hans", "cn"},
};

// Culture names, language-COUNTRY, searched in order: the first that holds a
// country code gives its language, so a country with several languages
// answers the first one listed.
constexpr std::array<std::string_view, 160> kCultures = {
    "af-ZA", "ar-AE", "ar-BH", "ar-DZ", "ar-EG", "ar-IQ", "ar-JO", "ar-KW", "ar-LB", "ar-LY",
    "ar-MA", "ar-OM", "ar-QA", "ar-SA", "ar-SY", "ar-TN", "ar-YE", "az-AZ", "az-AZ", "be-BY",
    "bg-BG", "bs-BA", "ca-ES", "cs-CZ", "cy-GB", "da-DK", "de-AT", "de-CH", "de-DE", "de-LI",
    "de-LU", "dv-MV", "el-GR", "en-AU", "en-BZ", "en-CA", "en-CB", "en-GB", "en-IE", "en-JM",
    "en-NZ", "en-PH", "en-TT", "en-US", "en-ZA", "en-ZW", "es-AR", "es-BO", "es-CL", "es-CO",
    "es-CR", "es-DO", "es-EC", "es-ES", "es-ES", "es-GT", "es-HN", "es-MX", "es-NI", "es-PA",
    "es-PE", "es-PR", "es-PY", "es-SV", "es-UY", "es-VE", "et-EE", "eu-ES", "fa-IR", "fi-FI",
    "fo-FO", "fr-BE", "fr-CA", "fr-CH", "fr-FR", "fr-LU", "fr-MC", "gl-ES", "gu-IN", "he-IL",
    "hi-IN", "hr-BA", "hr-HR", "hu-HU", "hy-AM", "id-ID", "is-IS", "it-CH", "it-IT", "ja-JP",
    "ka-GE", "kk-KZ", "kn-IN", "ko-KR", "kok-IN", "ky-KG", "lt-LT", "lv-LV", "mi-NZ", "mk-MK",
    "mn-MN", "mr-IN", "ms-BN", "ms-MY", "mt-MT", "nb-NO", "nl-BE", "nl-NL", "nn-NO", "ns-ZA",
    "pa-IN", "pl-PL", "ps-AR", "pt-BR", "pt-PT", "qu-BO", "qu-EC", "qu-PE", "ro-RO", "ru-RU",
    "sa-IN", "se-FI", "se-FI", "se-FI", "se-NO", "se-NO", "se-NO", "se-SE", "se-SE", "se-SE",
    "sk-SK", "sl-SI", "sq-AL", "sr-BA", "sr-BA", "sr-SP", "sr-SP", "sv-FI", "sv-SE", "sw-KE",
    "syr-SY", "ta-IN", "te-IN", "th-TH", "tl-PH", "tn-ZA", "tr-TR", "tt-RU", "uk-UA", "ur-PK",
    "uz-UZ", "uz-UZ", "vi-VN", "xh-ZA", "zh-CN", "zh-HK", "zh-MO", "zh-SG", "zh-TW", "zu-ZA",
};

} // namespace

std::string CountryCodeUtil::convertToCountryCode(std::string_view code) {
    std::string lower = engine::ToLowerInvariant(code);
    // The whole code has to match, so "zh-Hans" gives "cn" while "zh-hans-cn" matches nothing.
    for (const auto& [language, country] : kLanguageToCountry)
        if (lower == language) return std::string(country);
    // An unlisted code comes back lower-cased ("US" as "us", "en" as "en"), so the result may
    // still be a language code, or empty for empty input.
    return lower;
}

std::string CountryCodeUtil::getLanguageCodeFromCountryCode(std::string_view code) {
    // An empty string is found inside every culture name, so without this test it would answer
    // "af", the first entry's language.
    if (code.empty()) return "default";
    const std::string upper = engine::ToUpperInvariant(code);
    for (std::string_view culture : kCultures) {
        // The search is case-sensitive and the language halves are lower-case, so upper-cased
        // letters can only hit the country half. Table order decides ties: "CH" is in de-CH, fr-CH
        // and it-CH, and gives "de".
        if (culture.find(upper) == std::string_view::npos) continue;
        // Cutting at the dash and not at a fixed width keeps three-letter languages such as "kok"
        // whole.
        std::string language(culture.substr(0, culture.find('-')));
        engine::Log::Info("travok: getLanguageCodeFromCountryCode countryCode=" + std::string(code) + ", re=" + language);
        return language;
    }
    return "default";
}
