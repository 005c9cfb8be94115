// The ranking manager: its two enciphered records (sparse JSON), the global
// record that a ranking-server reply replaces (full, short, refused,
// unreadable, slow), the league position, gifts and the daily XCup bonus.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <chrono>
#include <filesystem>
#include <span>

#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "core/GameEvent.h"
#include "core/SaveLoadUtil.h"
#include "core/ZkTime.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/APIHub.h"
#include "online/ApiManager.h"
#include "online/DataUser.h"
#include "online/RankingAPI.h"
#include "online/RankingManager.h"
#include "online/ServerHub.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/Sandbox.h"

namespace {

// The test clock's start in milliseconds. The value does not fit in 32 bits, so sums with it must
// stay 64-bit.
constexpr std::int64_t kRankingNow = 1'780'000'000'000;

// The level is a plain field, but the league score goes in as a keyed value under kScoreLeagues,
// so a test that changes the score later must use Set as well. The name follows from the uuid: "a"
// becomes "Na".
std::shared_ptr<DataUser> Member(const std::string& uuid, int level, int score = 0) {
    auto user = std::make_shared<DataUser>();
    user->player_uuid = uuid;
    user->name = "N" + uuid;
    user->level = level;
    user->Set(RankingManager::kScoreLeagues, score);
    return user;
}

// Managers made in one test share the sandbox's files, so what one of them saves the next one
// loads.
class RankingManagerTest : public SandboxTest {
protected:
    RankingManagerTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        // The clock is set before ZkTime exists, and the user "me" is in place before a test makes
        // its manager. Level 12 is one at which the XCup is offered, which the XCup test builds
        // on.
        clock.Set(kRankingNow);
        engine::GameObject::Create("ZkTime")->AddComponent<gametime::ZkTime>();
        users = engine::GameObject::Create("DataUserManager")->AddComponent<master::DataUserManager>();
        users->dataUser = Member("me", 12);
    }
    // Each call adds a new manager that loads its records from the files, so a second call in a
    // test acts as a restart of the game. The earlier manager stays alive beside it.
    RankingManager* Make() { return engine::GameObject::Create("RankingManager")->AddComponent<RankingManager>(); }

    master::DataUserManager* users = nullptr;
};

TEST_F(RankingManagerTest, AFirstStartHasTwoEmptyRecordsAndNoLeague) {
    RankingManager* manager = Make();
    ASSERT_NE(manager->GetRankingGlobal(), nullptr);
    ASSERT_NE(manager->GetDataLeagues(), nullptr);
    EXPECT_TRUE(manager->GetRankingGlobal()->top_100.empty());
    EXPECT_EQ(manager->getIdxRankLeagues(), 0);
    EXPECT_EQ(manager->upRankLeaguesToDay(), 0);
    EXPECT_FALSE(manager->HasJoinLeagues());
    // Ended and timed out are different questions. Ending needs a before_season record whose gift
    // is still unclaimed, while timing out looks at timeEnd, so an empty record is timed out but
    // not ended.
    EXPECT_FALSE(manager->IsEndLeagues());
    EXPECT_TRUE(manager->IsTimeOutLeagues());
    EXPECT_EQ(manager->GetName(), "RankingManager");
    // Nothing is written until a record is set.
    EXPECT_FALSE(std::filesystem::exists(sandbox.persistentPath() / "file_data_rank_global.asety"));
    EXPECT_FALSE(std::filesystem::exists(sandbox.persistentPath() / "file_data_leagues.asety"));
}

