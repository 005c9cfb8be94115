// The journey's record and track: classic wins move it on up to its end,
// the record is kept in its preference entry, the track comes from the
// remote text when it reads and from the built-in data otherwise, and
// claimable milestones are the reached ones beyond the furthest claimed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/JourneyManager.h"
#include "tests/support/Sandbox.h"

namespace {

using EventJourney::DataRewardJourney;
using EventJourney::DataRewardJourneySO;
using EventJourney::JourneyManager;

// A reward entry carries gold worth ten times its level, so Milestone(2) holds 20 gold. With
// isReward false the entry is a background and has no resources; sprite is then its index in the
// background table.
DataRewardJourney Milestone(int level, bool isReward = true, int sprite = -1) {
    DataRewardJourney milestone;
    milestone.Level = level;
    milestone.isReward = isReward;
    milestone.IDSprite = sprite;
    if (isReward) milestone.dataResources = {DataResource(zentrik::sdk::RES_type::GOLD, level * 10)};
    return milestone;
}

class JourneyManagerTest : public SandboxTest {
protected:
    // A manager in the scene with a built-in track of the given levels and a
    // table of three backgrounds.
    JourneyManager* Make(const std::vector<DataRewardJourney>& milestones, int unlock = 1) {
        // The track and table are handed over after the component exists. The track set here is
        // the built-in one: the remote test below shows that a readable remote text wins over it.
        auto* journey = engine::GameObject::Create("JourneyManager")->AddComponent<JourneyManager>();
        auto track = std::make_shared<DataRewardJourneySO>();
        track->DataReward.LevelUnlock = unlock;
        track->DataReward.DataRewards = milestones;
        journey->_dataRewardJourneySO = track;
        auto table = std::make_shared<EventJourney::DataBGJourneySO>();
        // The order gives the indices the tests rely on: 0 is bg_a, 1 is bg_b and 2 is bg_c.
        for (const char* key : {"journey/bg_a", "journey/bg_b", "journey/bg_c"})
            table->SpritesBG.push_back({std::string("place ") + key, engine::AssetReference(key), "des"});
        journey->_dataBGJourneySO = table;
        return journey;
    }
    // The manager must go at once, because these tests step no frames. One left alive would still
    // hear OnFinishLevel and count wins beside the next manager.
    void Remove(JourneyManager* journey) {
        engine::Object::DestroyImmediate(journey->gameObject());
    }
    // Returns the levels of the claimable entries in the order the manager lists them. The return
    // flag and the filled list have to agree, so each call checks that too.
    static std::vector<int> Claimable(JourneyManager& journey) {
        std::vector<DataRewardJourney> rewards;
        const bool any = journey.IsHaveGetReward(rewards);
        EXPECT_EQ(any, !rewards.empty());
        std::vector<int> levels;
        for (const DataRewardJourney& milestone : rewards) levels.push_back(milestone.Level);
        return levels;
    }
};

TEST_F(JourneyManagerTest, ANewPlayerStartsAtTheFirstPositionAndOnlyWonClassicLevelsCount) {
    JourneyManager* journey = Make({Milestone(0, false, 0), Milestone(2)});
    // Positions start at 1 while the other three members start at 0. A RewardCompleted of 0 means
    // that the entry at index 0 already counts as claimed, which is why nothing is claimable yet.
    EXPECT_EQ(journey->LevelCompleted(), 1);
    EXPECT_EQ(journey->LevelVisualCache(), 0);
    EXPECT_EQ(journey->RewardCompleted(), 0);
    EXPECT_EQ(journey->IDBGCurrent(), 0);
    EXPECT_TRUE(Claimable(*journey).empty()) << "position 0 is owned from the start";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(JourneyManager::Key_DataEventJourney)) << "nothing written before a change";

