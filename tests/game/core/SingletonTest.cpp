/*
 * Exercises the singleton bases by asking Instance() for a manager and comparing the answer with
 * what was placed, stored, switched off or destroyed beforehand. The component probes live on game
 * objects in a sandboxed engine, and the fixture's registered scene lets a test replace the active
 * one. Object::Destroy takes effect when the engine steps, so the tests that destroy a manager
 * call Step() before asking again. The asset and plain-object bases keep their instance for the
 * whole run, which ties the outcome of those tests to the first access of a given class.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/Singleton.h"
#include "core/SingletonAutoCreate.h"
#include "core/SingletonDDOL.h"
#include "core/SingletonDDOLAutoCreate.h"
#include "core/SingletonObj.h"
#include "core/SingletonObjManager.h"
#include "core/SingletonSO.h"
#include "engine/device/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/loop/Engine.h"
#include "tests/support/Sandbox.h"

using engine::Engine;
using engine::GameObject;
using engine::LogCapture;
using engine::Object;

namespace probe {

// Game-style manager on the global base; counts its creations.
class SceneManagerProbe : public Singleton<SceneManagerProbe> {
    COMPONENT(probe, SceneManagerProbe)
public:
    // Static, so it outlives a test and its engine; a test that compares it needs the reset in
    // SetUp.
    static inline int awakeCount = 0;
    SceneManagerProbe* seenFromAwake = nullptr;

protected:
    void Awake() override {
        // Counted before Instance() is asked: had that call made a second manager, the nested
        // Awake would raise the count to 2, and the holder test expects 1.
        ++awakeCount;
        // A manager that reaches for itself while it is being created.
        seenFromAwake = Instance();
    }
};

class FrameworkProbe : public master::Singleton<FrameworkProbe> {
    COMPONENT(probe, FrameworkProbe)
public:
    FrameworkProbe* seenFromAwake = nullptr;

protected:
    void Awake() override {
        // This override replaces the base hook, and the base hook is what registers the manager.
        // Without the call, adding the component would not store it as the instance.
        master::Singleton<FrameworkProbe>::Awake();
        seenFromAwake = Instance();
    }
};

// Declares no Awake of its own, so the hook of the base runs unchanged. A probe that overrides it
// would have to call the base version, as FrameworkProbe does.
class AutoProbe : public master::SingletonAutoCreate<AutoProbe> {
    COMPONENT(probe, AutoProbe)
};

class PersistentProbe : public master::SingletonDDOL<PersistentProbe> {
    COMPONENT(probe, PersistentProbe)
};

class PersistentAutoProbe : public master::SingletonDDOLAutoCreate<PersistentAutoProbe> {
    COMPONENT(probe, PersistentAutoProbe)
};

} // namespace probe

using probe::AutoProbe;
using probe::FrameworkProbe;
using probe::PersistentAutoProbe;
using probe::PersistentProbe;
using probe::SceneManagerProbe;

namespace {

constexpr int kGameScene = 1;

class SingletonTest : public SandboxTest {
protected:
    void SetUp() override {
        SceneManagerProbe::awakeCount = 0;
        // The callback that fills the scene adds nothing. Whatever a test finds after loading it
        // has therefore either survived the load or been made by Instance() afterwards.
        engine_.sceneManager().RegisterScene(kGameScene, "Game", [](engine::Scene&) {});
    }

    // Objects of the active (non-persistent) scene with this name.
    int CountNamed(std::string_view name) {
        int count = 0;
        // LoadedScenes() takes in the persistent scene as well: the DDOL auto-create test gets a
        // count of 1 for a holder that lives there. The walk goes below the roots, so a holder
        // parented to another object would be counted too.
        for (engine::Scene* scene : engine_.sceneManager().LoadedScenes())
            for (GameObject* root : scene->GetRootGameObjects())
                root->VisitDepthFirst([&](GameObject* go) { count += go->name() == name ? 1 : 0; });
        return count;
    }

    bool IsPersistent(GameObject* go) { return go->scene() == engine_.sceneManager().PersistentScene(); }

};

// ---------------------------------------------------------------- ::Singleton

TEST_F(SingletonTest, GlobalFindsTheActiveManagerInTheScene) {
    GameObject* go = GameObject::Create("Managers");
    auto* manager = go->AddComponent<SceneManagerProbe>();
    EXPECT_EQ(SceneManagerProbe::Instance(), manager);
    // Asked twice on purpose. The first call has to find the manager, the second may answer from
    // what was stored, and the two must agree without leaving a holder behind.
    EXPECT_EQ(SceneManagerProbe::Instance(), manager);
    EXPECT_EQ(CountNamed("(singleton)probe.SceneManagerProbe"), 0);
}

TEST_F(SingletonTest, GlobalMakesOneHolderNamedAfterTheFullTypeName) {
    // Nothing was placed beforehand, so this call has to create the holder object and its
    // component, and Awake runs inside it.
    SceneManagerProbe* made = SceneManagerProbe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "(singleton)probe.SceneManagerProbe");
    // Reaching for the instance from its own creation finds the new manager
    // rather than making a second one.
    EXPECT_EQ(made->seenFromAwake, made);
    EXPECT_EQ(SceneManagerProbe::Instance(), made);
    EXPECT_EQ(SceneManagerProbe::awakeCount, 1);
    EXPECT_EQ(CountNamed("(singleton)probe.SceneManagerProbe"), 1);
}

// Table cases that need an engine each run outside the fixture.
TEST(SingletonCases, GlobalSkipsInactiveManagers) {
    struct Case {
        const char* what;
        bool otherActiveManager;
    };
    for (Case c : {Case{"another active one is found", true}, Case{"a second holder is made", false}}) {
        SCOPED_TRACE(c.what);
        // A new engine for each row keeps the managers of one case out of the search made in the
        // next.
        Sandbox sandbox;
        GameObject* first = GameObject::Create("First");
        auto* stored = first->AddComponent<SceneManagerProbe>();
        // Makes the first manager the stored instance before it is switched off. Without this
        // access the test would show only that the search passes over inactive objects, not that a
        // stored manager is given up as well.
        ASSERT_EQ(SceneManagerProbe::Instance(), stored);
        SceneManagerProbe* other = nullptr;
        if (c.otherActiveManager) other = GameObject::Create("Other")->AddComponent<SceneManagerProbe>();

        first->SetActive(false);
        SceneManagerProbe* now = SceneManagerProbe::Instance();
        ASSERT_NE(now, nullptr);
        EXPECT_NE(now, stored);
        // With another active manager the search ends there. Without one, an inactive manager
        // counts as none, and a holder is made although a component of the type still exists.
        if (c.otherActiveManager) {
            EXPECT_EQ(now, other);
        } else {
            EXPECT_EQ(now->gameObject()->name(), "(singleton)probe.SceneManagerProbe");
        }
        // The inactive manager stays where it was.
        EXPECT_TRUE(stored->IsAlive());
        EXPECT_EQ(first->GetComponent<SceneManagerProbe>(), stored);
    }
}

TEST_F(SingletonTest, GlobalSearchIgnoresAManagerOnAnInactiveObject) {
    GameObject* off = GameObject::Create("Off");
    // Switched off before the component is added, so the creation hook does not run and the
    // manager can't have announced itself. That leaves the search as the way to reach it.
    off->SetActive(false);
    auto* hidden = off->AddComponent<SceneManagerProbe>();
    SceneManagerProbe* got = SceneManagerProbe::Instance();
    EXPECT_NE(got, hidden);
    EXPECT_EQ(got->gameObject()->name(), "(singleton)probe.SceneManagerProbe");
}

TEST_F(SingletonTest, GlobalMakesAFreshHolderOnceTheManagerIsDestroyed) {
    SceneManagerProbe* first = SceneManagerProbe::Instance();
    Object::Destroy(first->gameObject());
    // Destroy marks the object and the step carries it out. Asking before the step would test a
    // manager that is still alive.
    engine_.Step();
    SceneManagerProbe* second = SceneManagerProbe::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
    // One creation for each of the two holders. The count of 1 on the next line shows that the
    // first holder is gone and not merely replaced.
    EXPECT_EQ(SceneManagerProbe::awakeCount, 2);
    EXPECT_EQ(CountNamed("(singleton)probe.SceneManagerProbe"), 1);
}

// ----------------------------------------------------------- master::Singleton

TEST_F(SingletonTest, FrameworkManagerRegistersItselfWhenCreated) {
    GameObject* go = GameObject::Create("Clock");
    auto* manager = go->AddComponent<FrameworkProbe>();
    // The subclass ran the base hook first, so it already sees itself.
    EXPECT_EQ(manager->seenFromAwake, manager);
    // A registered manager is answered as is, even once its object is off.
    go->SetActive(false);
    LogCapture log;
    // Differs from the global base, which gives up a stored manager as soon as its object is
    // inactive. Code that moves a manager from one base to the other changes behaviour here.
    EXPECT_EQ(FrameworkProbe::Instance(), manager);
    EXPECT_FALSE(log.Contains("Instance doesn't exist"));
}

TEST_F(SingletonTest, FrameworkLogsAndAnswersNullWhenTheSceneHasNone) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    off->AddComponent<FrameworkProbe>(); // never awake, never found
    // Taken after "Off" exists, so the comparison at the end notices a holder made by the failed
    // access and nothing else.
    const std::size_t roots = engine_.sceneManager().GetActiveScene()->roots().size();
    LogCapture log;
    EXPECT_EQ(FrameworkProbe::Instance(), nullptr);
    // The count is exact: one failed access reports one error, so code that asks every frame would
    // log every frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Instance doesn't exist"));
    EXPECT_EQ(engine_.sceneManager().GetActiveScene()->roots().size(), roots);
}

TEST_F(SingletonTest, FrameworkSearchesAgainOnceTheManagerIsDestroyed) {
    GameObject* a = GameObject::Create("A");
    auto* first = a->AddComponent<FrameworkProbe>();
    GameObject* b = GameObject::Create("B");
    // Switched off before it gets its component. The hook of the second manager is thereby held
    // back, and the first stays the registered one while both exist.
    b->SetActive(false);
    auto* second = b->AddComponent<FrameworkProbe>();
    ASSERT_EQ(FrameworkProbe::Instance(), first);

    Object::Destroy(a);
    engine_.Step();
    {
        // Captured in a block of its own so that the capture ends before the second manager is
        // switched on.
        LogCapture log;
        // A manager of the right type still exists on "B", but the search passes over inactive
        // objects, so the answer is null until it wakes.
        EXPECT_EQ(FrameworkProbe::Instance(), nullptr);
        EXPECT_TRUE(log.Contains("Instance doesn't exist"));
    }
    b->SetActive(true); // its creation hook registers it
    EXPECT_EQ(FrameworkProbe::Instance(), second);
}

// --------------------------------------------------------- SingletonAutoCreate

TEST_F(SingletonTest, AutoCreateMakesAHolderNamedWithTheShortTypeName) {
    AutoProbe* made = AutoProbe::Instance();
    ASSERT_NE(made, nullptr);
    // The short type name alone, without the "(singleton)" prefix and the namespace that the
    // global base puts in the name. Lookups by object name depend on this difference.
    EXPECT_EQ(made->gameObject()->name(), "AutoProbe");
    EXPECT_EQ(AutoProbe::Instance(), made);
    EXPECT_EQ(CountNamed("AutoProbe"), 1);
    // The holder belongs to the active scene, unlike those of the DDOL variants, so it does not
    // outlast that scene.
    EXPECT_FALSE(IsPersistent(made->gameObject()));
}

TEST_F(SingletonTest, AutoCreateFindsAnActiveManagerFirst) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    off->AddComponent<AutoProbe>();
    auto* placed = GameObject::Create("Placed")->AddComponent<AutoProbe>();
    EXPECT_EQ(AutoProbe::Instance(), placed);
    // The two placed objects are called "Off" and "Placed", so an object named "AutoProbe" could
    // come only from an automatic creation.
    EXPECT_EQ(CountNamed("AutoProbe"), 0);
}

TEST_F(SingletonTest, AutoCreateHookKeepsAStoredManager) {
    auto* first = GameObject::Create("First")->AddComponent<AutoProbe>();
    // The hook of the second manager finds the place taken and leaves both as they are. The DDOL
    // base treats the same situation differently and destroys the later object.
    auto* second = GameObject::Create("Second")->AddComponent<AutoProbe>();
    EXPECT_EQ(AutoProbe::Instance(), first);
    EXPECT_TRUE(second->IsAlive());

    // Set from outside: stored as is; null makes the next access look again.
    AutoProbe::set_Instance(second);
    EXPECT_EQ(AutoProbe::Instance(), second);
    AutoProbe::set_Instance(nullptr);
    // Both managers are active at this point, so the search has two candidates and settles on the
    // one created first.
    EXPECT_EQ(AutoProbe::Instance(), first);
}

TEST_F(SingletonTest, AutoCreateMakesAFreshHolderOnceTheManagerIsDestroyed) {
    AutoProbe* first = AutoProbe::Instance();
    Object::Destroy(first->gameObject());
    // The stored manager is dead after this step. The next access has to notice that and make a
    // new holder instead of returning the old pointer.
    engine_.Step();
    AutoProbe* second = AutoProbe::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(CountNamed("AutoProbe"), 1);
}

// ---------------------------------------------------------------- SingletonDDOL

TEST_F(SingletonTest, DdolFirstCopyWinsAndALaterOneDestroysItsObject) {
    GameObject* a = GameObject::Create("A");
    auto* first = a->AddComponent<PersistentProbe>();
    GameObject* b = GameObject::Create("B");
    // Held through a Ref because the component is about to be destroyed. A Ref turns false when
    // its target goes, while a raw pointer would dangle and could not be tested.
    engine::Ref<PersistentProbe> second = b->AddComponent<PersistentProbe>();
    EXPECT_EQ(PersistentProbe::Instance(), first);
    EXPECT_TRUE(second); // the copy's object goes at the end of the frame

    engine_.Step();
    EXPECT_FALSE(second);
    // The whole object goes, not just the duplicate component, so anything else attached to "B"
    // would be lost with it.
    EXPECT_EQ(engine::FindGameObject("B"), nullptr);
    EXPECT_EQ(PersistentProbe::Instance(), first);
    EXPECT_TRUE(IsPersistent(a));
}

TEST(SingletonCases, DdolRootSurvivesASceneLoadButAChildDoesNot) {
    struct Case {
        const char* what;
        bool onChild;
    };
    for (Case c : {Case{"root object", false}, Case{"child object", true}}) {
        SCOPED_TRACE(c.what);
        Sandbox sandbox;
        // These cases run without the fixture, so the game scene has to be registered here for
        // each new engine before it can be loaded.
        engine::Engine& fresh = sandbox.engine();
        fresh.sceneManager().RegisterScene(kGameScene, "Game", [](engine::Scene&) {});
        GameObject* parent = GameObject::Create("Parent");
        // The child case puts the manager below "Parent". Becoming persistent works for root
        // objects, so the child stays in its scene and goes when that scene is replaced.
        GameObject* holder = c.onChild ? GameObject::Create("Child", parent->transform()) : parent;
        auto* manager = holder->AddComponent<PersistentProbe>();
        EXPECT_EQ(PersistentProbe::Instance(), manager); // stored either way

        fresh.sceneManager().LoadScene(kGameScene);
        if (c.onChild) {
            // The stored manager went with its parent's scene. This base does not make a
            // replacement, so the answer stays null until another manager wakes.
            EXPECT_EQ(PersistentProbe::Instance(), nullptr);
        } else {
            EXPECT_EQ(PersistentProbe::Instance(), manager);
            // The manager was moved to the persistent scene and not copied: the same object and
            // the same component pointer are valid after the load.
            EXPECT_EQ(holder->scene(), fresh.sceneManager().PersistentScene());
        }
    }
}

TEST_F(SingletonTest, DdolInstanceNeitherSearchesNorCreates) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    off->AddComponent<PersistentProbe>(); // not awake, so not registered
    const std::size_t roots = engine_.sceneManager().GetActiveScene()->roots().size();
    // Null is an ordinary answer from this base, so callers have to check it. The comparisons
    // below show that neither scene gained a root object.
    EXPECT_EQ(PersistentProbe::Instance(), nullptr);
    EXPECT_EQ(engine_.sceneManager().GetActiveScene()->roots().size(), roots);
    EXPECT_TRUE(engine_.sceneManager().PersistentScene()->roots().empty());
}

// ------------------------------------------------------- SingletonDDOLAutoCreate

TEST_F(SingletonTest, DdolAutoCreateMakesAPersistentHolderWithoutSearching) {
    // Kept as a Ref since the scene load further down destroys this manager while the test still
    // asks about it.
    engine::Ref<PersistentAutoProbe> placed = GameObject::Create("Placed")->AddComponent<PersistentAutoProbe>();
    PersistentAutoProbe* made = PersistentAutoProbe::Instance();
    ASSERT_NE(made, nullptr);
    // The placed manager is active and its creation hook has had its chance, yet it is not the
    // answer. A manager of this kind counts only if Instance() made it or set_Instance stored it.
    EXPECT_NE(made, placed.get());
    EXPECT_EQ(made->gameObject()->name(), "PersistentAutoProbeDDOL");
    EXPECT_TRUE(IsPersistent(made->gameObject()));

    // Replaces the active scene: the placed manager goes with it, while the holder in the
    // persistent scene stays and is still the stored instance.
    engine_.sceneManager().LoadScene(kGameScene);
    EXPECT_FALSE(placed);
    EXPECT_EQ(PersistentAutoProbe::Instance(), made);
    EXPECT_EQ(CountNamed("PersistentAutoProbeDDOL"), 1);
}

TEST_F(SingletonTest, DdolAutoCreateSetterStoresAsIs) {
    auto* placed = GameObject::Create("Placed")->AddComponent<PersistentAutoProbe>();
    // Needed to make a placed manager the instance, because this base does not look for one. Set
    // before the first access, it also keeps the automatic holder from being made.
    PersistentAutoProbe::set_Instance(placed);
    EXPECT_EQ(PersistentAutoProbe::Instance(), placed);
    EXPECT_EQ(CountNamed("PersistentAutoProbeDDOL"), 0);
    Object::Destroy(placed->gameObject());
    engine_.Step();
    // A stored manager that has been destroyed counts as missing, whoever stored it, so this
    // access makes the automatic holder.
    EXPECT_EQ(PersistentAutoProbe::Instance()->gameObject()->name(), "PersistentAutoProbeDDOL");
}

// ---------------------------------------------------------------- SingletonSO

// Each asset test uses its own asset class, since a loaded asset stays for the run.
struct TuningAsset : master::SingletonSO<TuningAsset> {
    // Names the file too: the asset is read from this name plus ".json" in the data folder, so
    // changing the string changes the file that is looked for.
    static std::string_view StaticTypeName() { return "TuningAsset"; }
    int speed = 0;
    std::string label;
    // Generates the JSON conversion for the listed fields. This form of the macro requires each
    // listed key to be present, so a file without "label" would fail to convert instead of keeping
    // the default.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(TuningAsset, speed, label)
};

struct BrokenAsset : master::SingletonSO<BrokenAsset> {
    static std::string_view StaticTypeName() { return "BrokenAsset"; }
    int speed = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(BrokenAsset, speed)
};

class SingletonSOTest : public SandboxTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_);
        // Points asset loading at a folder inside this test's sandbox. It starts out empty, which
        // is what makes the first accesses below find nothing.
        engine::Application::SetDataPath(folder_.string());
    }
    void Write(const std::string& file, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the next access reads it. Opening it this way also replaces earlier content.
        std::ofstream(folder_ / file) << text;
    }

    // Initialised from the sandbox of the base class, which is constructed before this member.
    // SetUp runs later still and can create the folder.
    const std::filesystem::path folder_ = sandbox.root() / "data";
};

TEST_F(SingletonSOTest, MissingAssetIsTriedAgainThenKeptOnceLoaded) {
    EXPECT_EQ(TuningAsset::Instance(), nullptr);
    // Asked again to show that a miss is not stored. If null were kept, the file written next
    // would go unnoticed.
    EXPECT_EQ(TuningAsset::Instance(), nullptr);

    Write("TuningAsset.json", R"({"speed": 7, "label": "fast"})");
    TuningAsset* loaded = TuningAsset::Instance();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->speed, 7);
    EXPECT_EQ(loaded->label, "fast");

    // Loaded once: a later change of the file is not read.
    Write("TuningAsset.json", R"({"speed": 9, "label": "slow"})");
    EXPECT_EQ(TuningAsset::Instance(), loaded);
    EXPECT_EQ(TuningAsset::Instance()->speed, 7);
}

TEST_F(SingletonSOTest, UnreadableAssetLogsAndLeavesNothingCached) {
    // Valid JSON with a string where an int is expected, so parsing succeeds and the conversion to
    // the struct fails. The failure must end in a log line and null, not in an exception that
    // leaves Instance().
    Write("BrokenAsset.json", R"({"speed": "not a number"})");
    {
        LogCapture log;
        EXPECT_EQ(BrokenAsset::Instance(), nullptr);
        EXPECT_TRUE(log.Contains("BrokenAsset"));
    }
    Write("BrokenAsset.json", R"({"speed": 3})");
    // The failed attempt left nothing stored, so correcting the file is enough for the next access
    // to load it.
    ASSERT_NE(BrokenAsset::Instance(), nullptr);
    EXPECT_EQ(BrokenAsset::Instance()->speed, 3);
}

// ---------------------------------------------------------------- SingletonObj

// Each case uses its own plain-object class, since an instance stays for the run.
struct DispatcherWithoutRegistry : master::SingletonObj<DispatcherWithoutRegistry> {};
struct DispatcherFreshlyMade : master::SingletonObj<DispatcherFreshlyMade> {
    static inline int constructed = 0;
    // Counts constructions over the whole run, and the test expects exactly 1. An access to this
    // class from another test in the same process would not change that, but building one by hand
    // would.
    DispatcherFreshlyMade() { ++constructed; }
};
struct DispatcherRegistered : master::SingletonObj<DispatcherRegistered> {};
// Derives from a singleton type without being one of its own, to tell an exact type match from a
// match through inheritance.
struct DispatcherRegisteredChild : DispatcherRegistered {};
struct OtherSingletonObj : master::SingletonObj<OtherSingletonObj> {};

TEST_F(SingletonTest, ObjWithoutARegistryLogsAndConstructs) {
    LogCapture log;
    // The message belongs to the first access, before an instance is stored. It would be absent if
    // something had already asked for this class in the same process.
    DispatcherWithoutRegistry* made = DispatcherWithoutRegistry::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(log.Contains("Instance doesn't exist"));
    EXPECT_EQ(DispatcherWithoutRegistry::Instance(), made);
}

TEST_F(SingletonTest, ObjWithAnEmptyRegistryConstructsOnceAndKeepsIt) {
    auto* registry = GameObject::Create("Registry")->AddComponent<master::SingletonObjManager>();
    EXPECT_TRUE(registry->listSingleton.empty());
    LogCapture log;
    DispatcherFreshlyMade* made = DispatcherFreshlyMade::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(DispatcherFreshlyMade::Instance(), made);
    EXPECT_EQ(DispatcherFreshlyMade::constructed, 1);
    // An existing registry without a matching entry is an ordinary case and logs no error. The
    // error is kept for the scene that has no registry at all.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The plain object outlives the scene that held the registry.
    engine_.sceneManager().LoadScene(kGameScene);
    EXPECT_EQ(DispatcherFreshlyMade::Instance(), made);
}

TEST_F(SingletonTest, ObjTakesTheRegisteredEntryOfExactlyItsType) {
    auto* registry = GameObject::Create("Registry")->AddComponent<master::SingletonObjManager>();
    auto other = std::make_shared<OtherSingletonObj>();
    auto child = std::make_shared<DispatcherRegisteredChild>();
    auto exact = std::make_shared<DispatcherRegistered>();
    auto later = std::make_shared<DispatcherRegistered>();
    // The order matters. The search for DispatcherRegistered skips the null, the unrelated type
    // and the derived child, takes the first exact entry and does not get to the later one.
    registry->listSingleton = {nullptr, other, child, exact, later};

    EXPECT_EQ(registry->checkHasSingleton<DispatcherRegistered>(), exact);
    EXPECT_EQ(registry->checkHasSingleton<DispatcherRegisteredChild>(), child);
    EXPECT_EQ(registry->checkHasSingleton<DispatcherWithoutRegistry>(), nullptr);
    // Looser than checkHasSingleton: isOfType accepts a derived object, so the child passes here
    // although the exact search above skipped it. Null is answered with false.
    EXPECT_TRUE(master::SingletonObjManager::isOfType<DispatcherRegistered>(child.get()));
    EXPECT_FALSE(master::SingletonObjManager::isOfType<DispatcherRegistered>(other.get()));
    EXPECT_FALSE(master::SingletonObjManager::isOfType<DispatcherRegistered>(nullptr));

    EXPECT_EQ(DispatcherRegistered::Instance(), exact.get());
    registry->listSingleton.clear();
    // The list is consulted until an instance is stored. Clearing it afterwards does not change
    // the answer.
    EXPECT_EQ(DispatcherRegistered::Instance(), exact.get());
}

} // namespace
