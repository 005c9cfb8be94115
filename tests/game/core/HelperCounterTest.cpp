/*
 * Tests the countdowns made through Helper::CreateCounter and ticked by the kept-alive
 * ImmortalObject. Counters live in a static list and finished or cancelled ones are reused from
 * the lowest index, so a handle has to notice when its counter has passed to someone else. In a
 * frame the list is walked in index order, then OnUpdate is raised. The tests step the engine by
 * hand and record callbacks in a shared list of names, whose order is what they mostly compare.
 */
#include "core/Helper.h"
#include "core/ImmortalObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "tests/support/Sandbox.h"

using engine::Engine;

namespace {

// A frame step that adds up exactly in binary.
constexpr float kDt = 0.25f;

class HelperCounter : public SandboxTest {
protected:
    std::vector<std::string> calls;

    // The label is copied into the callback, which runs frames later, while the call list is
    // reached through the fixture.
    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

TEST(HelperCounterDuration, ZeroOrNegativeDurationCompletesAtTheFirstTick) {
    for (float duration : {0.0f, -1.0f}) {
        // A sandbox per duration, so the second one starts with an empty counter list and not with
        // the counter the first one finished.
        Sandbox sandbox;
        engine::Engine& engine = sandbox.engine();
        int completed = 0;
        Helper::CounterHandle counter = Helper::CreateCounter(duration, [&] { ++completed; });
        EXPECT_TRUE(counter.IsActive()) << duration;
        // Zero and negative durations are raised to the minimum, so the counter is active at first
        // and completes in a tick, never inside CreateCounter itself.
        EXPECT_FLOAT_EQ(counter.Timer(), Helper::Counter::kMinimumDuration) << duration;
        engine.Step(kDt);
        EXPECT_EQ(completed, 1) << duration;
        EXPECT_FALSE(counter.IsActive()) << duration;
        engine.RunFrames(3, kDt);
        EXPECT_EQ(completed, 1) << duration;
    }
}

TEST_F(HelperCounter, CompletesOnceWhenTheTimeIsUpAndKeepsTheRemainder) {
    Helper::CounterHandle exact = Helper::CreateCounter(0.5f, Note("exact"));
    Helper::CounterHandle overshoot = Helper::CreateCounter(0.1f, Note("overshoot"));
    engine_.Step(kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"overshoot"}));
    // The timer is not clamped at zero: 0.1 - 0.25 leaves -0.15. The other one goes 0.5, 0.25, 0
    // and completes on reaching exactly zero.
    EXPECT_FLOAT_EQ(overshoot.Timer(), 0.1f - kDt);
    EXPECT_FLOAT_EQ(exact.Timer(), 0.25f);
    engine_.Step(kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"overshoot", "exact"}));
    EXPECT_FLOAT_EQ(exact.Timer(), 0.0f);
    engine_.RunFrames(4, kDt);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(HelperCounter, PauseKeepsTheRemainingTime) {
    Helper::CounterHandle counter = Helper::CreateCounter(1.0f, Note("done"));
    engine_.Step(kDt);
    counter.SetPause(true);
    EXPECT_TRUE(counter.IsPause());
    engine_.RunFrames(8, kDt);
    // 1.0 less the one step before the pause. The eight paused frames span 2 seconds, enough to
    // finish it had they counted.
    EXPECT_FLOAT_EQ(counter.Timer(), 0.75f);
    EXPECT_TRUE(counter.IsActive());
    EXPECT_TRUE(calls.empty());

    counter.SetPause(false);
    engine_.RunFrames(2, kDt);
    EXPECT_FLOAT_EQ(counter.Timer(), 0.25f);
    EXPECT_TRUE(calls.empty());
    engine_.Step(kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
}

TEST_F(HelperCounter, CancelNeverCompletesAndTheEarliestInactiveCounterIsReused) {
    Helper::CounterHandle first = Helper::CreateCounter(0.5f, Note("first"));
    Helper::CounterHandle second = Helper::CreateCounter(0.5f, Note("second"));
    Helper::CounterHandle third = Helper::CreateCounter(0.5f, Note("third"));
    // Plain pointers are taken now because these handles return null once their counters are
    // reused, and the identity checks below need the addresses.
    Helper::Counter* firstCounter = first.get();
    Helper::Counter* secondCounter = second.get();
    ASSERT_EQ(Immortal::ImmortalObject::counters.size(), 3u);

    // Cancelled in the reverse of list order, so that reuse by index can be told from reuse by
    // time of cancelling.
    second.Cancel();
    first.Cancel();
    EXPECT_FALSE(first.IsActive());
    EXPECT_FLOAT_EQ(first.Timer(), 0.0f);
    // The third counter completes on the second of these frames, which leaves all three free for
    // the next requests.
    engine_.RunFrames(4, kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"third"}));

    Helper::CounterHandle reuse1 = Helper::CreateCounter(0.25f, Note("reuse1"));
    Helper::CounterHandle reuse2 = Helper::CreateCounter(0.25f, Note("reuse2"));
    Helper::CounterHandle fresh = Helper::CreateCounter(0.25f, Note("fresh"));
    EXPECT_EQ(reuse1.get(), firstCounter);  // index 0, though cancelled last
    EXPECT_EQ(reuse2.get(), secondCounter); // index 1
    EXPECT_EQ(Immortal::ImmortalObject::counters.size(), 3u) << "the third counter had completed: reused too";
    EXPECT_EQ(fresh.get(), Immortal::ImmortalObject::counters[2].get());
    engine_.Step(kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "reuse1", "reuse2", "fresh"}));
}

