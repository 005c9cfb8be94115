// The level-start bonus-time offer in the running game, by taps: with the
// offers on from the player's level and for every difficulty, pressing play
// opens the offer after the difficulty banner, with its mini pack; the
// rewarded "buy_time" ad watched on the simulated network puts its 45
// seconds on the level's clock, and the level then takes touches. The
// ad-break card comes up with the interstitial after a win, the lose
// screen's buttons replay the level or go home, and the free offer and the
// start transition are drawn over the game.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "board/controllers/LevelController.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "engine/core/Find.h"
#include "engine/device/Screen.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/PopupBreakAds.h"
#include "flow/level_screens/PopupTransitionOnStartGame.h"
#include "flow/level_screens/UIBonusTimeFree.h"
#include "flow/level_screens/UIBonusTimePopup.h"
#include "flow/level_screens/UILoseScreen.h"
#include "flow/level_screens/UIWinScreen.h"
#include "shop/PackMiniAddTimeLevel.h"
#include "shop/PackMiniSummer.h"
#include "tests/support/ads_world.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"
#include "ui/UIManager.h"

namespace {

// Each test drives one real app run through these helpers: StartOnMenu brings the app to the menu,
// TapPlay enters the level, WaitForOffer and WaitForBoard step frames until a state is reached.
// The helpers report failure by returning null or false, so each test asserts on a result before
// it uses it.
class LevelStartOfferRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        // SDL's dummy video driver needs no display. It is chosen here, before StartOnMenu starts
        // the app, because SDL reads the variable when its video starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(270, 480, false);
    }
    // Runs after a failed ASSERT too, so a test that returns early does not leave its app running.
    void TearDown() override { StopApp(); }

    // A returning player at level 5 on the menu, the start offers closed;
    // with homeAfterWin every win goes back to the menu (a remote setting).
    MainScreenUI* StartOnMenu(bool offersOn, bool homeAfterWin = false) {
        // The player and the settings are put in place before StartApp, so the whole run, splash
        // included, already sees them.
        ReturningPlayer(5);
        if (homeAfterWin) ConfigManager::CF_BackToMenu(1);
        if (offersOn) {
            ConfigManager::CF_LevelActiveBonusTime(1);
            ConfigManager::CF_ActivePopupBonusTimeInLevelNormal("0:1,1:1,2:1,3:1");
        }
        StartApp();
        // EXPECT, not ASSERT: gtest's fatal assertions return without a value and do not compile
        // in a function that returns a pointer. After a failure here the run goes on to
        // WaitForMenu.
        EXPECT_TRUE(RunThroughSplash());
        engine_.RunFrames(120, kDt);
        // Two seconds' worth of waiting would be useless with an offer still lying over the menu,
        // so whatever opened in the frames above is closed before the play button is tapped.
        pack_offers::CloseAll(engine_, kDt);
        return WaitForMenu();
    }

    Vornic::LevelController* TapPlay(MainScreenUI* menu) {
        // A missing menu and a tap that does not land both give null. The controller is looked up
        // only after the tap, and it may be null as well.
        if (!menu || !engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt))
            return nullptr;
        return engine::FindObjectOfType<Vornic::LevelController>();
    }

    UIBonusTimePopup* WaitForOffer() {
        UIBonusTimePopup* popup = nullptr;
        // The popup is looked up afresh on each check, so the pointer never outlives a frame in
        // which the object was replaced.
        engine_.RunUntil(
            [&popup] {
                popup = engine::FindObjectOfType<UIBonusTimePopup>();
                return popup && popup->isShowing();
            },
            1200, kDt);
        // Checked again because a timed-out wait can leave a popup that was found but is not
        // showing; callers get null for that.
        return popup && popup->isShowing() ? popup : nullptr;
    }

    // The board takes touches and the loading cover has gone.
    bool WaitForBoard(Vornic::LevelController* controller) {
        // The rope list alone is not enough, since ropes can exist before the controller accepts a
        // selection. WaitUncovered runs only once both conditions hold.
        return engine_.RunUntil(
                   [controller] { return !controller->listRope.empty() && controller->CanHandleSelect(); }, 1200,
                   kDt) &&
               WaitUncovered();
    }
};

