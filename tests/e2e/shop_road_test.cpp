// The shop in the running game, by taps: the menu's shop page lists the
// daily free gold, the pack cards and the gold cards; a gold card bought
// through the store grants its gold with the gift popup and keeps it across
// a restart; the day's second free-gold ad grants the gold once, and the
// next day the count starts again; the shop list keeps a steep drag and
// hands a flat one to the menu's pager. With streak time on, three wins in a
// row start the next level with the third stage's seconds, shown by the
// streak popup.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <glm/trigonometric.hpp>

#include "board/controllers/LevelController.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "economy/StreakFillUI.h"
#include "economy/StreakTimeManager.h"
#include "economy/UIBonusTimeStreakPopup.h"
#include "economy/UIReceiveGift.h"
#include "engine/device/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/SwipePanel.h"
#include "flow/level_screens/UIWinScreen.h"
#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"
#include "shop/FreeTicketOnDay.h"
#include "shop/GoldPack.h"
#include "shop/PackMiniAddTimeLevel.h"
#include "shop/PackMiniSummer.h"
#include "shop/PackShop.h"
#include "shop/PacksInBonusTime.h"
#include "shop/ShopScrollRect.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "tests/support/ads_world.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"
#include "tests/support/payment_sheet.h"

namespace {

using master::PackType;

constexpr std::int64_t kShopDayMs = 86'400'000;

// The rewarded ads of the simulated network: each fills at once, stays on
// screen half a second and is granted.
void GrantRewardedAds() { platform::ads::SimulatedAdNetwork::Default().SetFormatScript("gift", ads_world::Shows(0.5f)); }

class ShopRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(270, 480, false);
        platform::store::IStore::Install(&store);
        GrantRewardedAds();
    }
    void TearDown() override {
        StopApp();
        platform::store::IStore::Install(nullptr);
    }

    // Taps the shop's tab and waits for the page turn.
    void OpenShop(MainScreenUI* menu) {
        engine::GameObject* tab = menu->gameObject()->transform()->Find("TabBar/Tab_Shop")->gameObject();
        ASSERT_TRUE(engine::ui::Click(tab, kDt));
        ASSERT_TRUE(engine_.RunUntil([menu] { return menu->swipePanel->CurrentIndex() == 0; }, 60, kDt));
        engine_.RunFrames(40, kDt);
    }

    template <typename Card>
    static Card* CardOf(PackType type) {
        for (Card* card : engine::FindObjectsOfType<Card>())
            if (card->TypePackage() == type && card->gameObject()->activeInHierarchy()) return card;
        return nullptr;
    }

    // Starts a level from the menu's play button; the controller once its
    // board is up.
    Vornic::LevelController* Play() {
        MainScreenUI* menu = WaitForMenu();
        if (!menu) return nullptr;
        if (!engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt)) return nullptr;
        return engine::FindObjectOfType<Vornic::LevelController>();
    }

    // Plays the level that has started to its win and goes back to the menu.
    void WinAndContinue() {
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
        ASSERT_NE(WaitForMenu(), nullptr);
        engine_.RunFrames(60, kDt);
        pack_offers::CloseAll(engine_, kDt);
    }

    // Waits until the level's board takes touches (its start-up, bonus
    // seconds included, is done).
    // The board takes touches and the loading cover has gone.
    bool WaitForBoard(Vornic::LevelController* controller) {
        return engine_.RunUntil(
                   [controller] { return !controller->listRope.empty() && controller->CanHandleSelect(); }, 1200,
                   kDt) &&
               WaitUncovered();
    }

    platform::store::SimulatedStore store;
};

