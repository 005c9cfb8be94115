/*
 * Tasks are run here in two ways: directly to a result, and awaited from a routine that the engine
 * steps frame by frame. A task's value or exception ends up with whoever awaits it, and a wait
 * inside the task holds the awaiting routine back as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Task.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

class TaskRunner : public Component {
    COMPONENT(, TaskRunner)
};

Task<int> Immediate(int v) { co_return v * 2; }

Task<std::string> AfterFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return "after " + std::to_string(frames);
}

Task<int> Throws() {
    throw std::runtime_error("load failed");
    // Never reached, but the co_return makes this function a coroutine. Without it the exception
    // would leave the plain call instead of travelling through the task.
    co_return 0;
}

TEST(TaskTest, RunsSynchronouslyWhenItNeverWaits) {
    EXPECT_EQ(Immediate(21).RunSynchronously(), 42);
    Sandbox sandbox;
    // The result is an optional: it is empty when the task stops at a wait instead of finishing.
    EXPECT_FALSE(AfterFrames(1).RunSynchronously().has_value());
}

TEST(TaskTest, RoutineAwaitsATaskThatWaitsOnFrames) {
    Sandbox sandbox;
    engine::Engine& engine = sandbox.engine();
    auto* runner = GameObject::Create("r")->AddComponent<TaskRunner>();
    std::string got;
    auto body = [&]() -> Routine {
        int a = co_await Immediate(1);
        std::string b = co_await AfterFrames(2);
        got = std::to_string(a) + " " + b;
    };
    runner->StartCoroutine(body());
    engine.RunFrames(1);
    EXPECT_TRUE(got.empty());
    engine.RunFrames(2);
    EXPECT_EQ(got, "2 after 2");
}

TEST(TaskTest, ExceptionReachesTheAwaiter) {
    Sandbox sandbox;
    auto* runner = GameObject::Create("r")->AddComponent<TaskRunner>();
    std::string caught;
    auto body = [&]() -> Routine {
        try {
            co_await Throws();
        } catch (const std::exception& e) {
            caught = e.what();
        }
    };
    runner->StartCoroutine(body());
    // No frame is stepped, so the throw, its passage through the task and the catch all happen
    // inside StartCoroutine.
    EXPECT_EQ(caught, "load failed");
}

} // namespace
