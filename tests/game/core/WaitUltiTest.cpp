/*
 * Checks the delayed callbacks of WaitUlti by running the engine in fixed steps and recording the
 * frame in which a callback arrives. A wait runs as a routine on a runner component, so it depends
 * on that component's object staying active and alive. The expected frame numbers follow from the
 * step length, and changing it would shift them.
 */
#include "core/WaitUlti.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/Sandbox.h"

using engine::Engine;

namespace {

constexpr float kDt = 0.25f;

// Empty on purpose: the waits need a component to run on, and nothing else about it matters.
class WaitRunner : public engine::Component {
    COMPONENT(, WaitRunner)
};

class WaitUltiTest : public SandboxTest {
protected:
    WaitRunner* runner = engine::GameObject::Create("runner")->AddComponent<WaitRunner>();
    std::vector<int> completedAt; // frame numbers of the callbacks

    std::function<void()> NoteFrame() {
        return [this] { completedAt.push_back(engine_.time().frameCount); };
    }
};

TEST_F(WaitUltiTest, WaitCallsBackAfterItsDuration) {
    WaitUlti::Wait(runner, 0.5f, NoteFrame());
    engine_.RunFrames(4, kDt);
    // 0.25 s have passed at frame 1 and 0.5 s at frame 2, where reaching the duration is enough.
    // The single entry also shows that the two further frames bring no second call.
    EXPECT_EQ(completedAt, (std::vector<int>{2}));
}

TEST_F(WaitUltiTest, WaitObjectsAreKeptPerExactDuration) {
    const auto half = WaitUlti::GetWaitForSeconds(0.5f);
    EXPECT_EQ(WaitUlti::GetWaitForSeconds(0.5f), half);
    // The literal is a different float from 0.5f, and the lookup goes by exact value, so nearly
    // equal durations get separate objects.
    EXPECT_NE(WaitUlti::GetWaitForSeconds(0.5000001f), half);
    EXPECT_FLOAT_EQ(half->seconds, 0.5f);

    WaitUlti::Wait(runner, 0.5f, NoteFrame());
    EXPECT_EQ(WaitUlti::GetWaitForSeconds(0.5f), half) << "a wait of the same length reuses the kept object";

    WaitUlti::ClearWaitCache(runner);
    // Clearing empties the cache, so this access makes a new object while the wait started above
    // still uses the old one.
    EXPECT_NE(WaitUlti::GetWaitForSeconds(0.5f), half);
    engine_.RunFrames(2, kDt);
    EXPECT_EQ(completedAt, (std::vector<int>{2})) << "a running wait outlives the cache it came from";
}

TEST_F(WaitUltiTest, WaitUntilCallsBackOnceTheConditionHolds) {
    bool ready = false;
    WaitUlti::WaitUntil(runner, [&] { return ready; }, NoteFrame());
    engine_.RunFrames(3, kDt);
    EXPECT_TRUE(completedAt.empty());
    // Set between two runs, after the checks of frames 1 to 3 have failed. The check at frame 4 is
    // the first to see it.
    ready = true;
    engine_.RunFrames(3, kDt);
    EXPECT_EQ(completedAt, (std::vector<int>{4}));
}

TEST_F(WaitUltiTest, TimeLimitedWaitUntilEndsWhenMoreThanTheLimitHasPassed) {
    int asked = 0;
    WaitUlti::WaitUntil(runner, [&] { ++asked; return false; }, 0.5f, NoteFrame());
    engine_.RunFrames(5, kDt);
    // 0.5 s have passed at frame 2, which is not more than the limit.
    EXPECT_EQ(completedAt, (std::vector<int>{3}));
    EXPECT_EQ(asked, 3) << "the condition is asked before the clock, also on the last check";
}

TEST_F(WaitUltiTest, TimeLimitedWaitUntilWithATrueConditionEndsAtItsFirstCheck) {
    // The limit of 10 s plays no part here. Even a condition that already holds is answered at
    // frame 1 and not from inside the call.
    WaitUlti::WaitUntil(runner, [] { return true; }, 10.0f, NoteFrame());
    engine_.RunFrames(3, kDt);
    EXPECT_EQ(completedAt, (std::vector<int>{1}));
}

TEST_F(WaitUltiTest, TimeLimitedWaitUntilEndsEarlyWhenTheConditionHolds) {
    bool ready = false;
    WaitUlti::WaitUntil(runner, [&] { return ready; }, 10.0f, NoteFrame());
    engine_.RunFrames(2, kDt);
    ready = true;
    engine_.RunFrames(2, kDt);
    EXPECT_EQ(completedAt, (std::vector<int>{3}));
}

TEST_F(WaitUltiTest, WaitsOfADeactivatedOrDestroyedRunnerNeverCallBack) {
    // Wraps the three forms of waiting in one signature, so that the same interruption can be
    // tried on each of them.
    const std::vector<std::function<void(engine::Component*, std::function<void()>)>> starts = {
        [](engine::Component* r, std::function<void()> cb) { WaitUlti::Wait(r, 0.5f, std::move(cb)); },
        [](engine::Component* r, std::function<void()> cb) { WaitUlti::WaitUntil(r, [] { return true; }, std::move(cb)); },
        [](engine::Component* r, std::function<void()> cb) {
            WaitUlti::WaitUntil(r, [] { return false; }, 0.25f, std::move(cb));
        },
    };
    for (std::size_t i = 0; i < starts.size(); ++i) {
        auto* paused = engine::GameObject::Create("paused")->AddComponent<WaitRunner>();
        auto* doomed = engine::GameObject::Create("doomed")->AddComponent<WaitRunner>();
        int calls = 0;
        starts[i](paused, [&] { ++calls; });
        starts[i](doomed, [&] { ++calls; });
        // Both objects are stopped before a frame has run, so none of the waits has had a chance
        // to finish.
        paused->gameObject()->SetActive(false);
        engine::Object::DestroyImmediate(doomed->gameObject());
        engine_.RunFrames(4, kDt);
        // Switching the object on again does not resume its waits. The four frames after it add up
        // to 1 s, longer than the longest wait in the list.
        paused->gameObject()->SetActive(true);
        engine_.RunFrames(4, kDt);
        EXPECT_EQ(calls, 0) << "form " << i;
        // A silent callback alone could hide a routine that is still waiting; the count shows that
        // none is left.
        EXPECT_EQ(engine_.RunningRoutineCount(), 0u) << "form " << i;
    }
}

TEST_F(WaitUltiTest, MissingArgumentsWarnAndStartNothing) {
    struct Case {
        const char* what;
        std::function<void()> start;
        const char* warning;
    };
    auto cb = [] {};
    auto cond = [] { return true; };
    // Each row leaves out one argument. The braces stand for an empty std::function, which must be
    // noticed at the start and not when it would be called.
    const Case cases[] = {
        {"wait without runner", [&] { WaitUlti::Wait(nullptr, 1.0f, cb); }, "Runner or callback is null!"},
        {"wait without callback", [&] { WaitUlti::Wait(runner, 1.0f, {}); }, "Runner or callback is null!"},
        {"until without runner", [&] { WaitUlti::WaitUntil(nullptr, cond, cb); }, "Runner, condition, or callback is null!"},
        {"until without condition", [&] { WaitUlti::WaitUntil(runner, {}, cb); }, "Runner, condition, or callback is null!"},
        {"until without callback", [&] { WaitUlti::WaitUntil(runner, cond, {}); }, "Runner, condition, or callback is null!"},
        {"limited without runner", [&] { WaitUlti::WaitUntil(nullptr, cond, 1.0f, cb); },
         "Runner, condition, or callback is null!"},
        {"limited without condition", [&] { WaitUlti::WaitUntil(runner, {}, 1.0f, cb); },
         "Runner, condition, or callback is null!"},
        {"limited without callback", [&] { WaitUlti::WaitUntil(runner, cond, 1.0f, {}); },
         "Runner, condition, or callback is null!"},
    };
    for (const Case& c : cases) {
        // A new capture for each row, so the count of one line covers that call alone.
        engine::LogCapture log;
        c.start();
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning) << c.what;
        EXPECT_EQ(log.Lines()[0].text, c.warning) << c.what;
        EXPECT_EQ(engine_.RunningRoutineCount(), 0u) << c.what;
    }
}

} // namespace
