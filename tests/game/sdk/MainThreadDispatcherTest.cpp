// The main-thread action queue, also run under ThreadSanitizer: actions and
// routines queued from worker threads must run on the main thread only, in
// the order each thread queued them.

#include "sdk/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Routine.h"
#include "tests/support/Sandbox.h"

using engine::Engine;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using zentrik::sdk::MainThreadDispatcher;

namespace {

constexpr int kThreads = 8;
constexpr int kActionsPerThread = 1000;

// What one queued action saw: which worker queued it, its place among that worker's actions, and
// the thread it really ran on, noted while it runs.
struct Record {
    int thread;
    int sequence;
    std::thread::id ranOn;
};

class MainThreadDispatcherTest : public SandboxTest {
protected:
    MainThreadDispatcher* AddQueue() {
        return GameObject::Create("MainThreadDispatcher")->AddComponent<MainThreadDispatcher>();
    }

    // Steps frames on this thread until every worker has finished queuing,
    // then joins them.
    void StepWhileWorkersRun(std::vector<std::thread>& workers, const std::atomic<int>& finished) {
        while (finished.load() < static_cast<int>(workers.size())) engine_.Step();
        // Each worker raises the counter as its last step, so these joins hardly wait. They can't
        // be left out: destroying a std::thread that is still joinable ends the program.
        for (auto& w : workers) w.join();
    }

    // Workers may mix in any way, so only the order within each one is checked: 0, 1, 2 and so on
    // for thread 3, whatever stands in between.
    void ExpectEveryThreadInOrderOnMain(const std::vector<Record>& records, int perThread) {
        ASSERT_EQ(records.size(), static_cast<std::size_t>(kThreads * perThread));
        std::vector<int> next(kThreads, 0);
        for (const Record& r : records) {
            EXPECT_EQ(r.ranOn, mainThread);
            // The two range checks stop the test before a bad number is used as an index into
            // next.
            ASSERT_GE(r.thread, 0);
            ASSERT_LT(r.thread, kThreads);
            EXPECT_EQ(r.sequence, next[static_cast<std::size_t>(r.thread)]) << "thread " << r.thread;
            // Set from the number just seen instead of counted up, so a single gap gives a single
            // failure: after 0, 2, 3 only the 2 is reported.
            next[static_cast<std::size_t>(r.thread)] = r.sequence + 1;
        }
    }

    // Taken when the fixture is built, on the thread that later steps the engine.
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(MainThreadDispatcherTest, ActionsFromEightThreadsRunInOrderOnTheMainThread) {
    AddQueue();
    // One frame wakes the queue before the workers start, because Instance() on another thread
    // only finds a queue that is awake.
    engine_.Step();

    std::vector<Record> records;  // touched by the queued actions only, on the main thread
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        // t is copied because the loop changes it while the worker runs; the rest is shared by
        // reference and lives until the workers are joined.
        workers.emplace_back([&, t] {
            for (int i = 0; i < kActionsPerThread; ++i)
                MainThreadDispatcher::Instance().Enqueue(
                    [&records, t, i] { records.push_back({t, i, std::this_thread::get_id()}); });
            finished.fetch_add(1);
        });
    }
    StepWhileWorkersRun(workers, finished);
    engine_.Step();  // what was queued after the last Update

    ExpectEveryThreadInOrderOnMain(records, kActionsPerThread);
}

TEST_F(MainThreadDispatcherTest, RoutinesFromThreadsWaitOnTheMainThread) {
    constexpr int kRoutinesPerThread = 20;
    constexpr float kWaitSeconds = 0.5f;
    // The pointer is fetched here on the main thread, so the workers call the queue directly and
    // don't need Instance().
    MainThreadDispatcher* queue = AddQueue();
    engine_.Step();

    std::vector<Record> records;
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kRoutinesPerThread; ++i) {
                // The values are passed as parameters, not captured: parameters are kept in the
                // coroutine's frame, whereas the lambda itself is gone when this statement ends,
                // long before the wait is over.
                queue->Enqueue([](std::vector<Record>& out, int thread, int sequence, float wait) -> engine::Routine {
                    co_await engine::WaitForSeconds(wait);
                    out.push_back({thread, sequence, std::this_thread::get_id()});
                }(records, t, i, kWaitSeconds));
            }
            finished.fetch_add(1);
        });
    }
    StepWhileWorkersRun(workers, finished);
    engine_.Step();
    // All routines have begun by this frame, so the last of them is due 0.5 s from here at the
    // latest. The frame limit below keeps a routine that never finishes from hanging the test.
    const double startedBy = engine_.time().time;
    engine_.RunUntil([&] { return engine_.time().time >= startedBy + kWaitSeconds; }, 1000);
    engine_.Step();

    ExpectEveryThreadInOrderOnMain(records, kRoutinesPerThread);
}

