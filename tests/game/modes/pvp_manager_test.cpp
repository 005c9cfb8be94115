// The PvP race's manager: its two records, the match prediction from the
// streaks, the deck of level-order rows, the fallback boards, the local
// ranking and its gifts.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/DataUserManager.h"
#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "modes/PvPManager.h"
#include "online/DataUser.h"
#include "online/UserManager.h"
#include "tests/support/Sandbox.h"

namespace {

// Runs the manager in a sandbox with a fixed random seed, without a played race. Launch() builds
// the small tree the manager needs, and a second call in the same test stands for a restart: the
// records then have to come from the saved files. Seconds() moves the engine's time, on which the
// matching callback depends. Tests that need the player's full data build the game scene instead
// and leave game_ empty.
class PvPManagerTest : public SandboxTest {
protected:
    // The game scene needs the phone.
    PvPManagerTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}
    void SetUp() override { engine::Random::InitState(63); }
    void TearDown() override {
        // game_ is empty when a test built the scene itself or launched nothing, so there may be
        // nothing to destroy.
        if (game_) engine::Object::DestroyImmediate(game_->gameObject());
    }

    // The game manager with its user manager and the PvP manager beside it,
    // as the game scene places them.
    PvPManager* Launch() {
        // The earlier tree goes at once, before the new one is created, so two managers are never
        // alive together.
        if (game_) engine::Object::DestroyImmediate(game_->gameObject());
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        game_ = root->AddComponent<GameManager>();
        engine::GameObject::Create("UserManager", root->transform())->AddComponent<UserManager>();
        return engine::GameObject::Create("PvPManager", root->transform())->AddComponent<PvPManager>();
    }

    void Seconds(float s) {
        // Time passes in whole frames of 0.1 s, rounded up: Seconds(0.25f) steps three times, at t
        // = 0, 0.1 and 0.2.
        for (float t = 0; t < s; t += 0.1f) engine_.Step(0.1f);
    }

    // A Ref tests false once its object is destroyed, which is what the checks in Launch() and
    // TearDown() rely on.
    engine::Ref<GameManager> game_;
};

TEST_F(PvPManagerTest, TheGameSceneFilesItUnderItsNameBesideTheUserManager) {
    GameScene::Game game = GameScene::BuildGame();
    PvPManager* pvp = game.game->GetManagerComponent<PvPManager>();
    ASSERT_NE(pvp, nullptr);
    EXPECT_EQ(pvp->GetName(), "PvPManager");
    EXPECT_EQ(pvp->gameObject()->parent(), game.game->gameObject());
}

TEST_F(PvPManagerTest, MissingFilesAreWrittenAtOnceAndTheStreaksSurviveARestart) {
    PvPManager* pvp = Launch();
    EXPECT_TRUE(master::SaveLoadUtil::Exists(master::SaveFiles::kPvP));
    EXPECT_TRUE(master::SaveLoadUtil::Exists(master::SaveFiles::kRankingPvP));
    EXPECT_TRUE(pvp->data.listLevelPlay.empty());
    EXPECT_TRUE(pvp->dataRankingPvP.players.empty());

    pvp->SetConsecutiveWin();
    pvp->SetConsecutiveWin();
    EXPECT_EQ(pvp->data.consecutiveWin, 2);
    pvp->SetConsecutiveLose();
    EXPECT_EQ(pvp->data.consecutiveWin, 0);
    EXPECT_EQ(pvp->data.consecutiveLose, 1);
    // This win also sets the one loss back to 0. The test asks for no save, so the 1 and 0 read
    // after the next Launch() show that the change reached the file by itself.
    pvp->SetConsecutiveWin();

    pvp = Launch();
    EXPECT_EQ(pvp->data.consecutiveWin, 1);
    EXPECT_EQ(pvp->data.consecutiveLose, 0);
}

TEST_F(PvPManagerTest, TheBuiltInTuningHasARatePerBoardAndCaps) {
    const DataPvPConfig config = ConfigManager::BuiltInPvPConfig();
    ASSERT_TRUE(config.winRatePlayer);
    EXPECT_EQ(config.winRatePlayer->size(), 3u);
    // The caps must be above 0: the prediction tests for more than the cap, so with a cap of 0 a
    // single win would already turn it.
    EXPECT_GT(config.maxPlayerWin, 0);
    EXPECT_GT(config.maxPlayerLose, 0);
}

