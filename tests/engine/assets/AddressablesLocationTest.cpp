// Locations and the internal-id hook, hosts, instantiation, label loads with
// a per-asset callback, completion callbacks and the device cache.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "tests/support/Sandbox.h"

namespace fs = std::filesystem;
using engine::Addressables;
using engine::AddressablesHandle;
using engine::AsyncOperationStatus;

namespace {

// Two folders hold the same key with different text, so the text a load returns tells which host
// served it. The fixture also counts live handles around each test.
class AddressablesLocationTest : public SandboxTest {
protected:
    void SetUp() override {
        Write(root_ / "store" / "art" / "bg.txt", "store");
        Write(root_ / "mirror" / "art" / "bg.txt", "mirror");
        Write(root_ / "store" / "icons" / "b.png", "");
        Write(root_ / "store" / "icons" / "a.png", "");
        Addressables::SetRemotePath((root_ / "store").string());
        // The template "tpl" builds one object under whatever parent the instantiation passes in.
        engine::Prefabs::Register({"tpl", [](engine::Transform* parent) {
                                       return engine::GameObject::Create("made", parent);
                                   }});
        // The count is shared by the whole process, so each test is measured against its own
        // starting value.
        base_ = Addressables::LiveHandleCount();
    }
    void TearDown() override {
        // Handles of failed loads count as well. A test that leaves one unreleased fails here,
        // even if its own checks passed.
        EXPECT_EQ(Addressables::LiveHandleCount(), base_);
    }
    static void Write(const fs::path& file, const std::string& text) {
        // ofstream does not create missing folders, so they are made first.
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::string LoadText(const std::string& key) {
        const AddressablesHandle handle = Addressables::LoadAssetAsync<engine::TextAsset>(key);
        engine_.Step();
        const engine::TextAsset* asset = handle.Asset<engine::TextAsset>();
        // The text is copied out before Release(), because the asset is no longer reachable
        // through the handle afterwards. A null asset becomes "<failed>", which the tests can
        // compare like any other text.
        std::string text = asset ? std::string(asset->text()) : "<failed>";
        Addressables::Release(handle);
        return text;
    }

    const fs::path root_ = sandbox.root();
    std::size_t base_ = 0;
};

} // namespace

TEST_F(AddressablesLocationTest, HookMapsTheInternalIdToTheHostThatServesIt) {
    // Without a load path the ids are the bare keys.
    EXPECT_EQ(Addressables::Locate("art/bg").InternalId, "art/bg");
    Addressables::SetRemoteLoadPath("https://cdn.example/a");
    // A host pairs an address prefix with a local folder, so the mirror is read from disk and no
    // network is needed.
    Addressables::AddRemoteHost("https://cdn.example/b", (root_ / "mirror").string());
    const engine::ResourceLocation location = Addressables::Locate("art/bg");
    EXPECT_EQ(location.InternalId, "https://cdn.example/a/art/bg");
    EXPECT_EQ(location.PrimaryKey, "art/bg");
    // The load path changed the internal id, not the place: the id under the first prefix is still
    // served from the store folder.
    EXPECT_EQ(LoadText("art/bg"), "store");

    std::vector<std::string> seen;
    // The hook refers to the local vector seen, so it must not outlive this test's body; the hook
    // set further down replaces it and captures nothing.
    Addressables::SetInternalIdTransformFunc([&](const engine::ResourceLocation& l) {
        seen.push_back(l.PrimaryKey);
        // Cuts the first host's prefix, which leaves "/art/bg", and puts the second host's prefix
        // in front.
        return "https://cdn.example/b" + l.InternalId.substr(std::string("https://cdn.example/a").size());
    });
    EXPECT_EQ(LoadText("art/bg"), "mirror");
    // One load asks the hook exactly once.
    EXPECT_EQ(seen, (std::vector<std::string>{"art/bg"}));

    // An id no host serves fails with one error line.
    Addressables::SetInternalIdTransformFunc(
        [](const engine::ResourceLocation&) { return std::string("https://x/y"); });
    engine::LogCapture log;
    EXPECT_EQ(LoadText("art/bg"), "<failed>");
    EXPECT_TRUE(log.Contains("no host serves the location \"https://x/y\""));
}

TEST_F(AddressablesLocationTest, InstantiateBuildsUnderTheParentAndReleaseInstanceDestroys) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    const AddressablesHandle handle = Addressables::InstantiateAsync("tpl", parent->transform());
    int completed = 0;
    handle.Completed([&](const AddressablesHandle& h) {
        ++completed;
        // The instance is already set when the callback runs, so a callback may use it directly.
        EXPECT_NE(h.Instance(), nullptr);
    });
    EXPECT_EQ(handle.Instance(), nullptr);
    engine_.Step();
    EXPECT_EQ(completed, 1);
    ASSERT_NE(handle.Instance(), nullptr);
    EXPECT_EQ(handle.Instance()->parent(), parent);
    // A callback added after the end runs at once.
    handle.Completed([&](const AddressablesHandle&) { ++completed; });
    EXPECT_EQ(completed, 2);
    // A Ref tests false once its object is destroyed, whereas a plain pointer would dangle and
    // could not be checked after the release.
    const engine::Ref<engine::GameObject> made(handle.Instance());
    EXPECT_TRUE(Addressables::ReleaseInstance(handle));
    engine_.Step();
    EXPECT_FALSE(made);
    engine::LogCapture log;
    // The second release finds nothing to destroy: it returns false and logs one error.
    EXPECT_FALSE(Addressables::ReleaseInstance(handle));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    // Released before it ran: builds nothing, calls nothing back.
    const AddressablesHandle early = Addressables::InstantiateAsync(engine::AssetReference("tpl"), parent->transform());
    early.Completed([&](const AddressablesHandle&) { ++completed; });
    Addressables::ReleaseInstance(early);
    engine_.Step();
    EXPECT_EQ(completed, 2);
    // No children left shows both that the early release built nothing and that the first instance
    // is gone.
    EXPECT_TRUE(parent->children().empty());

