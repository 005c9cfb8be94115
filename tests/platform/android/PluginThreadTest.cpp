// The simulated plugin's own thread: answers in posting order, held back on
// request, waited for without sleeping, dropped and joined on stop.

#include "platform/android/PluginThread.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/Clock.h"

using platform::android::PluginThread;

namespace {

// Posts closures that write to the test's own locals, then blocks in WaitIdle before reading them,
// which is what makes the reads without a lock sound. Hold and Release decide when queued work may
// start, Stop empties the queue, and ManualClock decides when timed work falls due. The thread
// starts with the first post, so its id is the default one until then.
TEST(PluginThread, RunsTasksInOrderOffTheCallersThread) {
    PluginThread thread("test");
    EXPECT_EQ(thread.id(), std::thread::id());
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    for (int i = 0; i < 50; ++i)
        thread.Post([&, i] {
            std::lock_guard<std::mutex> lock(mutex);
            order.push_back(i);
            ranOn.push_back(std::this_thread::get_id());
        });
    thread.WaitIdle();
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    for (auto id : ranOn) {
        EXPECT_EQ(id, thread.id());
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

TEST(PluginThread, HeldTasksWaitForReleaseAndStopDropsThem) {
    PluginThread thread("test");
    int ran = 0;  // read only after WaitIdle / Stop, which order it
    // Held before the first post, so neither task can start and the pending count of 2 is exact.
    thread.Hold();
    thread.Post([&] { ++ran; });
    thread.Post([&] { ++ran; });
    EXPECT_EQ(thread.Pending(), 2u);
    EXPECT_THROW(thread.WaitIdle(), std::logic_error) << "waiting on held work would never end";
    thread.Release();
    thread.WaitIdle();
    EXPECT_EQ(ran, 2);

    thread.Hold();
    thread.Post([&] { ++ran; });
    thread.Stop();
    EXPECT_EQ(ran, 2) << "a task not started when the plugin stops is dropped";
    EXPECT_EQ(thread.Pending(), 0u);

    // A stopped thread starts afresh on the next post, not held any more.
    thread.Post([&] { ++ran; });
    thread.WaitIdle();
    EXPECT_EQ(ran, 3);
}

TEST(PluginThread, AFailingTaskIsLoggedAndTheNextStillRuns) {
    PluginThread thread("test");
    // Installed before the failing task is posted, so that its log line is caught.
    engine::LogCapture log;
    int ran = 0;
    thread.Post([] { throw std::runtime_error("answer lost"); });
    thread.Post([&] { ++ran; });
    thread.WaitIdle();
    thread.Stop();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains("answer lost"));
}

TEST(PluginThread, ATimedTaskWaitsForTheWallClockWithoutHoldingUpOthers) {
    engine::ManualClock clock(1000);
    engine::ScopedClock installed(clock);
    PluginThread thread("test");
    std::vector<std::string> ran;  // read only after WaitIdle, which orders it
    // Posted in the reverse of their due order, so the result shows that timed tasks run by time
    // and not by posting.
    thread.PostAt(3000, [&] { ran.push_back("at 3000"); });
    thread.PostAt(2000, [&] { ran.push_back("at 2000"); });
    thread.Post([&] { ran.push_back("now"); });
    thread.WaitIdle();
    // At 1000 neither timed task is due, and WaitIdle returns all the same: it waits for due work,
    // not for an empty queue.
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    EXPECT_EQ(thread.Pending(), 2u);
    // 2500 is past 2000 but short of 3000, so one task runs. Setting the clock to exactly 3000 is
    // then enough for the other.
    clock.Set(2500);
    thread.WaitIdle();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "at 2000"}));
    clock.Set(3000);
    thread.WaitIdle();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "at 2000", "at 3000"}));
    // The clock stays at 3000, so this task is still waiting when Stop drops it.
    thread.PostAt(9000, [&] { ran.push_back("never"); });
    thread.Stop();
    EXPECT_EQ(thread.Pending(), 0u);
}

} // namespace
