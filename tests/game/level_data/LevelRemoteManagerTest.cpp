#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "level_data/LevelRemoteManager.h"
#include "tests/support/LevelWorld.h"

using engine::Addressables;

namespace {

class LevelRemoteManagerTest : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        baseHandles_ = Addressables::LiveHandleCount();
        object_ = engine::GameObject::Create("LevelRemoteManager");
        manager_ = object_->AddComponent<LevelRemoteManager>();
        WriteBundle("a", {1, 7});
        WriteBundle("b", {7});
        WriteText(remote() / "a", "ConfigLevel.txt", "Level,TimeLimit\n7,30\n");
    }

    void TearDown() override {
        engine::Object::DestroyImmediate(object_);
        // The manager gives its handle back when it goes.
        EXPECT_EQ(Addressables::LiveHandleCount(), baseHandles_);
        LevelWorld::TearDown();
    }

    void WriteBundle(const std::string& label, std::initializer_list<int> files) {
        for (const int file : files) WriteLevel(remote() / label, "Level " + std::to_string(file), 100 * file);
    }

    // The mark of file `file` served for the label; -1 when none is.
    int Served(int file, const std::string& label) const {
        const engine::TextAsset* asset = manager_->LoadDataLevel(file, label);
        return asset ? MarkOf(X::StreamGzipData(*asset)) : -1;
    }

    void Settle() { engine_.RunFrames(4); }

    std::size_t baseHandles_ = 0;
    engine::GameObject* object_ = nullptr;
    LevelRemoteManager* manager_ = nullptr;
};

} // namespace

TEST_F(LevelRemoteManagerTest, QueriesAnswerOnlyForTheLoadedLabel) {
    EXPECT_EQ(LevelRemoteManager::Instance(), manager_);
    manager_->LoadBundle("a");
    // Not loaded yet: nothing, and the loader is never kept waiting.
    EXPECT_EQ(Served(7, "a"), -1);
    Settle();
    EXPECT_EQ(manager_->CacheBundleName(), "a");
    EXPECT_EQ(Served(7, "a"), 700);
    EXPECT_EQ(Served(7, "b"), -1);
    ASSERT_NE(manager_->LoadDataLevelConfig("a"), nullptr);
    EXPECT_EQ(manager_->LoadDataLevelConfig("a")->text(), "Level,TimeLimit\n7,30\n");

    // Another label: the old one answers nothing from the moment its load starts.
    manager_->LoadBundle("b");
    EXPECT_EQ(Served(7, "a"), -1);
    EXPECT_EQ(Served(7, "b"), -1);
    Settle();
    EXPECT_EQ(Served(7, "b"), 700);
    // A label without a configuration table still serves its level files.
    EXPECT_EQ(manager_->LoadDataLevelConfig("b"), nullptr);
    EXPECT_EQ(Addressables::LiveHandleCount(), baseHandles_ + 1);
}

TEST_F(LevelRemoteManagerTest, AssetNamesMatchExactly) {
    WriteText(remote() / "c", "Level 07.bytes", "x");
    WriteText(remote() / "c", "Level 8 copy.bytes", "x");
    WriteLevel(remote() / "c", "Level 9", 900);
    manager_->LoadBundle("c");
    Settle();
    EXPECT_EQ(manager_->LoadDataLevel(7, "c"), nullptr);
    EXPECT_EQ(manager_->LoadDataLevel(8, "c"), nullptr);
    EXPECT_EQ(Served(9, "c"), 900);
}

TEST_F(LevelRemoteManagerTest, ReloadingTheLoadedLabelKeepsOneHandle) {
    manager_->LoadBundle("a");
    Settle();
    for (int reload = 0; reload < 3; ++reload) {
        manager_->LoadBundle("a");
        // The name stays while the reload runs; the assets answer once it is done.
        EXPECT_EQ(manager_->CacheBundleName(), "a");
        Settle();
        EXPECT_EQ(Served(7, "a"), 700);
        EXPECT_EQ(Addressables::LiveHandleCount(), baseHandles_ + 1);
    }
    // Reloads started back to back leak nothing either.
    manager_->LoadBundle("a");
    manager_->LoadBundle("a");
    Settle();
    EXPECT_EQ(Served(7, "a"), 700);
    EXPECT_EQ(Addressables::LiveHandleCount(), baseHandles_ + 1);
}

TEST_F(LevelRemoteManagerTest, OverlappingLoadsRecordOnlyTheLatestLabel) {
    manager_->LoadBundle("a");
    manager_->LoadBundle("b");
    Settle();
    EXPECT_EQ(manager_->CacheBundleName(), "b");
    EXPECT_EQ(Served(7, "a"), -1);
    EXPECT_EQ(Served(7, "b"), 700);
    EXPECT_EQ(Addressables::LiveHandleCount(), baseHandles_ + 1);

    // The later load fails: the earlier one must not take its place.
    manager_->LoadBundle("a");
    manager_->LoadBundle("missing");
    Settle();
    EXPECT_EQ(manager_->CacheBundleName(), "");
    EXPECT_EQ(Served(7, "a"), -1);
    EXPECT_EQ(Served(7, "missing"), -1);
}