TEST_F(ShopRoadTest, AGoldCardBoughtInTheShopGrantsItsGoldWithTheGiftPopupAndKeepsItAcrossARestart) {
    ReturningPlayer(5);
    MainScreenUI* menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    OpenShop(menu);
    GoldPack* card = CardOf<GoldPack>(PackType::GoldPack1);
    ASSERT_NE(card, nullptr) << "the gold cards are on the shop page";
    EXPECT_EQ(card->packs[0].txtPrice->text(), "$0.99");
    EXPECT_NE(CardOf<PackShop>(PackType::StarterPack), nullptr) << "a pack card on its theme";
    EXPECT_EQ(CardOf<PackShop>(PackType::SpecialPack), nullptr) << "not yet on offer at level 5";
    EXPECT_GT(std::filesystem::file_size(Shot("shop_tab")), 2000u);

    const int gold = DataManager::Gold();
    ASSERT_TRUE(engine::ui::Click(card->packs[0].buyButton->gameObject(), kDt));
    EXPECT_EQ(store.purchaseRequests(), (std::vector<std::string>{"com.zentrik.ropes.gold_pack_1"}));
    ASSERT_TRUE(payment_sheet::TapBuy(engine_, kDt));
    UIReceiveGift* gift = nullptr;
    ASSERT_TRUE(engine_.RunUntil(
        [&gift] {
            gift = engine::FindObjectOfType<UIReceiveGift>();
            return gift && gift->isShowing();
        },
        600, kDt));
    EXPECT_EQ(DataManager::Gold(), gold + 500);
    EXPECT_TRUE(card->gameObject()->activeSelf()) << "a gold card sells again";

    StopApp();
    StartOnMenu();
    EXPECT_EQ(DataManager::Gold(), gold + 500);
}

TEST_F(ShopRoadTest, TheDaysSecondFreeGoldAdGrantsTheGoldOnceAndTheNextDayStartsAgain) {
    ReturningPlayer(5);
    MainScreenUI* menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    OpenShop(menu);
    FreeTicketOnDay* free = engine::FindObjectOfType<FreeTicketOnDay>();
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->_txtGoldConfig->text(), "Watch an ad to get 50 gold");
    EXPECT_EQ(free->txtCountAds->text(), "0/2");
    const int gold = DataManager::Gold();
    ads_world::AdsWorld ads(engine_, clock, false);
    ads.Ready(5);
    const std::size_t shownBefore = ads.Shown("gift").size();

    ASSERT_TRUE(engine::ui::Click(free->btnAds->gameObject(), kDt));
    for (int i = 0; i < 10 && free->txtCountAds->text() != "1/2"; ++i) ads.Run(0.5f);
    EXPECT_EQ(free->txtCountAds->text(), "1/2");
    EXPECT_EQ(DataManager::Gold(), gold) << "the first ad only moves the count on";
    ASSERT_FALSE(ads.Shown("gift").empty());
    EXPECT_NE(ads.ShownCaller("gift").find("free_gold"), std::string::npos);

    // A closed rewarded ad loads no other by itself: the next tap finds
    // none and has one loaded, and the tap after it shows that.
    ads.Run(4.0f);
    ASSERT_TRUE(engine::ui::Click(free->btnAds->gameObject(), kDt));
    ads.Run(3.0f);
    EXPECT_EQ(free->txtCountAds->text(), "1/2");
    EXPECT_EQ(ads.Shown("gift").size(), shownBefore + 1) << "no ad was ready";
    ASSERT_TRUE(engine::ui::Click(free->btnAds->gameObject(), kDt));
    for (int i = 0; i < 10 && free->txtCountAds->text() != "2/2"; ++i) ads.Run(0.5f);
    EXPECT_EQ(free->txtCountAds->text(), "2/2");
    EXPECT_EQ(DataManager::Gold(), gold + 50);
    EXPECT_EQ(ads.Shown("gift").size(), shownBefore + 2);
    EXPECT_FALSE(free->btnAds->gameObject()->activeSelf());
    EXPECT_TRUE(free->objDeactive->activeSelf());
    EXPECT_FALSE(free->objActive->activeSelf());

    // The same day after a restart: nothing more on offer.
    StopApp();
    menu = StartOnMenu();
    OpenShop(menu);
    free = engine::FindObjectOfType<FreeTicketOnDay>();
    EXPECT_EQ(free->txtCountAds->text(), "2/2");
    EXPECT_FALSE(free->btnAds->gameObject()->activeSelf());

    // The next day.
    StopApp();
    clock.Set(kNow + kShopDayMs);
    menu = StartOnMenu();
    OpenShop(menu);
    free = engine::FindObjectOfType<FreeTicketOnDay>();
    EXPECT_EQ(free->txtCountAds->text(), "0/2");
    EXPECT_TRUE(free->btnAds->gameObject()->activeSelf());
    EXPECT_EQ(DataManager::Gold(), gold + 50);
}

