// Numbers from outside read into record members only when the member can
// hold them.

#include "core/JsonFields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DataGameConfig.h"
#include "engine/core/Log.h"
#include "online/UserData.h"

namespace {

// Each member starts at 7, which no accepted case in the table writes, so a member still at 7 was
// left alone.
struct Numbers {
    std::int32_t i32 = 7;
    std::uint32_t u32 = 7;
    std::int64_t i64 = 7;
    std::int16_t i16 = 7;
    float f = 7.0f;
    std::vector<std::int32_t> list{7};
    std::optional<std::int32_t> maybe = 7;
};

// Being a template, this can serve both json and ordered_json. Each table document has a single
// key, so the other six reads meet an absent key, and the accepted cases show that this logs
// nothing.
template <typename BasicJsonType>
void from_json(const BasicJsonType& j, Numbers& n) {
    JsonFields::Read(j, "i32", n.i32);
    JsonFields::Read(j, "u32", n.u32);
    JsonFields::Read(j, "i64", n.i64);
    JsonFields::Read(j, "i16", n.i16);
    JsonFields::Read(j, "f", n.f);
    JsonFields::Read(j, "list", n.list);
    JsonFields::Read(j, "maybe", n.maybe);
}

Numbers Parse(const std::string& text) { return nlohmann::json::parse(text).get<Numbers>(); }

// The limits are probed from both sides: 2147483647 is stored while 2147483648 is refused, and
// 4294967297, which would wrap to 1 if merely narrowed to 32 bits, is refused too. A list is taken
// whole or not at all: [1,2,1e20] leaves {7}, not 1 and 2.
TEST(JsonFields, NumbersOutOfRangeLeaveTheMemberAsItWasWithOneLine) {
    const struct {
        const char* json;
        bool kept;  // the member keeps 7
    } cases[] = {
        {R"({"i32":1e20})", true},
        {R"({"i32":-1e20})", true},
        {R"({"i32":2147483648})", true},
        {R"({"i32":4294967297})", true},
        {R"({"i32":-2147483649})", true},
        {R"({"u32":-1})", true},
        {R"({"u32":4294967296})", true},
        {R"({"i64":1e19})", true},
        {R"({"i64":18446744073709551615})", true},
        {R"({"i16":40000})", true},
        {R"({"f":1e300})", true},
        {R"({"list":[1,2,1e20]})", true},
        {R"({"maybe":3000000000})", true},
        {R"({"i32":2147483647})", false},
        {R"({"i32":-2147483648})", false},
        {R"({"i32":12.9})", false},
        {R"({"u32":4294967295})", false},
        {R"({"i64":9223372036854775807})", false},
        {R"({"i64":-9223372036854775808})", false},
        {R"({"f":1e38})", false},
        {R"({"list":[1,2,3]})", false},
        {R"({"maybe":-5})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        const nlohmann::json json = nlohmann::json::parse(c.json);
        // The document's one key tells which member the comparison below must look at.
        const std::string key = json.begin().key();
        const Numbers n = json.get<Numbers>();
        const std::vector<std::int32_t> seven{7};
        const bool kept = key == "i32"    ? n.i32 == 7
                          : key == "u32"  ? n.u32 == 7
                          : key == "i64"  ? n.i64 == 7
                          : key == "i16"  ? n.i16 == 7
                          : key == "f"    ? n.f == 7.0f
                          : key == "list" ? n.list == seven
                                          : n.maybe == 7;
        EXPECT_EQ(kept, c.kept);
        // A refused number costs one log line and an accepted one none; 12.9 for an integer counts
        // as accepted.
        EXPECT_EQ(log.Lines().size(), c.kept ? 1u : 0u);
        if (c.kept) {
            EXPECT_TRUE(log.Contains("JsonFields: \"" + key + "\" holds "));
        }
    }
    // In range: the values as written, a fraction cut off.
    const Numbers n = Parse(R"({"i32":-12.9,"u32":4294967295,"i64":-9223372036854775808,"f":-2.5,"maybe":null})");
    // Cut toward zero: a floor would give -13.
    EXPECT_EQ(n.i32, -12);
    EXPECT_EQ(n.u32, 4294967295u);
    EXPECT_EQ(n.i64, INT64_MIN);
    EXPECT_EQ(n.f, -2.5f);
    // A null empties the optional, whereas a number too large for it would have left the 7.
    EXPECT_FALSE(n.maybe);
}

// The remote game configuration and the player's profile file, as they
// were found to break.
TEST(JsonFields, RecordsFromAServerAndFromSaveFilesKeepTheirDefaults) {
    engine::LogCapture log;
    const DataGameConfig config =
        nlohmann::ordered_json::parse(R"({"countAdsRewardWin":1e20,"countAdsRewardLose":3})").get<DataGameConfig>();
    EXPECT_EQ(config.countAdsRewardWin, 0);
    EXPECT_EQ(config.countAdsRewardLose, 3);
    const UserData user =
        nlohmann::ordered_json::parse(R"({"name":"Ana","level":1e20,"frameId":2147483648})").get<UserData>();
    // Compared with a fresh record, so the test still holds if the default level changes.
    EXPECT_EQ(user.level, UserData{}.level);
    EXPECT_EQ(user.frameId, UserData{}.frameId);
    EXPECT_EQ(user.name, "Ana");
    // One line each for countAdsRewardWin, level and frameId; 2147483648 is one past the signed
    // 32-bit maximum.
    EXPECT_EQ(log.Lines().size(), 3u);
}

} // namespace