TEST_F(RankingManagerTest, SettingTheGlobalRecordStoresTheRankAndSavesItSparse) {
    RankingManager* manager = Make();
    auto withEntry = std::make_shared<DataRankingGlobal>();
    // The null between a and b must survive saving and loading: it is expected at index 1 again
    // when a second manager reads the file.
    withEntry->top_100 = {Member("a", 900), nullptr, Member("b", 800)};
    withEntry->player_rank = Member("me", 12);
    withEntry->player_rank->rank = 42;
    manager->SetRankingGlobal(withEntry);
    EXPECT_EQ(users->GetDataUser()->rank, 42);

    // Without a player_rank the user is given a rank from 800 to 999. One value could land in that
    // range by luck, so the step is repeated with a new record each time.
    for (int i = 0; i < 20; ++i) {
        auto without = std::make_shared<DataRankingGlobal>();
        without->top_100 = {Member("a", 900)};
        manager->SetRankingGlobal(without);
        EXPECT_GE(users->GetDataUser()->rank, 800);
        EXPECT_LE(users->GetDataUser()->rank, 999);
    }
    // Here player_rank is present and its rank is 0, which is taken over as it is. What leads to
    // the 800 to 999 range is the missing entry, not a zero rank.
    auto sentNone = std::make_shared<DataRankingGlobal>();
    sentNone->player_rank = Member("me", 12);
    manager->SetRankingGlobal(sentNone);
    EXPECT_EQ(users->GetDataUser()->rank, 0) << "an entry without a rank gives 0";

    // The file is enciphered JSON without nulls or zero members, read back whole.
    manager->SetRankingGlobal(withEntry);
    // These are the bytes as stored, read without the password, so a member name found in them
    // would mean that plain JSON had been written.
    const auto bytes = master::SaveLoadUtil::LoadDataFS("file_data_rank_global.asety", false);
    ASSERT_TRUE(bytes.has_value());
    const std::string raw(bytes->begin(), bytes->end());
    EXPECT_EQ(raw.find("player_uuid"), std::string::npos) << "the file is enciphered";
    // The second read uses the password and gives the JSON itself. The searches below rely on
    // dump() writing no spaces when it gets no indent, so a rank of 42 appears as "rank":42.
    const auto text = master::SaveLoadUtil::DeserializeObjectFromFile<nlohmann::json>(
        "file_data_rank_global.asety", master::SaveLoadUtil::PASSWORD, false);
    ASSERT_NE(text, nullptr);
    const std::string json = text->dump();
    EXPECT_EQ(json.find("\"level\":0"), std::string::npos) << json;
    EXPECT_EQ(json.find("\"device_id\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"rank\":42"), std::string::npos) << json;
    RankingManager* again = Make();
    ASSERT_EQ(again->GetRankingGlobal()->top_100.size(), 3u) << "a null entry is kept by the reader";
    EXPECT_EQ(again->GetRankingGlobal()->top_100[0]->player_uuid, "a");
    EXPECT_EQ(again->GetRankingGlobal()->top_100[1], nullptr);
    EXPECT_EQ(again->GetRankingGlobal()->player_rank->rank, 42);
}

TEST_F(RankingManagerTest, UnreadableFilesGiveEmptyRecords) {
    // The two files are bad in different ways: this one holds four plain bytes, without the
    // string's terminator, while the league file is properly enciphered but its text is no league
    // record.
    master::SaveLoadUtil::SaveDataFS(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("junk"), 4),
                                     "file_data_rank_global.asety", false);
    master::SaveLoadUtil::SaveData(std::string("not a league"), "file_data_leagues.asety", false,
                                   master::TypeSave::Encryption);
    // The manager loads its records when it is made, so both files have to be written before this
    // line.
    RankingManager* manager = Make();
    EXPECT_TRUE(manager->GetRankingGlobal()->top_100.empty());
    EXPECT_FALSE(manager->HasJoinLeagues());
}

TEST_F(RankingManagerTest, TheLeaguePositionCountsEqualScoresFirst) {
    RankingManager* manager = Make();
    users->dataUser->Set(RankingManager::kScoreLeagues, 40);
    // The player's own score is 40. Of the others, a with 50 and b and c with 40 go ahead and d
    // with 30 does not, which gives 3. The 99 in the player's listed entry is not used as its
    // score, or nobody would be ahead.
    manager->UpdateRankLeagues({Member("a", 1, 50), Member("b", 1, 40), Member("me", 1, 99), Member("c", 1, 40), Member("d", 1, 30)});
    EXPECT_EQ(manager->getIdxRankLeagues(), 3);
    // Joined, with yesterday's position 5: climbed 2.
    manager->dataLeagues->timeStart = 1;
    // The end lies one second ahead of the clock, so the league is still running when
    // IsTimeOutLeagues is asked below.
    manager->dataLeagues->timeEnd = kRankingNow + 1000;
    // With an argument the function stores the position, without one it reads it. The climb is the
    // stored position less the current one, 5 - 3 = 2.
    RankingManager::lastRankLeaguesToDay(5);
    EXPECT_EQ(manager->upRankLeaguesToDay(), 2);
    // A new day makes the current position the one to compare with: the stored 5 becomes 3, and
    // the climb counts from there.
    GameEvent::OnNewDay.Raise();
    EXPECT_EQ(RankingManager::lastRankLeaguesToDay(), 3);
    EXPECT_FALSE(manager->IsTimeOutLeagues());

    // The league record reads back from its file.
    RankingManager* again = Make();
    ASSERT_EQ(again->GetDataLeagues()->players.size(), 5u);
    EXPECT_EQ(again->GetDataLeagues()->players[0]->player_uuid, "a");

    // A sorted local update moves the player before the first lower score.
    auto moved = Member("d", 1, 45);
    // The player d is already listed with 30. Its old entry is replaced, and 45 puts it behind a's
    // 50 and before b's 40, so the list still has five entries and d is at index 1.
    manager->UpdateLocalRankingLeaguesPlayer(moved, true);
    ASSERT_EQ(manager->GetDataLeagues()->players.size(), 5u);
    EXPECT_EQ(manager->GetDataLeagues()->players[1]->player_uuid, "d");
}

