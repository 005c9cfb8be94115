// The offer packs in the running game, by taps: the menu opens the offers
// queued at game start one after another; the subscription pack is bought
// through the store, its gold granted and flown in from the gift popup, and
// its record kept across a restart; a pack bought up to its cap stays away;
// a purchase paid while the game was stopped completes once at the next
// start.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/building/CameraManager.h"
#include "board/controllers/LevelController.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/SaveLoadUtil.h"
#include "economy/RewardClaimPanel.h"
#include "economy/RewardReceivedHub.h"
#include "economy/UIReceiveGift.h"
#include "engine/core/Find.h"
#include "engine/device/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteDrawings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameScene.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIWinScreen.h"
#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"
#include "shop/IAPManager.h"
#include "tests/support/pack_offers.h"
#include "tests/support/app_world.h"
#include "tests/support/button_icons.h"
#include "tests/support/payment_sheet.h"
#include "tools/autoplay/AutoPlayer.h"

namespace {

using master::PackType;

// One day in milliseconds, 24 × 60 × 60 × 1000, the unit of the device clock.
constexpr std::int64_t kDayMs = 86'400'000;

// The store belongs to the fixture and not to the app, so its orders and confirmed transactions
// outlive StopApp. The restart tests rely on this: a second Start meets the same store and the
// same saved files. Tests read the gold balance first and check differences, so they do not depend
// on the player's starting sum.
class PackOffersRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        // SDL's dummy driver needs no display; the variable has to be set before SDL's video part
        // starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(270, 480, false);
        platform::store::IStore::Install(&store);
    }
    void TearDown() override {
        // The app stops while the store is still installed; the pointer is cleared afterwards
        // because the store dies with the fixture.
        StopApp();
        platform::store::IStore::Install(nullptr);
    }

    void Start() {
        StartApp();
        // A failed ASSERT leaves only this helper, not the test that called it, so callers check
        // what they find next.
        ASSERT_TRUE(RunThroughSplash());
    }

    // The open offer of the kind, once it has opened.
    BasePack* WaitForOffer(PackType type, int frames = 600) {
        // Stays null when the frames run out, so callers check the result. The pointer is plain
        // and does not keep the popup alive.
        BasePack* found = nullptr;
        engine_.RunUntil(
            [&found, type] {
                for (BasePack* pack : pack_offers::Open())
                    if (pack->type == type) found = pack;
                return found != nullptr;
            },
            frames, kDt);
        return found;
    }

    static IAPManager* Packs() { return engine::FindObjectOfType<IAPManager>(true); }

    UIReceiveGift* WaitForGiftPopup() {
        UIReceiveGift* gift = nullptr;
        engine_.RunUntil(
            [&gift] {
                // Looked up anew at every check, because the popup need not exist yet when the
                // wait begins.
                gift = engine::FindObjectOfType<UIReceiveGift>();
                return gift && gift->isShowing();
            },
            600, kDt);
        return gift;
    }

    // Taps claim on the gift popup's panel and waits for every item to land.
    void ClaimGifts() {
        RewardReceivedHub* hub = engine::FindObjectOfType<RewardReceivedHub>();
        ASSERT_NE(hub, nullptr);
        RewardClaimPanel* panel = hub->rewardClaimPanel.get();
        // The claim button is not there at once, so the tap waits until it is active. The panel
        // switching itself off is then taken as the sign that the last item has landed.
        ASSERT_TRUE(engine_.RunUntil([panel] { return panel->claimBtn->gameObject()->activeInHierarchy(); }, 300, kDt));
        ASSERT_TRUE(engine::ui::Click(panel->claimBtn->gameObject(), kDt));
        ASSERT_TRUE(engine_.RunUntil([panel] { return !panel->gameObject()->activeSelf(); }, 900, kDt))
            << "every item arrives";
    }

    MainScreenUI* Menu() {
        MainScreenUI* menu = nullptr;
        // The assignment inside the condition is intended: the wait ends with the first menu found
        // and leaves null after 600 frames without one.
        engine_.RunUntil([&menu] { return (menu = engine::FindObjectOfType<MainScreenUI>()) != nullptr; }, 600, kDt);
        return menu;
    }

    // Plays the level from the menu by taps and comes back to the menu.
    void WinALevel() {
        MainScreenUI* menu = Menu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
        auto* controller = engine::FindObjectOfType<Vornic::LevelController>();
        ASSERT_NE(controller, nullptr);
        // A rope list that is filled is not enough; the controller must also accept selections, or
        // the first drags would be lost.
        ASSERT_TRUE(engine_.RunUntil(
            [controller] { return !controller->listRope.empty() && controller->CanHandleSelect(); }, 1200, kDt));
        engine_.RunFrames(90, kDt);
        WinAndContinue(controller);
        // WinAndContinue can fail with an ASSERT that returns only from itself; stopping here
        // avoids waiting 1200 frames for a menu that will not come.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(engine_.RunUntil(
            [] {
                // The menu object may exist while it is hidden or the change of screen still runs,
                // so all three conditions must hold before the next tap.
                auto* shown = engine::FindObjectOfType<MainScreenUI>();
                return shown && shown->gameObject()->activeInHierarchy() && !GameManager::Instance()->IsBackingToMenu();
            },
            1200, kDt));
    }

    platform::store::SimulatedStore store;
};

