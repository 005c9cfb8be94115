// The global ranking view: where the player is placed in the list, the
// stable rank of a player below every listed level, 987 for no rank, the
// podium and the recycling list, the player's row ("You", the equipped
// avatar), and which stored records are replaced by a generated top 100.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "engine/core/GameObject.h"
#include "online/DataUser.h"
#include "online/RankingGlobalPanel.h"
#include "online/ServerHub.h"
#include "online/UIRankUser.h"
#include "online/UIRanking.h"
#include "tests/game/ui/UiGameFixture.h"
#include "ui/ScrollPool.h"

namespace {

using UserList = std::vector<std::shared_ptr<DataUser>>;

// The uuid decides whether an entry counts as the player, who is "me" throughout these tests.
std::shared_ptr<DataUser> Listed(const std::string& uuid, int level) {
    auto user = std::make_shared<DataUser>();
    user->player_uuid = uuid;
    user->name = "Name " + uuid;
    user->level = level;
    return user;
}

// levels[i] for entry i, uuids "u0", "u1", ...
UserList Levels(const std::vector<int>& levels) {
    UserList list;
    for (std::size_t i = 0; i < levels.size(); ++i) list.push_back(Listed("u" + std::to_string(i), levels[i]));
    return list;
}

// The levels fall by one per entry: TopLevels(100, 1000) ends at 901, and TopLevels(100, 0) runs
// from 0 to -99, so it has no level above zero.
UserList TopLevels(int count, int top) {
    std::vector<int> levels;
    for (int i = 0; i < count; ++i) levels.push_back(top - i);
    return Levels(levels);
}

// Builds the page once per test and then reopens its global panel through Place with other lists.
// The raw pointers own nothing.
class RankingScreenTest : public UiGameTest {
protected:
    void SetUp() override {
        users = engine::GameObject::Create("DataUserManager")->AddComponent<master::DataUserManager>();
        users->dataUser = Listed("me", 50);
        users->dataUser->name = "Me";
        engine::ui::Node page(canvas, "Page");
        page.Stretch();
        ranking = UIRanking::Build(page);
        panel = ranking->rankGlobal.get();
        Frames(1);
    }

    // Places the player with the list and rank; the player's record level is level.
    void Place(const UserList& list, int rank, int level = 50) {
        // The level must be in the record before Initialied, since the player is placed by it. A
        // rank of 0 means that none is given and the panel has to find one.
        users->dataUser->level = level;
        panel->Initialied(ranking, list, rank);
        panel->Show();
        Frames(2);
    }
    int MyRank() const { return users->dataUser->rank; }
    // Looks through both parts of the screen, the list by uuid and the podium by flag, so a player
    // shown twice gives 2 and one who was not inserted gives 0. The fixed row is left out. The
    // list may hold no null entries here.
    int PlayerCount() const {
        int n = 0;
        for (const auto& user : panel->users) n += user->player_uuid == "me";
        for (const auto& top : panel->userRankTop) n += top->isPlayer;
        return n;
    }
    std::string RowRank(UIRankUser* row) const { return row->txtRank()->text(); }