TEST_F(RankingManagerTest, GiftsByTierAndPositionAndTheClaimMark) {
    RankingManager* manager = Make();
    DB_GiftLeagues gold;
    gold.leaguesRank = ELeaguesRank::Gold;
    // The three gift lists have 1, 2 and 3 entries, so the size alone tells which of them was
    // returned.
    gold.giftRank.resize(2);
    gold.giftRank[0].data.resize(1);
    gold.giftRank[1].data.resize(2);
    gold.giftLeagues.data.resize(3);
    manager->db_giftLeagues = {gold};
    // Positions count from 1, so position 1 reads giftRank[0] and position 2 reads giftRank[1].
    // Positions 0 and 3 lie outside the table and give an empty list, as does a tier without a
    // table.
    EXPECT_TRUE(manager->GetGiftRank(ELeaguesRank::Gold, 0).empty());
    EXPECT_EQ(manager->GetGiftRank(ELeaguesRank::Gold, 1).size(), 1u);
    EXPECT_EQ(manager->GetGiftRank(ELeaguesRank::Gold, 2).size(), 2u);
    EXPECT_TRUE(manager->GetGiftRank(ELeaguesRank::Gold, 3).empty());
    EXPECT_TRUE(manager->GetGiftRank(ELeaguesRank::Silver, 1).empty());
    EXPECT_EQ(manager->GetGiftLeagues(ELeaguesRank::Gold).size(), 3u);
    EXPECT_TRUE(manager->GetGiftLeagues(ELeaguesRank::Diamond).empty());

    manager->dataLeagues->leagues_rank_id = ELeaguesRank::Gold;
    // A before_season record whose tier has no claim mark yet is enough for the league to count as
    // ended.
    manager->dataLeagues->before_season = std::make_shared<DataBeforeLeagues>();
    EXPECT_TRUE(manager->IsEndLeagues());
    manager->ClaimGiftLeagues();
    // The second claim must find the first one's mark and add no other, so the list of marks stays
    // at one entry.
    manager->ClaimGiftLeagues();
    EXPECT_FALSE(manager->IsEndLeagues());
    ASSERT_EQ(manager->GetDataLeagues()->is_claimed_leagues_rank.size(), 1u);
    EXPECT_EQ(manager->GetDataLeagues()->is_claimed_leagues_rank[0].is_claimed, 1);
    // A new manager already sees the mark, so claiming saves the league record without a further
    // call.
    EXPECT_EQ(Make()->GetDataLeagues()->is_claimed_leagues_rank[0].leagues_rank_id, ELeaguesRank::Gold);
}

TEST_F(RankingManagerTest, TheXCupComesAtEveryFourthLevelFromTwelveOnceADay) {
    RankingManager* manager = Make();
    struct Case {
        int level;
        bool available;
    };
    // 12 and 16 are multiples of four and 14 is not. 8 is one too, but it lies below twelve.
    for (const Case& c : {Case{12, true}, Case{14, false}, Case{8, false}, Case{16, true}}) {
        users->dataUser->Set(RankingManager::kLevel, c.level);
        EXPECT_EQ(manager->HasXCupLeagues(), c.available) << c.level;
    }
    users->dataUser->Set(RankingManager::kLevel, 12);
    // HasXCupLeagues tells whether the cup can still be claimed today, CanXCupLeagues whether a
    // claimed one is still running. The second is therefore false before the claim.
    EXPECT_FALSE(manager->CanXCupLeagues());
    manager->ClaimXCupLeagues();
    EXPECT_EQ(engine::PlayerPrefs::GetString("last_time_xcup_leagues"), std::to_string(kRankingNow));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("has_claim_xcup_leagues_today"), 1);
    EXPECT_FALSE(manager->HasXCupLeagues());
    // A claimed cup runs for 30 minutes, 1'800'000 ms, from the stored claim time. At 1'799'999 ms
    // it still runs, and at the limit itself it is over.
    clock.Set(kRankingNow + 1);
    EXPECT_TRUE(manager->CanXCupLeagues());
    clock.Set(kRankingNow + 1'799'999);
    EXPECT_TRUE(manager->CanXCupLeagues());
    clock.Set(kRankingNow + 1'800'000);
    EXPECT_FALSE(manager->CanXCupLeagues());
    EXPECT_FALSE(manager->HasXCupLeagues());
    EXPECT_EQ(manager->GetXCupLeagues(), 2);
    // The new day clears the claim flag, and level 12 still qualifies, so the cup is on offer
    // again without a change of level.
    GameEvent::OnNewDay.Raise();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("has_claim_xcup_leagues_today"), 0);
    EXPECT_TRUE(manager->HasXCupLeagues());
}

