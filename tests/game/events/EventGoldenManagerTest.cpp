// The golden event's rules: activation in an open window, the win-streak
// multiplier of queued items, counting the queue into the stages and their
// grants, the state order and the pending-claim answer, the end of an
// event, the record kept across a restart, and unsafe configuration.

#include "events/EventGoldenManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "core/SaveLoadUtil.h"
#include "core/ZkTime.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/EventController.h"
#include "online/UserData.h"
#include "sdk/LogEventManager.h"
#include "tests/support/Sandbox.h"
#include "tests/support/recording_log.h"

namespace {

using zentrik::sdk::RES_type;

constexpr std::int64_t kGoldenNow = 1'780'308'000'000; // 2026-06-01 10:00 UTC
constexpr std::int64_t kHourMs = 3'600'000;
// The lowest level that may join; tests use kUnlock - 1 for a level that may not.
constexpr int kUnlock = 10;

// A window open around now (or the given instants) from the unlock level.
EventDataConfig OpenWindow(std::int64_t start = kGoldenNow - kHourMs, std::int64_t end = kGoldenNow + 24 * kHourMs) {
    EventDataConfig window;
    window.eventType = ConfigEventType::Special;
    window.levelUnlock = kUnlock;
    window.levelShowUnlock = 8;
    window.specialStartTime = start;
    window.specialEndTime = end;
    return window;
}

// Three stages of 5, 8 and 10 items, one gold line each (10, 20, 30 gold),
// multipliers 1, 2, 3.
EventGoldenConfig Ladder(TypeItemCollect kind) {
    EventGoldenConfig config;
    config.typeItemCollect = kind;
    config.listPointMulti = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        GoldenReward stage;
        // The requirements differ, so a count that used the wrong stage's number ends with the
        // wrong remainder. In total, 5 and 8 are reached at 13 and the full ladder at 23.
        stage.requirement = std::vector<int>{5, 8, 10}[static_cast<std::size_t>(i)];
        stage.rewards = {DataResource(RES_type::GOLD, 10 * (i + 1))};
        config.goldenRewards.push_back(stage);
    }
    return config;
}