TEST_F(ShopRoadTest, ASteepDragScrollsTheShopAndAFlatOneTurnsTheMenusPage) {
    ReturningPlayer(5);
    MainScreenUI* menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    OpenShop(menu);
    ShopScrollRect* list = engine::FindObjectOfType<ShopScrollRect>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rectSwipe.get(), menu->swipePanel.get());
    struct Case {
        float degrees; // from straight up
        bool turnsPage;
    };
    for (const Case c : {Case{44.0f, false}, Case{46.0f, true}}) {
        SCOPED_TRACE(c.degrees);
        const float length = 150.0f;
        const glm::vec2 delta{-length * std::sin(glm::radians(c.degrees)), length * std::cos(glm::radians(c.degrees))};
        const float before = list->content->anchoredPosition().y;
        engine::ui::Drag(list->gameObject(), delta, 5, kDt);
        engine_.RunFrames(40, kDt);
        EXPECT_EQ(list->isVertical, c.turnsPage);
        EXPECT_EQ(menu->swipePanel->CurrentIndex(), c.turnsPage ? 1 : 0);
        if (!c.turnsPage) {
            EXPECT_NE(list->content->anchoredPosition().y, before) << "the list moved";
        }
    }
}

TEST_F(ShopRoadTest, WithStreakTimeOnThreeWinsStartTheNextLevelWithFifteenSecondsMore) {
    ReturningPlayer(5);
    engine::PlayerPrefs::SetString(StreakTimeManager::KEY_CONFIG_STREAK_TIME,
                                   R"({"levelUnlock": 1, "timeStreak": [5, 10, 15, 20]})");
    // Every win goes back to the menu (a remote setting).
    ConfigManager::CF_BackToMenu(1);
    ASSERT_NE(StartOnMenu(), nullptr);
    for (int expected : {0, 5, 10}) {
        SCOPED_TRACE(expected);
        Vornic::LevelController* controller = Play();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(WaitForBoard(controller));
        engine_.RunFrames(60, kDt);
        EXPECT_FLOAT_EQ(controller->bonusTime, static_cast<float>(expected));
        WinAndContinue();
    }
    EXPECT_EQ(StreakTimeManager::StreakCurrent(), 2);

    // The streak popup at the next level's start (its difficulty is marked
    // for the bonus-time popup): the third mark is filled, and closing it
    // gives the stage's 15 s.
    ConfigManager::CF_ActivePopupBonusTimeInLevelNormal("0:1,1:1,2:1,3:1");
    Vornic::LevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    UIBonusTimeStreakPopup* popup = nullptr;
    ASSERT_TRUE(engine_.RunUntil(
        [&popup] {
            popup = engine::FindObjectOfType<UIBonusTimeStreakPopup>();
            return popup && popup->isShowing();
        },
        1200, kDt));
    engine_.RunFrames(40, kDt);
    ASSERT_EQ(popup->_streakFillUIs.size(), 3u);
    EXPECT_TRUE(popup->_streakFillUIs[2]->_objFill->activeSelf());
    EXPECT_EQ(popup->_txtsFillUIs[2]->text(), "+15s");
    EXPECT_EQ(popup->timeBonus, 15);
    // The popup's offer slot shows its bonus-time card on its own.
    auto* offers = popup->gameObject()->GetComponentInChildren<PacksInBonusTime>();
    ASSERT_NE(offers, nullptr);
    EXPECT_TRUE(offers->gameObject()->activeInHierarchy());
    BasePack* card = offers->packMiniSummer->gameObject()->activeSelf() ? static_cast<BasePack*>(offers->packMiniSummer.get())
                                                                        : offers->packAddTimeLevel.get();
    EXPECT_TRUE(card->gameObject()->activeInHierarchy());
    EXPECT_EQ(card->where, "bonus_time");
    EXPECT_GT(std::filesystem::file_size(Shot("streak_popup")), 2000u);
    ASSERT_TRUE(engine::ui::Click(popup->closeButton->gameObject(), kDt));
    ASSERT_TRUE(WaitForBoard(controller));
    engine_.RunFrames(60, kDt);
    EXPECT_FLOAT_EQ(controller->bonusTime, 15.0f);
    EXPECT_EQ(StreakTimeManager::StreakCurrent(), -1) << "consumed by the level";
}

} // namespace
