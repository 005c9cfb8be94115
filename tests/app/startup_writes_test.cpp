// What a start costs the disk: the app's start (splash bar, then the game
// scene) in a fresh data folder up to the first level in play, then again
// in the same folder. A first start writes each file it needs once (a save
// file with its digest file) and no default that nothing changed; a
// returning start writes what changed and the preference store's last good
// copy. The saves are queued, as in the game.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AppScreens.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/QueuedWrites.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "flow/SplashScene.h"

namespace {

namespace fs = std::filesystem;

class StartupWritesTest : public app_test::AppScreens {
protected:
    void SetUp() override {
        AppScreens::SetUp();
        engine::SetWritesQueued(true);
    }
    void TearDown() override {
        engine::SetWritesQueued(false);
        AppScreens::TearDown();
    }

    // Starts the app and runs it until `ready`; the files it wrote meanwhile.
    std::uint64_t StartUntil(const std::function<bool()>& ready) {
        const std::uint64_t before = engine::AtomicWritesMade();
        SplashScene::RegisterScenes(engine_.sceneManager());
        engine_.sceneManager().LoadScene(SplashScene::kSplashSceneIndex);
        EXPECT_TRUE(RunUntil(ready, 1800));
        engine::FinishQueuedWrites();
        return engine::AtomicWritesMade() - before;
    }

    // The data folder's files that the game writes whole (the preference
    // store keeps its own database), with their sizes.
    std::vector<std::pair<std::string, std::uintmax_t>> SaveFiles() const {
        std::vector<std::pair<std::string, std::uintmax_t>> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sandbox.persistentPath())) {
            if (!entry.is_regular_file()) continue;
            const std::string name = fs::relative(entry.path(), sandbox.persistentPath()).string();
            if (name.rfind("prefs.db", 0) == 0) continue;
            files.emplace_back(name, entry.file_size());
        }
        return files;
    }

    static std::string Describe(const std::vector<std::pair<std::string, std::uintmax_t>>& files) {
        std::string text;
        for (const auto& [name, size] : files) text += " " + name + " (" + std::to_string(size) + " bytes)";
        return text;
    }
};

TEST_F(StartupWritesTest, AFirstStartWritesEachFileOnceAndAReturningOneOnlyWhatChanged) {
    const auto inPlay = [] { return GameManager::GameState == EGameState::RUNNING; };
    const std::uint64_t fresh = StartUntil(inPlay);
    const auto files = SaveFiles();
    // Each file once (every save file with the digest file beside it), but
    // for the player's record: it is kept from the moment it is made, and the
    // start then counts the session in it, which writes it and its digest
    // file again.
    EXPECT_EQ(fresh, files.size() + 2) << Describe(files);
    for (const auto& [name, size] : files) EXPECT_GT(size, 0u) << name << " holds a default nothing changed";

    // A player who has not won level 1 yet comes back to it; the session
    // count is all that changed (the record and its digest file), and the
    // preference store, opening with the player's values, keeps its last
    // good copy.
    sandbox.Relaunch();
    EXPECT_EQ(StartUntil(inPlay), 3u) << Describe(SaveFiles());
    EXPECT_TRUE(fs::exists(sandbox.persistentPath() /
                           (std::string(engine::PlayerPrefs::kFileName) + engine::PlayerPrefs::kGoodCopySuffix)));
    EXPECT_EQ(SaveFiles().size(), files.size());
}

} // namespace