// Runs the manager under a controller as in the game, collects the grants it raises and can
// rebuild it over the saved files. Tests mostly set the record's fields directly, then call one
// rule and look at the record and the grants.
class GoldenManagerTest : public SandboxTest {
protected:
    GoldenManagerTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        clock.Set(kGoldenNow);
        engine::GameObject::Create("ZkTime")->AddComponent<gametime::ZkTime>();
        // Above the unlock level, so the event can be joined unless a test lowers it.
        DataManager::Level(12);
        // Subscribed for the whole test. Each raised event becomes one entry, so the size of
        // grants counts events and not rewards.
        grants_ = {GameEvent::OnReceiveResource,
                   [this](LogEvent::ReasonItem reason, const std::string& placement, const std::vector<DataResource>& lines) {
                       grants.push_back({reason, placement, lines});
                   }};
    }

    void TearDown() override {
        Remove();
        // The callback writes into this fixture, so it is taken off the shared event before the
        // rest is torn down.
        grants_.Reset();
        SandboxTest::TearDown();
    }

    // A manager as the game scene has it, with the test ladder and windows
    // (the first variant's window open unless told otherwise), started.
    EventGoldenManager* Make(std::optional<EventDataConfig> first = OpenWindow(),
                             std::optional<EventDataConfig> second = std::nullopt) {
        // Dropping the old hub first makes a second Make act as a restart: the manager is new,
        // while the saved record and the preferences stay.
        Remove();
        engine::Prefab scene{"Events", [](engine::Transform* parent) {
                                 engine::GameObject* root = engine::GameObject::Create("EventController", parent);
                                 auto* golden = engine::GameObject::Create("EventGoldenManager", root->transform())
                                                    ->AddComponent<EventGoldenManager>();
                                 golden->SetUpDefaults();
                                 // The two variants collect different items, and that kind is what
                                 // ties a saved record to its variant.
                                 golden->groupEventGolden[0].goldenConfigDefault = Ladder(TypeItemCollect::Varnet);
                                 golden->groupEventGolden[1].goldenConfigDefault = Ladder(TypeItemCollect::Item);
                                 root->AddComponent<EventController>();
                                 return root;
                             }};
        hub_ = engine::Instantiate(scene);
        EventGoldenManager* golden = hub_->GetComponentInChildren<EventGoldenManager>();
        // Windows go in after the objects exist and before the first step, so they are in place
        // when the manager starts. A missing window becomes a default one.
        golden->groupEventGolden[0].eventDataConfig = first.value_or(EventDataConfig{});
        golden->groupEventGolden[1].eventDataConfig = second.value_or(EventDataConfig{});
        engine_.Step(1.0f / 60.0f);
        // Looked up again after the step and not returned from the pointer above, so the caller
        // gets what is there once everything has started, or null if the hub is gone.
        return hub_ ? hub_->GetComponentInChildren<EventGoldenManager>() : nullptr;
    }

    void Remove() {
        if (hub_) engine::Object::DestroyImmediate(hub_);
        hub_ = nullptr;
    }

    // Activates the first variant's event, over any record of an earlier one.
    EventGoldenManager* Joined() {
        // Make would load an existing record, and with one CanActiveEvent answers false, so the
        // activation below could not happen.
        master::SaveLoadUtil::DeleteFile(EventGoldenManager::EVENT_DATA_FILE);
        EventGoldenManager* golden = Make();
        EXPECT_TRUE(golden->CanActiveEvent());
        golden->ActiveEvent();
        EXPECT_EQ(golden->GetEventState(), EventState::Active);
        return golden;
    }

    // Raises the same event the end of a level raises. It moves the streak only; queueing the
    // items is a separate AddQueue call.
    static void Win(bool win) { GameEvent::OnFinishLevel.Raise(12, win, 0, EGameMode::Classic); }

    struct Grant {
        LogEvent::ReasonItem reason;
        std::string placement;
        std::vector<DataResource> lines;
    };
    std::vector<Grant> grants;
    engine::GameObject* hub_ = nullptr;
    // Declared after grants, so it is destroyed before the list its callback writes to.
    engine::ScopedSubscription<LogEvent::ReasonItem, const std::string&, const std::vector<DataResource>&> grants_;
};

TEST_F(GoldenManagerTest, WithoutARecordTheEventIsNotActiveAndAnswersItsDefaults) {
    EventGoldenManager* golden = Make();
    EXPECT_EQ(golden->GetEventState(), EventState::NotActive);
    // True without a record, because the answer serves the join popup: with no event joined there
    // is none to show.
    EXPECT_TRUE(golden->HasPlayerJoinedEvent());
    EXPECT_TRUE(golden->IsFirstShow());
    // The neutral multiplier is 1, not 0, so that a caller can multiply by it without checking for
    // a record.
    EXPECT_EQ(golden->MultiPoint(), 1);
    EXPECT_EQ(golden->goldItemQueue(), 0);
    EXPECT_EQ(golden->CountGoldVarnet(), 0);
    EXPECT_FALSE(golden->IsEventActive());
    golden->AddQueue(1);
    // Queueing must not create a record as a side effect; only activation does.
    EXPECT_FALSE(golden->goldenData);
}

