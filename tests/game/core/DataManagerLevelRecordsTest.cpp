/*
 * Runs the level scoring and the saved level records of DataManager through fixed play times and
 * checks the exact points that come out. A level row and a play time go in, and the result lands
 * in the challenge record or in the list of won points; averages and a personalised time are then
 * derived from that list. Level state sits in statics of GameManager, DataLevelExtractor and
 * ConfigManager, so a test sets them before the call that reads them. Relaunch() drops the manager
 * and the next Data() loads the files again, so a file planted for loading is written between the
 * two.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/DataManagerFixture.h"
#include "core/ConfigManager.h"
#include "flow/GameManager.h"
#include "level_data/DB_LevelConfig.h"
#include "level_data/DataLevelExtractor.h"

namespace {

// Leaving out `periods` gives an empty table, which sends the scoring to the time limit instead.
DB_LevelConfig Row(int level, int timeLimit, std::vector<std::int32_t> periods = {}) {
    DB_LevelConfig row;
    row.Level = level;
    row.TimeLimit = timeLimit;
    row.PeriodTime = std::move(periods);
    return row;
}

} // namespace

class DataManagerLevelRecordsTest : public DataManagerTest {
protected:
    // The base set-up runs first, then both level numbers go to 7, the level the scored rows use.
    // They are statics, so a value set by one test could otherwise reach the next.
    void SetUp() override {
        DataManagerTest::SetUp();
        GameManager::CurrentLevel = 7;
        GameManager::CurrentLevelUse = 7;
    }

    // Makes `row` the configuration the level tables answer for the level in play.
    static void PlayLevel(const DB_LevelConfig& row) {
        GameManager::CurrentLevelUse = row.Level;
        DataLevelExtractor::db_LevelConfig = row;
    }

    // Whether a record has been written to the file (loading leaves an empty one).
    bool Written(std::string_view name) const {
        const std::filesystem::path file = sandbox.persistentPath() / name;
        // Existence is tested first because file_size throws for a missing file.
        return std::filesystem::exists(file) && std::filesystem::file_size(file) > 0;
    }
};

// A period counts as reached when the play time is at least its value: 45 s misses 90 and 60 but
// reaches 30, the third. The totals of 150 and 50 are 3 / 2 * 100 and 1 / 2 * 100, so three
// periods divide by two here, while the level points further down divide by three. With no table
// the score is the share of time left: (120 - 30) / 120 * 100 = 75.
TEST_F(DataManagerLevelRecordsTest, ChallengeScoresFollowThePeriodTable) {
    DataManager& data = Data();
    struct Case {
        const char* what;
        DB_LevelConfig row;
        float timePlay;
        float expectedTotal; // point / ladder * 100
    };
    const std::vector<Case> cases{
        {"three periods, 45 s reaches the third", Row(7, 120, {90, 60, 30}), 45.f, 150.f},
        {"three periods, 20 s reaches none", Row(7, 120, {90, 60, 30}), 20.f, 150.f},
        {"three periods, 95 s reaches the first", Row(7, 120, {90, 60, 30}), 95.f, 50.f},
        {"one period reached", Row(7, 120, {60}), 70.f, 100.f},
        {"one period not reached", Row(7, 120, {60}), 30.f, 1.f},
        {"no table, 30 s of 120", Row(7, 120), 30.f, 75.f},
        {"no table, truncated to a whole point", Row(7, 120), 31.f, 74.f},
        {"no table, over the limit", Row(7, 120), 200.f, 0.f},
        {"no table and no limit: 100 s", Row(7, 0), 30.f, 70.f},
        {"no table and no limit, over it", Row(7, 0), 150.f, 0.f},
    };
    // State 2 is the one in which a run is added to the score.
    GameManager::StateLevelChallenge = 2;
    for (const Case& c : cases) {
        // Without the reset the count would carry over, and the check for a count of 1 would fail
        // from the second case on.
        data.dataLevelChallenge->Reset();
        PlayLevel(c.row);
        data.TrackingLevelChallenge(c.row, c.timePlay);
        EXPECT_EQ(data.dataLevelChallenge->countChecking, 1) << c.what;
        EXPECT_FLOAT_EQ(data.dataLevelChallenge->totalPoint, c.expectedTotal) << c.what;
    }
    EXPECT_TRUE(Written(DataManager::FILE_DATA_LEVEL_CHALLENGE));
}

// Walks one record through the states in order; later expectations rest on what the earlier steps
// left in it.
TEST_F(DataManagerLevelRecordsTest, ChallengeStatesResetMarkAndSave) {
    DataManager& data = Data();
    const DB_LevelConfig row = Row(7, 100);
    PlayLevel(row);

    // Nothing counted and no challenge in view: nothing is written.
    data.TrackingLevelChallenge(row, 10.f);
    EXPECT_FALSE(Written(DataManager::FILE_DATA_LEVEL_CHALLENGE));

    GameManager::StateLevelChallenge = 2;
    data.TrackingLevelChallenge(row, 40.f);
    data.TrackingLevelChallenge(row, 20.f);
    // With a limit of 100, 40 s scores 60 and 20 s scores 80; the value returned is their mean,
    // (60 + 80) / 2.
    EXPECT_FLOAT_EQ(data.GetPeriodTimePoint(), 70.f);

    // The challenge itself: the scores end and the level counts as played.
    GameManager::StateLevelChallenge = 1;
    data.TrackingLevelChallenge(row, 40.f);
    EXPECT_EQ(data.dataLevelChallenge->countChecking, 0);
    EXPECT_FLOAT_EQ(data.GetPeriodTimePoint(), 0.f);
    EXPECT_TRUE(data.HasPlayLevelChallenge(7));
    EXPECT_FALSE(data.HasPlayLevelChallenge(8));

    // The skip is noted for CurrentLevel: CurrentLevelUse is still 7, yet level 9 is found as
    // played after the relaunch.
    GameManager::CurrentLevel = 9;
    data.SkipLevelChallenge();
    GameManager::StateLevelChallenge = 2;
    // State 1 dropped the earlier scores, so this one, (100 - 50) / 100 * 100 = 50, is the whole
    // average read back below.
    data.TrackingLevelChallenge(row, 50.f);

    // Read back on the next launch; the level tables see the loaded record.
    Relaunch();
    DataManager& next = Data();
    EXPECT_TRUE(next.HasPlayLevelChallenge(7));
    EXPECT_TRUE(next.HasPlayLevelChallenge(9));
    EXPECT_FLOAT_EQ(next.GetPeriodTimePoint(), 50.f);
    // The extractor holds a raw pointer to the record the manager owns, so it is set again for a
    // new manager and must be null once that manager is gone, as the end of this test checks.
    EXPECT_EQ(DataLevelExtractor::PlayerLevelChallenge, next.dataLevelChallenge.get());

    // No challenge in view any more: the counted scores are dropped and saved.
    GameManager::StateLevelChallenge = 0;
    next.TrackingLevelChallenge(row, 50.f);
    Relaunch();
    // This call also builds a manager, which the next Relaunch() takes down; no Data() follows, so
    // the last check sees the state between managers.
    EXPECT_EQ(Data().dataLevelChallenge->countChecking, 0);
    Relaunch();
    EXPECT_EQ(DataLevelExtractor::PlayerLevelChallenge, nullptr);
}

// Unlike the challenge total, a point keeps its fraction, (120 - 31) / 120 * 100 = 74.1667, and
// three periods divide by three: 95 s reaches the first, 1 / 3 * 100. A play time equal to the
// single period reaches it; one second less gives 1.
TEST_F(DataManagerLevelRecordsTest, LevelPointsAreScoredAndKept) {
    DataManager& data = Data();
    EXPECT_FLOAT_EQ(data.GetLastPointLevel(), 0.f);
    struct Case {
        const char* what;
        DB_LevelConfig row;
        float duration;
        float expected;
    };
    const std::vector<Case> cases{
        {"three periods, 45 s", Row(7, 120, {90, 60, 30}), 45.f, 100.f},
        {"three periods, 95 s", Row(7, 120, {90, 60, 30}), 95.f, 100.f / 3.f},
        {"three periods, 20 s", Row(7, 120, {90, 60, 30}), 20.f, 100.f},
        {"one period reached", Row(7, 120, {60}), 60.f, 100.f},
        {"one period not reached", Row(7, 120, {60}), 59.f, 1.f},
        {"no table, 30 s of 120", Row(7, 120), 30.f, 75.f},
        {"no table, kept fractional", Row(7, 120), 31.f, 74.166667f},
        {"no table and no limit: 100 s", Row(7, 0), 30.f, 70.f},
        {"no table and no limit, over it", Row(7, 0), 150.f, 0.f},
    };
    for (const Case& c : cases) {
        data.TrackingLevelPoint(c.duration, c.row);
        // Dividing by a limit of 0 would leave infinity or NaN; such rows are scored against 100 s
        // instead.
        EXPECT_TRUE(std::isfinite(data.GetLastPointLevel())) << c.what;
        EXPECT_NEAR(data.GetLastPointLevel(), c.expected, 1e-4) << c.what;
        EXPECT_EQ(data.datalevelPoint->pointWins->back().level, 7) << c.what;
    }

    Relaunch();
    DataManager& next = Data();
    ASSERT_TRUE(next.datalevelPoint->pointWins);
    ASSERT_EQ(next.datalevelPoint->pointWins->size(), cases.size());
    // The last point lives in memory alone and starts at 0 again, while the list comes back from
    // the file. Entry 6 is the fractional case.
    EXPECT_FLOAT_EQ(next.GetLastPointLevel(), 0.f);
    EXPECT_NEAR((*next.datalevelPoint->pointWins)[6].point, 74.166667f, 1e-4);
}

// The old form holds bare points without levels. Eight points end just below the current level
// when there is room, so at level 20 the first gets 20 - 8 = 12. At level 5 that start would be
// -3, so the numbering begins at 1 and runs past the current level.
TEST_F(DataManagerLevelRecordsTest, OldPointListIsGivenTheLevelsBelowTheCurrentOne) {
    Data();
    DataManager::Level(5);
    // The manager is taken down before the old file is written, as the file is read when the next
    // Data() builds a new one.
    Relaunch();
    Vornic::DataLevelPoint old;
    old.points = {10, 20, 30, 40, 50, 60, 70, 80};
    ASSERT_TRUE(master::SaveLoadUtil::SaveData(old, DataManager::FILE_DATA_LEVEL_POINT, false, master::TypeSave::Encryption));

    DataManager& data = Data();
    ASSERT_TRUE(data.datalevelPoint->pointWins);
    ASSERT_EQ(data.datalevelPoint->pointWins->size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ((*data.datalevelPoint->pointWins)[static_cast<std::size_t>(i)].level, i + 1);
        EXPECT_FLOAT_EQ((*data.datalevelPoint->pointWins)[static_cast<std::size_t>(i)].point,
                        10.f * static_cast<float>(i + 1));
    }
    // Saved at once: the file now holds the new form.
    auto stored = master::SaveLoadUtil::LoadData<Vornic::DataLevelPoint>(DataManager::FILE_DATA_LEVEL_POINT, false,
                                                                         master::TypeSave::Encryption);
    ASSERT_TRUE(stored && stored->pointWins);
    EXPECT_EQ(stored->pointWins->size(), 8u);

    // Far ahead, the old points sit just below the current level.
    Relaunch();
    DataManager::Level(20);
    ASSERT_TRUE(master::SaveLoadUtil::SaveData(old, DataManager::FILE_DATA_LEVEL_POINT, false, master::TypeSave::Encryption));
    EXPECT_EQ(Data().datalevelPoint->pointWins->front().level, 12);
}

TEST_F(DataManagerLevelRecordsTest, BlendedAverageAndPersonalisedTime) {
    DataManager& data = Data();
    const std::vector<std::int32_t> times{40, 60, 80, 100};
    // Starts at -1 so that the 0 written by a failing call can be told from a variable left
    // untouched.
    float timePersonal = -1.f;

    // Nothing recorded yet.
    EXPECT_FLOAT_EQ(data.GetAveragePointLevel(), -1.f);
    EXPECT_FALSE(data.CheckPersonalizationTime(times, true, timePersonal));
    EXPECT_FLOAT_EQ(timePersonal, 0.f);

    // Against a limit of 100 these give the points 20, 40, 60 and 80, oldest first; the step of 2
    // set next limits the recent average to the last two.
    for (float duration : {80.f, 60.f, 40.f, 20.f}) data.TrackingLevelPoint(duration, Row(7, 100));
    ConfigManager::CF_StepCheckLevelPersonalization(2);
    struct Blend {
        const char* rate;
        float expected;
    };
    // All four: 50; the last two: 70.
    for (const Blend& b : {Blend{"10,90", 68.f}, Blend{"50,50", 60.f}, Blend{"", 70.f}, Blend{"30", 70.f},
                           Blend{"x,90", 70.f}, Blend{"100,0,7", 50.f}}) {
        // The first rate weighs the overall average and the second the recent one: "10,90" gives
        // 0.1 * 50 + 0.9 * 70 = 68. Text without two readable numbers falls back to the recent
        // average, and a third number is ignored.
        ConfigManager::CF_RatePointLevelPersonalization(b.rate);
        EXPECT_FLOAT_EQ(data.GetAveragePointLevel(), b.expected) << '"' << b.rate << '"';
    }

    // m = 50 over four times: index 50 / 100 * 4 - 1 = 1, raised by the bonus and clamped.
    ConfigManager::CF_RatePointLevelPersonalization("100,0");
    ConfigManager::CF_BonusPointLevelPersonalization(0);
    EXPECT_TRUE(data.CheckPersonalizationTime(times, false, timePersonal));
    EXPECT_FLOAT_EQ(timePersonal, 60.f);
    // The bonus goes onto the index, not onto the average: 1 + 10 = 11, clamped to the last index,
    // 3.
    ConfigManager::CF_BonusPointLevelPersonalization(10);
    EXPECT_TRUE(data.CheckPersonalizationTime(times, false, timePersonal));
    EXPECT_FLOAT_EQ(timePersonal, 100.f);
    ConfigManager::CF_BonusPointLevelPersonalization(0);
    ConfigManager::CF_MinPointLevelPersonalization(51);
    // The average of 50 is under the minimum of 51. Passing true turns that test on; the next call
    // passes false and gets a time.
    EXPECT_FALSE(data.CheckPersonalizationTime(times, true, timePersonal));
    EXPECT_TRUE(data.CheckPersonalizationTime(times, false, timePersonal));

    // The pick without the minimum test has no "- 1".
    EXPECT_EQ(DataManager::GetPersonalizationTime(50.f, times), 80);
    // The call above picks index 50 / 100 * 4 = 2. A negative average clamps to index 0, and 100
    // gives 4, clamped to 3.
    EXPECT_EQ(DataManager::GetPersonalizationTime(-30.f, times), 40);
    EXPECT_EQ(DataManager::GetPersonalizationTime(100.f, times), 100);

    // An empty table gives no time and no out-of-range read.
    EXPECT_FALSE(data.CheckPersonalizationTime({}, false, timePersonal));
    EXPECT_FLOAT_EQ(timePersonal, 0.f);
    EXPECT_EQ(DataManager::GetPersonalizationTime(50.f, {}), 0);
}