    master::DataUserManager* users = nullptr;
    UIRanking* ranking = nullptr;
    RankingGlobalPanel* panel = nullptr;
};

TEST_F(RankingScreenTest, ThePlayerIsPlacedByLevel) {
    struct Case {
        const char* what;
        UserList list;
        int level;
        int rank; // expected place, counted from 1
    };
    // The listed entry says 85, which would be place 2. The record says 50, so the player goes
    // behind 90, 80, 70 and 60 to place 5.
    UserList withMe = Levels({90, 80, 70, 60, 40, 30});
    withMe.insert(withMe.begin() + 1, Listed("me", 85));
    // The recorded level 10 is below both 90 and 80, but a player who is in the list still gets a
    // place in it, here the third, and no fallback rank.
    UserList lastMe = Levels({90, 80});
    lastMe.insert(lastMe.begin() + 1, Listed("me", 5));
    // In the second case the 90 and all three 50s stay ahead of the player's own 50, which makes
    // it place 5.
    const Case cases[] = {
        {"not listed, between levels", Levels({90, 80, 70, 60, 40, 30}), 50, 5},
        {"not listed, equal levels go first", Levels({90, 50, 50, 50, 40}), 50, 5},
        {"listed: shown once, at the first lower level of its recorded level", withMe, 50, 5},
        {"listed and below every level: last", lastMe, 10, 3},
        {"first place", Levels({40, 30}), 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        users->dataUser->player_uuid = "me";
        Place(c.list, 0, c.level);
        EXPECT_EQ(MyRank(), c.rank);
        EXPECT_EQ(PlayerCount(), 1);
        EXPECT_EQ(users->dataUser->level, DataManager::Level()) << "the record takes the current level";
    }
    // The listed copy of the player is dropped, whatever its entry says.
    Place(withMe, 0, 50);
    // Entries are compared by address, because the player's inserted entry has the same uuid as
    // the dropped one.
    for (const auto& user : panel->users) EXPECT_NE(user.get(), withMe[1].get());
}

TEST_F(RankingScreenTest, APlayerBelowEveryListedLevelGetsAStableRankOfItsOwn) {
    // The fallback rank is worked out from the time of the last fetch. Fixing that time makes the
    // rank known in advance and equal at each opening.
    ServerHub::lastTimeGetRankingGlobal(1'780'000'123'456);
    const int expected = UIRanking::FallbackRank(1'780'000'123'456);
    EXPECT_GE(expected, 5000);
    EXPECT_LE(expected, 99998);
    for (int opening = 0; opening < 3; ++opening) {
        // Level 1 is below the lowest listed level, 901, and the player is not in the list, so it
        // is not inserted and only the fixed row shows its rank.
        Place(TopLevels(100, 1000), 0, 1);
        EXPECT_EQ(MyRank(), expected);
        EXPECT_EQ(RowRank(panel->myRank.get()), std::to_string(expected));
        EXPECT_EQ(PlayerCount(), 0);
    }
    // A given rank is kept.
    Place(TopLevels(100, 1000), 321, 1);
    EXPECT_EQ(MyRank(), 321);
    // Other fetch times give other ranks, all in range.
    int differing = 0;
    for (std::int64_t ms = 0; ms < 50; ++ms) {
        const int rank = UIRanking::FallbackRank(1'780'000'000'000 + ms * 7919);
        EXPECT_GE(rank, 5000);
        EXPECT_LE(rank, 99998);
        differing += rank != expected;
    }
    // Different times may still give the same rank, so up to nine of the 50 are allowed to match
    // the expected one.
    EXPECT_GT(differing, 40);
}

TEST_F(RankingScreenTest, ThePodiumTakesTheFirstPlacesAndTheListTheRest) {
    Place(TopLevels(100, 1000), 0, 1);
    ASSERT_EQ(panel->userRankTop.size(), 3u);
    EXPECT_EQ(panel->users.size(), 97u);
    EXPECT_EQ(panel->scroll->TotalCount, 97);
    for (int i = 0; i < 3; ++i) {
        UIRankUser* top = panel->userRankTop[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(RowRank(top), std::to_string(i + 1));
        EXPECT_EQ(top->txtLevel->text(), std::to_string(1000 - i));
        EXPECT_EQ(top->txtName->text(), "Name u" + std::to_string(i));
    }
    // The list's first live row is place 4.
    ASSERT_FALSE(panel->scroll->PooledItems().empty());
    // Index 0 of the list comes after the three podium places, so its row shows place 4 and level
    // 1000 - 3 = 997.
    auto* first = dynamic_cast<UIRankUser*>(panel->scroll->PooledItems().front().get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(RowRank(first), "4");
    EXPECT_EQ(first->txtLevel->text(), "997");

    // Levels 1000 down to 950 are 51 entries, and the equal 950 stays ahead, so the player is at
    // place 52. The list then holds 101 - 3 = 98 entries.
    Place(TopLevels(100, 1000), 0, 950);
    EXPECT_EQ(panel->users.size(), 98u) << "the player was inserted";
    EXPECT_EQ(MyRank(), 52);
}

TEST_F(RankingScreenTest, NullEntriesAreDroppedAndTheFixedRowShows987WithoutARank) {
    UserList list = Levels({90, 80});
    // Without the null the levels are 90 and 80, so 85 takes place 2. Were the null counted as an
    // entry, it would be place 3.
    list.insert(list.begin() + 1, nullptr);
    Place(list, 0, 85);
    EXPECT_EQ(MyRank(), 2);

    // The rank is wiped after the placing and only Show runs again, so it is Show that writes 987
    // into the record as well as into the row.
    users->dataUser->rank = 0;
    panel->Show();
    EXPECT_EQ(MyRank(), 987);
    EXPECT_EQ(RowRank(panel->myRank.get()), "987");
}

TEST_F(RankingScreenTest, ThePlayersRowSaysYouAndNamesAreShownAsTyped) {
    UserList list = Levels({90, 80});
    list[0]->name = "<b>Boss</b>";
    list[0]->country = "zz";
    list[0]->avatarId = 99999;
    Place(list, 0, 85);
    UIRankUser* mine = panel->myRank.get();
    EXPECT_EQ(mine->txtName->text(), "You");
    EXPECT_TRUE(mine->isPlayer);
    EXPECT_TRUE(mine->holderPlayer->activeSelf());
    EXPECT_FALSE(mine->holderOther->activeSelf());
    EXPECT_TRUE(mine->objPlayer->activeSelf());
    UIRankUser* boss = panel->userRankTop[0].get();
    EXPECT_FALSE(boss->isPlayer);
    EXPECT_FALSE(boss->txtName->supportRichText());
    EXPECT_EQ(boss->txtName->text(), "<b>Boss</b>");
    EXPECT_FALSE(boss->objPlayer->activeSelf());
    // With levels 90, 85 and 80 the player appears both here and in the fixed row, under the same
    // "You".
    UIRankUser* second = panel->userRankTop[1].get();
    EXPECT_EQ(second->txtName->text(), "You") << "the player placed second in the podium";
}

TEST_F(RankingScreenTest, ARowsAvatarIsTheEntrysOrTheOneAGeneratedPlayerDrew) {
    struct Case {
        const char* what;
        // -1 means that the field holds no avatar. 0 cannot mean that, because it is the first
        // avatar's id.
        int field;
        int drawn;  // "avatar_id" of game_info; -1: none
        int shown;
    };
    const Case cases[] = {
        {"a server's entry: its field", 4, -1, 4},
        {"a generated player: the avatar it drew", -1, 7, 7},
        {"the field wins over game_info", 3, 8, 3},
        {"neither: the first", -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataUser user;
        user.avatarId = c.field;
        // For -1 the key is left out altogether, so the lookup meets a missing key and not a
        // stored -1.
        if (c.drawn >= 0) user.Set(UIRankUser::kAvatarIdKey, std::int32_t{c.drawn});
        EXPECT_EQ(UIRankUser::RecordAvatarId(user), c.shown);
    }
}

TEST_F(RankingScreenTest, ShortMissingOrLevelZeroRecordsAreReplaced) {
    auto full = std::make_shared<DataRankingGlobal>();
    full->top_100 = TopLevels(100, 1000);
    EXPECT_FALSE(UIRanking::NeedsGenerated(full.get()));
    EXPECT_TRUE(UIRanking::NeedsGenerated(nullptr));
    auto empty = std::make_shared<DataRankingGlobal>();
    EXPECT_TRUE(UIRanking::NeedsGenerated(empty.get()));
    auto shortList = std::make_shared<DataRankingGlobal>();
    // One entry short of 100 is already enough for the record to be replaced.
    shortList->top_100 = TopLevels(99, 1000);
    EXPECT_TRUE(UIRanking::NeedsGenerated(shortList.get()));
    auto levelZero = std::make_shared<DataRankingGlobal>();
    levelZero->top_100 = TopLevels(100, 0);
    EXPECT_TRUE(UIRanking::NeedsGenerated(levelZero.get()));
    auto withNulls = std::make_shared<DataRankingGlobal>();
    // The null added next brings the size to 100, so a check of the size alone would accept this
    // record with its 99 players.
    withNulls->top_100 = TopLevels(99, 1000);
    withNulls->top_100.push_back(nullptr);
    EXPECT_TRUE(UIRanking::NeedsGenerated(withNulls.get())) << "null entries do not count";
}

} // namespace
