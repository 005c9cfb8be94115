// What the menu flow keeps of the alternative modes: the daily challenge's
// introduction state and the PvP challenge's first-search counter in their
// preferences, the day of the daily level started last, and how the menu
// popup sequence reads them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/RES_type.h"
#include "economy/RewardReceivedHub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "flow/ShowPopupController.h"
#include "flow/ShowPopupLinks.h"
#include "flow/level_screens/UIWinScreen.h"
#include "modes/DailyChallengeManager.h"
#include "modes/ModePVPChallengeManager.h"
#include "tests/support/LevelWorld.h"

namespace {

class ModeIntroStateTest : public LevelWorld {
protected:
    void TearDown() override {
        if (game_) engine::Object::DestroyImmediate(game_->gameObject());
        LevelWorld::TearDown();
    }

    // Gold held back by a win screen; the usual menu sequence releases it
    // in its first step, an introduction leaves it held back.
    static void HoldBackGold() {
        UIWinScreen::cacheCoinGet = 25;
        RewardReceivedHub::cacheResType.clear();
        RewardReceivedHub::AddCacheValue(zentrik::sdk::RES_type::GOLD, 25);
    }
    static bool GoldReleased() { return UIWinScreen::cacheCoinGet == 0; }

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
    engine::PlayerPrefs::SetInt("game_res_lv_normal", 12);
    ConfigManager::CF_LevelUnlockDailyChallenge(10);
    std::vector<std::string> shown;
    ShowPopupLinks::showDailyChallengeUnlock = [&shown] { shown.push_back("DailyUnlock"); };

    HoldBackGold();
    ShowPopupController::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_EQ(shown, (std::vector<std::string>{"DailyUnlock"}));
    EXPECT_FALSE(GoldReleased());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("chxhd_datata", -1), 1);

    // The next launch reads the state back: the usual sequence runs.
    engine::PlayerPrefs::Close();
    shown.clear();
    ShowPopupController::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(GoldReleased());

    // A PvP challenge unlocked but never searched for is introduced next;
    // after the first search it is not.
    ConfigManager::CF_LevelUnlockModePVPChallenge(10);
    ShowPopupLinks::showPVPChallengeModeUnlock = [&shown] { shown.push_back("PvPUnlock"); };
    HoldBackGold();
    ShowPopupController::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_EQ(shown, (std::vector<std::string>{"PvPUnlock"}));
    EXPECT_FALSE(GoldReleased());
    ModePVPChallengeManager::CountUserPlayModePVPChallengeTutorial(1);
    shown.clear();
    ShowPopupController::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(GoldReleased());
}

} // namespace
