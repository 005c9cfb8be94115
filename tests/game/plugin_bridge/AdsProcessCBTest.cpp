// The main-thread callback queue: due-time rule on the device's wall clock,
// append order, work queued during a drain, failures, the registered
// component, and callbacks queued from plugin threads (also run under
// ThreadSanitizer).

#include "plugin_bridge/AdsProcessCB.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Clock.h"
#include "tests/support/Sandbox.h"

using engine::GameObject;
using zentrik::sdk::AdsCBPro;
using zentrik::sdk::AdsProcessCB;

namespace {

// Drives the callback queue with a simulated clock and hand-stepped frames. A typical test appends
// entries made by Note(), moves the clock, steps the engine and compares Take() with the expected
// names. Because Take() also empties the list, a comparison covers just what ran since the
// previous one. The clock stands still between steps, so due times can be checked to the
// millisecond. A queue component has to exist before Instance() is called, as it throws without
// one.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

class AdsProcessCBTest : public SandboxTest {
protected:
    AdsProcessCB* AddQueue() { return GameObject::Create("AdsProcessCB")->AddComponent<AdsProcessCB>(); }

    // A callback that notes its name when it runs.
    std::function<void()> Note(std::string name) {
        // The name is copied into the callback because the argument is gone by the time a later
        // Step() runs it; the fixture is captured by pointer and must outlive the entry.
        return [this, name] { ran.push_back(name); };
    }
    std::vector<std::string> Take() { return std::exchange(ran, {}); }

    // Needs no lock: the callbacks that write it run inside Step(), on the same thread that calls
    // Take().
    std::vector<std::string> ran;
};

TEST(AdsCBPro, SecondsBecomeMillisecondsInSinglePrecision) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float seconds;
        std::int64_t ms;
    };
    // 0.01f is really about 0.0099999998: a double product of 9.9999998 would truncate to 9, while
    // the single-precision product rounds to 10 first. A finite product outside the 64-bit range
    // goes to the limit on its own side, but infinity of either sign gives the minimum. 9.2e15f
    // still fits, since its product is just below the maximum of about 9.22e18.
    const Case cases[] = {
        {0.2f, 200}, {0.001f, 1}, {2.5f, 2500}, {0.0f, 0}, {5.0f, 5000},
        // Taken in double precision these would give 9 and 4.
        {0.01f, 10}, {0.005f, 5},
        {-1.0f, -1000}, {-0.0009f, 0},  // truncated toward zero
        {nan, 0}, {inf, kMin}, {-inf, kMin},
        {1e30f, kMax}, {-1e30f, kMin},
        {3.4e38f, kMin},  // the product overflows to +infinity first
        {9.2e15f, static_cast<std::int64_t>(9.2e15f * 1000.0f)},
    };
    for (const Case& c : cases) EXPECT_EQ(AdsCBPro::DelayMs(c.seconds), c.ms) << "seconds " << c.seconds;

    Sandbox sandbox;
    // Set before the entry is built, because the constructor stamps the entry with the current
    // time.
    sandbox.clock.Set(123);
    const AdsCBPro entry({}, 0.2f);
    EXPECT_EQ(entry.tAddCb, 123);
    EXPECT_EQ(entry.timeDelay, 200);
}

TEST_F(AdsProcessCBTest, DueEntriesRunInAppendOrderAndWaitingOnesKeepTheirPlace) {
    AdsProcessCB& queue = *AddQueue();
    // With the start taken as 0, A is due at 5000 ms and D at 1000 ms; B and C have no delay and
    // are due at once.
    queue.Enqueue(Note("A"), 5.0f);
    queue.Enqueue(Note("B"));
    queue.Enqueue(Note("C"));
    queue.Enqueue(Note("D"), 1.0f);
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"B", "C"}));

    clock.Advance(999);
    engine_.Step();
    EXPECT_TRUE(Take().empty());
    clock.Advance(1);
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"D"})) << "a shorter delay behind a longer one runs first";
    // The clock has moved 1000 so far, so this makes 4999, one short of A's delay. An entry is due
    // once the elapsed time equals its delay.
    clock.Advance(3999);
    engine_.RunFrames(3);
    EXPECT_TRUE(Take().empty());
    clock.Advance(1);
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"A"}));
}

