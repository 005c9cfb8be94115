/*
 * Checks loading and downloading by label against a store folder on disk, where a label names a
 * subfolder and its files become the assets. Requests are made first and settle during an engine
 * step, so the tests look at a handle before the step, after it and after its release. The fixture
 * builds on the shared store fixture, which sets the remote path and compares the live handle
 * count at the end, so each handle started here has to be released exactly once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "tests/engine/assets/addressables_store.h"

namespace fs = std::filesystem;
using engine::Addressables;
using engine::AddressablesHandle;
using engine::AsyncOperationStatus;

namespace {

class AddressablesTest : public AddressablesStoreTest {
protected:
    // The base SetUp has to run first, because it creates the store and sets store_. The two files
    // are written in the opposite order to the one the results are expected in.
    void SetUp() override {
        AddressablesStoreTest::SetUp();
        fs::create_directories(store_ / "levels");
        std::ofstream(store_ / "levels" / "b.txt") << "second";
        std::ofstream(store_ / "levels" / "a.bytes") << "first";
    }
};

} // namespace

TEST_F(AddressablesTest, LoadCompletesInALaterFrameAndReleases) {
    const AddressablesHandle handle = Addressables::LoadAssetsAsync("levels");
    EXPECT_TRUE(handle.IsValid());
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(Addressables::LiveHandleCount(), base_ + 1);
    engine_.Step();
    ASSERT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_NE(handle.Result(), nullptr);
    ASSERT_EQ(handle.Result()->size(), 2u);
    // Names come without their extension, so "a.bytes" is found as "a" and "b.txt" as "b".
    EXPECT_EQ((*handle.Result())[0].name, "a");
    EXPECT_EQ((*handle.Result())[0].text(), "first");
    EXPECT_EQ((*handle.Result())[1].name, "b");

    const AddressablesHandle copy = handle;
    Addressables::Release(handle);
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(copy.Result(), nullptr);
    engine::LogCapture log;
    // The load is already released through the other handle, so this second release frees nothing
    // and logs one error.
    Addressables::Release(copy);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(AddressablesTest, MissingLabelsFailAndReleasedLoadsNeverComplete) {
    // The last label would resolve to the existing folder if it were followed as a path, yet it
    // has to fail like an absent one.
    for (const char* label : {"absent", "", "..", "levels/../levels"}) {
        const AddressablesHandle load = Addressables::LoadAssetsAsync(label);
        const AddressablesHandle download = Addressables::DownloadDependenciesAsync(label);
        engine_.Step();
        EXPECT_EQ(load.Status(), AsyncOperationStatus::Failed) << label;
        EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed) << label;
        Addressables::Release(load);
        Addressables::Release(download);
    }
    const AddressablesHandle download = Addressables::DownloadDependenciesAsync("levels");
    const AddressablesHandle early = Addressables::LoadAssetsAsync("levels");
    // Two operations on the same label are pending here. Dropping the load must leave the download
    // to finish in the same step.
    Addressables::Release(early);
    engine_.Step();
    EXPECT_FALSE(early.IsDone());
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    Addressables::Release(download);
    EXPECT_FALSE(AddressablesHandle().IsValid());
}
