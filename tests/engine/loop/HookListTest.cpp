// Components are on a frame hook's list only while active and enabled, and
// only when their class has that hook.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Ticker : public Component {
    COMPONENT(, Ticker)
public:
    std::string tag = "t";

protected:
    void Update() override { g_calls.push_back(tag + ":Update"); }
};

// Declares itself but overrides nothing: it ticks with Ticker's hook.
class QuietTicker : public Ticker {
    COMPONENT(, QuietTicker)
};

class Settler : public Component {
    COMPONENT(, Settler)
protected:
    void FixedUpdate() override { g_calls.push_back("s:FixedUpdate"); }
    void LateUpdate() override { g_calls.push_back("s:LateUpdate"); }
};

// No COMPONENT of its own: what it overrides cannot be known, so it gets
// every hook and its own LateUpdate still runs.
class UndeclaredTicker : public Ticker {
protected:
    void LateUpdate() override { g_calls.push_back(tag + ":LateUpdate"); }
};

using Calls = std::vector<std::string>;

class HookListTest : public SandboxTest {
protected:
    void SetUp() override { g_calls.clear(); }
    std::size_t Listed(FrameHook hook) { return engine_.lifecycle().HookListSize(hook); }
};

TEST_F(HookListTest, OnlyTheHooksAClassOverridesAreListed) {
    GameObject::Create("bare");  // a transform has no frame hook
    EXPECT_EQ(Listed(FrameHook::FixedUpdate), 0u);
    EXPECT_EQ(Listed(FrameHook::Update), 0u);
    EXPECT_EQ(Listed(FrameHook::LateUpdate), 0u);

    GameObject* go = GameObject::Create("a");
    go->AddComponent<Ticker>();
    go->AddComponent<QuietTicker>()->tag = "q";
    go->AddComponent<Settler>();
    EXPECT_EQ(Listed(FrameHook::FixedUpdate), 1u);
    EXPECT_EQ(Listed(FrameHook::Update), 2u);
    EXPECT_EQ(Listed(FrameHook::LateUpdate), 1u);

    engine_.Step(Engine::kDefaultFixedDeltaTime);
    EXPECT_EQ(g_calls, (Calls{"s:FixedUpdate", "t:Update", "q:Update", "s:LateUpdate"}));
}

TEST_F(HookListTest, AClassWithoutItsOwnDeclarationKeepsEveryHook) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<UndeclaredTicker>()->tag = "u";
    EXPECT_EQ(Listed(FrameHook::FixedUpdate), 1u);
    EXPECT_EQ(Listed(FrameHook::LateUpdate), 1u);
    engine_.Step();
    EXPECT_EQ(g_calls, (Calls{"u:Update", "u:LateUpdate"}));
}

TEST_F(HookListTest, DisablingLeavesTheListsAndEnablingAgainJoinsAtTheEnd) {
    GameObject* go = GameObject::Create("a");
    auto* first = go->AddComponent<Ticker>();
    go->AddComponent<Ticker>()->tag = "second";
    GameObject* child = GameObject::Create("child", go->transform());
    child->AddComponent<Ticker>()->tag = "child";
    engine_.Step();
    g_calls.clear();

    first->set_enabled(false);
    child->SetActive(false);
    EXPECT_EQ(Listed(FrameHook::Update), 1u);
    engine_.Step();
    EXPECT_EQ(g_calls, (Calls{"second:Update"}));

    g_calls.clear();
    child->SetActive(true);
    first->set_enabled(true);
    engine_.Step();
    EXPECT_EQ(g_calls, (Calls{"second:Update", "child:Update", "t:Update"}));

    g_calls.clear();
    Object::Destroy(go);
    engine_.Step();
    EXPECT_EQ(Listed(FrameHook::Update), 0u);
}

} // namespace
