/*
 * Checks that instantiating a template holds back the component hooks until its builder has
 * returned, so hooks see fields and references the builder set after adding the components. A test
 * component copies its fields when it wakes, and a shared call list records the order of building
 * and waking. The other tests cover typed instantiation under a parent, a root left inactive, the
 * template registry, and builders that are missing, return null or throw. After a failed build the
 * engine must have left its building state, or later objects would not wake at once.
 */
#include "engine/assets/Prefab.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

// Shared by the builder and the hooks, which have no access to the fixture. SetUp empties it,
// since entries would otherwise carry over from one test to the next.
std::vector<std::string> g_calls;

// A component whose hooks record the field the builder sets after adding it.
class Wired : public Component {
    COMPONENT(, Wired)
public:
    int value = 0;
    Wired* partner = nullptr;
    // Starts at -1 so that a hook that never ran differs from one that ran while value was still
    // 0.
    int seenAtAwake = -1;
    bool partnerAtAwake = false;
    int seenAtEnable = -1;

protected:
    void Awake() override {
        seenAtAwake = value;
        partnerAtAwake = partner != nullptr;
        g_calls.push_back(name() + ":Awake");
    }
    void OnEnable() override {
        seenAtEnable = value;
        g_calls.push_back(name() + ":OnEnable");
    }
};

class Other : public Component {
    COMPONENT(, Other)
};

// A panel with a child button; the builder wires both ways after creating them.
Prefab PanelPrefab() {
    return Prefab{"Panel", [](Transform* parent) {
                      GameObject* root = GameObject::Create("Panel", parent);
                      Wired* panel = root->AddComponent<Wired>();
                      GameObject* child = GameObject::Create("Button", root->transform());
                      Wired* button = child->AddComponent<Wired>();
                      // Marks the point after both components were added but before they are
                      // wired. A hook fired directly by AddComponent would appear ahead of "built"
                      // in the list.
                      g_calls.push_back("built");
                      panel->value = 7;
                      panel->partner = button;
                      button->value = 9;
                      button->partner = panel;
                      return root;
                  }};
}

class PrefabTest : public SandboxTest {
protected:
    void SetUp() override { g_calls.clear(); }
};

TEST_F(PrefabTest, HooksOfTheWholeTreeRunAfterTheBuilderWiredIt) {
    GameObject* root = Instantiate(PanelPrefab());
    ASSERT_NE(root, nullptr);
    // Each object gets Awake and then OnEnable before the next object starts, with the parent
    // ahead of its child.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"built", "Panel:Awake", "Panel:OnEnable", "Button:Awake",
                                                 "Button:OnEnable"}));
    Wired* panel = root->GetComponent<Wired>();
    Wired* button = root->transform()->Find("Button")->gameObject()->GetComponent<Wired>();
    EXPECT_EQ(panel->seenAtAwake, 7);
    EXPECT_EQ(panel->seenAtEnable, 7);
    EXPECT_TRUE(panel->partnerAtAwake);
    EXPECT_EQ(button->seenAtAwake, 9);
    EXPECT_TRUE(button->partnerAtAwake);
    EXPECT_FALSE(engine_.building());
}

TEST_F(PrefabTest, TypedInstantiateUnderParentAnswersTheRootComponent) {
    GameObject* canvas = GameObject::Create("Canvas");
    Prefabs::Register(PanelPrefab());
    const Prefab* prefab = Prefabs::Find("Panel");
    ASSERT_NE(prefab, nullptr);

    Wired* first = Instantiate<Wired>(*prefab, canvas->transform());
    // One template can be built repeatedly. The second call makes a separate tree, so the canvas
    // ends with two children.
    Wired* second = Instantiate<Wired>(*prefab, canvas->transform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->gameObject()->parent(), canvas);
    EXPECT_EQ(canvas->transform()->childCount(), 2);
    EXPECT_EQ(first->seenAtAwake, 7);

    LogCapture log;
    // The typed form looks for the component on the root. Panel has none of this type, so the
    // answer is null with a logged message, not a crash.
    EXPECT_EQ(Instantiate<Other>(*prefab), nullptr);
    EXPECT_TRUE(log.Contains("Prefab Panel: its root has no component Other"));
}

TEST_F(PrefabTest, InactiveRootWakesWhenActivated) {
    Prefab hidden{"Hidden", [](Transform* parent) {
                      GameObject* root = GameObject::Create("Hidden", parent);
                      root->AddComponent<Wired>()->value = 3;
                      // The component was added while the root was still active, so the hooks stay
                      // silent only because they wait for the end of the build, when the root is
                      // already inactive.
                      root->SetActive(false);
                      return root;
                  }};
    Wired* wired = Instantiate<Wired>(hidden);
    ASSERT_NE(wired, nullptr);
    EXPECT_TRUE(g_calls.empty());
    wired->gameObject()->SetActive(true);
    EXPECT_EQ(wired->seenAtAwake, 3);
}

TEST_F(PrefabTest, RegistryRefusesASecondNameAndClears) {
    LogCapture log;
    EXPECT_TRUE(Prefabs::Register(PanelPrefab()));
    // The refused template has no builder, so the later check that "Panel" can still build shows
    // that the first registration was kept.
    EXPECT_FALSE(Prefabs::Register(Prefab{"Panel", nullptr}));
    EXPECT_TRUE(log.Contains("already registered"));
    ASSERT_NE(Prefabs::Find("Panel"), nullptr);
    EXPECT_TRUE(static_cast<bool>(Prefabs::Find("Panel")->build));
    EXPECT_EQ(Prefabs::Find("Popup"), nullptr);
    Prefabs::Clear();
    EXPECT_EQ(Prefabs::Find("Panel"), nullptr);
}

TEST_F(PrefabTest, BrokenTemplatesLogAndLeaveTheEngineBuildingNothing) {
    LogCapture log;
    // A template without a builder and a builder that returns null are each answered with null and
    // one error line, two in total.
    EXPECT_EQ(Instantiate(Prefab{"Empty", nullptr}), nullptr);
    EXPECT_EQ(Instantiate(Prefab{"Nothing", [](Transform*) -> GameObject* { return nullptr; }}), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);

    Prefab throwing{"Throwing", [](Transform*) -> GameObject* { throw std::runtime_error("bad layout"); }};
    // The exception reaches the caller unchanged, but the building state still has to be undone on
    // the way out.
    EXPECT_THROW(Instantiate(throwing), std::runtime_error);
    EXPECT_FALSE(engine_.building());
    // Objects made afterwards wake at once again.
    Wired* later = GameObject::Create("later")->AddComponent<Wired>();
    // Awake ran inside AddComponent and saw the default 0. A value of -1 would mean that the hook
    // was still being held back.
    EXPECT_EQ(later->seenAtAwake, 0);
}

} // namespace
