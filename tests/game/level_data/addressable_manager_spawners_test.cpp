// Spawning object templates under a holder and giving them back, loading a
// label's sprites, and the download helper.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/loop/Task.h"
#include "level_data/AddressableHelper.h"
#include "level_data/AddressableLoadSprites.h"
#include "level_data/AddressableSpawnGameObject.h"
#include "level_data/AddressableSpawnGameObjects.h"
#include "tests/game/level_data/addressable_manager_world.h"

using namespace addrtest;
using engine::Addressables;
using engine::AssetReference;
using engine::GameObject;

namespace {

// Counts the builds of knot_model. A function-local static lets the template's lambda reach it
// without a capture; since it outlives a test, SetUp sets it back to zero.
int& Builds() {
    static int count = 0;
    return count;
}

// Awaits a spawn and keeps what it answered.
class SpawnWaiter : public engine::Component {
    COMPONENT(, SpawnWaiter)
public:
    // Kept apart from the result because a null result is a valid answer: a spawn that fails
    // finishes with no object.
    bool finished = false;
    GameObject* result = nullptr;
    // The routine belongs to the waiter's own object, so it goes on and gets its answer even when
    // the spawner is destroyed meanwhile.
    void Wait(engine::Task<GameObject*> task) { StartCoroutine(Run(std::move(task))); }

private:
    // The task is taken by value, which keeps it in the coroutine frame for as long as the wait
    // lasts. The result is stored before finished is set, so a test that sees finished can read
    // it.
    engine::Routine Run(engine::Task<GameObject*> task) {
        result = co_await task;
        finished = true;
    }
};

class BoolWaiter : public engine::Component {
    COMPONENT(, BoolWaiter)
public:
    // Empty until the task answers, so has_value() doubles as the finished flag and false remains
    // a real answer.
    std::optional<bool> result;
    void Wait(engine::Task<bool> task) { StartCoroutine(Run(std::move(task))); }

private:
    engine::Routine Run(engine::Task<bool> task) { result = co_await task; }
};

// Provides one template that builds, one that builds nothing, and a holder to spawn under. Each
// test ends with a count of the live asset handles.
class AddressableSpawnersTest : public AddressableWorld {
protected:
    void SetUp() override {
        // Runs first because it points the asset system at this test's folder and records the
        // handle count that the later checks compare with.
        AddressableWorld::SetUp();
        Builds() = 0;
        engine::Prefabs::Register({"knot_model", [](engine::Transform* parent) {
                                       ++Builds();
                                       return GameObject::Create("knot", parent);
                                   }});
        // A known key whose build yields no object, which is a different failure from a key that
        // isn't registered.
        engine::Prefabs::Register({"empty_model", [](engine::Transform*) -> GameObject* { return nullptr; }});
        holder_ = Own(GameObject::Create("Holder"));
    }
    void TearDown() override {
        // Must come before the count: it destroys the spawners and loaders, and the handles they
        // still hold have to be given back by that destruction.
        AddressableWorld::TearDown();
        EXPECT_EQ(Addressables::LiveHandleCount(), baseHandles_);
    }

    // Returns its argument so that creation, registration for cleanup and AddComponent can be
    // chained in one expression.
    GameObject* Own(GameObject* go) {
        owned_.push_back(go);
        return go;
    }
    template <typename T>
    T* Add(const std::string& name) {
        return Own(GameObject::Create(name))->AddComponent<T>();
    }
    // The default spawns knot_model under holder_. Passing std::nullopt leaves the reference
    // unset, which is not the same case as a reference with an empty key.
    AddressableSpawnGameObject* Spawner(std::optional<AssetReference> prefab = AssetReference("knot_model")) {
        auto* spawner = Add<AddressableSpawnGameObject>("Spawner");
        spawner->_prefab = std::move(prefab);
        spawner->_holder = holder_->transform();
        return spawner;
    }

    GameObject* holder_ = nullptr;
};

} // namespace