TEST_F(HelperCounter, CountersCompletingInOneFrameRunInListOrder) {
    Helper::CounterHandle holder = Helper::CreateCounter(10.0f, Note("holder"));
    Helper::CounterHandle longer = Helper::CreateCounter(0.5f, Note("index1"));
    holder.Cancel();
    // Created later but placed at index 0, and with less time left.
    Helper::CounterHandle shorter = Helper::CreateCounter(0.3f, Note("index0"));
    ASSERT_EQ(shorter.get(), Immortal::ImmortalObject::counters[0].get());
    engine_.Step(kDt);
    EXPECT_TRUE(calls.empty());
    // After the first step 0.05 and 0.25 remain, so both run out in this one. Were the list walked
    // by time of creation, "index1" would come first.
    engine_.Step(kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"index0", "index1"}));
}

// The starter sits at index 0 and is already inactive when its callback runs. The new countdown
// there lies behind the walk and waits a frame; the one appended at index 1 lies ahead and ticks
// at once. The walk therefore has to allow the list to grow under it and read its size afresh, as
// a size taken beforehand would miss the appended counter.
TEST_F(HelperCounter, CounterAppendedDuringTheWalkTicksThisFrameAReusedOneNextFrame) {
    std::vector<int> frames;
    // Both handles live outside the callback so that they can be examined after the step that
    // fills them.
    Helper::CounterHandle reused;
    Helper::CounterHandle appended;
    Helper::CounterHandle starter = Helper::CreateCounter(kDt, [&] {
        // The finished starter is free again, so the first new countdown takes it.
        reused = Helper::CreateCounter(kDt, [&] { calls.push_back("reused@" + std::to_string(engine_.time().frameCount)); });
        appended = Helper::CreateCounter(kDt, [&] { calls.push_back("appended@" + std::to_string(engine_.time().frameCount)); });
    });
    Helper::Counter* starterCounter = starter.get();
    engine_.Step(kDt);
    EXPECT_EQ(reused.get(), starterCounter);
    EXPECT_FALSE(starter) << "the starter's handle went stale when its counter was reused";
    EXPECT_EQ(calls, (std::vector<std::string>{"appended@1"}));
    engine_.Step(kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"appended@1", "reused@2"}));
}

TEST_F(HelperCounter, OnUpdateFollowsTheCountersWithTheScaledStep) {
    std::vector<float> steps;
    Immortal::ImmortalObject* immortal = Helper::Object();
    immortal->OnUpdate.Subscribe([&](float dt) {
        steps.push_back(dt);
        calls.push_back("update");
    });
    // The handle is thrown away and the countdown still completes: a handle refers to a counter
    // but does not keep it running.
    Helper::CreateCounter(kDt / 2.0f, Note("counter"));
    engine_.mutableTime().timeScale = 0.5f;
    // At half speed a step of 0.25 becomes 0.125, just enough for this counter, and OnUpdate
    // receives that scaled value.
    engine_.Step(kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"counter", "update"}));
    EXPECT_EQ(steps, (std::vector<float>{kDt / 2.0f}));
}

