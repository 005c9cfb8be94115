// The journey in the running game, by taps: a won level brings the menu's
// popup sequence to the journey tab, whose fill rises to the new position;
// the milestone reached is claimed in the gift popup and the sequence goes
// on; the next win reaches a background, whose popup tries it on, and the
// home page keeps wearing it after a restart.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "economy/UIReceiveGift.h"
#include "engine/device/Screen.h"
#include "engine/render/SpriteDrawings.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "events/JourneyManager.h"
#include "events/JourneyPanel.h"
#include "events/PopUpNewBackgroundJourney.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"

namespace {

using EventJourney::JourneyManager;
using EventJourney::JourneyPanel;
using EventJourney::PopUpNewBackgroundJourney;

// The first background, 100 gold one win away, the second background two wins away.
constexpr const char* kTrack =
    R"({"DataReward":{"IsActiveAnimationText":true,"LevelUnlock":1,"DataRewards":[)"
    R"({"Level":0,"isReward":false,"IDSprite":0,"LevelMin":1,"LevelMax":2},)"
    R"({"Level":2,"isReward":true,"dataResources":[{"resType":0,"amount":100}]},)"
    R"({"Level":3,"isReward":false,"IDSprite":1,"LevelMin":3,"LevelMax":30}]}})";

class JourneyRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(270, 480, false);
    }
    void TearDown() override { StopApp(); }

    void Start() {
        StartApp();
        ASSERT_TRUE(RunThroughSplash());
        ASSERT_NE(WaitForMenu(), nullptr);
        engine_.RunFrames(60, kDt);
        pack_offers::CloseAll(engine_, kDt);
    }

    // Taps play, wins the level on its board and taps continue on the win screen.
    void WinALevel() {
        MainScreenUI* menu = WaitForMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
        Vornic::LevelController* controller = ReadyBoard();
        ASSERT_NE(controller, nullptr);
        WinAndContinue(controller);
    }

    // The menu once its sequence has turned to the journey tab.
    MainScreenUI* WaitForJourneyTab() {
        MainScreenUI* menu = WaitForMenu();
        if (!menu || !engine_.RunUntil([menu] { return menu->currentIndex == 3; }, 900, kDt)) return nullptr;
        return menu;
    }

    static std::string HomeBackground(MainScreenUI* menu) {
        const StartPanel* home = menu->GetMenuTabPanel<StartPanel>();
        if (!home->_imgJourneyBG || !home->_imgJourneyBG->gameObject()->activeSelf()) return "(hidden)";
        return home->_imgJourneyBG->sprite().name;
    }
};

