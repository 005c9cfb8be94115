/*
 * Pins the name and number of each RES_type entry through the engine's enum lookups, so a renamed,
 * inserted or reordered entry fails here.
 */
#include "core/RES_type.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/EnumNames.h"

using zentrik::sdk::RES_type;

TEST(RES_typeTest, EveryKindHasItsExactNameAndValue) {
    ASSERT_EQ(engine::EnumCount<RES_type>(), 115u);
    const char* fixed[] = {"GOLD",          "CRYSTAL",         "Heart",           "Ticket",
                           "BOOSTER",       "ROPE",            "PIN",             "CARD_PACK",
                           "BUILDING",      "CUP_PVP",         "BOOSTER_Scissor", "BOOSTER_FreezeTime",
                           "BOOSTER_FlipBoard", "BOOSTER_Hammer", "UnlimitedHeart"};
    for (int value = 0; value < 15; ++value)
        EXPECT_EQ(engine::EnumName(static_cast<RES_type>(value)), fixed[value]) << value;
    // ROPE_0 to ROPE_49 take 15 to 64 and PIN_0 to PIN_49 take 65 to 114, so 15 + 50 + 50 gives
    // the 115 above.
    for (int n = 0; n < 50; ++n) {
        EXPECT_EQ(engine::EnumName(static_cast<RES_type>(15 + n)), "ROPE_" + std::to_string(n));
        EXPECT_EQ(engine::EnumName(static_cast<RES_type>(65 + n)), "PIN_" + std::to_string(n));
    }
    EXPECT_EQ(engine::EnumFromName<RES_type>("PIN_49"), RES_type::PIN_49);
    // Lookup is case-sensitive: the entry is spelled Heart.
    EXPECT_EQ(engine::EnumFromName<RES_type>("heart"), std::nullopt);
}