TEST_F(AddressableSpawnersTest, ConcurrentSpawnsShareOneInstanceAndReleaseAllowsANewOne) {
    AddressableSpawnGameObject* spawner = Spawner();
    auto* a = Add<SpawnWaiter>("A");
    auto* b = Add<SpawnWaiter>("B");
    a->Wait(spawner->SpawnAsync());
    // Asked before any frame has run, so the first build is still pending. The second call has to
    // join it: one build, and the same instance for both waiters.
    b->Wait(spawner->SpawnAsync());
    EXPECT_TRUE(spawner->IsSpawning);
    engine_.RunUntil([&] { return a->finished && b->finished; }, 10);
    ASSERT_TRUE(a->finished && b->finished);
    EXPECT_EQ(Builds(), 1);
    ASSERT_NE(a->result, nullptr);
    EXPECT_EQ(a->result, b->result);
    EXPECT_EQ(a->result, spawner->CurrentInstance.get());
    EXPECT_EQ(a->result->parent(), holder_);
    EXPECT_FALSE(spawner->IsSpawning);

    // An existing instance is answered without a build.
    auto* c = Add<SpawnWaiter>("C");
    c->Wait(spawner->SpawnAsync());
    engine_.RunUntil([&] { return c->finished; }, 5);
    EXPECT_EQ(c->result, a->result);
    EXPECT_EQ(Builds(), 1);

    // The raw pointer in a->result must not be used once the object is gone; the Ref can still be
    // asked whether it is alive.
    const engine::Ref<GameObject> first(a->result);
    spawner->Release();
    EXPECT_EQ(spawner->CurrentInstance.get(), nullptr);
    engine_.Step();
    EXPECT_FALSE(first);
    auto* d = Add<SpawnWaiter>("D");
    // Release clears the current instance, so this spawn builds again and the count goes from 1 to
    // 2.
    d->Wait(spawner->SpawnAsync());
    engine_.RunUntil([&] { return d->finished; }, 10);
    EXPECT_EQ(Builds(), 2);
    EXPECT_NE(d->result, nullptr);
    spawner->Release();
}