TEST_F(JourneyRoadTest, AWinClaimsAMilestoneAndTheNextPutsOnABackgroundThatIsKept) {
    ReturningPlayer(3);
    JourneyManager::CF_EventJourney(kTrack);
    // Every win goes back to the menu.
    ConfigManager::CF_BackToMenu(1);
    Start();
    MainScreenUI* menu = WaitForMenu();
    JourneyManager* journey = JourneyManager::Instance();
    EXPECT_EQ(journey->LevelCompleted(), 1);
    EXPECT_EQ(menu->currentIndex, 2) << "nothing to claim at start-up";
    EXPECT_EQ(HomeBackground(menu), "bg_journey_0");

    // A win: the sequence swipes to the journey tab and the fill rises.
    WinALevel();
    menu = WaitForJourneyTab();
    ASSERT_NE(menu, nullptr);
    JourneyPanel* tab = menu->GetMenuTabPanel<JourneyPanel>();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(journey->LevelCompleted(), 2);
    ASSERT_TRUE(engine_.RunUntil([tab] { return tab->sequenceAnimationFill && tab->sequenceAnimationFill->IsActive(); },
                                 120, kDt));
    engine_.RunFrames(12, kDt);
    EXPECT_LT(journey->LevelVisualCache(), 2) << "mid-fill";
    const int gold = DataManager::Gold();
    EXPECT_GT(std::filesystem::file_size(Shot("journey_tab_mid_fill")), 2000u);
    // The player rides the fill: their own avatar, drawn.
    ASSERT_TRUE(tab->_imgAvatar);
    EXPECT_EQ(tab->_imgAvatar->sprite().name, "avatar_1") << "the default avatar's icon";
    EXPECT_NE(engine::FindSpriteDrawing(tab->_imgAvatar->sprite().name), nullptr);

    // The reached milestone is claimed in the gift popup; the sequence goes on.
    UIReceiveGift* gift = WaitForPopup<UIReceiveGift>();
    ASSERT_NE(gift, nullptr);
    ASSERT_EQ(gift->reward.size(), 1u);
    EXPECT_EQ(gift->reward[0].amount, 100);
    EXPECT_EQ(DataManager::Gold(), gold + 100) << "granted when the claim began";
    EXPECT_EQ(journey->LevelVisualCache(), 2);
    EXPECT_EQ(journey->RewardCompleted(), 1);
    EXPECT_EQ(menu->currentIndex, 2) << "the gift shows on the home page";
    ASSERT_TRUE(ClaimOnRewardPanel());
    engine_.RunFrames(60, kDt);
    EXPECT_FALSE(JourneyPanel::OnShowAction) << "the sequence went on";
    pack_offers::CloseAll(engine_, kDt);

    // The next win reaches the background: its popup opens instead of a gift.
    WinALevel();
    ASSERT_NE(WaitForJourneyTab(), nullptr);
    PopUpNewBackgroundJourney* popup = WaitForPopup<PopUpNewBackgroundJourney>();
    ASSERT_NE(popup, nullptr);
    menu = WaitForMenu();
    engine_.RunFrames(20, kDt);
    EXPECT_EQ(popup->_txtLevel->text().find("3 - 30") != std::string::npos, true) << popup->_txtLevel->text();
    EXPECT_GT(std::filesystem::file_size(Shot("journey_new_background")), 2000u);
    ASSERT_TRUE(engine::ui::Click(popup->_btnTryIt->gameObject(), kDt));
    ASSERT_TRUE(engine_.RunUntil([popup] { return popup->_btnNext->gameObject()->activeInHierarchy(); }, 120, kDt));
    EXPECT_EQ(journey->IDBGCurrent(), 1);
    EXPECT_EQ(HomeBackground(menu), "bg_journey_1");
    ASSERT_TRUE(engine::ui::Click(popup->_btnNext->gameObject(), kDt));
    ASSERT_TRUE(engine_.RunUntil([] { return !JourneyPanel::OnShowAction; }, 120, kDt)) << "no lines: the sequence goes on";
    EXPECT_EQ(journey->RewardCompleted(), 2);
    engine_.RunFrames(30, kDt);
    pack_offers::CloseAll(engine_, kDt);

    // The background stays on after a restart.
    StopApp();
    Start();
    menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    journey = JourneyManager::Instance();
    EXPECT_EQ(journey->LevelCompleted(), 3);
    EXPECT_EQ(journey->IDBGCurrent(), 1);
    EXPECT_EQ(HomeBackground(menu), "bg_journey_1");
}

// The game ending while the tab's rows still play their claim: the milestone
// was marked claimed with its grant, so the claim after the next win, on the
// next start, pays nothing for it again.
TEST_F(JourneyRoadTest, AClaimCutShortByTheGameEndingIsPaidOnce) {
    ReturningPlayer(3);
    JourneyManager::CF_EventJourney(kTrack);
    ConfigManager::CF_BackToMenu(1);
    Start();
    WinALevel();
    ASSERT_NE(WaitForJourneyTab(), nullptr);
    int gold = DataManager::Gold();
    ASSERT_TRUE(engine_.RunUntil([gold] { return DataManager::Gold() == gold + 100; }, 600, kDt))
        << "the claim began";
    engine_.RunFrames(2, kDt);
    EXPECT_EQ(WaitForPopup<UIReceiveGift>(1), nullptr) << "the row still plays its claim";
    EXPECT_EQ(JourneyManager::Instance()->RewardCompleted(), 1);

    StopApp();
    Start();
    EXPECT_EQ(JourneyManager::Instance()->RewardCompleted(), 1);
    // The next win reaches the background: only it is left to claim.
    WinALevel();
    ASSERT_NE(WaitForJourneyTab(), nullptr);
    gold = DataManager::Gold();
    ASSERT_NE(WaitForPopup<PopUpNewBackgroundJourney>(), nullptr);
    EXPECT_EQ(DataManager::Gold(), gold) << "the first milestone's gold is not paid again";
    EXPECT_EQ(JourneyManager::Instance()->RewardCompleted(), 2);
}

} // namespace
