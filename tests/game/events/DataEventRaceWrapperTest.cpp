// The flat copies of a race record: a record turned into its copy and back
// keeps every field the copy holds, and a missing source changes nothing.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "events/DataEventRace.h"
#include "events/DataEventRaceWrapper.h"
#include "events/DataUserEventRaceWrapper.h"
#include "events/DataUserWrapper.h"
#include "online/DataUser.h"

namespace {

// Builds one racer with each value in a known place: identity and level in the record's own
// fields, the avatar and the kind of player in its key map. The copy has to gather from both, so
// the numbers differ between racers.
std::shared_ptr<DataUser> Racer(const char* uuid, const char* name, int level, int avatar, int kind) {
    auto user = std::make_shared<DataUser>();
    user->player_uuid = uuid;
    user->name = name;
    user->country = "vn";
    user->level = level;
    // Set so that the last check of the round trip means something. With the token left unset,
    // finding it empty afterwards would prove nothing.
    user->access_token = "not copied";
    user->Set("avatar_id", avatar);
    user->Set("type_player", kind);
    // The race counter 12 is stored in the map and differs from the level field (40 or 41), so a
    // copy that mixed up the two would fail the level check.
    user->Set(DataUserEventRace::kKeyLevel, 12);
    return user;
}

DataEventRace JoinedRace() {
    DataEventRace race;
    // Larger than 32 bits can hold, so a copy that narrowed the time would not compare equal.
    race.timeStartJoin = 1'700'000'000'123;
    race.startLevel = 9;
    race.stateFinish = 2;
    race.isClaimGift = true;
    race.isVisualFindUser = true;
    race.userEvents.emplace();
    for (int i = 0; i < 2; ++i) {
        DataUserEventRace& entry = race.userEvents->emplace_back();
        entry.dataUser = Racer(i == 0 ? "android_me" : "bot_1", i == 0 ? "Me" : "Bot", 40 + i, 3 + i, i);
        entry.lastViewLevel = 9 + i;
        // The first racer is unfinished (0) and the second has a finish time, which agrees with
        // the list of finished indexes {1} set below.
        entry.timeComplete = i == 0 ? 0 : 1'700'000'500'000;
        entry.timeUpdateLevel = 1'700'000'100'000 + i;
        // Gives 0.25 and 0.75. These rates, like the speeds below, are exact in binary, so the
        // test can compare floats with plain equality.
        entry.winRate = 0.25f + static_cast<float>(i) * 0.5f;
        entry.speedPlayRateOffline = 1.5f;
        entry.speedPlayRateOnline = 0.75f + static_cast<float>(i);
    }
    race.listIdxUserComplete = std::vector<std::int32_t>{1};
    return race;
}

TEST(DataEventRaceWrapperTest, ARaceRecordSurvivesTheRoundTripThroughItsFlatCopy) {
    const DataEventRace race = JoinedRace();
    DataEventRaceWrapper copy;
    copy.SetDataEventRaceWrapper(&race);
    // Asserted rather than expected, because the next lines read through the optional and index
    // its second entry.
    ASSERT_TRUE(copy.userEvents);
    ASSERT_EQ(copy.userEvents->size(), 2u);
    EXPECT_EQ((*copy.userEvents)[1].dataUser.player_uuid, "bot_1");
    EXPECT_EQ((*copy.userEvents)[1].dataUser.avatar_id, 4) << "the avatar comes from the map";
    EXPECT_EQ((*copy.userEvents)[1].dataUser.type_player, 1) << "the kind of player comes from the map";
    EXPECT_EQ((*copy.userEvents)[1].dataUser.level, 41) << "the record's own level field";

    DataEventRace back;
    back.SetDataEventRace(&copy);
    EXPECT_EQ(back.timeStartJoin, race.timeStartJoin);
    EXPECT_EQ(back.startLevel, race.startLevel);
    EXPECT_EQ(back.stateFinish, race.stateFinish);
    EXPECT_EQ(back.isClaimGift, race.isClaimGift);
    EXPECT_EQ(back.isVisualFindUser, race.isVisualFindUser);
    EXPECT_EQ(back.listIdxUserComplete, race.listIdxUserComplete);
    ASSERT_TRUE(back.userEvents);
    ASSERT_EQ(back.userEvents->size(), race.userEvents->size());
    for (std::size_t i = 0; i < race.userEvents->size(); ++i) {
        const DataUserEventRace& was = (*race.userEvents)[i];
        const DataUserEventRace& now = (*back.userEvents)[i];
        EXPECT_EQ(now.lastViewLevel, was.lastViewLevel) << i;
        EXPECT_EQ(now.timeComplete, was.timeComplete) << i;
        EXPECT_EQ(now.timeUpdateLevel, was.timeUpdateLevel) << i;
        EXPECT_EQ(now.winRate, was.winRate) << i;
        EXPECT_EQ(now.speedPlayRateOffline, was.speedPlayRateOffline) << i;
        EXPECT_EQ(now.speedPlayRateOnline, was.speedPlayRateOnline) << i;
        ASSERT_TRUE(now.dataUser) << i;
        // Compares the shared pointers, not the contents: going back through the flat copy must
        // build new user records and not share the ones of the source.
        EXPECT_NE(now.dataUser, was.dataUser) << "each racer is a new record";
        EXPECT_EQ(now.dataUser->player_uuid, was.dataUser->player_uuid) << i;
        EXPECT_EQ(now.dataUser->name, was.dataUser->name) << i;
        EXPECT_EQ(now.dataUser->country, was.dataUser->country) << i;
        EXPECT_EQ(now.dataUser->level, was.dataUser->level) << i;
        EXPECT_EQ(now.dataUser->AvatarID(), was.dataUser->AvatarID()) << i;
        EXPECT_EQ(now.dataUser->Get<int>("type_player"), was.dataUser->Get<int>("type_player")) << i;
        // The summary carries only who the racer is, not its race counter or tokens.
        EXPECT_EQ(now.Level(), 0) << i;
        EXPECT_TRUE(now.dataUser->access_token.empty()) << i;
    }
}

TEST(DataEventRaceWrapperTest, AnEmptyRecordKeepsItsListsMissing) {
    DataEventRaceWrapper copy;
    // Starts with one racer in the copy, so a pass that merely skipped a missing list would leave
    // it behind and fail.
    copy.userEvents.emplace(1);
    const DataEventRace empty;
    copy.SetDataEventRaceWrapper(&empty);
    EXPECT_FALSE(copy.userEvents) << "the copy's racers follow the record";
    EXPECT_FALSE(copy.listIdxUserComplete);

    // The target starts full for the same reason: both lists must be cleared and the join time
    // must fall from 1'700'000'000'123 to 0.
    DataEventRace back = JoinedRace();
    back.SetDataEventRace(&copy);
    EXPECT_FALSE(back.userEvents);
    EXPECT_FALSE(back.listIdxUserComplete);
    EXPECT_EQ(back.timeStartJoin, 0);
}

TEST(DataEventRaceWrapperTest, AMissingSourceLeavesEveryTargetUnchanged) {
    const DataEventRace race = JoinedRace();
    DataEventRaceWrapper copy;
    copy.SetDataEventRaceWrapper(&race);

    // Works on a filled copy, since on an empty one an unwanted reset by the null source could not
    // be seen.
    DataEventRaceWrapper wrapper = copy;
    wrapper.SetDataEventRaceWrapper(nullptr);
    EXPECT_EQ(wrapper.timeStartJoin, race.timeStartJoin);
    ASSERT_TRUE(wrapper.userEvents);
    EXPECT_EQ(wrapper.userEvents->size(), 2u);

    DataEventRace target = race;
    target.SetDataEventRace(nullptr);
    EXPECT_EQ(target.stateFinish, 2);
    EXPECT_EQ(target.userEvents->size(), 2u);

    DataUserEventRaceWrapper entryCopy = (*copy.userEvents)[0];
    entryCopy.SetDataUserEventRaceWrapper(nullptr);
    EXPECT_EQ(entryCopy.dataUser.player_uuid, "android_me");
    DataUserEventRace entry = (*race.userEvents)[0];
    entry.SetDataUserEventRace(nullptr);
    // Equal pointers here: the null call must leave the very same user record attached, not an
    // equal new one.
    EXPECT_EQ(entry.dataUser, (*race.userEvents)[0].dataUser);

    DataUserWrapper summary = entryCopy.dataUser;
    summary.SetDataUserWrapper(nullptr);
    EXPECT_EQ(summary.name, "Me");

    // An entry without a record gives an empty summary.
    DataUserEventRace bare;
    // Differs from the 0.25 that entryCopy holds, so the last check shows that the entry was
    // copied although it has no user, while the old "android_me" was wiped.
    bare.winRate = 0.5f;
    entryCopy.SetDataUserEventRaceWrapper(&bare);
    EXPECT_TRUE(entryCopy.dataUser.player_uuid.empty());
    EXPECT_EQ(entryCopy.winRate, 0.5f);
}

} // namespace