// The ranking server's replies to the top-100 request.
struct Reply {
    // It also names the test case, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::string body;
    // How long the server holds the reply back; 0 sends it at once.
    int delayMs;
    // Entries of the stored list after the reply; -1 for the list kept.
    int stored;
};

// Builds a successful reply whose levels fall by one from 1000: TopList(2) lists p0 at 1000 and p1
// at 999.
std::string TopList(int count) {
    std::string list;
    for (int i = 0; i < count; ++i)
        list += (i ? "," : "") + std::string(R"({"player_uuid":"p)") + std::to_string(i) + R"(","name":"P","level":)" +
                std::to_string(1000 - i) + "}";
    return R"({"success":true,"data":{"top_100":[)" + list + "]}}";
}

class RankingReplyTest : public RankingManagerTest, public ::testing::WithParamInterface<Reply> {
protected:
    void SetUp() override {
        RankingManagerTest::SetUp();
        const Reply reply = GetParam();
        server.AnswerText("POST", "/api/ranking/update", R"({"success":true})");
        // The handler runs after SetUp has returned, so it keeps its own copy of the reply.
        server.Answer("GET", "/api/ranking/top100", [reply](const httplib::Request&, httplib::Response& res) {
            if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
            res.set_content(reply.body, "application/json");
        });
        server.Start();
        previous_ = testnet::TrustByDefault(server);
        // The API's client and base address are static, so they are set up here for the local
        // server and undone in TearDown.
        RankingAPI::ResetClient();
        RankingAPI::baseUrl = server.Base();
        // The base address is already set, so none of these components starts with an empty one.
        engine::GameObject::Create("ApiManager")->AddComponent<Myapi::ApiManager>();
        engine::GameObject::Create("APIHub")->AddComponent<APIHub>();
        engine::GameObject::Create("ServerHub")->AddComponent<ServerHub>();
    }
    void TearDown() override {
        server.Stop();
        RankingAPI::ResetClient();
        // With an empty address the API sends nothing, so later tests cannot reach for the stopped
        // server.
        RankingAPI::baseUrl.clear();
        engine::HttpClient::SetDefaultSettings(previous_);
    }

    testnet::RecordingHttpsServer server;
    engine::HttpClientSettings previous_;
};

TEST_P(RankingReplyTest, OnlyASuccessfulReplyReplacesTheStoredList) {
    const Reply reply = GetParam();
    RankingManager* manager = Make();
    auto stored = std::make_shared<DataRankingGlobal>();
    stored->top_100 = {Member("old", 5)};
    // The field is written directly, without SetRankingGlobal, so nothing is saved yet and the
    // file looked for below can only come from the reply.
    manager->dataRankingGlobal = stored;
    std::shared_ptr<DataRankingGlobal> answered;
    manager->RequestGetRankGlobal([&](std::shared_ptr<DataRankingGlobal> r) { answered = std::move(r); });
    EXPECT_EQ(answered, nullptr) << "the reply comes later";
    EXPECT_EQ(manager->GetRankingGlobal(), stored);
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return answered != nullptr; }));
    EXPECT_EQ(answered, manager->GetRankingGlobal()) << "the callback gets the stored record";
    ASSERT_FALSE(server.RequestsTo("/api/ranking/top100").empty());
    for (const auto& request : server.RequestsTo("/api/ranking/top100"))
        EXPECT_EQ(request.target, "/api/ranking/top100?player_uuid=me");
    if (reply.stored < 0) {
        // The same pointer is expected, not just an equal list: a failed reply must leave the
        // record itself in place.
        EXPECT_EQ(manager->GetRankingGlobal(), stored);
    } else {
        EXPECT_EQ(static_cast<int>(manager->GetRankingGlobal()->top_100.size()), reply.stored);
        EXPECT_TRUE(master::SaveLoadUtil::Exists("file_data_rank_global.asety"));
    }
    // Asked again at once: the throttle answers at once with the stored record.
    answered = nullptr;
    // The engine is not stepped between this call and the check, so the answer cannot have come
    // from the server.
    manager->RequestGetRankGlobal([&](std::shared_ptr<DataRankingGlobal> r) { answered = std::move(r); });
    EXPECT_EQ(answered, manager->GetRankingGlobal());
}

// Short shows that two entries are stored as they are, without being filled up to 100, and Slow
// that a reply 300 ms late is still taken.
INSTANTIATE_TEST_SUITE_P(Replies, RankingReplyTest,
                         ::testing::Values(Reply{"Full", TopList(100), 0, 100}, Reply{"Short", TopList(2), 0, 2},
                                           Reply{"Refused", R"({"success":false})", 0, -1},
                                           Reply{"NotJson", "<html>busy</html>", 0, -1},
                                           Reply{"Slow", TopList(100), 300, 100}),
                         [](const ::testing::TestParamInfo<Reply>& param) { return std::string(param.param.name); });

} // namespace