    struct Finish {
        bool won;
        EGameMode mode;
        int counted;
    };
    // Lost classic levels and wins in other modes add 0. The single counted finish comes last, so
    // the earlier ones are checked against an unchanged position of 1.
    const Finish finishes[] = {{false, EGameMode::Classic, 0}, {true, EGameMode::PvP, 0},
                               {true, EGameMode::DailyChallenge, 0}, {true, EGameMode::PvPChallenge, 0},
                               {true, EGameMode::Classic, 1}};
    int expected = 1;
    for (const Finish& finish : finishes) {
        // The 7 has no effect on the record: the counted win moves the position by one, from 1 to
        // 2.
        GameEvent::OnFinishLevel.Raise(7, finish.won, 0, finish.mode);
        expected += finish.counted;
        EXPECT_EQ(journey->LevelCompleted(), expected) << engine::EnumToString(finish.mode) << " won " << finish.won;
    }
    // Position 2 reaches the milestone of Level 2 at index 1, which lies beyond the claimed index
    // 0.
    EXPECT_EQ(Claimable(*journey), std::vector<int>{2});
    // The stored text is compared whole, so renaming, reordering or adding a member of the record
    // fails here.
    EXPECT_EQ(engine::PlayerPrefs::GetString(JourneyManager::Key_DataEventJourney),
              R"({"LevelCompleted":2,"LevelVisualCache":0,"RewardCompleted":0,"IDBGCurrent":0})");

    // Gone with its manager, the handler counts nothing more.
    Remove(journey);
    GameEvent::OnFinishLevel.Raise(8, true, 0, EGameMode::Classic);
    EXPECT_EQ(GameEvent::OnFinishLevel.SubscriberCount(), 0u);
}

TEST_F(JourneyManagerTest, TheJourneyEndsAt1451AndTheRecordSurvivesARestart) {
    JourneyManager* journey = Make({Milestone(0, false, 0)});
    // SetLevelCompleted adds to the position instead of replacing it: 1 + 1449 gives 1450. The win
    // after it reaches 1451, and the next one leaves it there.
    journey->SetLevelCompleted(1449);
    GameEvent::OnFinishLevel.Raise(1, true, 0, EGameMode::Classic);
    EXPECT_EQ(journey->LevelCompleted(), 1451);
    GameEvent::OnFinishLevel.Raise(1, true, 0, EGameMode::Classic);
    EXPECT_EQ(journey->LevelCompleted(), 1451);
    // The position last drawn by the fill has the same upper end, so 5000 is stored as 1451.
    journey->SetLevelVisualCache(5000);
    EXPECT_EQ(journey->LevelVisualCache(), 1451);
    // Unlike SetLevelCompleted, this setter takes the position as given and may lower it: 1451
    // becomes 9.
    journey->SetLevelComplete(9);
    journey->SetRewardCompleted(3);
    journey->SetIDBG(2);
    Remove(journey);

    // The second manager shares nothing with the first but the preference entry, so the values
    // below must have been written there before the first was destroyed.
    journey = Make({Milestone(0, false, 0)});
    EXPECT_EQ(journey->LevelCompleted(), 9);
    EXPECT_EQ(journey->LevelVisualCache(), 1451);
    EXPECT_EQ(journey->RewardCompleted(), 3);
    EXPECT_EQ(journey->IDBGCurrent(), 2);
}

TEST_F(JourneyManagerTest, AnUnreadableRecordStartsOverWithoutWriting) {
    // The texts fail at different depths: broken JSON, valid JSON that is not an object, and an
    // object whose member has the wrong type.
    for (const char* stored : {"{not json", "[1,2]", R"({"LevelCompleted":"many"})"}) {
        engine::PlayerPrefs::SetString(JourneyManager::Key_DataEventJourney, stored);
        JourneyManager* journey = Make({Milestone(0, false, 0)});
        EXPECT_EQ(journey->LevelCompleted(), 1) << stored;
        EXPECT_EQ(journey->RewardCompleted(), 0) << stored;
        // Falling back to the starting values must not touch the entry. The unreadable text stays
        // as it was until something changes the record.
        EXPECT_EQ(engine::PlayerPrefs::GetString(JourneyManager::Key_DataEventJourney), stored);
        Remove(journey);
    }
}

TEST_F(JourneyManagerTest, ClaimableMilestonesAreReachedAndBeyondTheClaimInTableOrderEvenUnsorted) {
    // Position 4 needs more than position 5.
    JourneyManager* journey =
        Make({Milestone(0, false, 0), Milestone(2), Milestone(3), Milestone(4), Milestone(9), Milestone(6), Milestone(8)});
    // 1 + 5 gives position 6, which reaches levels 2, 3, 4 and 6. The entry of level 9 between
    // them is passed over without ending the search.
    journey->SetLevelCompleted(5); // position 6
    EXPECT_EQ(Claimable(*journey), (std::vector<int>{2, 3, 4, 6}));
    // The claim is an index into the track, not a level. Index 3 is the entry of level 4, so the
    // search goes on from index 4: level 9 is not reached, level 6 at index 5 is.
    journey->SetRewardCompleted(3);
    EXPECT_EQ(Claimable(*journey), std::vector<int>{6}) << "the later, lower milestone before the earlier, higher one";
    EXPECT_EQ(journey->ClaimablePositions(), std::vector<int>{5});
    // 6 + 3 gives position 9. Indices 4, 5 and 6 are now reached and are listed by index, not
    // sorted by level.
    journey->SetLevelCompleted(3); // position 9
    EXPECT_EQ(Claimable(*journey), (std::vector<int>{9, 6, 8}));
}

