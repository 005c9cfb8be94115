// Locked knots and locked holes in the running game, through the input
// layer: the hammer breaks the lock of a knot on a shipped level (the knot
// counts as unlocked from the tap, the lock model breaks at the blow), and a
// tapped locked hole opens its unlock popup, bought open by a rewarded ad up
// to the day's number of them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "board/building/PinPoint.h"
#include "board/controllers/LevelController.h"
#include "board/knots/KnotBase.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "core/ItemType.h"
#include "engine/core/Find.h"
#include "engine/device/Screen.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/EGameState.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "mechanics/boosters/Hammer.h"
#include "mechanics/boosters/UIBoosterButton.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "mechanics/boosters/UIUnlockSlotPopup.h"
#include "tests/support/tutorial_panels.h"
#include "tests/support/Sandbox.h"
#include "tests/support/pack_offers.h"
#include "tests/support/scripted_ads.h"
#include "tools/autoplay/AutoPlayer.h"
#include "ui/UIManager.h"

namespace {

class HammerUnlockPlayTest : public SandboxTest {
protected:
    HammerUnlockPlayTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}
    static constexpr float kDt = autoplay::AutoPlayer::kFrame;

    bool RunUntil(const std::function<bool()>& done, int maxFrames) { return engine_.RunUntil(done, maxFrames, kDt); }
    void Idle(float seconds) { engine_.RunFrames(static_cast<int>(seconds / kDt + 0.5f), kDt); }

    // The returning player at `level` plays it from the home tab's play button.
    bool PlayLevel(int level) {
        game_ = GameScene::BuildGame();
        DataManager::Level(level);
        tutorial_panels::MarkTutorialsSeen();
        UIManager* ui = game_.ui;
        if (!RunUntil([ui] { return ui->GetScreenActive<MainScreenUI>() != nullptr; }, 1200)) return false;
        Idle(1.5f);
        pack_offers::CloseAll(engine_, kDt);
        MainScreenUI* menu = ui->GetScreenActive<MainScreenUI>();
        StartPanel* home = menu ? menu->GetMenuTabPanel<StartPanel>() : nullptr;
        if (!home || !home->btnPlay || !engine::ui::Click(home->btnPlay->Button()->gameObject(), kDt)) {
            ADD_FAILURE() << "the home tab's play button cannot be tapped";
            return false;
        }
        Vornic::LevelController* controller = game_.board.controller;
        const bool built = RunUntil(
            [controller] { return !controller->isEnded && !controller->listRope.empty() && controller->CanHandleSelect(); },
            1200);
        Idle(1.5f);
        return built;
    }

    Vornic::LevelController& Controller() { return *game_.board.controller; }
    UIBoosterPanel& Bar() { return *UIIngameScreen::Current()->boosterPanel; }

    static int Hammers() {
        return DataManager::Instance()->GetItemData(ItemType::Booster, static_cast<int>(EBoosterType::Hammer)).quantity;
    }
    static void GiveHammers(int count) {
        ItemData line(ItemType::Booster, static_cast<int>(EBoosterType::Hammer));
        line.quantity = count;
        DataManager::Instance()->ModifyItemData(line);
    }

    void TapWorld(const glm::vec3& world) {
        const glm::vec3 screen = game_.board.camera->WorldToScreenPoint(world);
        engine::ui::ClickAt(glm::vec2(screen.x, screen.y), kDt);
    }

    Vornic::KnotBase* UnlockedKnot() {
        for (const auto& rope : Controller().listRope)
            for (Vornic::KnotBase* knot : rope->gameObject()->GetComponentsInChildren<Vornic::KnotBase>())
                if (knot && knot->isActive && !knot->isLocked) return knot;
        return nullptr;
    }

    Vornic::PinPoint* LockedHole() {
        for (const auto& hole : Controller().listPoint)
            if (hole && hole->isLocked && !hole->GetKnot() && !hole->isGrass) return hole.get();
        return nullptr;
    }

    static UIUnlockSlotPopup* UnlockPopup() {
        UIUnlockSlotPopup* popup = engine::FindObjectOfType<UIUnlockSlotPopup>();
        return popup && popup->isShowing() ? popup : nullptr;
    }

    GameScene::Game game_;
};