TEST_F(LevelRemoteManagerTest, LabelIsDownloadedOncePerDevice) {
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("is_bundle_downloaded_a"));
    manager_->DownLoadBundle("a");
    Settle();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_bundle_downloaded_a", -1), 1);
    EXPECT_TRUE(LevelRemoteManager::IsBundleDownLoaded("a"));

    // Gone from the store: a second download would fail and write 0; none runs.
    std::filesystem::remove_all(remote() / "a");
    manager_->DownLoadBundle("a");
    Settle();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_bundle_downloaded_a", -1), 1);

    // A failed download writes 0, and is tried again next time.
    manager_->DownLoadBundle("missing");
    Settle();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_bundle_downloaded_missing", -1), 0);
    WriteBundle("missing", {1});
    manager_->DownLoadBundle("missing");
    Settle();
    EXPECT_TRUE(LevelRemoteManager::IsBundleDownLoaded("missing"));
    EXPECT_EQ(Addressables::LiveHandleCount(), baseHandles_);

    LevelRemoteManager::SetBundleDownLoaded("missing", false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_bundle_downloaded_missing", -1), 0);
}

TEST_F(LevelRemoteManagerTest, LoadingANewLabelStartsItsDownload) {
    manager_->LoadBundle("b");
    Settle();
    EXPECT_TRUE(LevelRemoteManager::IsBundleDownLoaded("b"));
    engine::LogCapture log;
    manager_->LoadBundle("a");
    Settle();
    EXPECT_TRUE(log.Contains("LoadDoneAsset: a"));
}

TEST_F(LevelRemoteManagerTest, DownloadRunsOnlyWhenTheDeviceIsOnline) {
    // No reachability: a warning, no connectivity check, no download, no flag.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    {
        engine::LogCapture log;
        manager_->DownLoadBundle("a");
        Settle();
        EXPECT_TRUE(log.Contains("No internet connection."));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
    EXPECT_EQ(probe_->calls, 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("is_bundle_downloaded_a"));

    // Reachable but the check fails: the same, after one 10-second check.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    probe_->result = false;
    {
        engine::LogCapture log;
        manager_->DownLoadBundle("a");
        Settle();
        EXPECT_TRUE(log.Contains("No internet connection."));
    }
    EXPECT_EQ(probe_->calls, 1);
    EXPECT_EQ(probe_->lastTimeout, 10);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("is_bundle_downloaded_a"));

    // A flag of an earlier failed download is left as it was too.
    LevelRemoteManager::SetBundleDownLoaded("a", false);
    manager_->DownLoadBundle("a");
    Settle();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("is_bundle_downloaded_a", -1), 0);

    probe_->result = true;
    manager_->DownLoadBundle("a");
    Settle();
    EXPECT_TRUE(LevelRemoteManager::IsBundleDownLoaded("a"));
    // Downloaded once: later requests run no check at all.
    const int calls = probe_->calls;
    manager_->DownLoadBundle("a");
    Settle();
    EXPECT_EQ(probe_->calls, calls);
}

TEST_F(LevelRemoteManagerTest, DownloadWaitsForTheCheckAndGivesUpAtItsTimeout) {
    probe_->answerNow = false;
    manager_->DownLoadBundle("a");
    Settle();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("is_bundle_downloaded_a"));
    // The check answers a few frames later: the download then runs.
    probe_->pending->Finish(true);
    Settle();
    EXPECT_TRUE(LevelRemoteManager::IsBundleDownLoaded("a"));

    // A check that never answers counts as offline once 10 s have passed.
    engine::LogCapture log;
    manager_->DownLoadBundle("b");
    engine_.RunFrames(90, 0.1f);
    EXPECT_FALSE(log.Contains("No internet connection."));
    engine_.RunFrames(20, 0.1f);
    EXPECT_TRUE(log.Contains("No internet connection."));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("is_bundle_downloaded_b"));
    // Loading stays independent of the download: the label is served anyway.
    manager_->LoadBundle("a");
    Settle();
    EXPECT_EQ(Served(7, "a"), 700);
}

TEST_F(LevelRemoteManagerTest, ADownloadWhoseFilesDoNotReadDoesNotCount) {
    struct Case {
        const char* label;
        const char* file;
        const char* text;
    };
    const Case cases[] = {
        {"broken_level", "Level 5.bytes", "not a gzip stream"},
        {"broken_table", "ConfigLevel.txt", ",,,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WriteBundle(c.label, {1});
        WriteText(remote() / c.label, c.file, c.text);
        engine::LogCapture log;
        manager_->DownLoadBundle(c.label);
        Settle();
        EXPECT_EQ(engine::PlayerPrefs::GetInt(std::string("is_bundle_downloaded_") + c.label, -1), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(c.label));
        EXPECT_FALSE(Addressables::IsLabelCached(c.label));
        EXPECT_EQ(Addressables::LiveHandleCount(), baseHandles_);
    }
    // Names the loader never asks for are not checked.
    WriteBundle("odd_names", {2});
    WriteText(remote() / "odd_names", "Level 07.bytes", "x");
    manager_->DownLoadBundle("odd_names");
    Settle();
    EXPECT_TRUE(LevelRemoteManager::IsBundleDownLoaded("odd_names"));
}

TEST_F(LevelRemoteManagerTest, OneDownloadOfALabelRunsAtATime) {
    probe_->answerNow = false;
    manager_->DownLoadBundle("a");
    manager_->DownLoadBundle("a");
    manager_->LoadBundle("a");
    Settle();
    EXPECT_EQ(probe_->calls, 1);
    probe_->pending->Finish(true);
    Settle();
    EXPECT_TRUE(LevelRemoteManager::IsBundleDownLoaded("a"));
}
