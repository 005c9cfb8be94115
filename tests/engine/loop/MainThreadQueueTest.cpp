// Work posted from other threads runs on the main thread in the frame loop,
// in the order each thread posted it; work posted once the engine is gone is
// dropped.

#include "engine/loop/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

TEST(MainThreadQueueTest, PostedWorkRunsInTheNextFrameOnTheMainThreadInOrder) {
    Sandbox sandbox;
    engine::Engine& engine = sandbox.engine();
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    // Each inner list is filled by the posted work, which runs on this thread inside Step, so the
    // lists need no lock. Only the flag is atomic, because it would be written off the main thread
    // if the rule were broken.
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<bool> offMain{false};
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        // The worker's number is copied since the loop variable moves on, and the queue handle is
        // taken by value so that each worker holds its own.
        workers.emplace_back([&, t, queue = engine.mainThreadQueue()] {
            for (int i = 0; i < kPerThread; ++i)
                queue->Post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) offMain = true;
                    seen[static_cast<std::size_t>(t)].push_back(i);
                });
        });
    }
    // Joining first puts all 800 posts in the queue before the single Step below, which must then
    // run every one of them.
    for (auto& w : workers) w.join();
    EXPECT_TRUE(seen[0].empty()) << "nothing runs before a frame";
    engine.Step();
    EXPECT_FALSE(offMain.load());
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), static_cast<std::size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)], i);
    }
}

TEST(MainThreadQueueTest, WorkPostedWhileRunningWaitsAFrameAndAThrowIsLogged) {
    Sandbox sandbox;
    engine::Engine& engine = sandbox.engine();
    LogCapture log;
    auto queue = engine.mainThreadQueue();
    int later = 0;
    queue->Post([] { throw std::runtime_error("bad answer"); });
    // This item comes after the throwing one, so it also shows that a throw does not end the run.
    // Its inner post waits, giving 0 after the first Step and 1 after the second.
    queue->Post([&] { queue->Post([&] { ++later; }); });
    engine.Step();
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(log.Contains("bad answer"));
    engine.Step();
    EXPECT_EQ(later, 1);
}

TEST(MainThreadQueueTest, PostsAfterTheEngineIsGoneAreDropped) {
    // Declared outside the block so that the queue outlives the engine that handed it out.
    std::shared_ptr<MainThreadQueue> queue;
    bool ran = false;
    {
        Engine engine;
        queue = engine.mainThreadQueue();
    }
    EXPECT_FALSE(queue->Post([&ran] { ran = true; }));
    EXPECT_EQ(queue->RunPending(), 0u);
    EXPECT_FALSE(ran);
}

} // namespace
