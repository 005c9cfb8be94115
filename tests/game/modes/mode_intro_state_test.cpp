// What the menu flow keeps of the alternative modes: the daily challenge's
// introduction state and the PvP challenge's first-search counter in their
// preferences, the day of the daily level started last, and the links that
// let the menu popup sequence and the game manager reach them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameFlowLinks.h"
#include "flow/GameManager.h"
#include "flow/ShowPopupController.h"
#include "flow/ShowPopupLinks.h"
#include "modes/DailyChallengeManager.h"
#include "modes/ModePVPChallengeManager.h"
#include "tests/support/LevelWorld.h"

namespace {

class ModeIntroStateTest : public LevelWorld {
protected:
    void TearDown() override {
        if (game_) engine::Object::DestroyImmediate(game_->gameObject());
        DailyChallengeManager::UninstallHooks();
        ModePVPChallengeManager::UninstallHooks();
        LevelWorld::TearDown();
    }

    engine::Ref<GameManager> game_;
};

TEST_F(ModeIntroStateTest, TheStatesLiveInTheirPreferences) {
    struct Case {
        const char* key;
        std::function<int()> get;
        std::function<void(int)> set;
    };
    const Case cases[] = {
        {"chxhd_datata", [] { return DailyChallengeManager::Status(); },
         [](int v) { DailyChallengeManager::Status(v); }},
        {"count_user_play_mode_pvp_challenge_tutorial_notify",
         [] { return ModePVPChallengeManager::CountUserPlayModePVPChallengeTutorial(); },
         [](int v) { ModePVPChallengeManager::CountUserPlayModePVPChallengeTutorial(v); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), 0) << "never set";
        c.set(2);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), 2);
        engine::PlayerPrefs::SetInt(c.key, 1);
        EXPECT_EQ(c.get(), 1);
    }
}

TEST_F(ModeIntroStateTest, TheMenuSequenceIntroducesTheDailyChallengeOnceAndKeepsThatAcrossLaunches) {
    game_ = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    DailyChallengeManager::InstallHooks();
    ModePVPChallengeManager::InstallHooks();
    engine::PlayerPrefs::SetInt("game_res_lv_normal", 12);
    ConfigManager::CF_LevelUnlockDailyChallenge(10);
    std::vector<std::string> shown;
    ShowPopupLinks::showDailyChallengeUnlock = [&shown] { shown.push_back("DailyUnlock"); };
    ShowPopupLinks::visualFlyGold = [&shown](std::function<void()>) { shown.push_back("FlyGold"); };

    ShowPopupController::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_EQ(shown, (std::vector<std::string>{"DailyUnlock"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("chxhd_datata", -1), 1);

    // The next launch reads the state back: the usual sequence runs.
    engine::PlayerPrefs::Close();
    shown.clear();
    ShowPopupController::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_EQ(shown, (std::vector<std::string>{"FlyGold"}));

    // A PvP challenge unlocked but never searched for is introduced next;
    // after the first search it is not.
    ConfigManager::CF_LevelUnlockModePVPChallenge(10);
    ShowPopupLinks::showPVPChallengeModeUnlock = [&shown] { shown.push_back("PvPUnlock"); };
    shown.clear();
    ShowPopupController::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_EQ(shown, (std::vector<std::string>{"PvPUnlock"}));
    ModePVPChallengeManager::CountUserPlayModePVPChallengeTutorial(1);
    shown.clear();
    ShowPopupController::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_EQ(shown, (std::vector<std::string>{"FlyGold"}));

    // The game manager's daily start sets the day played through its link.
    ASSERT_TRUE(GameFlowLinks::dailyChallengeSetDay);
    GameFlowLinks::dailyChallengeSetDay(17);
    EXPECT_EQ(DailyChallengeManager::currentDayPlay, 17);
    DailyChallengeManager::UninstallHooks();
    ModePVPChallengeManager::UninstallHooks();
    EXPECT_FALSE(ShowPopupLinks::dailyChallengeStatus || ShowPopupLinks::setDailyChallengeStatus ||
                 ShowPopupLinks::pvpChallengeCountPlayTutorial || GameFlowLinks::dailyChallengeSetDay);
}

} // namespace
