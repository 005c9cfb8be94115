#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "flow/GameManager.h"
#include "flow/IManagerComposition.h"
#include "tests/support/Sandbox.h"

using engine::Engine;
using engine::GameObject;

namespace alpha {
class BattlePassManager : public engine::Component, public IManagerComposition {
    COMPONENT(alpha, BattlePassManager)
public:
    std::string GetName() override { return "BattlePassManager"; }
};
class PvPManager : public engine::Component, public IManagerComposition {
    COMPONENT(alpha, PvPManager)
public:
    std::string GetName() override { return "PvPManager"; }
public:
    // Tells two instances of this class apart, since both report the same name.
    int copy = 0;
};
class RankingManager : public engine::Component, public IManagerComposition {
    COMPONENT(alpha, RankingManager)
public:
    std::string GetName() override { return "RankingManager"; }
};
class UserManager : public engine::Component, public IManagerComposition {
    COMPONENT(alpha, UserManager)
public:
    std::string GetName() override { return "UserManager"; }
};
// A component that is no manager.
class Unnamed : public engine::Component {
    COMPONENT(alpha, Unnamed)
};
} // namespace alpha

namespace beta {
// Shares its short name with alpha's.
class PvPManager : public engine::Component, public IManagerComposition {
    // Never added to an object here; it serves only as the type asked for in a look-up.
    COMPONENT(beta, PvPManager)
public:
    std::string GetName() override { return "PvPManager"; }
};
} // namespace beta

namespace {

class GameManagerTest : public SandboxTest {};

TEST_F(GameManagerTest, InstanceIsTheSceneManagerOrAHolder) {
    // No GameManager has been created in this test, so the call has to make its own holder object,
    // recognisable by the name checked below.
    GameManager* made = GameManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "(singleton)GameManager");
    EXPECT_EQ(made->SpriteResourceSO, nullptr);
}

TEST_F(GameManagerTest, PauseAndResumeRaiseTheirEvents) {
    auto* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    int paused = 0;
    int resumed = 0;
    // The events are static while the lambdas capture locals by reference, so the subscriptions
    // are declared after the counters and end before them.
    engine::ScopedSubscription<> onPause(GameManager::OnPause, [&] { ++paused; });
    engine::ScopedSubscription<> onResume(GameManager::OnResume, [&] { ++resumed; });
    manager->Pause();
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 0);
    manager->Resume();
    // A second Resume with no Pause between still raises the event, so resumed reaches 2 while
    // paused stays at 1.
    manager->Resume();
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(resumed, 2);
}

TEST_F(GameManagerTest, FindsFeatureManagersOnItsObjectAndChildren) {
    GameObject* root = GameObject::Create("GameManager");
    auto* manager = root->AddComponent<GameManager>();
    auto* pass = root->AddComponent<alpha::BattlePassManager>();

    GameObject* features = GameObject::Create("Features", root->transform());
    features->AddComponent<alpha::PvPManager>()->copy = 1;
    // Sits one level below the object holding copy 1, so the look-up meets it second and must not
    // let it replace the first.
    GameObject::Create("Deep", features->transform())->AddComponent<alpha::PvPManager>()->copy = 2;
    GameObject* off = GameObject::Create("Off", root->transform());
    off->SetActive(false);
    auto* ranking = off->AddComponent<alpha::RankingManager>();
    // Created without a parent, which puts it outside the tree under root.
    GameObject::Create("Elsewhere")->AddComponent<alpha::UserManager>();
    GameObject::Create("Plain", root->transform())->AddComponent<alpha::Unnamed>();

    EXPECT_EQ(manager->GetManagerComponent<alpha::BattlePassManager>(), pass);
    // Depth first, an object before its children: the first found keeps the name.
    ASSERT_NE(manager->GetManagerComponent<alpha::PvPManager>(), nullptr);
    EXPECT_EQ(manager->GetManagerComponent<alpha::PvPManager>()->copy, 1);
    // Managers on inactive children are filed too.
    EXPECT_EQ(manager->GetManagerComponent<alpha::RankingManager>(), ranking);
    // Managers placed elsewhere are not the game manager's, nor is it its own.
    EXPECT_EQ(manager->GetManagerComponent<alpha::UserManager>(), nullptr);
    EXPECT_EQ(manager->GetManagerComponent<GameManager>(), nullptr);
    // A component that gives no name is no manager.
    EXPECT_EQ(manager->GetManagerComponent<alpha::Unnamed>(), nullptr);

    // A destroyed manager reads as none.
    engine::Object::Destroy(pass);
    // Destroy is given a frame to take effect; from here on pass must not be dereferenced.
    engine_.Step();
    EXPECT_EQ(manager->GetManagerComponent<alpha::BattlePassManager>(), nullptr);
}

TEST_F(GameManagerTest, ManagerOfAnotherClassUnderTheNameIsRefusedWithALog) {
    GameObject* root = GameObject::Create("GameManager");
    auto* manager = root->AddComponent<GameManager>();
    GameObject::Create("PvP", root->transform())->AddComponent<alpha::PvPManager>();
    engine::LogCapture log;
    // Both classes report "PvPManager", so the name leads to alpha's component, which is not a
    // beta::PvPManager; the result is null plus one error naming the class found.
    EXPECT_EQ(manager->GetManagerComponent<beta::PvPManager>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("alpha.PvPManager"));
    // The refused request leaves the filed manager available to callers asking for the right
    // class.
    EXPECT_NE(manager->GetManagerComponent<alpha::PvPManager>(), nullptr);
}

} // namespace
