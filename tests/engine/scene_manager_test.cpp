// Scenes by build index: background loads held back at 0.9 until their
// activation is allowed, the scene's own load time, the replacement of the
// loaded scenes with the persistent objects kept, and unknown indices.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

// Each test starts with scenes 0 and 1 registered but neither loaded. Index 2 is left free for a
// test that needs its own load time, and 7 is left unregistered for the refusal test.
class SceneManagerTest : public SandboxTest {
protected:
    void SetUp() override {
        scenes().RegisterScene(0, "Boot", [](Scene&) { GameObject::Create("BootObject"); });
        scenes().RegisterScene(1, "Game", [this](Scene&) {
            GameObject::Create("GameObject");
            ++gameBuilds;
        });
    }

    SceneManager& scenes() { return engine_.sceneManager(); }

    // Counts the runs of scene 1's builder, which tells a single activation from a missing or
    // repeated one.
    int gameBuilds = 0;
};

TEST_F(SceneManagerTest, AHeldLoadStaysAtNinetyPercentUntilActivationIsAllowed) {
    // The last argument is the load time in frames: with 10, each frame adds 0.9 / 10 = 0.09.
    scenes().RegisterScene(2, "Slow", [](Scene&) {}, 10);
    scenes().LoadScene(0);
    std::shared_ptr<AsyncOperation> op = scenes().LoadSceneAsync(2);
    ASSERT_NE(op, nullptr);
    // Cleared before the first step, because a load that may activate would go on past the held
    // value and replace Boot.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int frame = 0; frame < 30; ++frame) {
        engine_.Step();
        progress.push_back(op->progress());
    }
    // The scene's own load time: ten frames to reach 0.9, rising each frame.
    EXPECT_NEAR(progress[0], 0.09f, 1e-6f);
    // Entry i is read after i + 1 steps, so entry 8 is the ninth frame, at about 0.81, and entry 9
    // is the tenth.
    EXPECT_LT(progress[8], SceneManager::kHeldProgress);
    // Exact equality: the load has to land on the constant itself, not on a sum of float steps
    // close to it.
    EXPECT_EQ(progress[9], SceneManager::kHeldProgress);
    EXPECT_EQ(progress[29], SceneManager::kHeldProgress);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(scenes().GetActiveScene()->name(), "Boot");

    int completed = 0;
    op->completed.Subscribe([&](AsyncOperation*) { ++completed; });
    op->allowSceneActivation = true;
    // One step is enough to activate, report 1.0 and raise the completed event once.
    engine_.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(scenes().GetActiveScene()->name(), "Slow");
}

TEST_F(SceneManagerTest, ActivationReplacesTheLoadedSceneAndKeepsPersistentObjects) {
    scenes().LoadScene(0);
    GameObject* kept = GameObject::Create("Kept");
    scenes().DontDestroyOnLoad(kept);
    // A Ref tests false once its object is destroyed, so the kept and the replaced object can both
    // be checked after the load.
    Ref<GameObject> keptRef(kept);
    Ref<GameObject> boot(FindGameObject("BootObject"));
    ASSERT_TRUE(boot);

    std::vector<std::string> loaded;
    // Subscribed after Boot has loaded, so the list can hold only the later load.
    scenes().sceneLoaded.Subscribe([&](Scene* scene) { loaded.push_back(scene->name()); });
    std::shared_ptr<AsyncOperation> op = scenes().LoadSceneAsync(1);
    for (int frame = 0; frame <= SceneManager::kLoadFrames; ++frame) engine_.Step();
    ASSERT_TRUE(op->isDone());

    EXPECT_EQ(gameBuilds, 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"Game"});
    EXPECT_FALSE(boot);
    EXPECT_TRUE(keptRef);
    EXPECT_NE(FindGameObject("GameObject"), nullptr);
    EXPECT_EQ(scenes().GetActiveScene()->buildIndex(), 1);
}

TEST_F(SceneManagerTest, AnIndexThatIsNotRegisteredIsRefusedWithOneError) {
    LogCapture log;
    EXPECT_EQ(scenes().LoadSceneAsync(7), nullptr);
    scenes().LoadScene(7);
    // Two refused calls, one error each.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("7"));
    EXPECT_EQ(gameBuilds, 0);
}

} // namespace