TEST_F(AddressableSpawnersTest, MissingOrFailingTemplateSpawnsNothing) {
    struct Case {
        const char* name;
        std::optional<AssetReference> prefab;
    };
    // Four ways to get no object: no reference, an empty key, an unregistered key, and a
    // registered template that returns null. Each must still finish the waiter with null, not
    // leave it waiting.
    const Case cases[] = {{"absent", std::nullopt},
                          {"empty key", AssetReference("")},
                          {"unknown key", AssetReference("no_such_model")},
                          {"builds nothing", AssetReference("empty_model")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        AddressableSpawnGameObject* spawner = Spawner(c.prefab);
        auto* waiter = Add<SpawnWaiter>("W");
        waiter->Wait(spawner->SpawnAsync());
        engine_.RunUntil([&] { return waiter->finished; }, 10);
        ASSERT_TRUE(waiter->finished);
        EXPECT_EQ(waiter->result, nullptr);
        EXPECT_EQ(spawner->CurrentInstance.get(), nullptr);
        EXPECT_FALSE(spawner->IsSpawning);
        // Checked while the spawner is still alive, so a failed spawn has to give its handle back
        // itself instead of leaving that to its destruction.
        EXPECT_EQ(Addressables::LiveHandleCount(), baseHandles_);
    }
}

TEST_F(AddressableSpawnersTest, InstanceArrivingAfterTheSpawnerIsGoneIsReleased) {
    // Destroyed while building: the late instance is released at once.
    AddressableSpawnGameObject* spawner = Spawner();
    auto* waiter = Add<SpawnWaiter>("W");
    waiter->Wait(spawner->SpawnAsync());
    // The waiter sits on another object and survives this. It must be answered with null, and the
    // object built too late must not stay under the holder.
    engine::Object::DestroyImmediate(spawner->gameObject());
    engine_.RunFrames(3);
    EXPECT_TRUE(waiter->finished);
    EXPECT_EQ(waiter->result, nullptr);
    EXPECT_TRUE(holder_->children().empty());

    // Released while building: the build is given up, and the next spawn
    // makes exactly one instance.
    AddressableSpawnGameObject* again = Spawner();
    auto* early = Add<SpawnWaiter>("Early");
    early->Wait(again->SpawnAsync());
    // Gives up the first build before a frame has run. The next spawn must start its own build and
    // not join the abandoned one, so early gets null while late gets the instance.
    again->Release();
    auto* late = Add<SpawnWaiter>("Late");
    late->Wait(again->SpawnAsync());
    engine_.RunUntil([&] { return early->finished && late->finished; }, 10);
    EXPECT_EQ(early->result, nullptr);
    ASSERT_NE(late->result, nullptr);
    EXPECT_EQ(again->CurrentInstance.get(), late->result);
    // A second child would be the instance of the abandoned build, left behind under the holder.
    EXPECT_EQ(holder_->children().size(), 1u);

    // Destroyed with an instance: the instance goes too.
    const engine::Ref<GameObject> instance(late->result);
    engine::Object::DestroyImmediate(again->gameObject());
    engine_.Step();
    EXPECT_FALSE(instance);
}

TEST_F(AddressableSpawnersTest, GroupsSpawnOnceUntilReleased) {
    auto* spawner = Add<AddressableSpawnGameObjects>("Groups");
    GameObject* left = Own(GameObject::Create("Left"));
    GameObject* right = Own(GameObject::Create("Right"));
    // The middle group has an unknown key, so two of the three groups build. Its failure must not
    // stop the group after it or the completion of the whole spawn.
    spawner->Groups = {{AssetReference("knot_model"), left->transform(), nullptr, {}},
                       {AssetReference("no_such_model"), right->transform(), nullptr, {}},
                       {AssetReference("knot_model"), right->transform(), nullptr, {}}};
    engine::LogCapture log;
    int first = 0;
    int second = 0;
    spawner->Spawn([&] { ++first; });
    // Comes while the first spawn is under way, so it is dropped together with its callback:
    // second stays 0 even after the groups are done.
    spawner->Spawn([&] { ++second; });
    EXPECT_TRUE(spawner->checkAddressables);
    engine_.RunFrames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(Builds(), 2);
    EXPECT_TRUE(log.Contains("Groups spawned Complete"));
    // An assertion that ends the test, since the next line goes through the pointer.
    ASSERT_NE(spawner->Groups[0].CurrentObject.get(), nullptr);
    EXPECT_EQ(spawner->Groups[0].CurrentObject->parent(), left);
    EXPECT_EQ(spawner->Groups[1].CurrentObject.get(), nullptr);
    EXPECT_EQ(spawner->Groups[2].CurrentObject->parent(), right);
    // Each spawned object keeps one handle while it lives, and the failed group keeps none, which
    // gives the baseline plus 2.
    EXPECT_EQ(Addressables::LiveHandleCount(), baseHandles_ + 2);

    const engine::Ref<GameObject> made(spawner->Groups[0].CurrentObject);
    spawner->Release();
    engine_.Step();
    EXPECT_FALSE(made);
    // Release also resets the flag that made the second Spawn above a no-op; otherwise the groups
    // could not be spawned again.
    EXPECT_FALSE(spawner->checkAddressables);
    EXPECT_EQ(Addressables::LiveHandleCount(), baseHandles_);

    // Released before the builds end: nothing is built and onDone is not called.
    int third = 0;
    spawner->Spawn([&] { ++third; });
    spawner->Release();
    engine_.RunFrames(3);
    EXPECT_EQ(third, 0);
    // Still the 2 from the first spawn, so the release stopped the builds before they ran and did
    // not merely destroy their results.
    EXPECT_EQ(Builds(), 2);
    EXPECT_TRUE(left->children().empty());

    // A spawn after the release runs again; destruction gives everything back.
    spawner->Spawn({});
    engine_.RunFrames(3);
    // The two groups with a valid key build once more: 2 + 2 = 4. Destroying the component without
    // a Release call must then clear both holders.
    EXPECT_EQ(Builds(), 4);
    engine::Object::DestroyImmediate(spawner->gameObject());
    engine_.Step();
    EXPECT_TRUE(left->children().empty());
    EXPECT_TRUE(right->children().empty());
}

TEST_F(AddressableSpawnersTest, SpritesOfALabelLoadIntoTheList) {
    // Created in the order b, a, so the order a_rope, b_rope expected below comes from the names
    // and not from when the files were written. The sprite names are the file names without their
    // extension.
    WriteFile(remote() / "skins" / "b_rope.png", "");
    WriteFile(remote() / "skins" / "a_rope.png", "");
    // Fills the bundle cache for this label first. Without it, the later check that Load clears
    // the cache would pass even if nothing had been cleared.
    engine::AddressablesHandle download = Addressables::DownloadDependenciesAsync("skins");
    engine_.Step();
    // Giving back the handle doesn't remove the downloaded bundle, as the next line confirms.
    Addressables::Release(download);
    ASSERT_TRUE(Addressables::IsLabelCached("skins"));

    auto* loader = Add<AddressableLoadSprites>("Sprites");
    std::vector<bool> answers;
    loader->assetLabelReference = engine::AssetLabelReference("skins");
    loader->Load([&](bool ok) { answers.push_back(ok); });
    EXPECT_FALSE(Addressables::IsLabelCached("skins"));  // the bundle cache is cleared first
    engine_.RunFrames(2);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    ASSERT_EQ(loader->ListSprite.size(), 2u);
    EXPECT_EQ(loader->ListSprite[0].name, "a_rope");
    EXPECT_EQ(loader->ListSprite[1].name, "b_rope");

    // Loading again replaces the list rather than doubling it.
    loader->Load([&](bool ok) { answers.push_back(ok); });
    engine_.RunFrames(2);
    EXPECT_EQ(loader->ListSprite.size(), 2u);
    loader->Release();
    EXPECT_TRUE(loader->ListSprite.empty());

    // An unset label, an empty one and one with no folder behind it. Each must call back exactly
    // once with false, so a caller waiting for the callback is not left hanging.
    for (std::optional<engine::AssetLabelReference> label :
         {std::optional<engine::AssetLabelReference>{}, std::optional(engine::AssetLabelReference("")),
          std::optional(engine::AssetLabelReference("no_label"))}) {
        answers.clear();
        loader->assetLabelReference = label;
        loader->Load([&](bool ok) { answers.push_back(ok); });
        engine_.RunFrames(2);
        EXPECT_EQ(answers, (std::vector<bool>{false}));
        EXPECT_TRUE(loader->ListSprite.empty());
    }
}

TEST_F(AddressableSpawnersTest, HelperDownloadAnswersWhetherTheLabelArrived) {
    WriteFile(remote() / "event_art" / "a.png", "");
    struct Case {
        const char* label;
        engine::NetworkReachability network;
        bool answer;
    };
    // The last row repeats the label that succeeded in the first, now without a network, so the
    // answer false comes from the reachability and not from the label.
    const Case cases[] = {
        {"event_art", engine::NetworkReachability::ReachableViaLocalAreaNetwork, true},
        {"missing", engine::NetworkReachability::ReachableViaCarrierDataNetwork, false},
        {"event_art", engine::NetworkReachability::NotReachable, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Application::SetInternetReachability(c.network);
        // A new waiter for each row starts with an empty result; a reused one would still hold the
        // previous answer and end the wait at once.
        auto* waiter = Add<BoolWaiter>("Wait");
        waiter->Wait(AddressableHelper::CheckDownloadDependencies(c.label));
        engine_.RunUntil([&] { return waiter->result.has_value(); }, 10);
        EXPECT_EQ(waiter->result, std::optional<bool>(c.answer));
        // The helper gives its handle back before it answers, in the failing rows as well as in
        // the successful one.
        EXPECT_EQ(Addressables::LiveHandleCount(), baseHandles_);
    }
}
