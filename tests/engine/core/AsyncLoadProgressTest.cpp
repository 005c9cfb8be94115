#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/support/Sandbox.h"

using namespace engine;

// Boot code holds a background load until its progress reaches 0.9 and then
// lets it activate; the held progress must compare as reached, not merely
// come within a rounding step of it.
TEST(AsyncLoadProgressTest, HeldLoadReachesTheHeldProgressExactly) {
    Sandbox sandbox;
    engine::Engine& engine = sandbox.engine();
    SceneManager& scenes = engine.sceneManager();
    scenes.RegisterScene(1, "Game", [](Scene&) {});
    auto op = scenes.LoadSceneAsync(1);
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    int frames = 0;
    while (op->progress() < SceneManager::kHeldProgress && frames < 100) {
        engine.Step();
        ++frames;
    }
    EXPECT_EQ(frames, SceneManager::kLoadFrames);
    op->allowSceneActivation = true;
    engine.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(scenes.GetActiveScene()->name(), "Game");
}