TEST_F(PackOffersRoadTest, TheMenuOpensTheOffersOfTheGameStartOneAfterAnother) {
    // The clock moves 5 × 86,400,000 = 432,000,000 ms past kNow, and does so before Start because
    // the offers are queued at game start.
    clock.Set(kNow + 5 * kDayMs); // Saturday 2026-06-06, 10:00 UTC
    ReturningPlayer(5);
    Start();
    // The new day's weekend offer was queued before the game start's
    // subscription.
    BasePack* weekend = WaitForOffer(PackType::WeekendPack);
    ASSERT_NE(weekend, nullptr) << "the weekend offer opens on a Saturday";
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(weekend->packs[0].txtPrice->text(), "$3.99") << "the store's price";
    EXPECT_EQ(weekend->txtTitle->text(), "WEEKEND DEAL");
    EXPECT_FALSE(weekend->holdTime->activeSelf()) << "no window of its own, no counter";
    const auto picture = Shot("pack_offer_weekend");
    EXPECT_EQ(button_icons::DrawnIconOf(weekend->packs[0].buyButton.get()), "icon_price_tag") << "the price beside its tag";
    // The file size is only a rough sign that something detailed was drawn; it does not tell what
    // the picture shows.
    EXPECT_GT(std::filesystem::file_size(picture), 2000u);
    EXPECT_EQ(pack_offers::Open().size(), 1u) << "one offer at a time";

    ASSERT_TRUE(engine::ui::Click(weekend->btnClose->gameObject(), kDt));
    // Only 60 frames instead of the usual 600: the next offer has to follow the close promptly.
    BasePack* sub = WaitForOffer(PackType::SubPack, 60);
    ASSERT_NE(sub, nullptr) << "the subscription follows";
    EXPECT_EQ(sub->packs[0].txtPrice->text(), "$6.99");
    EXPECT_EQ(sub->txtTitle->text(), "VIP MEMBERSHIP");
    // The membership shows its picture on its panel.
    engine_.RunFrames(30, kDt);
    EXPECT_GT(std::filesystem::file_size(Shot("vip_offer")), 2000u);
    const engine::Transform* art = sub->transform()->Find("PopupRect/ImgVip");
    ASSERT_NE(art, nullptr);
    // The sprite's name must lead to a known drawing, which the size of the screenshot alone could
    // not show.
    EXPECT_NE(engine::FindSpriteDrawing(art->gameObject()->GetComponent<engine::Image>()->sprite().name), nullptr);
    ASSERT_TRUE(engine::ui::Click(sub->btnClose->gameObject(), kDt));
    // 120 frames is twice the time the second offer was given, so a third one would have opened by
    // now.
    engine_.RunFrames(120, kDt);
    EXPECT_TRUE(pack_offers::Open().empty());
    EXPECT_TRUE(IAPManager::listPromoWaitShow.empty());
    MainScreenUI* menu = Menu();
    ASSERT_NE(menu, nullptr);
    // Tests what a tap would reach: a popup or cover left over the play button would fail here
    // even with no offer open.
    EXPECT_TRUE(engine::ui::IsTopmostAt(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject()))
        << "the menu is the player's again";
}

