/*
 * Checks when a challenge is offered for a level, which time limit it gets and how the scores
 * behind it are averaged. Fixture tests start from one built-in row for level 25 and may lay a
 * JSON document over it. The check weighs the row, its range and the average held in scores_, and
 * leaves its verdict in the global GameManager::StateLevelChallenge: 1 when offered, 2 when a row
 * is in range but not offered, 0 otherwise. Later tests cover per-level time tables and the plain
 * score records.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level_data/DataLevelPoint.h"
#include "sdk/GameRes.h"
#include "tests/support/LevelWorld.h"

using Vornic::DB_LevelChallenge;

namespace {

constexpr const char* kChallengeHeader = "Level,LevelUse,GiftIndex,SkinUse,PeriodTime\n";

class LevelChallengeTest : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        WriteTable(X::kLevelChallengeTablePath, std::string(kChallengeHeader) + "25,3,1,0,90|75|60|45\n");
        // The check reads scores through this global, so what a test adds to scores_ counts at
        // once; the pointer is good only while the fixture lives.
        X::PlayerLevelChallenge = &scores_;
    }

    void Document(int levelCheck, float minPoint, bool useDefault, const std::string& rows) {
        nlohmann::json doc = {{"levelCheck", levelCheck},
                              {"deltaPeriodTime", 0},
                              {"minPeriodPoint", minPoint},
                              {"isUseDefaultConfig", useDefault},
                              {"config", rows}};
        config_->SetDataLevelChallengeConfig(doc.dump());
    }

    static bool Check(int level) {
        std::optional<DB_LevelChallenge> row;
        int range = 0;
        return X::CheckLevelChallenge(level, row, range);
    }

    Vornic::DataLevelChallenge scores_;
};

} // namespace

TEST_F(LevelChallengeTest, RowWithinRangeScoresAheadAndOffersTheChallengeOnItsLevel) {
    Document(10, 50.0f, true, "");
    scores_.AddPoint(3.0f, 4.0f);  // average 75
    // The row sits at 25 with a range of 10, so 25 - 10 = 15 is the first level that sees it and
    // 14 falls outside.
    for (int level = 15; level <= 24; ++level) {
        EXPECT_FALSE(Check(level)) << level;
        EXPECT_EQ(GameManager::StateLevelChallenge, 2) << level;
    }
    std::optional<DB_LevelChallenge> row;
    int range = 0;
    EXPECT_TRUE(X::CheckLevelChallenge(25, row, range));
    EXPECT_EQ(GameManager::StateLevelChallenge, 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->LevelUse, 3);
    EXPECT_EQ(range, 10);

    // Below the minimum average the level plays its own file.
    scores_.Reset();
    scores_.AddPoint(1.0f, 4.0f);
    EXPECT_FALSE(Check(25));
    EXPECT_EQ(GameManager::StateLevelChallenge, 2);

    EXPECT_FALSE(Check(14));
    EXPECT_EQ(GameManager::StateLevelChallenge, 0);
}

TEST_F(LevelChallengeTest, PlayedChallengeOfTheCurrentLevelStopsEveryCheck) {
    zentrik::sdk::GameRes::SetLevel(zentrik::sdk::Level_type::Normal, 25);
    scores_.levelPlay.push_back(25);
    for (const int level : {15, 25, 300}) {
        // Set to 2 beforehand so that the 0 below can only come from the check itself.
        GameManager::StateLevelChallenge = 2;
        EXPECT_FALSE(Check(level));
        EXPECT_EQ(GameManager::StateLevelChallenge, 0);
    }
}

TEST_F(LevelChallengeTest, DocumentRowsReplaceTheBuiltInTable) {
    // Rows of its own, none in range: the built-in row at 25 is not consulted.
    Document(10, 0.0f, true, std::string(kChallengeHeader) + "100,1,0,0,60\n");
    // Level 20 lies below 100 - 10 = 90 but inside the built-in row's 15 to 24, so state 0 shows
    // which table was read.
    EXPECT_FALSE(Check(20));
    EXPECT_EQ(GameManager::StateLevelChallenge, 0);
    // In range with the document's own range.
    Document(90, 0.0f, true, std::string(kChallengeHeader) + "100,1,0,0,60\n");
    EXPECT_FALSE(Check(20));
    EXPECT_EQ(GameManager::StateLevelChallenge, 2);
    EXPECT_EQ(X::levelCheckChallenge, 90);
    EXPECT_TRUE(Check(100));

    // No rows and no default table wanted.
    X::DataLevelChallenge.reset();
    // Both sources are shut off: the empty text brings no rows and the flag refuses the built-in
    // ones.
    Document(10, 0.0f, false, "");
    EXPECT_FALSE(Check(25));
    EXPECT_EQ(GameManager::StateLevelChallenge, 0);
    // Rows that do not read behave as no document: the built-in table.
    Document(10, 0.0f, false, "Level,LevelUse\nx,y\n");
    EXPECT_TRUE(Check(25));
}

TEST_F(LevelChallengeTest, MissingBuiltInTableAnswersFalse) {
    std::filesystem::remove(data() / (std::string(X::kLevelChallengeTablePath) + ".csv"));
    EXPECT_FALSE(Check(25));
    EXPECT_EQ(GameManager::StateLevelChallenge, 0);
}

TEST_F(LevelChallengeTest, ChallengeTimeLimitFollowsThePredictedScore) {
    X::DataLevelChallenge = DB_LevelChallenge{25, 3, 0, 0, {90, 75, 60, 45}};
    // Low scores take the first entry and high ones the last: 80 lands on the third of four, while
    // -30 and 150 stay at the ends. Infinity and NaN get their own cases because converting either
    // to an integer is undefined in C++.
    const struct {
        float period;
        int timeLimit;
    } cases[] = {{80.0f, 60}, {10.0f, 90}, {150.0f, 45}, {-30.0f, 90},
                 {std::numeric_limits<float>::infinity(), 45}, {std::numeric_limits<float>::quiet_NaN(), 90}};
    for (const auto& c : cases) {
        const DB_LevelConfig config = X::LoadLevelChallengeConfig(25, c.period);
        EXPECT_EQ(config.TimeLimit, c.timeLimit) << c.period;
        EXPECT_EQ(config.Difficulty, 3);
        EXPECT_EQ(config.Level, 25);
        EXPECT_EQ(config.PeriodTime, (std::vector<std::int32_t>{90, 75, 60, 45}));
    }
    // Without thresholds: the time limit of the level's own file.
    std::string order = "Level,LevelUse,LevelType,BunbleUse\n";
    for (int level = 1; level <= 25; ++level) order += std::to_string(level) + "," + std::to_string(level) + ",0,\n";
    WriteTable("DataLevel/ConfigLevelOrder", order);
    // The table has a row for 25 and none for 3, so the 120 comes from the level asked for, not
    // from LevelUse.
    WriteTable("DataLevel/Config/ConfigLevelDefault", "Level,TimeLimit,Difficulty,PeriodTime\n25,120,0,\n");
    X::DataLevelChallenge->PeriodTime.clear();
    EXPECT_EQ(X::LoadLevelChallengeConfig(25, 50.0f).TimeLimit, 120);
}

TEST_F(LevelChallengeTest, PersonalisedTimeTable) {
    const std::vector<std::int32_t> period{100, 80, 60};
    const struct {
        // The first two numbers bound the indexes that are filled, the third picks one shared base
        // index or, at -1, each index's own time, and the last is added: {0, 2, 0, 10} gives 100 +
        // 10 = 110 everywhere. Slots outside the bounds stay 0, numbers past the table are pulled
        // in to 0..2, and reversed bounds fill nothing.
        PeriodTimeLevelPersonalizeConfig entry;
        std::vector<std::int32_t> table;
    } cases[] = {
        {{0, 2, -1, 10}, {110, 90, 70}},
        {{0, 2, 0, 10}, {110, 110, 110}},
        {{1, 1, -1, 0}, {0, 80, 0}},
        {{-3, 9, 7, 0}, {60, 60, 60}},
        {{2, 1, -1, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        config_->df_TimeLevelPersonalize = {c.entry};
        EXPECT_EQ(X::GetTimeLevelPersonalize(35, period), c.table);
    }
    // Times round to a multiple of 5; a later entry overwrites an earlier one.
    config_->df_TimeLevelPersonalize = {{0, 1, -1, 0}, {1, 1, -1, 1}};
    // 92 and 88 both round to 90; the second entry then puts 90 + 1 = 91 in its slot, so the bonus
    // is added after rounding.
    EXPECT_EQ(X::GetTimeLevelPersonalize(9, {92, 88}), (std::vector<std::int32_t>{90, 91}));
    // Without a personalisation row only levels ending in 5 or 9.
    EXPECT_TRUE(X::GetTimeLevelPersonalize(35, period));
    EXPECT_FALSE(X::GetTimeLevelPersonalize(36, period));
}

TEST_F(LevelChallengeTest, PersonalisationRowSwitchesALevel) {
    // The rows differ in level and last number: the 1 gives level 36 a table of 20 + 5 = 25, and
    // the 0 takes away the one level 35 would get from its final digit.
    config_->SetTimeLevelPersonalizeConfig(
        R"({"version":1,"data":[{"cf":[36,0,1]},{"cf":[35,0,0]}],"defaultData":[[{"p1":0,"p2":0,"pBase":-1,"bonusTime":5}]]})");
    EXPECT_EQ(X::GetTimeLevelPersonalize(36, {20}), (std::vector<std::int32_t>{25}));
    EXPECT_FALSE(X::GetTimeLevelPersonalize(35, {20}));
}

TEST(LevelChallengeRecords, ScoresAndPoints) {
    Vornic::DataLevelChallenge scores;
    EXPECT_EQ(scores.GetPeriod(), 0.0f);
    scores.AddPoint(3.0f, 2.0f);
    scores.AddPoint(1.0f, 2.0f);
    // Each point is a percentage: 3 / 2 gives 150 and 1 / 2 gives 50, so two points average 100.
    EXPECT_FLOAT_EQ(scores.totalPoint, 200.0f);
    EXPECT_FLOAT_EQ(scores.GetPeriod(), 100.0f);
    scores.levelPlay.push_back(7);
    scores.Reset();
    EXPECT_EQ(scores.countChecking, 0);
    EXPECT_EQ(scores.GetPeriod(), 0.0f);
    EXPECT_EQ(scores.levelPlay, std::vector<std::int32_t>{7});

    Vornic::DataLevelPoint points;
    EXPECT_EQ(points.GetAveragePoint(3), -1.0f);
    points.pointWins.emplace();
    EXPECT_EQ(points.GetAveragePoint(0), -1.0f);
    for (int i = 1; i <= 5; ++i) points.pointWins->push_back({10.0f * static_cast<float>(i), i});
    // The window counts from the newest end: 30, 40 and 50 average 40. A count of 0, or one beyond
    // the five wins, takes the whole list and gives 30.
    EXPECT_FLOAT_EQ(points.GetAveragePoint(3), 40.0f);
    EXPECT_FLOAT_EQ(points.GetAveragePoint(0), 30.0f);
    EXPECT_FLOAT_EQ(points.GetAveragePoint(9), 30.0f);
    points.points = {10.0f, 20.0f};
    EXPECT_FLOAT_EQ(points.getOldAveragePoint(1), 20.0f);
}
