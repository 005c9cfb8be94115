// The default native full-screen eCPM by country.

#include "ad_networks/AdsFbEcpmDF.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

using zentrik::sdk::AdsFbEcpmDF;

namespace {

TEST(AdsFbEcpmDF, KnownCountriesInAnyCaseAndTheFallback) {
    struct Case {
        const char* code;
        float ecpm;
    };
    // The three spellings of "us" must agree, so the lookup ignores case. The 0.0 rows are listed
    // countries whose value is zero, which must not be mistaken for the 0.8 fallback. The "sg" row
    // takes its value from the table's end, so it follows that entry when it changes.
    const Case cases[] = {
        {"us", 29.91f}, {"US", 29.91f}, {"Us", 29.91f}, {"in", 0.81f}, {"br", 4.53f}, {"de", 45.24f},
        {"GB", 32.96f}, {"jp", 9.7f},   {"vn", 2.26f},  {"no", 61.94f}, {"sy", 0.0f},  {"IR", 0.0f},
        {"ru", 0.0f},   {"sg", AdsFbEcpmDF::ecmpValue.back()},
        // Not in the table: the fallback.
        {"", 0.8f}, {"zz", 0.8f}, {"usa", 0.8f}, {" us", 0.8f}, {"default", 0.8f},
    };
    // The quotes in the message keep the empty code and the one with a leading space recognisable.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(AdsFbEcpmDF::getDefault(c.code), c.ecpm) << "\"" << c.code << "\"";
}

TEST(AdsFbEcpmDF, TheTableHoldsEachOfItsCountriesOnce) {
    ASSERT_EQ(AdsFbEcpmDF::ecpmCountry.size(), 120u);
    EXPECT_EQ(AdsFbEcpmDF::ecpmCountry.front(), "in");
    EXPECT_EQ(AdsFbEcpmDF::ecpmCountry[6], "us");
    EXPECT_EQ(AdsFbEcpmDF::ecpmCountry.back(), "sg");
    std::set<std::string> seen;
    for (std::size_t i = 0; i < AdsFbEcpmDF::ecpmCountry.size(); ++i) {
        const std::string code(AdsFbEcpmDF::ecpmCountry[i]);
        EXPECT_TRUE(seen.insert(code).second) << code << " twice";
        // The length is tested first, so both characters exist when read; the cast is needed
        // because islower is undefined for negative char values.
        EXPECT_TRUE(code.size() == 2 && std::islower(static_cast<unsigned char>(code[0])) &&
                    std::islower(static_cast<unsigned char>(code[1])))
            << code;
        const float v = AdsFbEcpmDF::ecmpValue[i];
        EXPECT_GE(v, 0.0f) << code;
        EXPECT_LE(v, 61.94f) << code << ": Norway's is the largest";
        // Looking each code up again proves that the two parallel arrays line up index by index.
        EXPECT_FLOAT_EQ(AdsFbEcpmDF::getDefault(code), v) << code;
    }
}

} // namespace