TEST_F(MainThreadDispatcherTest, EachFrameRunsWhatWasQueuedSoFarInOrder) {
    MainThreadDispatcher* queue = AddQueue();
    std::vector<std::string> calls;
    queue->Enqueue([&] {
        calls.push_back("a");
        // Queued while the queue is being worked through, so it has to wait for the next frame. If
        // it ran in the same one, an action that queues itself again would never let the frame
        // end.
        queue->Enqueue([&] { calls.push_back("queued by a"); });
    });
    queue->Enqueue([](std::vector<std::string>& out) -> engine::Routine {
        out.push_back("routine begins");
        co_await engine::WaitForSeconds(0.5f);
        out.push_back("routine ends");
    }(calls));
    queue->Enqueue([&] { calls.push_back("b"); });
    queue->Enqueue(std::function<void()>{});  // nothing to run: ignored

    engine_.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "routine begins", "b"}));
    engine_.Step();
    EXPECT_EQ(calls.back(), "queued by a");

    calls.clear();
    engine_.RunFrames(20);  // 0.33 s
    EXPECT_TRUE(calls.empty());
    // Together with the frames before, about 0.6 s have passed since the routine began, which is
    // more than its wait of 0.5 s.
    engine_.RunFrames(15);
    EXPECT_EQ(calls, (std::vector<std::string>{"routine ends"}));
}

TEST_F(MainThreadDispatcherTest, AFailingActionIsLoggedAndTheRestStillRun) {
    MainThreadDispatcher* queue = AddQueue();
    std::vector<int> ran;
    queue->Enqueue([&] { ran.push_back(1); });
    queue->Enqueue([] { throw std::runtime_error("plugin answer malformed"); });
    queue->Enqueue([&] { ran.push_back(3); });

    // Made before the frame runs, so that it catches the exception the queue logs for the second
    // action.
    LogCapture log;
    engine_.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(log.Count(LogLevel::Exception), 1);
    EXPECT_TRUE(log.Contains("plugin answer malformed"));
}

TEST_F(MainThreadDispatcherTest, InstanceIsTheSceneQueueAndThrowsWithoutOne) {
    // Captures nothing, so the same check can also run on another thread at the end of the test.
    auto expectMissing = [] {
        try {
            MainThreadDispatcher::Instance();
            ADD_FAILURE() << "Instance() answered without a queue in the scene";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("zentrik.sdk.MainThreadDispatcher"), std::string::npos) << e.what();
        }
    };
    expectMissing();

    MainThreadDispatcher* queue = AddQueue();
    EXPECT_EQ(&MainThreadDispatcher::Instance(), queue);

    // A queue found while its scene is still being built, before it woke.
    engine_.sceneManager().RegisterScene(1, "Game", [&](engine::Scene&) {
        // Replaces the pointer while LoadScene builds the scene, so the checks after loading
        // compare with the new queue, not the one of the scene before.
        queue = AddQueue();
        EXPECT_EQ(&MainThreadDispatcher::Instance(), queue);
    });
    engine_.sceneManager().LoadScene(1);
    EXPECT_EQ(&MainThreadDispatcher::Instance(), queue);

    // Another thread finds the queue that is awake, and without one it is
    // told so rather than look through scenes the main thread is changing.
    MainThreadDispatcher* seen = nullptr;
    // The join comes before seen is read, which makes the other thread's write visible here and
    // keeps the two from racing.
    std::thread([&seen] { seen = &MainThreadDispatcher::Instance(); }).join();
    EXPECT_EQ(seen, queue);

    engine::Object::Destroy(queue->gameObject());
    // Destroy only takes effect as the frame runs, so the queue can't be expected to be missing
    // before this step.
    engine_.Step();
    expectMissing();
    std::thread(expectMissing).join();
}

} // namespace