TEST_F(JourneyManagerTest, TheJourneyRunsFromItsUnlockLevelAndCountsWinsBeforeThat) {
    struct Case {
        int unlock;
        int level;
        bool active;
    };
    // The journey is active when the unlock level is above 0 and the player's level has reached
    // it. An unlock of 0 or less keeps it closed even at level 100.
    for (const Case c : {Case{1, 1, true}, Case{5, 4, false}, Case{5, 5, true}, Case{0, 100, false}, Case{-1, 100, false}}) {
        DataManager::Level(c.level);
        JourneyManager* journey = Make({Milestone(0, false, 0), Milestone(2)}, c.unlock);
        EXPECT_EQ(journey->IsActiveJourney(), c.active) << c.unlock << " at " << c.level;
        Remove(journey);
    }
    // A closed journey still counts, so its reached milestones wait for it.
    JourneyManager* journey = Make({Milestone(0, false, 0), Milestone(2)}, 0);
    GameEvent::OnFinishLevel.Raise(1, true, 0, EGameMode::Classic);
    EXPECT_FALSE(journey->IsActiveJourney());
    EXPECT_EQ(Claimable(*journey), std::vector<int>{2});
}

TEST_F(JourneyManagerTest, TheRemoteTrackIsTakenWhenItReadsAndChosenOncePerManager) {
    // Entry 1 leaves out isReward and IDSprite to test the defaults. Entries 2 and 3 name
    // backgrounds 7 and -3, outside the table of three.
    const std::string remote =
        R"({"DataReward":{"IsActiveAnimationText":false,"LevelUnlock":3,"DataRewards":[)"
        R"({"Level":0,"isReward":false,"IDSprite":0,"LevelMin":1,"LevelMax":9},)"
        R"({"Level":2,"dataResources":[{"resType":0,"amount":100},{"resType":3,"amount":2}]},)"
        R"({"Level":4,"isReward":false,"IDSprite":7,"LevelMin":4,"LevelMax":20},)"
        R"({"Level":5,"isReward":false,"IDSprite":-3}]}})";
    JourneyManager::CF_EventJourney(remote);
    // The capture has to be open before the manager is made, or the messages about the two bad
    // background numbers could be missed.
    engine::LogCapture log;
    JourneyManager* journey = Make({Milestone(0, false, 0)});
    const EventJourney::DataJourney& track = journey->DataRewardJourneySO().DataReward;
    EXPECT_FALSE(track.IsActiveAnimationText);
    // The built-in track from Make has unlock 1 and one entry, so a 3 here and four entries below
    // can only come from the remote text.
    EXPECT_EQ(track.LevelUnlock, 3);
    ASSERT_EQ(track.DataRewards.size(), 4u);
    EXPECT_TRUE(track.DataRewards[1].isReward) << "a member missing keeps its default";
    // A reward entry keeps its -1; it is not moved into the table like the numbers of the
    // background entries.
    EXPECT_EQ(track.DataRewards[1].IDSprite, -1);
    ASSERT_EQ(track.DataRewards[1].dataResources.size(), 2u);
    EXPECT_EQ(track.DataRewards[1].dataResources[1].resType, zentrik::sdk::RES_type::Ticket);
    EXPECT_EQ(track.DataRewards[2].IDSprite, 2) << "beyond the table: the last background";
    EXPECT_EQ(track.DataRewards[3].IDSprite, 0) << "below the table: the first background";
    EXPECT_TRUE(log.Contains("milestone 2 names background 7"));
    EXPECT_TRUE(log.Contains("milestone 3 names background -3"));

    // Text arriving later changes nothing until the next start.
    JourneyManager::CF_EventJourney(R"({"DataReward":{"LevelUnlock":9,"DataRewards":[]}})");
    EXPECT_EQ(journey->DataRewardJourneySO().DataReward.LevelUnlock, 3);
    Remove(journey);
    journey = Make({Milestone(0, false, 0)});
    // An empty list of milestones still reads as a track, so this text replaces the built-in one.
    EXPECT_EQ(journey->DataRewardJourneySO().DataReward.LevelUnlock, 9);
}

