// Loading one asset by the key of an AssetReference.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/render/SpriteDrawings.h"
#include "tests/engine/assets/addressables_store.h"

namespace fs = std::filesystem;
using engine::Addressables;
using engine::AddressablesHandle;
using engine::AssetReference;
using engine::AsyncOperationStatus;
using engine::Sprite;
using engine::TextAsset;

namespace {

// Adds a few assets to the store that the base fixture provides: two inside a folder and one at
// the top. The .png files hold plain text, so these tests check lookup, names and status, not
// pictures.
class AddressablesAssetTest : public AddressablesStoreTest {
protected:
    void SetUp() override {
        AddressablesStoreTest::SetUp();
        // The folder has to exist first, because ofstream does not create directories and would
        // fail without a word.
        fs::create_directories(store_ / "journey");
        // The temporary stream closes at the end of its statement, so the file is complete before
        // a test loads it.
        std::ofstream(store_ / "journey" / "bg_02.png") << "png";
        std::ofstream(store_ / "journey" / "note.txt") << "hello";
        std::ofstream(store_ / "outside.png") << "top";
    }
};

} // namespace

TEST_F(AddressablesAssetTest, SpriteKeyResolvesInALaterFrameAndReleases) {
    // The key may carry the extension or leave it out, and may lie at the top of the store. The
    // asset's name is the bare stem in each case, such as "bg_02" for "journey/bg_02.png".
    for (const char* key : {"journey/bg_02", "journey/bg_02.png", "outside"}) {
        SCOPED_TRACE(key);
        const AddressablesHandle handle = Addressables::LoadAssetAsync<Sprite>(AssetReference(key));
        EXPECT_TRUE(handle.IsValid());
        // The load finishes in a later Step(), never inside the call, so callers must be ready for
        // a valid handle that has no asset yet.
        EXPECT_FALSE(handle.IsDone());
        EXPECT_EQ(handle.Asset<Sprite>(), nullptr);
        engine_.Step();
        ASSERT_TRUE(handle.IsDone());
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
        ASSERT_NE(handle.Asset<Sprite>(), nullptr);
        EXPECT_EQ(handle.Asset<Sprite>()->name, fs::path(key).stem().string());
        EXPECT_EQ(handle.Asset<TextAsset>(), nullptr);  // asked for the wrong type

        // Copies share one operation: releasing through one handle makes the other invalid and
        // takes its asset away.
        const AddressablesHandle copy = handle;
        Addressables::Release(handle);
        EXPECT_FALSE(copy.IsValid());
        EXPECT_EQ(copy.Asset<Sprite>(), nullptr);
    }
}

TEST_F(AddressablesAssetTest, TextAssetByKeyCarriesTheFileBytes) {
    const AddressablesHandle handle = Addressables::LoadAssetAsync<TextAsset>(AssetReference("journey/note"));
    engine_.Step();
    ASSERT_NE(handle.Asset<TextAsset>(), nullptr);
    EXPECT_EQ(handle.Asset<TextAsset>()->name, "note");
    EXPECT_EQ(handle.Asset<TextAsset>()->text(), "hello");
    Addressables::Release(handle);
}

TEST_F(AddressablesAssetTest, KeysNamingNothingInTheStoreFailWithOneLine) {
    // This file really exists next to the store, so the keys with ".." must fail for leaving the
    // store and not for want of a file.
    const fs::path beside = store_.parent_path() / "beside.png";
    std::ofstream(beside) << "x";
    // "journey/../../beside" starts inside the store but resolves to the same outside file, and
    // "journey" names a folder, not an asset.
    for (const char* key : {"", "journey/missing", "missing/bg_02", "../beside", "journey/../../beside", "journey"}) {
        SCOPED_TRACE(key);
        // A fresh capture per key keeps the count at one; a shared one would add up over the loop.
        engine::LogCapture log;
        const AddressablesHandle handle = Addressables::LoadAssetAsync<Sprite>(AssetReference(key));
        engine_.Step();
        ASSERT_TRUE(handle.IsDone());
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(handle.Asset<Sprite>(), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(std::string("the key \"") + key + "\" names no asset"));
        Addressables::Release(handle);
    }
    // The file lies outside the store, so the test removes it itself.
    fs::remove(beside);
}

TEST_F(AddressablesAssetTest, ReleaseBeforeCompletionStopsTheLoad) {
    const AddressablesHandle handle = Addressables::LoadAssetAsync<Sprite>(AssetReference("journey/bg_02"));
    Addressables::Release(handle);
    engine_.Step();
    EXPECT_FALSE(handle.IsValid());
    // A released load does not become done, unlike a failed one, which reports done with status
    // Failed.
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Asset<Sprite>(), nullptr);
}

TEST_F(AddressablesAssetTest, ASpriteTheGameDrawsItselfLoadsWithoutTheStore) {
    engine::AddSpriteDrawing("bg_built_in", engine::SpriteDrawing{"Sprites/bg_built_in.svg", {64.0f, 64.0f}});
    // The store's own file comes first; a drawn name the store lacks is built in; a
    // key leaving the store, or naming nothing drawn, still fails.
    const struct {
        const char* key;
        bool loads;
        // Compared only when loads is true, so the failing rows leave it empty.
        const char* name;
    } cases[] = {{"journey/bg_02", true, "bg_02"},
                 {"journey/bg_built_in", true, "bg_built_in"},
                 {"bg_built_in", true, "bg_built_in"},
                 {"../bg_built_in", false, ""},
                 {"journey/bg_not_drawn", false, ""}};
    for (const auto& c : cases) {
        engine::LogCapture log;
        const AddressablesHandle handle = Addressables::LoadAssetAsync<Sprite>(AssetReference(c.key));
        engine_.Step();
        ASSERT_TRUE(handle.IsDone()) << c.key;
        EXPECT_EQ(handle.Status(), c.loads ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed) << c.key;
        if (c.loads) {
            ASSERT_NE(handle.Asset<Sprite>(), nullptr) << c.key;
            // "journey/bg_built_in" finds the drawing registered as "bg_built_in": the folder part
            // plays no role in the fallback.
            EXPECT_EQ(handle.Asset<Sprite>()->name, c.name);
            // Falling back to a drawing must not leave an error line about the file the store
            // lacks.
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.key;
        }
        Addressables::Release(handle);
    }
}
