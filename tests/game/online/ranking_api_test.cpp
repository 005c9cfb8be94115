/*
 * Checks that a player summary leaves empty strings and zero numbers out of its JSON, and that an
 * update posted without a base address is answered exactly once, with false, before the call
 * returns.
 */
#include <gtest/gtest.h>

#include "online/RankingAPI.h"

TEST(RankingAPITest, TheSummaryLeavesOutItsEmptyAndZeroMembers) {
    struct Case {
        RankingAPI::PlayerInfo info;
        const char* json;
    };
    const Case cases[] = {
        {{"u-1", "Ann", 12, 3}, R"({"player_uuid":"u-1","name":"Ann","level":12,"avatar_id":3})"},
        {{"u-2", "Bo", 0, 0}, R"({"player_uuid":"u-2","name":"Bo"})"},
        {{"", "", 0, 0}, "{}"},
    };
    for (const Case& c : cases) EXPECT_EQ(RankingAPI::ToJson(c.info), c.json);
}

TEST(RankingAPITest, WithoutARankingServerNothingIsSent) {
    RankingAPI::baseUrl.clear();
    int answers = 0;
    bool taken = true;
    RankingAPI::PostUpdatePlayer({"u-1", "Ann", 1, 1}, [&](bool ok) {
        ++answers;
        taken = ok;
    });
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(taken);
}