    // Unknown template, or a parent gone meanwhile: failed, nothing built.
    const AddressablesHandle unknown = Addressables::InstantiateAsync("nothing");
    const AddressablesHandle orphan = Addressables::InstantiateAsync("tpl", parent->transform());
    // The parent is alive at the request and destroyed before the step, so the load has to check
    // it again when it builds. DestroyImmediate makes sure it is gone by then.
    engine::Object::DestroyImmediate(parent);
    engine_.Step();
    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(orphan.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(orphan.Instance(), nullptr);
    Addressables::ReleaseInstance(unknown);
    Addressables::ReleaseInstance(orphan);
}

TEST_F(AddressablesLocationTest, LabelLoadHandsOverEachAssetAndDownloadsFillTheCache) {
    std::vector<std::string> arrived;
    const AddressablesHandle sprites = Addressables::LoadAssetsAsync<engine::Sprite>(
        "icons", [&](const engine::Sprite& s) { arrived.push_back(s.name); });
    // Writes to the same vector as the load above, so a stray callback for the unknown label would
    // show up in the comparison.
    const AddressablesHandle missing = Addressables::LoadAssetsAsync<engine::Sprite>(
        "nothing", [&](const engine::Sprite& s) { arrived.push_back(s.name); });
    engine_.Step();
    // SetUp() writes b.png before a.png, yet the assets arrive in name order.
    EXPECT_EQ(arrived, (std::vector<std::string>{"a", "b"}));
    // Besides the calls per asset, the handle holds the whole result as one vector.
    ASSERT_NE(sprites.Asset<std::vector<engine::Sprite>>(), nullptr);
    EXPECT_EQ(sprites.Asset<std::vector<engine::Sprite>>()->size(), 2u);
    EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
    Addressables::Release(sprites);
    Addressables::Release(missing);

    // False means there was nothing to clear: loading the sprites above does not mark anything as
    // cached.
    EXPECT_FALSE(Addressables::ClearBundleCache());
    const AddressablesHandle ok = Addressables::DownloadDependenciesAsync("icons");
    const AddressablesHandle bad = Addressables::DownloadDependenciesAsync("nothing");
    engine_.Step();
    EXPECT_TRUE(Addressables::IsLabelCached("icons"));
    EXPECT_FALSE(Addressables::IsLabelCached("nothing"));
    // Returns true now that "icons" is cached. The cache empties even though the download's handle
    // is still held.
    EXPECT_TRUE(Addressables::ClearBundleCache());
    EXPECT_FALSE(Addressables::IsLabelCached("icons"));
    Addressables::Release(ok);
    Addressables::Release(bad);
}