TEST_F(PackOffersRoadTest, BuyingTheSubscriptionGrantsItsGoldAndIsKeptAcrossARestart) {
    ReturningPlayer(5);
    Start();
    BasePack* sub = WaitForOffer(PackType::SubPack);
    ASSERT_NE(sub, nullptr);
    engine_.RunFrames(30, kDt);
    const int gold = DataManager::Gold();
    ASSERT_TRUE(engine::ui::Click(sub->packs[0].buyButton->gameObject(), kDt));
    // The request reaches the store with the tap on the price, before the payment sheet is
    // answered.
    EXPECT_EQ(store.purchaseRequests(), (std::vector<std::string>{"com.zentrik.ropes.vip_weekly"}));
    ASSERT_TRUE(payment_sheet::TapBuy(engine_, kDt));
    EXPECT_EQ(DataManager::Gold(), gold) << "nothing before the store answers";
    UIReceiveGift* gift = WaitForGiftPopup();
    ASSERT_NE(gift, nullptr);
    // The balance is read before the claim and again after it. Both times it must be gold + 1000;
    // a claim that granted the items again would give gold + 2000.
    EXPECT_EQ(DataManager::Gold(), gold + 1000) << "granted before any icon flies";
    engine_.RunFrames(60, kDt);
    const auto picture = Shot("pack_gift_popup");
    EXPECT_GT(std::filesystem::file_size(picture), 2000u);
    // The menu shows no gold counter: the claim flies the items off and the
    // balance already holds them.
    ClaimGifts();
    EXPECT_EQ(DataManager::Gold(), gold + 1000);
    EXPECT_EQ(Packs()->GetNumOfPurchase(PackType::SubPack), 1);
    EXPECT_TRUE(master::SaveLoadUtil::Exists("data_package_1.pa"));
    EXPECT_EQ(store.confirmedTransactions().size(), 1u);

    // ReturningPlayer is not called again, so the second run has to work from what the first one
    // saved.
    StopApp();
    Start();
    ASSERT_NE(Packs(), nullptr);
    EXPECT_EQ(Packs()->GetNumOfPurchase(PackType::SubPack), 1) << "the record is read back";
    EXPECT_EQ(DataManager::Gold(), gold + 1000);
    EXPECT_NE(WaitForOffer(PackType::SubPack), nullptr) << "a subscription is always offered";
}

