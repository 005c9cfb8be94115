// The player's preference store in the running game: the store keeps a last
// good copy at start-up and after a level ends; a returning player whose
// store is damaged or emptied before the next start comes back at the level
// reached, with one line; without a good copy the game starts again as it
// always did.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/DataManager.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"
#include "tests/support/FileBytes.h"

namespace {

namespace fs = std::filesystem;
using test_files::Slurp;
using test_files::Put;
using engine::PlayerPrefs;

// The bytes of a database page.
constexpr std::size_t kPageBytes = 4096;

class PrefsRecoveryRoadTest : public AppWorld {
protected:
    fs::path Store() const { return sandbox.prefsFile(); }
    fs::path GoodCopy() const { return Store().string() + PlayerPrefs::kGoodCopySuffix; }

    // Starts the game and waits for its menu.
    void StartOnMenu() {
        StartApp();
        ASSERT_TRUE(RunThroughSplash());
        ASSERT_NE(WaitForMenu(), nullptr);
    }

    // A returning player who has reached the level and started the game once
    // since (which left the start-up copy); the game is stopped.
    void PlayedUpTo(int level) {
        ReturningPlayer(level);
        StartOnMenu();
        StopApp();
        ASSERT_TRUE(fs::exists(GoodCopy()));
    }

    static int StoreLines(const engine::LogCapture& log) {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.text.rfind("PlayerPrefs:", 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST_F(PrefsRecoveryRoadTest, ADamagedOrEmptiedStoreComesBackFromItsLastGoodCopyWithOneLine) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> damage;
    } cases[] = {
        {"its pages after the first overwritten",
         [](const fs::path& store) {
             std::string bytes = Slurp(store);
             ASSERT_GT(bytes.size(), kPageBytes);
             for (std::size_t i = kPageBytes; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 + 7);
             Put(store, bytes);
         }},
        {"truncated to half",
         [](const fs::path& store) { Put(store, Slurp(store).substr(0, fs::file_size(store) / 2)); }},
        {"cut to nothing", [](const fs::path& store) { Put(store, ""); }},
        {"every value deleted",
         [](const fs::path& store) {
             PlayerPrefs::Open(store.string());
             for (const std::string& key : PlayerPrefs::Keys()) PlayerPrefs::DeleteKey(key);
             PlayerPrefs::Close();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayedUpTo(7);
        c.damage(Store());

        engine::LogCapture log;
        StartOnMenu();
        EXPECT_EQ(DataManager::Level(), 7) << "the level reached";
        EXPECT_EQ(StoreLines(log), 1);
        EXPECT_TRUE(log.Contains("restored its last good copy"));
        StopApp();
    }
}

TEST_F(PrefsRecoveryRoadTest, WithoutAGoodCopyADamagedStoreStartsTheGameAgain) {
    PlayedUpTo(7);
    fs::remove(GoodCopy());
    Put(Store(), Slurp(Store()).substr(0, fs::file_size(Store()) / 2));

    engine::LogCapture log;
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    EXPECT_EQ(StoreLines(log), 1);
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_FALSE(log.Contains("restored"));
    EXPECT_EQ(DataManager::Level(), 1) << "nothing of the level reached read back: a new player's first level";
}

// The copy follows the player: a level won is in it, so a store damaged
// afterwards comes back at the next level, not at the one the game started in.
TEST_F(PrefsRecoveryRoadTest, AWonLevelIsInTheGoodCopy) {
    ReturningPlayer(5);
    StartOnMenu();
    engine_.RunFrames(60, kDt);
    pack_offers::CloseAll(engine_, kDt);
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    Vornic::LevelController* controller = ReadyBoard();
    ASSERT_NE(controller, nullptr);
    WinAndContinue(controller);
    ASSERT_EQ(DataManager::Level(), 6);
    StopApp();
    Put(Store(), "");

    StartOnMenu();
    EXPECT_EQ(DataManager::Level(), 6);
}

} // namespace