TEST_F(GoldenManagerTest, ActivationJoinsTheFirstOpenVariantAndAwaitsItsTutorial) {
    // The first variant's window is over; the second one's is open.
    EventGoldenManager* golden = Make(OpenWindow(kGoldenNow - 48 * kHourMs, kGoldenNow - kHourMs), OpenWindow());
    // Level 9 is refused and level 10 accepted, so the unlock level itself is included.
    DataManager::Level(kUnlock - 1);
    EXPECT_FALSE(golden->CanActiveEvent()) << "below the unlock level";
    DataManager::Level(kUnlock);
    ASSERT_TRUE(golden->CanActiveEvent());
    int buttonUpdates = 0;
    // Subscribed after the manager has started, so the count covers the activation alone.
    engine::ScopedSubscription<> update{EventGoldenManager::UpdateButton, [&] { ++buttonUpdates; }};
    golden->ActiveEvent();

    ASSERT_TRUE(golden->goldenData);
    EXPECT_EQ(golden->goldenData->typeItemCollect, TypeItemCollect::Item);
    // The record keeps two times: activeTime is the start of the window, an hour ago, and joinTime
    // is the moment the player joined.
    EXPECT_EQ(golden->goldenData->activeTime, kGoldenNow - kHourMs);
    EXPECT_EQ(golden->goldenData->joinTime, kGoldenNow);
    EXPECT_EQ(golden->GetEventName(), EEventConfig::Event_Golden_2);
    EXPECT_EQ(buttonUpdates, 1);
    EXPECT_TRUE(golden->IsEventActive());
    EXPECT_FALSE(golden->CanActiveEvent()) << "already joined";
    // The join popup is due until the tutorial was shown or items are queued.
    EXPECT_FALSE(golden->HasPlayerJoinedEvent());
    // With an argument IsFirstShow stores that the tutorial was shown; without one it asks.
    golden->IsFirstShow(true);
    EXPECT_TRUE(golden->HasPlayerJoinedEvent());
    EXPECT_TRUE(master::SaveLoadUtil::Exists(EventGoldenManager::EVENT_DATA_FILE));
}