TEST_F(AdsProcessCBTest, WorkQueuedDuringAPassIsSeenInThatPassUnlessDelayed) {
    AdsProcessCB& queue = *AddQueue();
    queue.Enqueue([&] {
        ran.push_back("X");
        // Appended behind W, which is already waiting, so it runs after W. The running pass has to
        // notice entries added after it started.
        AdsProcessCB::Instance().Enqueue(Note("queued by X"));
        AdsProcessCB::Instance().Enqueue(Note("X in 0.2 s"), 0.2f);
    });
    queue.Enqueue(Note("W"));
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"X", "W", "queued by X"}));

    // X's delayed entry was stamped while X ran and the clock has not moved since, so 199 ms is
    // one short and 200 ms is due.
    clock.Advance(199);
    engine_.Step();
    EXPECT_TRUE(Take().empty());
    clock.Advance(1);
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"X in 0.2 s"}));

    // 1 ms: normally the next frame, once a millisecond has gone by.
    queue.Enqueue(Note("1 ms"), 0.001f);
    // The clock has not moved since the entry was stamped: 0 ms elapsed is less than the 1 ms
    // delay.
    engine_.Step();
    EXPECT_TRUE(Take().empty());
    clock.Advance(16);
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"1 ms"}));
}

TEST_F(AdsProcessCBTest, OddDelaysAreDueAtTheNextDrainAndTheLargestNever) {
    AdsProcessCB& queue = *AddQueue();
    queue.Enqueue(Note("nan"), std::numeric_limits<float>::quiet_NaN());
    // Positive infinity converts to the smallest 64-bit value, so this entry is due at once
    // instead of waiting forever.
    queue.Enqueue(Note("inf"), std::numeric_limits<float>::infinity());
    queue.Enqueue(Note("-2 s"), -2.0f);
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"nan", "inf", "-2 s"}));

    // A negative delay is held back only when the clock is set back by more.
    queue.Enqueue(Note("-2 s, clock back 3 s"), -2.0f);
    // The elapsed time is now -3000, below the delay of -2000, so the entry waits. Moving forward
    // 1000 makes it exactly -2000, which is due.
    clock.Advance(-3000);
    engine_.Step();
    EXPECT_TRUE(Take().empty());
    clock.Advance(1000);
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"-2 s, clock back 3 s"}));

    // The largest delay stays in the list; only the end of the 64-bit clock reaches it.
    clock.Set(0);
    // The delay saturates at kMax. The entry is stamped at 0, so the elapsed time can just equal
    // that delay when the clock reaches kMax; a later stamp would leave it short.
    queue.Enqueue(Note("never"), 1e30f);
    clock.Set(kMax / 2);
    engine_.RunFrames(3);
    EXPECT_TRUE(Take().empty());
    clock.Set(kMax);
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"never"}));
}

TEST_F(AdsProcessCBTest, DelaysFollowTheWallClockReadOncePerPass) {
    AdsProcessCB& queue = *AddQueue();
    queue.Enqueue(Note("2 s"), 2.0f);
    clock.Advance(-60'000);  // the device clock is set back a minute
    queue.Enqueue(Note("no delay"));
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"no delay"}));
    // From 60,000 ms before the first entry's stamp, this reaches 1999 ms after it; one more makes
    // the full 2000.
    clock.Advance(61'999);
    engine_.Step();
    EXPECT_TRUE(Take().empty());
    clock.Advance(1);
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"2 s"}));

    // A long callback does not make the entries behind it due in the same pass.
    queue.Enqueue([&] {
        ran.push_back("slow");
        // By the clock the "1 s" entry is now 10 seconds old, yet it waits, because the pass
        // compares against the time read at its start. The next pass reads the clock again.
        clock.Advance(10'000);
    });
    queue.Enqueue(Note("1 s"), 1.0f);
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"slow"}));
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"1 s"}));
}

