// Loading an object template by the key of an AssetReference.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Addressables.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/support/Sandbox.h"

using engine::Addressables;
using engine::AddressablesHandle;
using engine::AssetReference;
using engine::AsyncOperationStatus;
using engine::Prefab;
using engine::Prefabs;

namespace {

class AddressablesPrefabTest : public SandboxTest {
protected:
    // The template is registered as "PopupSample" but builds an object called "built", so a test
    // can tell the template's name from that of the object it makes. The handle count is read
    // last, as the baseline for the check in TearDown.
    void SetUp() override {
        Prefabs::Register({"PopupSample", [](engine::Transform* parent) {
                               return engine::GameObject::Create("built", parent);
                           }});
        base_ = Addressables::LiveHandleCount();
    }
    // This runs even when an ASSERT ends a test early, so a handle left unreleased on such a path
    // also shows up here.
    void TearDown() override {
        EXPECT_EQ(Addressables::LiveHandleCount(), base_);
    }

    std::size_t base_ = 0;
};

} // namespace

TEST_F(AddressablesPrefabTest, RegisteredTemplateLoadsInALaterFrameAndBuilds) {
    const AddressablesHandle handle = Addressables::LoadAssetAsync<Prefab>(AssetReference("PopupSample"));
    EXPECT_TRUE(handle.IsValid());
    EXPECT_FALSE(handle.IsDone());
    // A pending load reports None, not Failed, so the status alone does not tell a pending handle
    // from a released one; IsValid does.
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);
    EXPECT_EQ(handle.Asset<Prefab>(), nullptr);

    engine_.Step();
    ASSERT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    const Prefab* prefab = handle.Asset<Prefab>();
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->name, "PopupSample");
    engine::GameObject* made = engine::Instantiate(*prefab);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "built");

    // The handle keeps its copy even when the registry forgets the template.
    Prefabs::Clear();
    EXPECT_NE(handle.Asset<Prefab>(), nullptr);

    // The copy is taken before the release to show that both handles refer to one shared load:
    // releasing through either makes the other invalid and takes its asset away.
    const AddressablesHandle copy = handle;
    Addressables::Release(handle);
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(copy.Asset<Prefab>(), nullptr);
    EXPECT_EQ(copy.Status(), AsyncOperationStatus::None);
}

TEST_F(AddressablesPrefabTest, KeyWithoutTemplateFailsWithOneLine) {
    // The last key differs from the registered name in case alone, so the lookup has to be
    // case-sensitive.
    for (const char* key : {"", "PopupMissing", "popupsample"}) {
        SCOPED_TRACE(key);
        engine::LogCapture log;
        const AddressablesHandle handle = Addressables::LoadAssetAsync<Prefab>(AssetReference(key));
        engine_.Step();
        ASSERT_TRUE(handle.IsDone());
        // Failure does not invalidate a handle. It stays valid and counted until it is released,
        // which is why each pass ends with Release.
        EXPECT_TRUE(handle.IsValid());
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(handle.Asset<Prefab>(), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(std::string("the key \"") + key + "\" names no object template"));
        Addressables::Release(handle);
    }
}

TEST_F(AddressablesPrefabTest, ReleaseBeforeCompletionStopsTheLoad) {
    const AddressablesHandle handle = Addressables::LoadAssetAsync<Prefab>(AssetReference("PopupSample"));
    Addressables::Release(handle);
    // The step gives the load its chance to finish. It must not, so IsDone stays false after the
    // frame that would have completed it.
    engine_.Step();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Asset<Prefab>(), nullptr);
}
