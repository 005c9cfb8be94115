/*
 * Checks that static state does not leak from one game, or one test, into the next. The first test
 * dirties statics across many subsystems, calls ResetGameStatics and compares them with their
 * fresh-launch values. The second follows a Sandbox through launch, relaunch, wipe and
 * destruction, separating what the device keeps from what a new launch forgets. A new static that
 * a game can change belongs in the reset, in LeaveAGameBehind and in the checks.
 */
#include "core/GameStatics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ads/SimulatedAdNetwork.h"
#include "board/controllers/LevelController.h"
#include "board/ropes/AbsRope.h"
#include "core/ConfigManager.h"
#include "core/GameEvent.h"
#include "core/MutilLanguage.h"
#include "core/Observer.h"
#include "economy/HeartManager.h"
#include "engine/assets/Prefab.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "flow/SplashLoadingCtr.h"
#include "level_data/DataLevelExtractor.h"
#include "sdk/GameRes.h"
#include "tests/support/Sandbox.h"

namespace {

// A stand-in for what a finished game leaves behind, one static of each kind.
void LeaveAGameBehind() {
    // The values set here must differ from the fresh ones, or the checks could not tell a reset
    // from no reset at all: 31 against -1 here, 20 against 1444 for MAX_LEVEL.
    zentrik::sdk::GameRes::lvCommon = 31;
    GameManager::CurrentLevel = 12;
    GameManager::CurrentMode = EGameMode::DailyChallenge;
    GameManager::StatePlay = "replay";
    GameManager::SwitchGameState(EGameState::RUNNING);
    SplashLoadingCtr::WaitUIState = true;
    DataLevelExtractor::levelCheckChallenge = 3;
    DataLevelExtractor::DataLevelChallenge.emplace();
    HeartManager::infinityEndTime = 99;
    ConfigManager::MAX_LEVEL = 20;
    Vornic::AbsRope::MAX_LENGTH = 9.0f;
    // The tokens from this and the next subscription are dropped, so nothing but the reset can
    // remove these listeners.
    Vornic::LevelController::OnLoadLevel.Subscribe([] {});
    GameEvent::OnNewDay.Subscribe([] {});
    master::Observer::Notify(master::ObserverName::hammer_change, 7, true);
    MutilLanguage::Instance().dicStringCurr["_level_x"] = "Level{0}";
    engine::Prefabs::Register(engine::Prefab{"Leftover", [](engine::Transform* parent) {
                                                 return engine::GameObject::Create("Leftover", parent);
                                             }});
    platform::ads::SimulatedAdNetwork::Script empty;
    empty.fill = false;
    platform::ads::SimulatedAdNetwork::Default().SetFormatScript("gift", empty);
}

} // namespace

TEST(GameStaticsTest, ResetPutsEverySubsystemBackAtAFreshLaunch) {
    LeaveAGameBehind();
    ResetGameStatics();

    EXPECT_EQ(zentrik::sdk::GameRes::lvCommon, -1);
    EXPECT_EQ(GameManager::CurrentLevel, 0);
    EXPECT_EQ(GameManager::CurrentMode, EGameMode::Classic);
    EXPECT_EQ(GameManager::StatePlay, "play");
    EXPECT_EQ(GameManager::GameState, EGameState::NONE);
    EXPECT_FALSE(SplashLoadingCtr::WaitUIState);
    EXPECT_EQ(DataLevelExtractor::levelCheckChallenge, 10);
    EXPECT_FALSE(DataLevelExtractor::DataLevelChallenge.has_value());
    EXPECT_EQ(HeartManager::infinityEndTime, 0);
    EXPECT_EQ(ConfigManager::MAX_LEVEL, 1444);
    EXPECT_FLOAT_EQ(Vornic::AbsRope::MAX_LENGTH, 5.5f);
    EXPECT_FALSE(Vornic::LevelController::OnLoadLevel.HasSubscribers());
    EXPECT_FALSE(GameEvent::OnNewDay.HasSubscribers());
    // The default passed in counts only when the channel does not exist yet. Had the old channel
    // survived, the 7 notified earlier would come back instead of 0.
    EXPECT_EQ(master::Observer::getReactiveProperty(master::ObserverName::hammer_change, 0).Value(),
              master::ObserverValue(0))
        << "a channel starts again from the first caller's default";
    EXPECT_TRUE(MutilLanguage::Instance().dicStringCurr.empty());
    EXPECT_EQ(engine::Prefabs::Find("Leftover"), nullptr);
    EXPECT_TRUE(platform::ads::SimulatedAdNetwork::Default().ScriptFor("gift", "any").fill)
        << "the phone's ad network as new";
}

TEST(SandboxLifetime, KeepsTheDeviceInItsOwnFolderAndRemovesItAfterwards) {
    // Declared outside the block because the path is still needed once the sandbox is gone.
    std::filesystem::path root;
    {
        Sandbox sandbox;
        root = sandbox.root();
        EXPECT_TRUE(std::filesystem::is_directory(sandbox.persistentPath()));
        EXPECT_EQ(engine::Application::persistentDataPath(), sandbox.persistentPath().string());
        EXPECT_EQ(engine::Clock::Now(), sandbox.clock.NowUnixMs()) << "the manual clock is the wall clock";

        engine::PlayerPrefs::SetInt("sandbox_key", 4);
        // The file is there right after the set, with no separate save call.
        EXPECT_TRUE(std::filesystem::exists(sandbox.prefsFile()));
        // The temporary stream closes at the end of this statement, so the file is fully written
        // before the relaunch.
        std::ofstream(sandbox.persistentPath() / "save.ssv") << "saved";

        // The next launch on the same device: the same preferences, a new
        // engine at the same place, the statics of a fresh launch.
        engine::Engine* first = &sandbox.engine();
        // Dirtied on purpose: after the relaunch it must read -1 while the preference still reads
        // 4, which tells process state from device state.
        zentrik::sdk::GameRes::lvCommon = 8;
        sandbox.Relaunch();
        EXPECT_EQ(&sandbox.engine(), first);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("sandbox_key"), 4);
        EXPECT_EQ(zentrik::sdk::GameRes::lvCommon, -1);

        // A new device: nothing kept.
        sandbox.Quit();
        // The wipe goes between quitting and launching, so the new launch starts with neither the
        // preference nor the save file.
        sandbox.Wipe();
        sandbox.Launch();
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("sandbox_key"));
        EXPECT_FALSE(std::filesystem::exists(sandbox.persistentPath() / "save.ssv"));
        // Dirtied once more as the last act, so that the -1 found after the block can only come
        // from the sandbox's own teardown.
        zentrik::sdk::GameRes::lvCommon = 8;
    }
    EXPECT_FALSE(std::filesystem::exists(root));
    EXPECT_EQ(zentrik::sdk::GameRes::lvCommon, -1);
    EXPECT_EQ(engine::Engine::CurrentOrNull(), nullptr);
}
