/*
 * Checks when the engine calls a component's hooks and how long objects live. A probe component
 * writes its hook calls into one shared list, and tests compare that list after changing objects
 * directly or after stepping the engine by whole frames. Some hooks run inside the call that
 * causes them while others wait for a step, so the place where a test clears the list decides
 * which calls it sees. The later tests cover scene loading, world poses and lookup by type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

// Shared by the probes of every test here, so it is emptied before each test and again inside
// tests wherever earlier calls should not count.
std::vector<std::string> g_calls;

// The tag is read at the moment of each call, so hooks that run inside AddComponent still log the
// default "p"; a tag set afterwards marks only later calls.
class Probe : public Component {
    COMPONENT(, Probe)
public:
    std::string tag = "p";

protected:
    void Awake() override { g_calls.push_back(tag + ":Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ":OnEnable"); }
    void Start() override { g_calls.push_back(tag + ":Start"); }
    void Update() override { g_calls.push_back(tag + ":Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ":LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ":OnDestroy"); }
};

class LifecycleTest : public SandboxTest {
protected:
    void SetUp() override { g_calls.clear(); }
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, CreationEnableStartUpdateInOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    EXPECT_EQ(g_calls, (Calls{"p:Awake", "p:OnEnable"}));
    g_calls.clear();
    engine_.Step();
    EXPECT_EQ(g_calls, (Calls{"p:Start", "p:Update", "p:LateUpdate"}));
    g_calls.clear();
    // Start runs once, so the second frame holds only the two updates.
    engine_.Step();
    EXPECT_EQ(g_calls, (Calls{"p:Update", "p:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    // On an inactive object even Awake waits. SetActive(true) then runs it at once, without a
    // step.
    go->AddComponent<Probe>();
    engine_.Step();
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"p:Awake", "p:OnEnable"}));
    g_calls.clear();
    // Awake has already run, so switching off and on again repeats only the disable and enable
    // pair.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"p:OnDisable", "p:OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNotStartedOrUpdated) {
    GameObject* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    p->set_enabled(false);
    // Drops Awake, OnEnable and the OnDisable caused by switching off, so the next check sees the
    // frame alone.
    g_calls.clear();
    engine_.Step();
    EXPECT_TRUE(g_calls.empty());
    p->set_enabled(true);
    engine_.Step();
    EXPECT_EQ(g_calls, (Calls{"p:OnEnable", "p:Start", "p:Update", "p:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndRefReadsNull) {
    GameObject* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    // A Ref can still be tested once its object is gone; the raw pointers p and go must not be
    // used after the step that destroys them.
    Ref<Probe> ref(p);
    Ref<GameObject> goRef(go);
    engine_.Step();
    g_calls.clear();
    Object::Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(goRef);
    engine_.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    // The destroyed component still ran this frame's updates, then went away.
    EXPECT_EQ(g_calls, (Calls{"p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"}));
    EXPECT_TRUE(engine_.sceneManager().GetActiveScene()->roots().empty());
}

TEST_F(LifecycleTest, ChildrenAreDestroyedWithTheirParent) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    GameObject* grandChild = GameObject::Create("grand", child->transform());
    auto* cp = grandChild->AddComponent<Probe>();
    cp->tag = "g";
    Ref<GameObject> childRef(child);
    Ref<Probe> probeRef(cp);
    g_calls.clear();
    Object::Destroy(parent);
    engine_.Step();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    // Only the last entry is compared, which leaves the calls before it open. The tag "g" shows
    // that destruction reached two levels below the parent.
    EXPECT_EQ(g_calls.back(), "g:OnDestroy");
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    Object::Destroy(p);
    engine_.Step();
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_NE(go->transform(), nullptr);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    class Spawner : public Component {
        COMPONENT(, Spawner)
    protected:
        void Update() override {
            if (!spawned) {
                spawned = true;
                // The new component wakes and is enabled inside this call, but the frame under way
                // gives it neither Start nor updates, not even the LateUpdate that is still to
                // come.
                gameObject()->AddComponent<Probe>();
            }
        }
        bool spawned = false;
    };
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Spawner>();
    engine_.Step();
    EXPECT_EQ(g_calls, (Calls{"p:Awake", "p:OnEnable"})); // no updates before Start
    g_calls.clear();
    engine_.Step();
    EXPECT_EQ(g_calls, (Calls{"p:Start", "p:Update", "p:LateUpdate"}));
}

TEST_F(LifecycleTest, SceneLoadReplacesScenesButKeepsPersistentObjects) {
    auto& sm = engine_.sceneManager();
    sm.RegisterScene(0, "Boot", [](Scene&) {
        GameObject* keep = GameObject::Create("Keeper");
        // Marked inside its own scene's builder, this object has to survive the later switch to
        // scene 1, while its sibling "Temp" goes.
        Engine::Current().sceneManager().DontDestroyOnLoad(keep);
        GameObject::Create("Temp");
    });
    sm.RegisterScene(1, "Game", [](Scene&) { GameObject::Create("GameRoot"); });
    // The builder runs before LoadScene returns, so "Temp" can be found without a step.
    sm.LoadScene(0);
    Ref<GameObject> temp(FindGameObject("Temp"));
    ASSERT_TRUE(temp);
    auto op = sm.LoadSceneAsync(1);
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    // Ten frames bring the load to the held progress, and stepping alone does not finish it while
    // activation is off. Scene 0 stays in place meanwhile, so temp still reads as present.
    engine_.RunFrames(10);
    EXPECT_FLOAT_EQ(op->progress(), SceneManager::kHeldProgress);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(temp);
    op->allowSceneActivation = true;
    engine_.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(temp);
    EXPECT_NE(FindGameObject("Keeper"), nullptr);
    EXPECT_NE(FindGameObject("GameRoot"), nullptr);
    EXPECT_EQ(sm.GetActiveScene()->buildIndex(), 1);
}

TEST_F(LifecycleTest, SceneBuilderWiresFieldsBeforeAwake) {
    class Wired : public Component {
        COMPONENT(, Wired)
    public:
        int value = 0;
        int seenAtAwake = -1;

    protected:
        void Awake() override { seenAtAwake = value; }
    };
    Wired* w = nullptr;
    engine_.sceneManager().RegisterScene(0, "S", [&](Scene&) {
        // Outside a builder, AddComponent on an active object runs Awake at once. Here Awake is
        // held back past the next line, so it sees the assigned 7 and not the initial 0.
        w = GameObject::Create("w")->AddComponent<Wired>();
        w->value = 7;
    });
    engine_.sceneManager().LoadScene(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->seenAtAwake, 7);
}

TEST_F(LifecycleTest, TransformWorldPoseFollowsParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->set_position({1, 2, 3});
    parent->transform()->set_localScale({2, 2, 2});
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->set_localPosition({1, 0, 0});
    glm::vec3 p = child->transform()->position();
    // The parent scales the local offset before adding its own position: x is 1 + 2 * 1 = 3 and y
    // is 2 + 2 * 0 = 2.
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, 2);
    // Passing true keeps the world pose. With no parent left to scale it, the child's own scale
    // has to become 2 while its x stays 3.
    child->SetParent(nullptr, true);
    EXPECT_FLOAT_EQ(child->transform()->position().x, 3);
    EXPECT_FLOAT_EQ(child->transform()->localScale().x, 2);
    parent->transform()->set_eulerAngles({0, 90, 0});
    glm::vec3 e = parent->transform()->eulerAngles();
    EXPECT_NEAR(e.y, 90, 1e-3);
}

TEST_F(LifecycleTest, FindSkipsInactiveObjects) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Probe>();
    a->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(FindObjectOfType<Probe>(true), nullptr);
}

} // namespace
