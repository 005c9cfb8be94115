/*
 * Coroutines, delayed calls and fixed steps are driven here by stepping the engine frame by frame
 * with chosen frame lengths. Most cases start a routine on the fixture's component and let its
 * body append to a list, so the list shows how far the body has come after a given number of
 * frames. A body runs up to its first wait inside StartCoroutine, which is why an entry is often
 * expected before any frame. Changes to the time scale separate waits on game time from waits on
 * real time. The clock case at the end needs no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Time.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

class Runner : public Component {
    COMPONENT(, Runner)
};

class RoutineTest : public SandboxTest {
protected:
    // Member initialisers run after the SandboxTest base is built, so the base's own members exist
    // by the time this object is created.
    Runner* runner = GameObject::Create("runner")->AddComponent<Runner>();
    std::vector<std::string> log;
};

// The coroutine keeps a reference to the list, not a copy, so the caller's list must outlive the
// routine.
Routine WaitThenLog(std::vector<std::string>& log, float seconds, bool realtime) {
    log.push_back("begin");
    if (realtime) co_await WaitForSecondsRealtime(seconds);
    else co_await WaitForSeconds(seconds);
    log.push_back("end");
}

TEST_F(RoutineTest, RunsSynchronouslyToFirstWaitThenResumesAfterScaledTime) {
    runner->StartCoroutine(WaitThenLog(log, 0.5f, false));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    // 29 frames of 1/60 s make about 0.483 s, short of the 0.5 s wait. Two more make about 0.517
    // s, so rounding at exactly 30 frames cannot decide the result.
    engine_.RunFrames(29, 1.0f / 60.0f);
    EXPECT_EQ(log.size(), 1u);
    engine_.RunFrames(2, 1.0f / 60.0f);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(RoutineTest, ScaledWaitStopsWhileTimeScaleIsZeroRealtimeDoesNot) {
    Time::set_timeScale(0.0f);
    std::vector<std::string> realLog;
    runner->StartCoroutine(WaitThenLog(log, 0.1f, false));
    runner->StartCoroutine(WaitThenLog(realLog, 0.1f, true));
    engine_.RunFrames(60);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(realLog.size(), 2u);
    Time::set_timeScale(1.0f);
    engine_.RunFrames(10);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(RoutineTest, NextFrameEndOfFrameAndWaitUntil) {
    bool flag = false;
    // The lambda is kept in a local because a lambda coroutine reaches its captures through the
    // closure object, which must stay alive while the routine is suspended.
    auto body = [&]() -> Routine {
        int f0 = Time::frameCount();
        co_await NextFrame();
        log.push_back("next:" + std::to_string(Time::frameCount() - f0));
        co_await EndOfFrame();
        log.push_back("eof");
        WaitUntil untilFlag([&] { return flag; });
        co_await untilFlag;
        log.push_back("until");
    };
    runner->StartCoroutine(body());
    engine_.Step();
    // The frame number was read before this Step, hence a difference of 1. The end-of-frame wait
    // finishes within the same Step, so both entries are there after one frame.
    EXPECT_EQ(log, (std::vector<std::string>{"next:1", "eof"}));
    engine_.RunFrames(5);
    EXPECT_EQ(log.size(), 2u);
    flag = true;
    engine_.Step();
    EXPECT_EQ(log.back(), "until");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
    auto inner = [&]() -> Routine {
        log.push_back("inner-begin");
        co_await NextFrame();
        log.push_back("inner-end");
    };
    auto outer = [&]() -> Routine {
        co_await inner();
        log.push_back("outer-end");
    };
    runner->StartCoroutine(outer());
    engine_.RunFrames(2);
    // The first entry is logged inside StartCoroutine. The outer body goes on only after the inner
    // one has passed its own wait and ended.
    EXPECT_EQ(log, (std::vector<std::string>{"inner-begin", "inner-end", "outer-end"}));
    EXPECT_EQ(engine_.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, StopsWhenOwnerIsDeactivatedOrDestroyed) {
    runner->StartCoroutine(WaitThenLog(log, 0.1f, false));
    runner->gameObject()->SetActive(false);
    // Activating the object again does not bring the routine back: deactivation ended it for good,
    // so the list keeps only its first entry.
    runner->gameObject()->SetActive(true);
    engine_.RunFrames(30);
    EXPECT_EQ(log.size(), 1u);

    std::vector<std::string> log2;
    runner->StartCoroutine(WaitThenLog(log2, 0.1f, false));
    Object::Destroy(runner->gameObject());
    engine_.RunFrames(30);
    EXPECT_EQ(log2.size(), 1u);
    EXPECT_EQ(engine_.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    auto body = [&]() -> Routine {
        co_await NextFrame();
        runner->gameObject()->SetActive(false);
        // Deactivation does not cut the body off in the middle. It runs on to its next co_await
        // and is not resumed from there.
        log.push_back("after-deactivate");
        co_await NextFrame();
        log.push_back("never");
    };
    runner->StartCoroutine(body());
    engine_.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after-deactivate"}));
}

TEST_F(RoutineTest, StopCoroutineById) {
    RoutineId id = runner->StartCoroutine(WaitThenLog(log, 0.1f, false));
    runner->StopCoroutine(id);
    engine_.RunFrames(30);
    // The one entry was logged before StartCoroutine returned the id, so stopping the routine
    // cannot take it back.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineTest, DelayedCallsScaledUnscaledAndOwned) {
    std::vector<int> order;
    // The later call is scheduled first, so the expected order {1, 2} shows that calls run by due
    // time. Call 3 is dropped because its owner is destroyed before it is due, and 99 because it
    // was cancelled.
    engine_.DelayedCall(0.2f, [&] { order.push_back(2); });
    engine_.DelayedCall(0.1f, [&] { order.push_back(1); });
    engine_.DelayedCall(0.1f, [&] { order.push_back(3); }, false, Ref<Object>(runner));
    DelayedCallId cancelled = engine_.DelayedCall(0.1f, [&] { order.push_back(99); });
    engine_.CancelDelayedCall(cancelled);
    Object::Destroy(runner);
    engine_.RunFrames(20);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    Time::set_timeScale(0.0f);
    bool scaled = false, real = false;
    engine_.DelayedCall(0.1f, [&] { scaled = true; });
    // The trailing true makes the delay count unscaled time, so it still falls due while the time
    // scale is zero.
    engine_.DelayedCall(0.1f, [&] { real = true; }, true);
    engine_.RunFrames(20);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
}

TEST_F(RoutineTest, TimeAdvancesScaledAndUnscaled) {
    Time::set_timeScale(0.5f);
    engine_.RunFrames(10, 0.1f);
    // Ten frames of 0.1 s give 1.0 s of unscaled time and, at half scale, 0.5 s of scaled time,
    // with 0.05 s for each frame.
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-5);
    EXPECT_EQ(Time::frameCount(), 10);
    EXPECT_NEAR(Time::deltaTime(), 0.05f, 1e-6);
}

TEST_F(RoutineTest, FixedUpdateRunsPerFixedStep) {
    struct Fixed : Component {
        COMPONENT(, Fixed)
    public:
        int steps = 0;
        float seenDelta = 0;
    protected:
        void FixedUpdate() override {
            ++steps;
            // Inside FixedUpdate the delta is the fixed step of 0.02 s, not the 0.1 s of the frame
            // that contains it.
            seenDelta = Time::deltaTime();
        }
    };
    auto* f = runner->gameObject()->AddComponent<Fixed>();
    int physics = 0;
    engine_.physicsStep.Subscribe([&](float) { ++physics; });
    engine_.RunFrames(10, 0.1f); // 1 s of frames, 50 fixed steps of 0.02 s
    EXPECT_EQ(physics, 50);
    EXPECT_EQ(f->steps, 50);
    EXPECT_FLOAT_EQ(f->seenDelta, 0.02f);
}

TEST(ClockTest, ManualClockInstallsForAScope) {
    ManualClock manual(1000);
    {
        ScopedClock scope(manual);
        EXPECT_EQ(Clock::Now(), 1000);
        manual.Advance(500);
        EXPECT_EQ(Clock::Now(), 1500);
    }
    // The manual clock had only reached 1500, so a value this large shows that it is no longer
    // installed once the scope has ended.
    EXPECT_GT(Clock::Now(), 1500000000000);
}

} // namespace
