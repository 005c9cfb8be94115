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
#include "flow/level_screens/UIWinScreen.h"
#include "flow/level_screens/UIDailyChallengeUnlock.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Find.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "ui/UIManager.h"
#include "modes/DailyChallengeManager.h"
#include "modes/ModePVPChallengeManager.h"
#include "modes/pvp_challenge/UIPVPChallengeModeUnlock.h"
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

    // A UI manager with the daily challenge's unlock popup loaded.
    void UnlockPopupLoaded() {
        engine::ui::Node canvas = engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f});
        engine::ui::Node popups = engine::ui::Node(canvas, "PopupHolder").Stretch();
        auto* ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        ui->popupHolder = popups.rect();
        ui->canvas = canvas.Get<engine::Canvas>();
        for (engine::Prefab unlock : {UIDailyChallengeUnlock::Template(), UIPVPChallengeModeUnlock::Template()}) {
            ui->PopupRefs.push_back({unlock.name, engine::AssetReference(unlock.name), true, {}});
            engine::Prefabs::Register(std::move(unlock));
        }
        ui->Initialize();
        ui->PreloadHandlePopup({"UIDailyChallengeUnlock", "UIPVPChallengeModeUnlock"});
        engine_.Step(1.0f / 60.0f);
    }
    static bool UnlockShowing() {
        auto* unlock = engine::FindObjectOfType<UIDailyChallengeUnlock>();
        return unlock && unlock->isShowing();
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
    engine::PlayerPrefs::SetInt("game_res_lv_normal", 12);
    ConfigManager::CF_LevelUnlockDailyChallenge(10);
    std::vector<std::string> shown;
    UnlockPopupLoaded();

    HoldBackGold();
    ShowPopupController::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_TRUE(UnlockShowing()) << "the daily challenge's unlock popup shows";
    EXPECT_FALSE(GoldReleased());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("chxhd_datata", -1), 1);

    // The next launch reads the state back: the usual sequence runs.
    if (auto* unlock = engine::FindObjectOfType<UIDailyChallengeUnlock>()) unlock->Hide();
    engine_.Step(1.0f / 60.0f);
    engine::PlayerPrefs::Close();
    ShowPopupController::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_FALSE(UnlockShowing());
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(GoldReleased());

    // A PvP challenge unlocked but never searched for is introduced next;
    // after the first search it is not.
    ConfigManager::CF_LevelUnlockModePVPChallenge(10);
    auto pvpUnlockShowing = [] {
        auto* popup = engine::FindObjectOfType<UIPVPChallengeModeUnlock>();
        return popup && popup->isShowing();
    };
    HoldBackGold();
    ShowPopupController::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_TRUE(pvpUnlockShowing());
    EXPECT_FALSE(GoldReleased());
    engine::FindObjectOfType<UIPVPChallengeModeUnlock>()->Hide();
    engine_.Step(1.0f / 60.0f);
    ModePVPChallengeManager::CountUserPlayModePVPChallengeTutorial(1);
    ShowPopupController::OnBackToMenu(StateBackToMenu::QuitGame);
    EXPECT_FALSE(pvpUnlockShowing());
    EXPECT_TRUE(GoldReleased());
}

} // namespace