TEST_F(HelperCounter, KeptAliveObjectSurvivesSceneLoadsAndIsRemadeWhenDestroyed) {
    engine_.sceneManager().RegisterScene(0, "Other", [](engine::Scene&) {});
    Immortal::ImmortalObject* immortal = Helper::Object();
    EXPECT_EQ(immortal->gameObject()->name(), "ImmortalObject");
    EXPECT_EQ(Helper::Object(), immortal);
    EXPECT_EQ(immortal->gameObject()->scene(), engine_.sceneManager().PersistentScene());
    EXPECT_EQ(Immortal::ImmortalObject::Instance.get(), immortal);

    Helper::CounterHandle counter = Helper::CreateCounter(0.5f, Note("kept"));
    // The Ref turns false when its object is destroyed, which the plain pointer cannot show. It is
    // what gets tested after the destruction below.
    engine::Ref<Immortal::ImmortalObject> old(immortal);
    engine_.sceneManager().LoadScene(0);
    // Two frames of 0.25 finish the 0.5 countdown across the scene load, so neither the object nor
    // its counter was lost with the old scene.
    engine_.RunFrames(2, kDt);
    EXPECT_TRUE(old);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));

    engine::Object::Destroy(immortal->gameObject());
    // The destruction is checked after a step has carried it out, not straight after the call.
    engine_.Step(kDt);
    ASSERT_FALSE(old);
    Immortal::ImmortalObject* remade = Helper::Object();
    ASSERT_NE(remade, nullptr);
    EXPECT_TRUE(remade->IsAlive());
    // The list is static, yet countdowns of the destroyed object must not pass to its successor.
    EXPECT_TRUE(Immortal::ImmortalObject::counters.empty());
}

// A holder that kept its handle after its countdown ended must not reach the
// countdown of whoever got the pooled counter next.
TEST_F(HelperCounter, StaleHandleCannotTouchTheNextHoldersCountdown) {
    Helper::CounterHandle oldHolder = Helper::CreateCounter(kDt, Note("old"));
    engine_.Step(kDt);
    ASSERT_EQ(calls, (std::vector<std::string>{"old"}));
    EXPECT_TRUE(oldHolder) << "still its own counter until someone else takes it";
    EXPECT_FALSE(oldHolder.IsActive());

    Helper::CounterHandle newHolder = Helper::CreateCounter(1.0f, Note("new"));
    ASSERT_EQ(Immortal::ImmortalObject::counters.size(), 1u) << "the pooled counter was reused";
    EXPECT_FALSE(oldHolder);
    EXPECT_EQ(oldHolder.get(), nullptr);

    // Through a stale handle every call does nothing, and adding a listener yields the token that
    // stands for none.
    oldHolder.Cancel();
    oldHolder.SetPause(true);
    EXPECT_EQ(oldHolder.AddOnComplete(Note("sneaked in")), engine::kNoEventToken);
    EXPECT_FALSE(oldHolder.IsActive());
    EXPECT_FALSE(oldHolder.IsPause());
    EXPECT_FLOAT_EQ(oldHolder.Timer(), 0.0f);

    EXPECT_TRUE(newHolder.IsActive());
    EXPECT_FALSE(newHolder.IsPause());
    engine_.RunFrames(3, kDt);
    // 1.0 - 3 * 0.25. A pause that got through would have left it at 1.0, and a cancel at 0.
    EXPECT_FLOAT_EQ(newHolder.Timer(), 0.25f);
    engine_.Step(kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"old", "new"}));
}

TEST_F(HelperCounter, HandleOfACancelledCounterGoesStaleOnReuse) {
    Helper::CounterHandle oldHolder = Helper::CreateCounter(1.0f, Note("old"));
    oldHolder.Cancel();
    Helper::CounterHandle newHolder = Helper::CreateCounter(0.5f, Note("new"));
    // Had either call reached the reused counter, "new" would not complete in the two frames that
    // follow.
    oldHolder.SetPause(true);
    oldHolder.Cancel();
    engine_.RunFrames(2, kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
    // A handle that was never given a counter tests false, just like a stale one.
    EXPECT_FALSE(Helper::CounterHandle());
}

TEST_F(HelperCounter, ListenersAddedAndRemovedThroughALiveHandle) {
    Helper::CounterHandle counter = Helper::CreateCounter(kDt, Note("setup"));
    // The callback passed to CreateCounter counts as the first listener, so added ones run after
    // it in the order they were added.
    const engine::EventToken extra = counter.AddOnComplete(Note("extra"));
    const engine::EventToken dropped = counter.AddOnComplete(Note("dropped"));
    EXPECT_NE(extra, engine::kNoEventToken);
    EXPECT_TRUE(counter.RemoveOnComplete(dropped));
    engine_.Step(kDt);
    EXPECT_EQ(calls, (std::vector<std::string>{"setup", "extra"}));
}

} // namespace
