/*
 * Runs tables of codes through both CountryCodeUtil conversions, then reads back the log line that
 * one of them writes. Letter case makes no difference for the pairs tried in both cases, such as
 * US and us.
 */
#include "core/CountryCodeUtil.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

TEST(CountryCodeUtil, LanguageCodesBecomeCountryCodes) {
    const std::pair<const char*, const char*> cases[] = {
        {"vi", "vn"}, {"SQ", "al"}, {"ca", "ad"}, {"hy", "am"}, {"ar", "ae"}, {"ps", "af"},
        {"fa", "af"}, {"ZH-HANS", "cn"}, {"EN", "en"}, {"us", "us"}, {"", ""},
    };
    for (const auto& [code, country] : cases) EXPECT_EQ(CountryCodeUtil::convertToCountryCode(code), country) << code;
}

TEST(CountryCodeUtil, CountryCodeGivesTheFirstMatchingCulturesLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"US", "en"}, {"us", "en"}, {"ZA", "af"}, {"VN", "vi"}, {"fr", "fr"}, {"AR", "es"},
        {"ch", "de"}, {"", "default"}, {"QQ", "default"},
    };
    for (const auto& [code, language] : cases)
        EXPECT_EQ(CountryCodeUtil::getLanguageCodeFromCountryCode(code), language) << code;

    // The capture has to exist before the call, since the expected line is written during the
    // lookup itself.
    engine::LogCapture log;
    CountryCodeUtil::getLanguageCodeFromCountryCode("de");
    EXPECT_TRUE(log.Contains("travok: getLanguageCodeFromCountryCode countryCode=de, re=de"));
}