TEST_F(LevelStartOfferRoadTest, TheOfferBoughtWithTheRewardedAdPutsItsSecondsOnTheClock) {
    MainScreenUI* menu = StartOnMenu(true);
    ASSERT_NE(menu, nullptr);
    ads_world::AdsWorld ads(engine_, clock, false);
    ads.Script("gift", ads_world::Shows(1.0f));
    ads.Ready(5);

    int loadCompletes = 0;
    // Subscribed before the tap on play, so a load that completes early is counted too. The
    // subscription ends with the test's scope.
    engine::ScopedSubscription<Vornic::AbsLevelController*> loaded{
        Vornic::AbsLevelController::OnLoadLevelComplete, [&loadCompletes](Vornic::AbsLevelController*) { ++loadCompletes; }};
    Vornic::LevelController* controller = TapPlay(menu);
    ASSERT_NE(controller, nullptr);
    // Held by Ref because the popup can be destroyed when it hides; the Ref then tests false,
    // where a raw pointer would dangle.
    engine::Ref<UIBonusTimePopup> popup = WaitForOffer();
    ASSERT_TRUE(popup) << "the offer opens at the level's start";
    engine_.RunFrames(40, kDt);
    EXPECT_EQ(loadCompletes, 0) << "the level waits for the offer";
    EXPECT_EQ(popup->levelText->text(), "Level 5");
    EXPECT_EQ(popup->txtTimeAds->text(), "+45s");
    EXPECT_EQ(popup->txtGold->text(), "x900");
    auto* addTime = engine::FindObjectOfType<PackMiniAddTimeLevel>();
    auto* summer = engine::FindObjectOfType<PackMiniSummer>();
    // Either pack passes: the test asks only that one card is visible, not which one.
    const bool cardShown = (addTime && addTime->gameObject()->activeInHierarchy()) ||
                           (summer && summer->gameObject()->activeInHierarchy());
    EXPECT_TRUE(cardShown) << "a mini pack card in the offer";
    // file_size throws when the file does not exist, so this also fails if no picture was written.
    EXPECT_GT(std::filesystem::file_size(Shot("bonus_time_offer")), 2000u);

    // Both values are read before the ad, as the baseline for the checks on clock and gold below.
    const float before = controller->LevelTimer;
    const int gold = DataManager::Gold();
    ASSERT_TRUE(engine::ui::Click(popup->adsButton->gameObject(), kDt));
    // At most 20 steps of 0.5, ten seconds of ad time, ending as soon as the popup is hidden or
    // destroyed.
    for (int i = 0; i < 20 && popup && popup->isShowing(); ++i) ads.Run(0.5f);
    EXPECT_TRUE(!popup || !popup->isShowing()) << "closed (and gone on hiding)";
    ASSERT_FALSE(ads.Shown("gift").empty());
    EXPECT_NE(ads.ShownCaller("gift").find("buy_time"), std::string::npos);
    EXPECT_EQ(DataManager::CountAdsBonusTime(), 1);
    // The offer also has a gold price, x900; unchanged gold shows that the ad alone paid.
    EXPECT_EQ(DataManager::Gold(), gold);

    ASSERT_TRUE(WaitForBoard(controller));
    EXPECT_EQ(loadCompletes, 1);
    EXPECT_FLOAT_EQ(controller->bonusTime, 45.0f);
    // The tolerance leaves room for the clock to run a little while the board is awaited;
    // bonusTime above is compared as an exact 45.
    EXPECT_NEAR(controller->LevelTimer, before + 45.0f, 0.5f);
}

TEST_F(LevelStartOfferRoadTest, ClosingTheOfferStartsTheLevelWithItsOwnTimeAndWithoutOffersNoneOpens) {
    for (const bool offersOn : {true, false}) {
        // Names the pass, offers on or off, in any failure message.
        SCOPED_TRACE(offersOn);
        MainScreenUI* menu = StartOnMenu(offersOn);
        ASSERT_NE(menu, nullptr);
        Vornic::LevelController* controller = TapPlay(menu);
        ASSERT_NE(controller, nullptr);
        if (offersOn) {
            UIBonusTimePopup* popup = WaitForOffer();
            ASSERT_NE(popup, nullptr);
            engine_.RunFrames(40, kDt);
            ASSERT_TRUE(engine::ui::Click(popup->closeButton->gameObject(), kDt));
        }
        ASSERT_TRUE(WaitForBoard(controller));
        EXPECT_FLOAT_EQ(controller->bonusTime, 0.0f);
        UIBonusTimePopup* offer = engine::FindObjectOfType<UIBonusTimePopup>();
        EXPECT_TRUE(!offer || !offer->isShowing());
        // Ends this pass's app so that the next one starts its own from the splash.
        StopApp();
    }
}