TEST_F(HammerUnlockPlayTest, TheHammerBreaksALockedKnotOfAShippedLevelAndIsSpentOnce) {
    scripted_ads::Build(engine_);
    ASSERT_TRUE(PlayLevel(9));
    Vornic::KnotBase* locked = Controller().GetLockedKnotExist();
    ASSERT_NE(locked, nullptr) << "level 9 ships a locked knot";
    GiveHammers(2);
    UIBoosterButton& button = *Bar().GetBoosterButton(EBoosterType::Hammer);
    ASSERT_TRUE(engine::ui::Click(button.gameObject(), kDt));
    Idle(0.6f);
    ASSERT_TRUE(Bar().usingHammer);

    // A tap on a knot without a lock leaves the hammer armed.
    Vornic::KnotBase* free = UnlockedKnot();
    ASSERT_NE(free, nullptr);
    TapWorld(free->position());
    Idle(0.1f);
    EXPECT_TRUE(Bar().usingHammer);
    EXPECT_EQ(Hammers(), 2);
    EXPECT_EQ(engine::FindObjectOfType<Vornic::Hammer>(), nullptr);

    // The locked knot counts as unlocked from the tap; one hammer is spent.
    TapWorld(locked->position());
    EXPECT_FALSE(locked->isLocked);
    EXPECT_FALSE(Bar().usingHammer);
    EXPECT_EQ(Hammers(), 1);
    Vornic::Hammer* hammer = engine::FindObjectOfType<Vornic::Hammer>();
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(hammer->targetKnot.get(), locked);

    // The hammer flies in, strikes (the break effect plays on the knot) and is gone.
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<Vornic::Hammer>() == nullptr; }, 200));
    engine::ParticleSystem* effect = nullptr;
    for (engine::ParticleSystem* fx : engine::FindObjectsOfType<engine::ParticleSystem>())
        if (fx->gameObject()->name() == "HammerBreak") effect = fx;
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->playCount(), 1);
    EXPECT_NEAR(effect->transform()->position().x, locked->position().x, 1e-3f);
    EXPECT_EQ(Hammers(), 1);
    EXPECT_EQ(Controller().GetLockedKnotExist(), nullptr);

    // Its knot now moves like any other.
    EXPECT_TRUE(Controller().CanHandleSelect());
}

TEST_F(HammerUnlockPlayTest, ALockedHoleIsBoughtOpenByAnAdUpToTheDaysNumberAndAgainOnANewDay) {
    ScriptedAdsAdapter& ads = *scripted_ads::Build(engine_);
    engine::PlayerPrefs::SetInt(ConfigManager::kKeyActiveShowPopupUnlockSlot, 1);
    ASSERT_TRUE(PlayLevel(10));
    Vornic::PinPoint* hole = LockedHole();
    ASSERT_NE(hole, nullptr) << "level 10 ships a locked hole";

    // The first unlock of the level is free for an ad.
    TapWorld(hole->position());
    Idle(0.6f);
    engine::Ref<UIUnlockSlotPopup> popup(UnlockPopup());
    ASSERT_TRUE(popup);
    EXPECT_EQ(GameManager::GameState, EGameState::PAUSE);
    EXPECT_TRUE(popup->unlockAdsButton->gameObject()->activeSelf());
    EXPECT_EQ(popup->textAds->text(), "Free");
    EXPECT_EQ(popup->textNumberAds->text(), "100/100");
    EXPECT_EQ(popup->txtGold->text(), "100");
    EXPECT_EQ(popup->textTicket->text(), "x1");

    // Drawn in the window over the board.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    {
        engine::SdlRenderer renderer;
        renderer.Render(engine_.sceneManager());
        const std::filesystem::path file = sandbox.root() / "unlock_slot_popup.png";
        ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
        EXPECT_GT(std::filesystem::file_size(file), 0u);
    }

    // At the day's number of ad unlocks the ad button does nothing.
    DataManager::CountAdsRewardUnLockSlot(100);
    ASSERT_TRUE(engine::ui::Click(popup->unlockAdsButton->gameObject(), kDt));
    Idle(0.3f);
    EXPECT_TRUE(ads.giftShows.empty());
    EXPECT_TRUE(hole->isLocked);
    EXPECT_EQ(UnlockPopup(), popup.get());

    // A new day starts the count again: a granted ad opens the hole.
    GameEvent::OnNewDay.Raise();
    EXPECT_EQ(DataManager::CountAdsRewardUnLockSlot(), 0);
    ASSERT_TRUE(engine::ui::Click(popup->unlockAdsButton->gameObject(), kDt));
    Idle(0.3f);
    ASSERT_EQ(ads.giftShows.size(), 1u);
    EXPECT_EQ(ads.giftShows[0], "gift_unlock_pin");
    EXPECT_FALSE(hole->isLocked);
    EXPECT_EQ(DataManager::CountAdsRewardUnLockSlot(), 1);
    EXPECT_EQ(DataManager::UnLockSlot, 1);
    EXPECT_EQ(UnlockPopup(), nullptr);
    EXPECT_EQ(GameManager::GameState, EGameState::RUNNING);
    // Hidden, the popup keeps no callback (or is gone with it).
    EXPECT_TRUE(!popup || popup->callBack == nullptr);
}

} // namespace