TEST_F(PackOffersRoadTest, APackBoughtUpToItsCapStaysAway) {
    // Level 3 leaves room for a win below level 5: the starter pack opens after it at level 4,
    // still without a sale price.
    ReturningPlayer(3);
    // Every win goes back to the menu (a remote setting), and the offers'
    // counter comes round at the first return.
    ConfigManager::CF_BackToMenu(1);
    engine::PlayerPrefs::SetInt("count_show_pack_SpecialPack", 16);
    Start();
    // The start's own offer is awaited and closed first, since it would otherwise lie over the
    // play button that WinALevel taps.
    ASSERT_NE(WaitForOffer(PackType::SubPack), nullptr);
    pack_offers::CloseAll(engine_, kDt);
    WinALevel();
    BasePack* starter = WaitForOffer(PackType::StarterPack);
    ASSERT_NE(starter, nullptr) << "the menu offers the starter pack after the win";
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(starter->packs[0].txtPrice->text(), "$1.99") << "not on sale below level 5";
    EXPECT_FALSE(starter->packs[0].txtOldPrice->gameObject()->activeSelf());
    EXPECT_EQ(starter->packs[0].txtXValue->text(), "x2");
    // The popup may be destroyed once its pack is sold out, so it is held by a Ref, which turns
    // false then, where the plain pointer would dangle. A popup still there but marked isDispose
    // counts as closed too.
    engine::Ref<BasePack> starterRef(starter);
    ASSERT_TRUE(engine::ui::Click(starter->packs[0].buyButton->gameObject(), kDt));
    ASSERT_TRUE(payment_sheet::TapBuy(engine_, kDt));
    ASSERT_NE(WaitForGiftPopup(), nullptr);
    EXPECT_TRUE(!starterRef || starterRef->isDispose) << "sold out: the popup closes";
    // The pack's hour of unlimited hearts (3600000 ms) is written as an hour.
    engine_.RunFrames(30, kDt);
    std::vector<std::string> durations;
    // Every text ending in h or m is collected so that a failure prints what was shown instead.
    // 3,600,000 ms is 60 minutes and must read "1h", not "60m".
    for (engine::Text* text : engine::FindObjectsOfType<engine::Text>())
        if (text->text().ends_with('h') || text->text().ends_with('m')) durations.push_back(text->text());
    EXPECT_NE(std::find(durations.begin(), durations.end(), "1h"), durations.end()) << ::testing::PrintToString(durations);
    ClaimGifts();
    IAPManager* packs = Packs();
    EXPECT_EQ(packs->GetNumOfPurchase(PackType::StarterPack), 1);
    EXPECT_EQ(packs->GetTimeActive(PackType::StarterPack), 0) << "removed";
    pack_offers::CloseAll(engine_, kDt);

    WinALevel();
    // An absence cannot be waited for, so a fixed number of frames passes before looking.
    engine_.RunFrames(240, kDt);
    EXPECT_TRUE(pack_offers::Open().empty()) << "the sold-out pack stays away";
    // The pack's own state is checked as well, so an offer that is merely late cannot pass for one
    // that is gone.
    EXPECT_FALSE(packs->IsActive(PackType::StarterPack));
}

TEST_F(PackOffersRoadTest, APurchasePaidWhileTheGameWasStoppedCompletesOnceAtTheNextStart) {
    ReturningPlayer(5);
    Start();
    BasePack* sub = WaitForOffer(PackType::SubPack);
    ASSERT_NE(sub, nullptr);
    engine_.RunFrames(30, kDt);
    const int gold = DataManager::Gold();
    ASSERT_TRUE(engine::ui::Click(sub->packs[0].buyButton->gameObject(), kDt));
    // The player pays; the game stops before the store reports the order.
    ASSERT_TRUE(payment_sheet::TapBuy(engine_, kDt));
    // Ten frames are few enough that the order is still open when the app stops; the check of
    // UnconfirmedOrders below fails if the store was quicker.
    engine_.RunFrames(10, kDt);
    StopApp();
    ASSERT_EQ(store.UnconfirmedOrders().size(), 1u);

    Start();
    // The order leaves this list when the game confirms it, so an empty list marks the end of the
    // late purchase.
    ASSERT_TRUE(engine_.RunUntil([this] { return store.UnconfirmedOrders().empty(); }, 900, kDt));
    engine_.RunFrames(60, kDt);
    EXPECT_EQ(Packs()->GetNumOfPurchase(PackType::SubPack), 1) << "completed through the pack selling the id";
    EXPECT_EQ(DataManager::Gold(), gold + 1000);
    EXPECT_EQ(store.confirmedTransactions().size(), 1u);
    StopApp();

    // A third start shows that the confirmed order is not delivered again: a repeat would raise
    // the count to 2 and the balance to gold + 2000.
    Start();
    engine_.RunFrames(240, kDt);
    EXPECT_EQ(Packs()->GetNumOfPurchase(PackType::SubPack), 1) << "once";
    EXPECT_EQ(DataManager::Gold(), gold + 1000);
}

} // namespace