TEST_F(JourneyManagerTest, UnreadableRemoteTextLeavesTheBuiltInTrack) {
    // The last text is valid JSON with an object where the list of milestones belongs. One wrong
    // member is enough to refuse the whole text.
    for (const char* text : {"", "{oops", "[]", R"({"DataReward":{"DataRewards":{"Level":1}}})"}) {
        JourneyManager::CF_EventJourney(text);
        engine::LogCapture log;
        // Unlock 4 and two entries differ from the other tracks used here, so the checks show that
        // the built-in data was kept as a whole.
        JourneyManager* journey = Make({Milestone(0, false, 0), Milestone(2)}, 4);
        EXPECT_EQ(journey->DataRewardJourneySO().DataReward.LevelUnlock, 4) << text;
        EXPECT_EQ(journey->DataRewardJourneySO().DataReward.DataRewards.size(), 2u) << text;
        Remove(journey);
    }
}

TEST_F(JourneyManagerTest, TheBuiltInDataStartsWithTheFirstBackgroundAndNamesOnlyBackgroundsOfItsTable) {
    const std::shared_ptr<DataRewardJourneySO> track = JourneyManager::LoadTrack(JourneyManager::kTrackResource);
    const std::shared_ptr<EventJourney::DataBGJourneySO> table =
        EventJourney::DataBGJourneySO::Load(JourneyManager::kBackgroundResource);
    ASSERT_TRUE(track);
    ASSERT_TRUE(table);
    ASSERT_FALSE(table->SpritesBG.empty());
    const std::vector<DataRewardJourney>& milestones = track->DataReward.DataRewards;
    ASSERT_FALSE(milestones.empty());
    // The first entry has to match a new record, which wears background 0 and counts index 0 as
    // claimed from the start.
    EXPECT_FALSE(milestones[0].isReward);
    EXPECT_EQ(milestones[0].Level, 0);
    EXPECT_EQ(milestones[0].IDSprite, 0);
    // A new player stands at position 1, so the range of the first background may not begin later.
    EXPECT_LE(milestones[0].LevelMin, 1);
    // With an unlock level of 0 or less the journey would never become active.
    EXPECT_GT(track->DataReward.LevelUnlock, 0);
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        if (milestones[i].isReward) {
            EXPECT_FALSE(milestones[i].dataResources.empty()) << i;
        } else {
            // Checked on the data as loaded, so a wrong number shows up here instead of being
            // moved to the nearest background.
            EXPECT_GE(milestones[i].IDSprite, 0) << i;
            EXPECT_LT(milestones[i].IDSprite, static_cast<int>(table->SpritesBG.size())) << i;
        }
        if (i > 0) {
            EXPECT_LE(milestones[i].Level, JourneyManager::MaxScore) << i;
        }
    }
    // Lookups clamp into the table; an empty table has no entry.
    EXPECT_EQ(table->GetSpriteBG(-5), &table->SpritesBG.front());
    // The lookup returns a pointer into the table, not a copy, so it holds only as long as
    // SpritesBG is not changed.
    EXPECT_EQ(table->GetSpriteBG(999), &table->SpritesBG.back());
    EXPECT_EQ(EventJourney::DataBGJourneySO{}.GetSpriteBG(0), nullptr);
}

TEST_F(JourneyManagerTest, ABackgroundImageIsTheLoadedOneOrTheOneItsKeyNames) {
    JourneyManager* journey = Make({Milestone(0, false, 0)});
    // The name is the last part of the asset key: journey/bg_b gives bg_b. Index 40 falls back to
    // the last entry, bg_c.
    EXPECT_EQ(journey->GetLoadedBG(1).name, "bg_b");
    EXPECT_EQ(journey->GetLoadedBG(40).name, "bg_c");
    // The manager shares this table, so clearing it takes effect at once. The lookup then yields
    // an image without a name.
    journey->_dataBGJourneySO->SpritesBG.clear();
    EXPECT_TRUE(journey->GetLoadedBG(0).name.empty());
}

} // namespace