TEST_F(AdsProcessCBTest, AFailingCallbackEndsThePassAndTheRestRunNextFrame) {
    AdsProcessCB& queue = *AddQueue();
    queue.Enqueue(Note("1"));
    queue.Enqueue([] { throw std::runtime_error("bridge answer malformed"); });
    queue.Enqueue(Note("3"));
    queue.Enqueue(std::function<void()>{});  // an empty entry: removed, nothing runs
    queue.Enqueue(Note("5"));

    engine::LogCapture log;
    // The exception does not leave Step(); it is logged once, and the entries behind the failed
    // one stay queued.
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1);
    EXPECT_TRUE(log.Contains("bridge answer malformed"));
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"3", "5"}));
    engine_.Step();
    EXPECT_TRUE(Take().empty()) << "the failed entry was removed before it ran";
}

TEST_F(AdsProcessCBTest, InstanceIsTheFirstLiveComponentAndRaisesWithoutOne) {
    auto expectMissing = [] {
        EXPECT_FALSE(AdsProcessCB::Exists());
        try {
            AdsProcessCB::Instance();
            ADD_FAILURE() << "Instance() answered without a queue object";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("zentrik.sdk.AdsProcessCB"), std::string::npos) << e.what();
        }
    };
    expectMissing();

    AdsProcessCB* first = AddQueue();
    // A second component does not take over the registration from the first.
    AdsProcessCB* second = AddQueue();
    EXPECT_TRUE(AdsProcessCB::Exists());
    EXPECT_EQ(&AdsProcessCB::Instance(), first);

    // Both drain; each entry still runs once.
    for (int i = 0; i < 5; ++i) second->Enqueue(Note(std::to_string(i)));
    // Two components drain in this frame, so an entry that one has run must be gone before the
    // other looks.
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"0", "1", "2", "3", "4"}));

    // The registered one destroyed: no queue until another is created...
    first->Enqueue(Note("waits"));
    // The waiting entry outlives the component it was added through; a different one runs it
    // below.
    engine::Object::DestroyImmediate(first->gameObject());
    engine::Object::DestroyImmediate(second->gameObject());
    expectMissing();
    engine_.RunFrames(3);
    EXPECT_TRUE(Take().empty()) << "entries stay in the list while nothing drains";

    // ...which then registers itself and drains what waited.
    AdsProcessCB* third = AddQueue();
    EXPECT_EQ(&AdsProcessCB::Instance(), third);
    engine_.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"waits"}));
}

TEST_F(AdsProcessCBTest, CallbacksFromPluginThreadsRunOnceEachOnTheMainThreadInTheirOrder) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 1000;
    AddQueue();
    engine_.Step();

    struct Record {
        int thread;
        int sequence;
        std::thread::id ranOn;
    };
    // Entries hold a reference to this vector, so they must all have run before the test returns.
    std::vector<Record> records;  // written by the callbacks only, on the main thread
    std::atomic<int> finished{0};
    std::vector<std::thread> plugins;
    for (int t = 0; t < kThreads; ++t)
        plugins.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
                AdsProcessCB::Instance().Enqueue([&records, t, i] { records.push_back({t, i, std::this_thread::get_id()}); });
            // Counted after the thread's last Enqueue(), so a count of kThreads means that every
            // entry has been appended. Stepping until then makes appends and drains overlap.
            finished.fetch_add(1);
        });
    while (finished.load() < kThreads) engine_.Step();
    for (auto& p : plugins) p.join();
    // Picks up entries appended after the last pass of the loop had finished.
    engine_.Step();

    ASSERT_EQ(records.size(), static_cast<std::size_t>(kThreads * kPerThread));
    // The sequence number expected next from each thread. Threads may interleave freely, but
    // within one thread a lost, repeated or swapped entry breaks the count.
    std::vector<int> next(kThreads, 0);
    for (const Record& r : records) {
        EXPECT_EQ(r.ranOn, std::this_thread::get_id());
        EXPECT_EQ(r.sequence, next[static_cast<std::size_t>(r.thread)]) << "thread " << r.thread;
        next[static_cast<std::size_t>(r.thread)] = r.sequence + 1;
    }
}

} // namespace