TEST_F(GoldenManagerTest, WinsQueueOneTwoThreeThreeAndALossTakesTheNextWinBackToOne) {
    EventGoldenManager* golden = Joined();
    std::vector<int> queued;
    auto level = [&](bool win) {
        const int before = golden->goldItemQueue();
        // A win moves the live step, multiPointState, but AddQueue multiplies by the applied step,
        // multiPointStateTemp. The applied step catches up only in the update at the end of this
        // lambda, which is why the first win still counts once.
        Win(win);
        if (win) golden->AddQueue(1);
        queued.push_back(golden->goldItemQueue() - before);
        // The home button's visual catches up with the live step.
        golden->UpdateMultiPointAndSave();
    };
    // The applied step is 0, 1, 2 and 2 when the four wins queue, which picks 1, 2, 3 and 3 from
    // the list {1, 2, 3}.
    for (bool win : {true, true, true, true}) level(win);
    EXPECT_EQ(queued, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(golden->goldenData->multiPointState, 2) << "capped at the last step";

    Win(false);
    EXPECT_EQ(golden->goldenData->multiPointState, 0);
    // The live step less the applied one: 0 - 2 = -2. The sign tells a lost streak from a growing
    // one.
    EXPECT_EQ(golden->CheckEqualPointState(), -2);
    golden->UpdateMultiPointAndSave();
    Win(false);
    EXPECT_EQ(golden->goldenData->multiPointState, 0) << "a loss at step 0 stays at 0";
    queued.clear();
    level(true);
    EXPECT_EQ(queued, std::vector<int>{1});
}

TEST_F(GoldenManagerTest, TheWinsItemsTakeTheStepTheLevelBeganWith) {
    EventGoldenManager* golden = Joined();
    Win(true);
    golden->AddQueue(1);
    Win(true);
    golden->AddQueue(1);
    // No visual ran in between: both wins queued at step 0.
    EXPECT_EQ(golden->goldItemQueue(), 2);
    // The live step went to 2 while the applied one stayed at 0, so both wins are still to be
    // shown.
    EXPECT_EQ(golden->CheckEqualPointState(), 2);
}

TEST_F(GoldenManagerTest, CountingFillsTheStagesAndGrantsThemInOneEvent) {
    // The first three numbers are the record before the count, the two want numbers the record
    // after it. No placement means that no grant may be raised.
    struct Case {
        const char* name;
        int progress, item, queue;
        int wantProgress, wantItem;
        std::optional<std::string> placement;
        std::vector<int> gold;
    };
    // In order: 1 + 3 = 4 is short of 5. 2 + 3 = 5 moves to stage 1 with 0 left. 40 - 5 - 8 = 27,
    // capped at the 10 of the last stage. 4 + 6 = 10 reaches the last stage and pays 30. With 10
    // already held the last stage pays nothing more, and the queue is still emptied.
    const Case cases[] = {
        {"short of the stage", 0, 1, 3, 0, 4, std::nullopt, {}},
        {"exactly the requirement", 0, 2, 3, 1, 0, "event_golden_1", {10}},
        {"three stages at once, the last capped", 0, 0, 40, 2, 10, "event_golden_2", {10, 20, 30}},
        {"the last stage reached", 2, 4, 6, 2, 10, "event_golden_2", {30}},
        {"the last stage paid once", 2, 10, 5, 2, 10, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in each round, as the grants of the case before would spoil the count.
        grants.clear();
        EventGoldenManager* golden = Joined();
        golden->goldenData->currentProgress = c.progress;
        golden->goldenData->currentItem = c.item;
        golden->goldenData->goldItemQueue = c.queue;
        // True means that the queue was counted, not that something was granted: it is also true
        // for the case that stays short of its stage.
        EXPECT_TRUE(golden->SetProgressReward());
        EXPECT_EQ(golden->goldenData->currentProgress, c.wantProgress);
        EXPECT_EQ(golden->goldenData->currentItem, c.wantItem);
        EXPECT_EQ(golden->goldenData->goldItemQueue, 0);
        // The display cache keeps the values from before the count.
        EXPECT_EQ(EventGoldenManager::cacheCurrentProgress, c.progress);
        EXPECT_EQ(EventGoldenManager::cacheGoldItemQueue, c.queue);
        EXPECT_EQ(EventGoldenManager::cachecurrentItem, c.item);
        if (!c.placement) {
            EXPECT_TRUE(grants.empty());
            continue;
        }
        // One event even when several stages complete. Its placement names the stage reached, and
        // its lines hold the rewards of each completed stage in order.
        ASSERT_EQ(grants.size(), 1u);
        EXPECT_EQ(grants[0].reason, LogEvent::ReasonItem::reward);
        EXPECT_EQ(grants[0].placement, *c.placement);
        std::vector<int> gold;
        for (const DataResource& line : grants[0].lines) gold.push_back(line.amount);
        EXPECT_EQ(gold, c.gold);
    }
}

TEST_F(GoldenManagerTest, AHugeRemoteMultiplierFillsTheQueueToItsTopAndNoFurther) {
    // The queue is a 32-bit number, so this is the most it can hold.
    constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
    // The remote ladder as the game stored it: the test's stages, a streak
    // whose second step is huge.
    engine::PlayerPrefs::SetString(EventGoldenManager::kKeyConfig,
                                   R"({"typeItemCollect":0,"listPointMulti":[1,2147483647],"goldenRewards":[)"
                                   R"({"requirement":5,"rewards":[{"resType":0,"amount":10}]},)"
                                   R"({"requirement":8,"rewards":[{"resType":0,"amount":20}]},)"
                                   R"({"requirement":10,"rewards":[{"resType":0,"amount":30}]}]})");
    EventGoldenManager* golden = Joined();
    // Makes sure the stored ladder was taken at start. With the built-in multipliers the rest of
    // the test would never come near the limit.
    ASSERT_EQ(golden->groupEventGolden[0].goldenConfig.listPointMulti, (std::vector<std::int32_t>{1, kTop}));
    // Each win queues its item as the level's end does.
    const auto win = [golden] {
        Win(true);
        golden->AddQueue(1);
    };
    // The first win's item is counted on the menu: one item held.
    win();
    // Moves the applied step from 0 to 1, so the next wins use the multiplier 2147483647.
    golden->UpdateMultiPointAndSave();
    EXPECT_TRUE(golden->SetProgressReward());
    ASSERT_EQ(golden->goldenData->currentItem, 1);
    EXPECT_TRUE(grants.empty());

    // Two wins on the huge step: the second stops at the top.
    win();
    win();
    EXPECT_EQ(golden->goldItemQueue(), kTop);
    // 1 held and kTop queued add up to one more than 32 bits hold. A sum that wrapped round would
    // be negative and the answer false.
    EXPECT_TRUE(golden->CheckHasGiftClaimed()) << "the held item and the queue together";
    EXPECT_TRUE(golden->SetProgressReward());
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].lines.size(), 3u) << "every stage at once";
    EXPECT_EQ(golden->goldenData->currentProgress, 2);
    // The last stage keeps its own requirement of 10 however much was left over, and that is what
    // makes the state Complete.
    EXPECT_EQ(golden->goldenData->currentItem, 10);
    EXPECT_EQ(golden->GetEventState(), EventState::Complete);
}

