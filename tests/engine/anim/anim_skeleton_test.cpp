#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "test_paths.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

// A chest: a one-shot "Open" with the event that releases the rewards, and loops.
std::shared_ptr<const SkeletonData> ChestData() {
    auto built = SkeletonData::FromJson("test_chest", nlohmann::json::parse(R"({
        "animations": [
          { "name": "Open", "duration": 1.0, "events": [ { "time": 0.5, "name": "open", "string": "fx" },
                                                         { "time": 1.0, "name": "landed" } ] },
          { "name": "Idle", "duration": 0.5, "events": [ { "time": 0.25, "name": "blink" } ] },
          { "name": "Jump", "duration": 0.25 } ],
        "skins": [ "default", "Chest_gold" ] })"));
    EXPECT_TRUE(built.has_value());
    return std::make_shared<const SkeletonData>(std::move(*built));
}

// Every notice of the state, as "<kind> <animation>[ <event>]".
struct Transcript {
    std::vector<std::string> lines;
    explicit Transcript(AnimationState& state) {
        state.Start += [this](TrackEntry* e) { lines.push_back("start " + e->AnimationName()); };
        state.Interrupt += [this](TrackEntry* e) { lines.push_back("interrupt " + e->AnimationName()); };
        state.End += [this](TrackEntry* e) { lines.push_back("end " + e->AnimationName()); };
        state.Complete += [this](TrackEntry* e) { lines.push_back("complete " + e->AnimationName()); };
        state.Event += [this](TrackEntry* e, const SkeletonEvent& ev) {
            lines.push_back("event " + e->AnimationName() + " " + ev.name);
        };
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

TEST(AnimSkeletonState, OneShotRaisesEventsAndCompletionOnceAndHoldsItsLastFrame) {
    AnimationState state(ChestData());
    Transcript t(state);
    auto entry = state.SetAnimation(0, "Open", false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(t.Take(), Lines{"start Open"});
    state.Update(0.25f);
    EXPECT_TRUE(t.Take().empty());
    state.Update(0.25f); // 0.5: the event at exactly this time
    EXPECT_EQ(t.Take(), Lines{"event Open open"});
    state.Update(0.75f); // past the end: the end event comes before completion
    EXPECT_EQ(t.Take(), (Lines{"event Open landed", "complete Open"}));
    state.Update(5.0f);
    EXPECT_TRUE(t.Take().empty());
    EXPECT_EQ(state.GetCurrent(0), entry); // the last state stays on its last frame
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 1.0f);
}

TEST(AnimSkeletonState, LoopCompletesEveryPassEvenWhenOneStepCrossesSeveral) {
    AnimationState state(ChestData());
    Transcript t(state);
    state.SetAnimation(0, "Idle", true);
    t.Take();
    state.Update(1.3f); // passes end at 0.5 and 1.0; blinks at 0.25, 0.75, 1.25
    EXPECT_EQ(t.Take(), (Lines{"event Idle blink", "complete Idle", "event Idle blink", "complete Idle",
                               "event Idle blink"}));
    EXPECT_NEAR(state.GetCurrent(0)->AnimationTime(), 0.3f, 1e-5f);
}

TEST(AnimSkeletonState, QueuedAnimationsStartWhereTheirDelayPutsThem) {
    struct Case {
        const char* name;
        float delay;
        float startsAt;     // seconds of Open's track time
    };
    for (const Case& c : {Case{"after the one-shot", 0.0f, 1.0f}, Case{"absolute delay", 0.25f, 0.25f},
                          Case{"negative delay overlaps the end", -0.25f, 0.75f}}) {
        SCOPED_TRACE(c.name);
        AnimationState state(ChestData());
        state.SetAnimation(0, "Open", false);
        auto idle = state.AddAnimation(0, "Idle", true, c.delay);
        ASSERT_NE(idle, nullptr);
        EXPECT_FLOAT_EQ(idle->delay, c.startsAt);
        state.Update(c.startsAt - 0.125f);
        EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Open");
        state.Update(0.25f); // crosses the start: the rest of the step is Idle's
        EXPECT_EQ(state.GetCurrent(0), idle);
        EXPECT_FLOAT_EQ(idle->trackTime, 0.125f);
    }

    // Queued behind a loop: it waits for the end of the pass then playing.
    AnimationState state(ChestData());
    Transcript t(state);
    state.SetAnimation(0, "Idle", true);
    state.Update(0.6f);
    auto jump = state.AddAnimation(0, "Jump", false, 0.0f);
    EXPECT_FLOAT_EQ(jump->delay, 1.0f);
    t.Take();
    // One long step runs Idle to 1.0, then all of Jump, then the queued Open starts.
    auto open = state.AddAnimation(0, "Open", false, 0.0f);
    EXPECT_FLOAT_EQ(open->delay, 0.25f);
    state.Update(0.4f + 0.25f + 0.5f);
    EXPECT_EQ(t.Take(), (Lines{"event Idle blink", "complete Idle", "end Idle", "start Jump", "complete Jump",
                               "end Jump", "start Open", "event Open open"}));

    // The first entry of an empty track waits out its delay in real seconds.
    AnimationState later(ChestData());
    auto first = later.AddAnimation(1, "Jump", false, 0.5f);
    later.Update(0.375f);
    EXPECT_FLOAT_EQ(first->trackTime, 0.0f);
    later.Update(0.25f);
    EXPECT_FLOAT_EQ(first->trackTime, 0.125f);
    EXPECT_EQ(later.Tracks().size(), 2u);
    EXPECT_EQ(later.GetCurrent(0), nullptr);
}

TEST(AnimSkeletonState, EmptyAnimationsLetTheTrackFallQuiet) {
    AnimationState state(ChestData());
    Transcript t(state);
    // A one-shot followed by the empty animation at its duration: the track
    // empties when it ends.
    state.SetAnimation(0, "Open", false);
    auto empty = state.AddEmptyAnimation(0, 0.0f, state.Data()->FindAnimation("Open")->duration);
    EXPECT_TRUE(empty->IsEmptyAnimation());
    state.Update(0.875f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Open");
    t.Take();
    state.Update(0.25f);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(t.Take(), (Lines{"event Open landed", "complete Open", "end Open", "start <empty>",
                               "complete <empty>", "end <empty>"}));

    // Set directly with a mix: the track holds the empty entry for the mix.
    state.SetAnimation(2, "Idle", true);
    state.SetEmptyAnimation(2, 0.25f);
    EXPECT_TRUE(state.GetCurrent(2)->IsEmptyAnimation());
    state.Update(0.125f);
    EXPECT_NE(state.GetCurrent(2), nullptr);
    state.Update(0.125f);
    EXPECT_EQ(state.GetCurrent(2), nullptr);

    // Clearing ends what plays and drops what was queued.
    state.SetAnimation(0, "Idle", true);
    state.AddAnimation(0, "Open", false, 0.0f);
    t.Take();
    state.ClearTracks();
    EXPECT_EQ(t.Take(), Lines{"end Idle"});
    EXPECT_TRUE(state.Tracks().empty());
    state.Update(3.0f);
    EXPECT_TRUE(t.Take().empty());
}

TEST(AnimSkeletonState, ListenersMaySetAnimationsAndEntriesHaveTheirOwnListeners) {
    // The popup's start: "in" once, and on its completion "idle" looping.
    AnimationState state(ChestData());
    Transcript t(state);
    std::vector<std::string> entryNotices;
    auto open = state.SetAnimation(0, "Open", false);
    open->Event += [&](TrackEntry*, const SkeletonEvent& e) {
        entryNotices.push_back(e.name + "/" + e.stringValue);
    };
    state.Complete += [&](TrackEntry* e) {
        if (e->AnimationName() == "Open") state.SetAnimation(0, "Idle", true);
    };
    state.Update(1.0f);
    EXPECT_EQ(entryNotices, (std::vector<std::string>{"open/fx", "landed/"}));
    EXPECT_EQ(t.Take(), (Lines{"start Open", "event Open open", "event Open landed", "complete Open",
                               "interrupt Open", "end Open", "start Idle"}));
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Idle");
    EXPECT_TRUE(state.GetCurrent(0)->loop);
}

TEST(AnimSkeletonState, TimeScalesOfStateAndEntryMultiply) {
    AnimationState state(ChestData());
    auto entry = state.SetAnimation(0, "Open", false);
    state.timeScale = 2.0f;
    entry->timeScale = 0.5f;
    state.Update(0.25f);
    EXPECT_FLOAT_EQ(entry->trackTime, 0.25f);
    state.timeScale = 0.0f; // the paused clock
    state.Update(10.0f);
    EXPECT_FLOAT_EQ(entry->trackTime, 0.25f);
    // Setting an entry's time moves it; events between are not replayed backwards.
    state.timeScale = 1.0f;
    entry->timeScale = 1.0f;
    entry->trackTime = 0.75f;
    state.Update(0.125f);
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.875f);
}

TEST(AnimSkeletonState, DurationsSkinsAndUnknownNames) {
    auto data = ChestData();
    ASSERT_NE(data->FindAnimation("Idle"), nullptr);
    EXPECT_FLOAT_EQ(data->FindAnimation("Idle")->duration, 0.5f);
    EXPECT_EQ(data->FindAnimation("Nope"), nullptr);

    AnimationState state(data);
    LogCapture capture;
    EXPECT_EQ(state.SetAnimation(0, "Nope", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "Nope", true, 0.0f), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_EQ(state.GetCurrent(0), nullptr);

    Skeleton skeleton(data);
    EXPECT_TRUE(skeleton.SetSkin("Chest_gold"));
    EXPECT_FALSE(skeleton.SetSkin("hidden_9"));
    EXPECT_EQ(skeleton.Skin(), "Chest_gold");
    EXPECT_TRUE(capture.Contains("Skin not found: hidden_9"));
}

class SkeletonComponentTest : public SandboxTest {
protected:
    void SetUp() override {
        Application::SetDataPath(std::string(TEST_FIXTURES_DIR) + "/resources");
    }
};

TEST_F(SkeletonComponentTest, SceneAndUiComponentsStepTheirPlayerWithTheFrames) {
    // The UI chest reads its table (data/anim/chest.json); the scene one a registered skeleton.
    engine_.BeginBuild();
    auto* graphic = GameObject::Create("chest")->AddComponent<SkeletonGraphic>();
    graphic->skeletonDataName = "chest";
    graphic->initialSkinName = "hidden_4";
    graphic->startingAnimation = "Idle";
    graphic->startingLoop = true;
    engine_.EndBuild();
    ASSERT_TRUE(graphic->valid());
    EXPECT_EQ(graphic->gameObject()->GetComponent<SkeletonPlayer>(), graphic); // either kind, one player
    EXPECT_EQ(graphic->Skeleton().Skin(), "hidden_4");
    EXPECT_EQ(graphic->AnimationState().GetCurrent(0)->AnimationName(), "Idle");

    SkeletonData::Register(ChestData());
    auto* grass = GameObject::Create("grass")->AddComponent<SkeletonAnimation>();
    grass->skeletonDataName = "test_chest";
    grass->Initialize(true);
    ASSERT_TRUE(grass->valid());
    std::vector<std::string> events;
    grass->AnimationState().Event += [&](TrackEntry*, const SkeletonEvent& e) { events.push_back(e.name); };
    grass->AnimationState().SetAnimation(0, "Open", false);

    Time::set_timeScale(0.5f);
    grass->timeScale = 2.0f; // cancels the game's slow motion
    engine_.RunFrames(4, 0.125f);
    EXPECT_EQ(events, std::vector<std::string>{"open"});
    EXPECT_FLOAT_EQ(grass->AnimationState().GetCurrent(0)->trackTime, 0.5f);
    EXPECT_FLOAT_EQ(graphic->AnimationState().GetCurrent(0)->trackTime, 0.25f);

    graphic->freeze = true;
    engine_.RunFrames(4, 0.125f);
    EXPECT_FLOAT_EQ(graphic->AnimationState().GetCurrent(0)->trackTime, 0.25f);
    graphic->Update(0.0f); // the redraw at once changes no time
    EXPECT_FLOAT_EQ(graphic->AnimationState().GetCurrent(0)->trackTime, 0.25f);

    // A missing skeleton: one error line, a player that plays nothing.
    LogCapture capture;
    auto* lost = GameObject::Create("lost")->AddComponent<SkeletonGraphic>();
    lost->skeletonDataName = "no_such_skeleton";
    lost->Initialize(true);
    EXPECT_FALSE(lost->valid());
    EXPECT_EQ(lost->AnimationState().SetAnimation(0, "Idle", true), nullptr);
    engine_.Step(0.125f);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

} // namespace