TEST_F(PvPManagerTest, ThePredictionComesFromStrictStreakTestsWinFirstAndTheCallbackASecondLater) {
    const DataPvPConfig config = ConfigManager::BuiltInPvPConfig();
    struct Case {
        int wins, losses;
        std::uint8_t predict;
    };
    // A streak equal to its cap still leaves the decision to the board, and one more turns it:
    // many wins predict a loss, many losses a win. In the last row both are over, and the win
    // streak decides because it is tested first.
    const std::vector<Case> cases{
        {0, 0, PvPManager::kPredictByBoard},
        {config.maxPlayerWin, 0, PvPManager::kPredictByBoard},
        {config.maxPlayerWin + 1, 0, PvPManager::kPredictLose},
        {0, config.maxPlayerLose, PvPManager::kPredictByBoard},
        {0, config.maxPlayerLose + 1, PvPManager::kPredictWin},
        {config.maxPlayerWin + 1, config.maxPlayerLose + 1, PvPManager::kPredictLose},
    };
    PvPManager* pvp = Launch();
    for (const Case& c : cases) {
        // The fields are written directly because the setters zero each other's streak, so the row
        // with both over their caps could not be reached through them.
        pvp->data.consecutiveWin = c.wins;
        pvp->data.consecutiveLose = c.losses;
        int called = 0;
        pvp->MatchingData([&] { ++called; });
        // Prediction and opponent are there as soon as MatchingData() returns; the delay applies
        // to the callback alone.
        EXPECT_EQ(pvp->StatePredictPlayerWin(), c.predict) << c.wins << " " << c.losses;
        ASSERT_NE(pvp->GetOpponentData(), nullptr);
        Seconds(0.8f);
        EXPECT_EQ(called, 0);
        // 0.8 s and then 0.4 s put the checks on both sides of the one second.
        Seconds(0.4f);
        EXPECT_EQ(called, 1);
    }
    // A new matching replaces the running one: only its callback comes.
    int first = 0, second = 0;
    pvp->MatchingData([&] { ++first; });
    Seconds(0.5f);
    pvp->MatchingData([&] { ++second; });
    // By now 2.0 s have passed since the first call and 1.5 s since the second, so both callbacks
    // would be due if the first were still waiting.
    Seconds(1.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(PvPManagerTest, NMatchesPlayEveryRowOnceAndTheDeckIsSavedAsItShrinks) {
    PvPManager* pvp = Launch();
    pvp->GenerateLevelData();
    // The row being played has already left the deck, hence the 1 added to what remains.
    const std::size_t rows = pvp->data.listLevelPlay.size() + 1;
    ASSERT_GE(rows, 3u);
    std::set<int> played{pvp->level};
    for (std::size_t i = 1; i < rows; ++i) {
        pvp = Launch();  // the deck is read back from the file
        pvp->GenerateLevelData();
        played.insert(pvp->level);
        // With five rows the first draw leaves 4, and the rounds i = 1 to 4 leave 3, 2, 1 and 0.
        EXPECT_EQ(pvp->data.listLevelPlay.size(), rows - 1 - i);
    }
    // As many different indexes as rows, the lowest 0 and the highest rows - 1: together these
    // three checks mean that no row was skipped or repeated.
    EXPECT_EQ(played.size(), rows);
    EXPECT_EQ(*played.begin(), 0);
    EXPECT_EQ(*played.rbegin(), static_cast<int>(rows) - 1);
    // The next match deals a fresh deck.
    pvp->GenerateLevelData();
    // An empty deck is refilled and drawn from in the same call, so one row is already missing.
    EXPECT_EQ(pvp->data.listLevelPlay.size(), rows - 1);
    for (int b = 0; b < PvPManager::kBoardCount; ++b) {
        EXPECT_NE(pvp->GetLevelData(b), nullptr) << b;
        EXPECT_TRUE(pvp->GetLevelConfig(b)) << b;
    }
    EXPECT_GT(pvp->GetTotalRopeAllState(), 0);
    // Boards count from 0, so 3 is past the last one and gives null.
    EXPECT_EQ(pvp->GetLevelData(3), nullptr);
}

TEST_F(PvPManagerTest, ASavedIndexBeyondTheTableDealsAFreshDeck) {
    PvPManager* pvp = Launch();
    // The bad index is the only one in the deck, so the next draw cannot miss it.
    pvp->data.listLevelPlay = {999};
    pvp->GenerateLevelData();
    EXPECT_NE(pvp->level, 999);
    EXPECT_GE(pvp->level, 0);
    EXPECT_FALSE(pvp->data.listLevelPlay.empty());
    // The fresh deck replaces the old one; the bad index is not carried along.
    EXPECT_EQ(std::count(pvp->data.listLevelPlay.begin(), pvp->data.listLevelPlay.end(), 999), 0);
}

TEST_F(PvPManagerTest, TheFallbacksAreThreeDistinctClassicLevelsFromFiftyOrWhatThereIsWithALogLine) {
    PvPManager* pvp = Launch();
    ConfigManager::MAX_LEVEL = 60;
    for (int round = 0; round < 20; ++round) {
        pvp->GenerateLevelData();
        ASSERT_TRUE(pvp->levelDefault);
        // A set drops duplicates, so a size of 3 means three different levels.
        const std::set<int> drawn(pvp->levelDefault->begin(), pvp->levelDefault->end());
        EXPECT_EQ(drawn.size(), 3u);
        EXPECT_GE(*drawn.begin(), 50);
        // MAX_LEVEL itself is excluded: with 60 the draw is from 50 to 59.
        EXPECT_LT(*drawn.rbegin(), 60);
    }
    ConfigManager::MAX_LEVEL = 52;
    engine::LogCapture log;
    pvp->GenerateLevelData();
    EXPECT_TRUE(log.Contains("fallback boards repeat"));
    // With a maximum of 52 only 50 and 51 remain, so the third board starts again at 50.
    EXPECT_EQ(*pvp->levelDefault, (std::array<std::int32_t, 3>{50, 51, 50}));
}

TEST_F(PvPManagerTest, ARowOfUnderThreeBoardsPlaysTheFallbackForTheMissingOnesWithALogLine) {
    // One row with two boards, stored before the manager is launched. Being the only row it has
    // index 0, and its third board has to come from the fallbacks.
    engine::PlayerPrefs::SetString(ConfigManager::kKeyLevelOrderPvP, "LevelState\n1|2\n");
    PvPManager* pvp = Launch();
    engine::LogCapture log;
    pvp->GenerateLevelData();
    EXPECT_EQ(pvp->level, 0);
    EXPECT_TRUE(log.Contains("gives 2 of three boards"));
    for (int b = 0; b < PvPManager::kBoardCount; ++b) EXPECT_NE(pvp->GetLevelData(b), nullptr) << b;
}

TEST_F(PvPManagerTest, ASeasonHoldsNinetyNineRivalsAndThePlayerLastAndASortedReadKeepsEqualPointsInOrder) {
    GameScene::Game game = GameScene::BuildGame();
    PvPManager* pvp = game.game->GetManagerComponent<PvPManager>();
    ASSERT_NE(pvp, nullptr);
    pvp->StartNewRankingPvP();
    // This is a reference to the manager's own record, so the points set further down reach the
    // sort.
    DataRankingPvP& ranking = pvp->GetDataRanking(false);
    ASSERT_EQ(ranking.players.size(), 100u);
    EXPECT_FALSE(ranking.isClaimGift);
    EXPECT_EQ(ranking.timeStart, clock.NowUnixMs());
    const DataUserRankingPvP& me = ranking.players.back();
    // The new rank already gives the place in the list, while the stored rank_pvp stays 0 until a
    // sorted read writes it.
    EXPECT_EQ(me.newRankPvP, 100);
    EXPECT_EQ(me.game_info.at("point_pvp"), 0);
    EXPECT_EQ(me.game_info.at("rank_pvp"), 0);
    // Rivals start without a points entry. The sort counts that as 0, level with the player's
    // explicit 0.
    EXPECT_FALSE(ranking.players.front().game_info.contains("point_pvp"));
    std::vector<std::string> before;
    for (const DataUserRankingPvP& u : ranking.players) before.push_back(u.player_uuid);

    // Two rivals with points move up; the rest keep their order.
    ranking.players[10].Set("point_pvp", 5);
    ranking.players[20].Set("point_pvp", 5);
    // Old places 10 and 20 become 0 and 1, so old 0 moves to 2. The player stays at 99, since both
    // came from further up.
    const DataRankingPvP& sorted = pvp->GetDataRanking(true);
    EXPECT_EQ(sorted.players[0].player_uuid, before[10]);
    EXPECT_EQ(sorted.players[1].player_uuid, before[20]);
    EXPECT_EQ(sorted.players[2].player_uuid, before[0]);
    EXPECT_EQ(sorted.players[99].player_uuid, before[99]);
    for (std::size_t i = 0; i < sorted.players.size(); ++i)
        EXPECT_EQ(sorted.players[i].Get<int>("rank_pvp"), static_cast<int>(i + 1));
    // The player's own record carries the rank of their entry.
    ASSERT_NE(master::DataUserManager::Instance(), nullptr);
    EXPECT_EQ(master::DataUserManager::Instance()->GetDataUser()->Get<int>("rank_pvp"), 100);

    // The record is saved and read back as it was.
    pvp->dataRankingPvP = {};
    std::shared_ptr<DataRankingPvP> stored =
        master::SaveLoadUtil::LoadExistingData<DataRankingPvP>(master::SaveFiles::kRankingPvP, false, master::TypeSave::Encryption);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->players.size(), 100u);
    EXPECT_EQ(stored->players[0].player_uuid, before[10]);
}

TEST_F(PvPManagerTest, AGiftIsFoundOnlyForARankWithAGroup) {
    PvPManager* pvp = Launch();
    pvp->giftRanking.data = {DB_GroupGift{"first", {}}, DB_GroupGift{"second", {}}};
    struct Case {
        int rank;
        bool found;
        std::string name;
    };
    // Ranks count from 1: rank 1 is the first group, rank 2 the second, and 0, -1 and 3 have none.
    for (const Case& c : std::vector<Case>{{-1, false, ""}, {0, false, ""}, {1, true, "first"}, {2, true, "second"}, {3, false, ""}}) {
        // The group starts with a name of its own to show that a failed search clears it and does
        // not leave the old gift standing.
        DB_GroupGift group{"stale", {}};
        EXPECT_EQ(pvp->GetGiftRanking(c.rank, group), c.found) << c.rank;
        EXPECT_EQ(group.name, c.name) << c.rank;
    }
}

} // namespace