TEST_F(GoldenManagerTest, AFourStageClimbNamesTheStageReached) {
    EventGoldenManager* golden = Make();
    EventGoldenConfig longer = Ladder(TypeItemCollect::Varnet);
    longer.goldenRewards.push_back(longer.goldenRewards.back());
    // Written to goldenConfig, the ladder in force, since the default was already taken over when
    // the manager started.
    golden->groupEventGolden[0].goldenConfig = longer;
    golden->ActiveEvent();
    // 24 items finish the stages of 5, 8 and 10 and leave 1 in the fourth. Progress is then 3,
    // which gives the placement its number, and three stages are paid.
    golden->goldenData->goldItemQueue = 5 + 8 + 10 + 1;
    golden->SetProgressReward();
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].placement, "event_golden_3");
    EXPECT_EQ(grants[0].lines.size(), 3u);
    EXPECT_EQ(golden->goldenData->currentItem, 1);
}

TEST_F(GoldenManagerTest, StatesAndThePendingClaimFollowTheRecord) {
    struct Case {
        const char* name;
        int progress, item, queue;
        std::int64_t endFromNow;
        EventState state;
        bool pending;
        bool cachePopup;
    };
    // The stages ask for 5, 8 and 10. Pending means that held and queued items reach the current
    // one: 3 + 2 = 5 does, 2 + 1 = 3 of 8 does not, 2 + 6 = 8 does, 9 + 1 = 10 does. Once the last
    // stage is full, or progress is past index 2, the state is Complete and nothing is pending,
    // whatever is queued.
    const Case cases[] = {
        {"running", 0, 0, 0, kHourMs, EventState::Active, false, true},
        {"running, a stage pending", 0, 3, 2, kHourMs, EventState::Active, true, true},
        {"ended, nothing pending", 1, 2, 1, -kHourMs, EventState::End, false, true},
        {"ended, a stage pending", 1, 2, 6, -kHourMs, EventState::End, true, false},
        {"last stage reached", 2, 10, 5, kHourMs, EventState::Complete, false, false},
        {"beyond the ladder", 3, 0, 5, kHourMs, EventState::Complete, false, false},
        {"last stage short", 2, 9, 1, kHourMs, EventState::Active, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventGoldenManager* golden = Joined();
        golden->goldenData->currentProgress = c.progress;
        golden->goldenData->currentItem = c.item;
        golden->goldenData->goldItemQueue = c.queue;
        // The end is changed on the record while the variant's window stays open, so the state
        // must come from the record's own end time.
        golden->goldenData->endTime = kGoldenNow + c.endFromNow;
        EXPECT_EQ(golden->GetEventState(), c.state);
        EXPECT_EQ(golden->CheckClaimGiftAffterVisual(), c.pending);
        EXPECT_EQ(golden->IsCachePopup(), c.cachePopup);
    }
    // Removes the record the last case left, so that the new manager starts without one.
    master::SaveLoadUtil::DeleteFile(EventGoldenManager::EVENT_DATA_FILE);
    EventGoldenManager* none = Make();
    EXPECT_FALSE(none->IsCachePopup());
}

TEST_F(GoldenManagerTest, AmountTextsFollowTheResourceRows) {
    EventGoldenManager* golden = Make();
    struct Case {
        RES_type type;
        int amount;
        const char* text;
    };
    // 5'400'000 ms is 90 minutes, hence "1h30m". Whole hours leave out the minutes, less than an
    // hour leaves out the hours, and 30'000 ms is cut down to "0m". Boosters get an "x"; gold and
    // crystals show the bare number.
    const Case cases[] = {
        // Unlimited hearts are granted in milliseconds.
        {RES_type::UnlimitedHeart, 5'400'000, "1h30m"}, {RES_type::UnlimitedHeart, 7'200'000, "2h"},
        {RES_type::UnlimitedHeart, 1'800'000, "30m"},   {RES_type::UnlimitedHeart, 30'000, "0m"},
        {RES_type::BOOSTER_Hammer, 2, "x2"},       {RES_type::GOLD, 150, "150"},
        {RES_type::CRYSTAL, 7, "7"},
    };
    for (const Case& c : cases) {
        GoldenReward stage;
        stage.rewards = {DataResource(c.type, c.amount)};
        EXPECT_EQ(stage.GetStringAmountGift(), c.text) << c.amount;
    }
    // Two lines, even of the same resource, give no text: an amount is written only for a single
    // reward.
    GoldenReward chest;
    chest.rewards = {DataResource(RES_type::GOLD, 1), DataResource(RES_type::GOLD, 2)};
    EXPECT_EQ(chest.GetStringAmountGift(), "");
    EXPECT_EQ(golden->GetResTypeRibbon(RES_type::UnlimitedHeart), EResTypeRibbon::Infinity);
    EXPECT_EQ(golden->GetResTypeRibbon(RES_type::CRYSTAL), EResTypeRibbon::NoneRibbon);
}

TEST_F(GoldenManagerTest, TheRecordSurvivesARestartAndTheEndForgetsIt) {
    std::vector<zentrik::sdk::ObjectLog> records;
    // Made before the event is joined, so the log is there for whatever the manager reports.
    auto* log = engine::GameObject::Create("LogEventManager")->AddComponent<zentrik::sdk::LogEventManager>();
    KeepRecordsOnly(*log, records);
    EventGoldenManager* golden = Joined();
    Win(true);
    golden->AddQueue(1);
    golden->IsFirstShow(true);
    // Drops the cached streams, so the restart below has to rely on what was really written to the
    // file.
    master::SaveLoadUtil::ClearCachedStreams();

    golden = Make();
    ASSERT_TRUE(golden->goldenData);
    // One win at step 0 queued one item. The win also raised the live step to 1, which the record
    // must keep apart from the applied step.
    EXPECT_EQ(golden->goldenData->goldItemQueue, 1);
    EXPECT_EQ(golden->goldenData->multiPointState, 1);
    EXPECT_EQ(golden->goldenData->multiPointStateTemp, 0) << "items still queued: the applied step waits";
    EXPECT_EQ(golden->goldenData->stateFirstShow, 1);

    // Two hours after joining, which the report gives in seconds: 7200. Counted from the window's
    // start it would be 10800.
    clock.Set(kGoldenNow + 2 * kHourMs);
    golden->EndEvent();
    EXPECT_FALSE(golden->goldenData);
    EXPECT_FALSE(master::SaveLoadUtil::Exists(EventGoldenManager::EVENT_DATA_FILE));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().log["eventName"], "event_end");
    EXPECT_EQ(records.back().log["eventData"]["event_name"], "Event_Golden");
    EXPECT_EQ(records.back().log["eventData"]["event_duration"], 7200);
    // Not a child of the hub, so the fixture would not remove it. It has to go here, while the
    // local records list still exists.
    engine::Object::DestroyImmediate(log->gameObject());
}

TEST_F(GoldenManagerTest, AtStartAnEndedEventGoesUnlessAStageIsPending) {
    EventGoldenManager* golden = Joined();
    golden->goldenData->goldItemQueue = 7; // completes the first stage
    // Fields were changed directly, so the record must be saved by hand for the next Make to find
    // the new queue.
    golden->SaveData();
    // The window closes after 24 hours, so the event is over at the next start.
    clock.Set(kGoldenNow + 48 * kHourMs);
    golden = Make();
    ASSERT_TRUE(golden->goldenData) << "kept for the home button to show the pending stage";
    // One item is short of the 5 that the first stage asks for. With nothing left to present, the
    // start drops the ended event.
    golden->goldenData->goldItemQueue = 1;
    golden->SaveData();
    golden = Make();
    EXPECT_FALSE(golden->goldenData);

    clock.Set(kGoldenNow);
    golden = Joined();
    // The window is open again here, so the level is the only reason left for the start to drop
    // the record.
    DataManager::Level(kUnlock - 1);
    golden = Make();
    EXPECT_FALSE(golden->goldenData) << "below the unlock level";
}

TEST_F(GoldenManagerTest, UnsafeConfigurationIsRefusedAndTheOneInForceStays) {
    EventGoldenManager* golden = Joined();
    // Each text breaks one rule: no multipliers, a multiplier of 0, no stages, a stage without
    // rewards, a stage that asks for 0 items, and a text cut off in the middle.
    const std::vector<std::string> refused = {
        R"({"typeItemCollect":0,"listPointMulti":[],"goldenRewards":[{"requirement":5,"rewards":[{"resType":0,"amount":1}]}]})",
        R"({"typeItemCollect":0,"listPointMulti":[1,0],"goldenRewards":[{"requirement":5,"rewards":[{"resType":0,"amount":1}]}]})",
        R"({"typeItemCollect":0,"listPointMulti":[1],"goldenRewards":[]})",
        R"({"typeItemCollect":0,"listPointMulti":[1],"goldenRewards":[{"requirement":5,"rewards":[]}]})",
        R"({"typeItemCollect":0,"listPointMulti":[1],"goldenRewards":[{"requirement":0,"rewards":[{"resType":0,"amount":1}]}]})",
        R"({"listPointMulti": )",
    };
    for (const std::string& text : refused) {
        EventGoldenManager::SetConfig(text);
        EXPECT_EQ(golden->groupEventGolden[0].goldenConfig.listPointMulti, (std::vector<int>{1, 2, 3})) << text;
        // A refused text must not be stored either, or the next start would meet it again.
        EXPECT_EQ(engine::PlayerPrefs::GetString(EventGoldenManager::kKeyConfig, ""), "") << text;
    }
    // A stored text that cannot run the event leaves the variant on its built-in ladder.
    engine::PlayerPrefs::SetString(EventGoldenManager::kKeyConfig, refused[0]);
    golden = Make();
    // Three stages is the built-in ladder; the refused text has one.
    EXPECT_EQ(golden->groupEventGolden[0].goldenConfig.goldenRewards.size(), 3u);
}

TEST_F(GoldenManagerTest, AShorterMultiplierListClampsTheSavedSteps) {
    EventGoldenManager* golden = Joined();
    // Three wins reach step 2, the last of the three multipliers, and the update applies it.
    for (int i = 0; i < 3; ++i) Win(true);
    golden->UpdateMultiPointAndSave();
    EXPECT_EQ(golden->MultiPoint(), 3);
    // The new list has two entries, so a saved step of 2 would point past its end. Both the live
    // and the applied step are brought down to 1, where the multiplier is 2.
    EventGoldenManager::SetConfig(
        R"({"typeItemCollect":0,"listPointMulti":[1,2],"goldenRewards":[{"requirement":5,"rewards":[{"resType":0,"amount":1}]}]})");
    EXPECT_EQ(golden->goldenData->multiPointState, 1);
    EXPECT_EQ(golden->goldenData->multiPointStateTemp, 1);
    EXPECT_EQ(golden->MultiPoint(), 2);
    // An accepted text is stored as well as applied, so that it is in force after a restart too.
    EXPECT_EQ(engine::PlayerPrefs::GetString(EventGoldenManager::kKeyConfig, "").empty(), false);
}

TEST_F(GoldenManagerTest, ARecordOfAVanishedVariantIsNeitherActiveNorActivatable) {
    EventGoldenManager* golden = Joined();
    // With an argument this sets the queue. The 4 is checked at the end to show that nothing
    // touched it.
    golden->goldItemQueue(4);
    // The saved variant no longer exists among the variants.
    golden->groupEventGolden[0].goldenConfig.typeItemCollect = TypeItemCollect::Item;
    golden->groupEventGolden[1].goldenConfig.typeItemCollect = TypeItemCollect::Item;
    // Both variants now collect Item while the record says Varnet, so the lookup by kind finds
    // none.
    golden->goldenData->typeItemCollect = TypeItemCollect::Varnet;
    EXPECT_FALSE(golden->IsEventActive());
    // A record without a variant still counts as joined, so a new activation cannot write over it.
    EXPECT_FALSE(golden->CanActiveEvent());
    EXPECT_EQ(golden->GetLevelUnlock(), 0);
    // The questions that need the variant fall back to plain answers, 0 for the unlock level and 1
    // for the multiplier, and do not index a missing ladder.
    EXPECT_EQ(golden->MultiPoint(), 1);
    EXPECT_FALSE(golden->CheckClaimGiftAffterVisual());
    EXPECT_FALSE(golden->SetProgressReward());
    golden->AddQueue(1);
    EXPECT_EQ(golden->goldItemQueue(), 4);
}

TEST_F(GoldenManagerTest, ThePopupsOpeningAndClosingAreReportedWithTheirIndexAndDuration) {
    std::vector<zentrik::sdk::ObjectLog> records;
    auto* log = engine::GameObject::Create("LogEventManager")->AddComponent<zentrik::sdk::LogEventManager>();
    KeepRecordsOnly(*log, records);
    EventGoldenManager* golden = Joined();
    golden->LogEventOpen(LogEvent::EventPlacement::home_icon);
    // 42.5 seconds after the opening, reported as 42: the duration is in whole seconds with the
    // rest cut off.
    clock.Set(kGoldenNow + 42'500);
    golden->LogEventClose(LogEvent::EventCloseReason::close_, LogEvent::EventPlacement::home_popup);
    golden->LogEventOpen(LogEvent::EventPlacement::home_icon);
    // Joining adds no record of its own, so the two openings and the one closing are the whole
    // list and can be checked by position.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].log["eventName"], "event_open");
    EXPECT_EQ(records[0].log["eventData"]["open_index"], 1);
    EXPECT_EQ(records[1].log["eventName"], "event_close");
    EXPECT_EQ(records[1].log["eventData"]["event_duration"], 42);
    EXPECT_EQ(records[1].log["eventData"]["placement"], 2);
    EXPECT_EQ(records[2].log["eventData"]["open_index"], 2);
    // The index is counted in the preferences, so it goes on over a restart.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(EventGoldenManager::kKeyOpenIndex, 0), 2);
    engine::Object::DestroyImmediate(log->gameObject());
}

TEST_F(GoldenManagerTest, ThePlayerRecordCopyCarriesTheRecordUnderItsKey) {
    EventGoldenManager* golden = Joined();
    golden->goldItemQueue(3);
    auto profile = std::make_shared<UserData>();
    // The manager writes its record into the profile's game_info under its own key, with the
    // fields named as in the record.
    golden->SendSyncData(profile);
    EXPECT_EQ(profile->game_info["goldenGiftData"]["goldItemQueue"], 3);

    // Changed in the profile only, so the 9 can reach the manager in no other way than through the
    // sync.
    profile->game_info["goldenGiftData"]["goldItemQueue"] = 9;
    golden->OnSyncData(profile);
    EXPECT_EQ(golden->goldItemQueue(), 9);
    master::SaveLoadUtil::ClearCachedStreams();
    // Make destroys the manager that golden points to, so the pointer is not used after this line.
    EXPECT_EQ(Make()->goldItemQueue(), 9) << "saved";

    // A profile without the key means that the player has no golden event. The sync then drops
    // both the running record and its file.
    Make()->OnSyncData(std::make_shared<UserData>());
    // Asked through Current(), since the manager was rebuilt by the call above and no pointer to
    // it was kept.
    EXPECT_FALSE(EventGoldenManager::Current()->goldenData);
    EXPECT_FALSE(master::SaveLoadUtil::Exists(EventGoldenManager::EVENT_DATA_FILE));
}

} // namespace