TEST_F(LevelStartOfferRoadTest, TheAdBreakCardComesWithTheInterstitialAfterAWin) {
    MainScreenUI* menu = StartOnMenu(false, true);
    ASSERT_NE(menu, nullptr);
    ads_world::AdsWorld ads(engine_, clock, false);
    ads.Script("full", ads_world::Shows(1.0f));
    ads.Ready(5);
    std::vector<std::string> shown;
    // Records each popup's type name as it shows, so the card is proven even apart from the
    // polling below.
    engine::ScopedSubscription<PopupUI*> onShow{PopupUI::OnShow,
                                                [&shown](PopupUI* p) { shown.emplace_back(p->TypeName()); }};
    ASSERT_NE(TapPlay(menu), nullptr);
    ASSERT_EQ(PlayLevelByDrags(), autoplay::Outcome::Won);
    UIWinScreen* win = nullptr;
    ASSERT_TRUE(engine_.RunUntil(
        [&win] {
            win = engine::FindObjectOfType<UIWinScreen>();
            return win && win->gameObject()->activeInHierarchy();
        },
        900, kDt));
    engine_.RunFrames(60, kDt);
    ASSERT_TRUE(engine::ui::Click(win->continueButton->gameObject(), kDt));
    engine::Ref<PopupBreakAds> card;
    // Steps of 0.1, two seconds at most, are short beside the one-second clip, so the card is
    // caught while up. A card that exists but is not showing is dropped and the search goes on.
    for (int i = 0; i < 20 && !card; ++i) {
        ads.Run(0.1f);
        card = engine::FindObjectOfType<PopupBreakAds>();
        if (card && !card->isShowing()) card = nullptr;
    }
    ASSERT_TRUE(card) << "the card over the interstitial";
    EXPECT_NE(std::find(shown.begin(), shown.end(), "PopupBreakAds"), shown.end());
    EXPECT_FALSE(ads.Shown("full").empty());
    EXPECT_GT(std::filesystem::file_size(Shot("ad_break_card")), 2000u);
    for (int i = 0; i < 8 && card && card->isShowing(); ++i) ads.Run(0.5f);
    // Collected only for the failure message, to tell which placements were shown.
    std::string seen;
    for (const std::string& placement : ads.Shown("full")) seen += placement + " ";
    EXPECT_FALSE(card && card->isShowing()) << "gone after its clip; interstitials: " << seen;
    MainScreenUI* back = nullptr;
    // Up to 20 seconds. A menu that is inactive, or still being returned to, is set back to null
    // so that the loop keeps waiting.
    for (int i = 0; i < 40 && !back; ++i) {
        ads.Run(0.5f);
        back = engine::FindObjectOfType<MainScreenUI>();
        if (back && (!back->gameObject()->activeInHierarchy() || GameManager::Instance()->IsBackingToMenu()))
            back = nullptr;
    }
    EXPECT_NE(back, nullptr) << "the menu after the interstitial";
}

TEST_F(LevelStartOfferRoadTest, TheLoseScreensButtonsReplayTheLevelAndGoHome) {
    MainScreenUI* menu = StartOnMenu(false);
    ASSERT_NE(menu, nullptr);
    Vornic::LevelController* controller = TapPlay(menu);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(WaitForBoard(controller));
    UIManager* ui = UIManager::Instance();
    // The screen is opened directly instead of by losing, so only its buttons are under test.
    UILoseScreen* lose = ui->ShowScreen<UILoseScreen>();
    ASSERT_NE(lose, nullptr);
    engine_.RunFrames(10, kDt);
    EXPECT_GT(std::filesystem::file_size(Shot("lose_screen")), 2000u);
    ASSERT_TRUE(engine::ui::Click(lose->retyButton->gameObject(), kDt));
    EXPECT_EQ(GameManager::StatePlay, "replay");
    // The same controller pointer is used again: the replay is expected to reload the level in
    // place.
    ASSERT_TRUE(WaitForBoard(controller));

    // The first button has used up the screen, so it is shown again for the second.
    lose = ui->ShowScreen<UILoseScreen>();
    ASSERT_NE(lose, nullptr);
    engine_.RunFrames(10, kDt);
    ASSERT_TRUE(engine::ui::Click(lose->continueButton->gameObject(), kDt));
    EXPECT_NE(WaitForMenu(), nullptr);
}

TEST_F(LevelStartOfferRoadTest, TheFreeOfferTheAdBreakCardAndTheStartTransitionAreDrawnOverTheGame) {
    ASSERT_NE(StartOnMenu(false), nullptr);
    UIManager* ui = UIManager::Instance();
    UIBonusTimeFree* free = ui->ShowPopup<UIBonusTimeFree>();
    ASSERT_NE(free, nullptr);
    // -1 cannot be mistaken for a granted amount, so it reveals a callback that never ran.
    int seconds = -1;
    free->SetUp(5, [&seconds](int x) { seconds = x; });
    engine_.RunFrames(40, kDt);
    EXPECT_EQ(free->txtDesLevel->text(), "Get +30s of extra time for free!");
    EXPECT_GT(std::filesystem::file_size(Shot("bonus_time_free")), 2000u);
    ASSERT_TRUE(engine::ui::Click(free->freeButton->gameObject(), kDt));
    // The callback has to deliver the same 30 that the text promises.
    EXPECT_EQ(seconds, 30);

    ASSERT_TRUE(PopupBreakAds::ShowBreak());
    engine_.RunFrames(20, kDt);
    EXPECT_GT(std::filesystem::file_size(Shot("ad_break_card_alone")), 2000u);
    engine_.RunFrames(60, kDt);

    engine::Ref<PopupTransitionOnStartGame> transition = ui->ShowPopup<PopupTransitionOnStartGame>();
    ASSERT_TRUE(transition);
    // Counters rather than flags, so a callback that runs twice fails as well.
    int loads = 0, completions = 0;
    transition->Transition([&loads] { ++loads; }, [&completions] { ++completions; });
    // Half a second into the cover: its animation shows, the load is next.
    engine_.RunFrames(61, kDt);
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(transition->objAnim->activeSelf());
    EXPECT_GT(std::filesystem::file_size(Shot("start_transition")), 2000u);
    // By now 241 frames have run since Transition was called; the load and the completion must
    // each have come exactly once.
    engine_.RunFrames(180, kDt);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(!transition || !transition->isShowing());
}

} // namespace
