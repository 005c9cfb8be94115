// The menu's gold count in the running game, by taps: whatever changes the
// player's gold while the menu shows (the journey's gift, a gold skin, a
// gold avatar, a gold card bought in the shop, the day's free-gold ads), the
// top bar's count follows the change and ends on the record's balance,
// without a level or a restart.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "economy/CollectionPanel.h"
#include "economy/ItemButton.h"
#include "economy/PopUpNewItem.h"
#include "economy/RewardReceivedHub.h"
#include "economy/UIAvatarItemButton.h"
#include "economy/UIReceiveGift.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "events/JourneyManager.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/SwipePanel.h"
#include "flow/menu_widgets/UIResourcesDisplay.h"
#include "online/UIProfilePopup.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"
#include "shop/FreeTicketOnDay.h"
#include "shop/GoldPack.h"
#include "shop/InappHelper.h"
#include "tests/support/ads_world.h"
#include "tests/support/payment_sheet.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"

namespace {

// A track whose first milestone, one win away, pays 3000 gold.
constexpr const char* kGoldTrack =
    R"({"DataReward":{"IsActiveAnimationText":true,"LevelUnlock":1,"DataRewards":[)"
    R"({"Level":0,"isReward":false,"IDSprite":0,"LevelMin":1,"LevelMax":2},)"
    R"({"Level":2,"isReward":true,"dataResources":[{"resType":0,"amount":3000}]},)"
    R"({"Level":3,"isReward":false,"IDSprite":1,"LevelMin":3,"LevelMax":30}]}})";

// Changes the player's gold through the real menu paths and checks two things apart: the record,
// read from DataManager, and the text on the top bar. StartOnMenu finds the bar and keeps it in
// bar_, Shown reads it, and ExpectCountOnRecord runs frames until the counting should be over
// before it compares the two. The tests read the record before that wait, so a wrong payment and a
// wrong display fail at different lines. A test that leaves the menu for a level has to find the
// bar again.
class MenuGoldCountRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(270, 480, false);
        platform::store::IStore::Install(&store);
        // The script is put on the default ad network before a test starts the app, so that the
        // rewarded ads requested later follow it.
        platform::ads::SimulatedAdNetwork::Default().SetFormatScript("gift", ads_world::Shows(0.5f));
    }
    void TearDown() override {
        StopApp();
        platform::store::IStore::Install(nullptr);
    }

    // A returning player on the menu, the start offers closed and the
    // store's products listed.
    MainScreenUI* StartOnMenu() {
        // The class name is needed: this method hides the base's method of the same name, and a
        // plain call would recurse without end.
        AppWorld::StartOnMenu();
        // The shop cards are bought through the store, so its product list should be in first. A
        // timeout is not reported here, and the wait is skipped when there is no service.
        if (zentrik::sdk::InappHelper* service = zentrik::sdk::InappHelper::Instance())
            engine_.RunUntil([service] { return service->isGetProductsInfo(); }, 600, kDt);
        MainScreenUI* menu = WaitForMenu();
        // A missing menu leaves bar_ null and records a failure without stopping, so the tests
        // still check the returned menu before they use it.
        bar_ = menu ? engine::ui::FindChild<UIResourcesDisplay>(menu->gameObject(), "UIResourcesDisplay") : nullptr;
        EXPECT_NE(bar_, nullptr);
        return menu;
    }

    std::string Shown() const { return bar_ ? bar_->goldText->text() : "(no bar)"; }

    // The top bar's count once the counts have had their time: the record's
    // balance.
    void ExpectCountOnRecord(const std::string& after) {
        // The bar counts towards a new balance over several frames, so comparing at once would
        // catch it halfway.
        engine_.RunFrames(100, kDt);
        // The hub must hold no gold back either; a bar that looks right while an amount is still
        // cached fails here.
        EXPECT_EQ(RewardReceivedHub::GetCacheValue(zentrik::sdk::RES_type::GOLD), 0) << after;
        EXPECT_EQ(Shown(), std::to_string(DataManager::Gold())) << after;
    }

    // A fatal assertion in a helper returns from the helper only, so after a failed tap the test
    // runs on to its next check.
    void Tap(const engine::GameObject* object) { ASSERT_TRUE(object && engine::ui::Click(object, kDt)); }

    void TurnToShop(MainScreenUI* menu) {
        Tap(menu->gameObject()->transform()->Find("TabBar/Tab_Shop")->gameObject());
        ASSERT_TRUE(engine_.RunUntil([menu] { return menu->swipePanel->CurrentIndex() == 0; }, 60, kDt));
        // The index can change before the page has come to rest; the extra frames let it settle so
        // that the next tap meets its button in place.
        engine_.RunFrames(40, kDt);
    }
    void TurnToHome(MainScreenUI* menu) {
        Tap(menu->gameObject()->transform()->Find("TabBar/Tab_Home")->gameObject());
        ASSERT_TRUE(engine_.RunUntil([menu] { return menu->currentIndex == MainScreenUI::kHomePanel; }, 60, kDt));
        engine_.RunFrames(40, kDt);
    }

    platform::store::SimulatedStore store;
    // Not owned: it points into the menu and is good only as long as that menu exists.
    UIResourcesDisplay* bar_ = nullptr;
};

TEST_F(MenuGoldCountRoadTest, TheJourneysGiftCountsTheTopBarUpToTheRecord) {
    ReturningPlayer(3);
    // The track and the setting below are given before the start, so the menu opens with them. The
    // test counts on coming back to the menu after the win, not on going to another board.
    EventJourney::JourneyManager::CF_EventJourney(kGoldTrack);
    ConfigManager::CF_BackToMenu(1);
    MainScreenUI* menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    const int start = DataManager::Gold();
    EXPECT_EQ(Shown(), std::to_string(start));

    Tap(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject());
    Vornic::LevelController* controller = ReadyBoard();
    ASSERT_NE(controller, nullptr);
    WinAndContinue(controller);
    ASSERT_NE(WaitForPopup<UIReceiveGift>(), nullptr) << "the milestone's gift";
    menu = WaitForMenu();
    // The menu is fetched anew after the level, and the bar with it, so the check does not read a
    // pointer kept from before.
    bar_ = engine::ui::FindChild<UIResourcesDisplay>(menu->gameObject(), "UIResourcesDisplay");
    // Read before the claim, when the record already holds the gift. The comparison below is "at
    // least" because the win may pay gold of its own: from 1000, the record must show 4000 or
    // more.
    const int won = DataManager::Gold();
    ASSERT_GE(won, start + 3000);
    ASSERT_TRUE(ClaimOnRewardPanel());
    ExpectCountOnRecord("the journey's gift");
    // Compared with the balance from before the claim, this shows that claiming moves the display
    // and does not pay the gift a second time.
    EXPECT_EQ(Shown(), std::to_string(won));
}

TEST_F(MenuGoldCountRoadTest, AGoldSkinAndAGoldAvatarCountTheTopBarDownToTheRecord) {
    ReturningPlayer(5);
    MainScreenUI* menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    const int start = DataManager::Gold();
    // Both purchases together cost 500 + 300 = 800, so a smaller start could not pay for them.
    ASSERT_GE(start, 800);
    EXPECT_EQ(Shown(), std::to_string(start));

    // The rope "Candy" for 500 gold on the skins side of the shop page.
    TurnToShop(menu);
    auto* skins = menu->GetMenuTabPanel<CollectionPanel>();
    ASSERT_NE(skins, nullptr);
    Tap(skins->gameObject()->transform()->Find("BtnSkins")->gameObject());
    engine_.RunFrames(40, kDt);
    ItemButton* candy = nullptr;
    // The rope is found by its id, not its place in the list, and empty cells are skipped.
    for (const engine::Ref<ItemButton>& cell : skins->listSkinRope)
        if (cell && cell->CompareID(1)) candy = cell.get();
    ASSERT_NE(candy, nullptr);
    Tap(candy->objPrice[0].get());
    // The record is charged as soon as the tap is handled, with no extra wait; only the bar needs
    // time to follow.
    EXPECT_EQ(DataManager::Gold(), start - 500);
    ExpectCountOnRecord("a gold skin");
    auto* announcement = engine::FindObjectOfType<PopUpNewItem>();
    ASSERT_NE(announcement, nullptr);
    // The new-item popup is closed first, so that it does not cover the tab tapped next.
    Tap(announcement->btnContinue->gameObject());
    engine_.RunFrames(30, kDt);

    // The avatar "Frog" for 300 gold in the profile, opened from home.
    TurnToHome(menu);
    Tap(menu->GetMenuTabPanel<StartPanel>()->imgAvatar->gameObject());
    engine_.RunFrames(10, kDt);
    auto* profile = engine::FindObjectOfType<UIProfilePopup>();
    ASSERT_TRUE(profile && profile->gameObject()->activeInHierarchy());
    UIAvatarItemButton* frog = nullptr;
    for (const auto& cell : profile->listButton)
        if (cell->ID() == 4) frog = cell.get();
    ASSERT_NE(frog, nullptr);
    Tap(frog->buyButton->gameObject());
    // Measured from the first balance, so it covers both purchases: 2000 would go to 1500 and then
    // to 1200.
    EXPECT_EQ(DataManager::Gold(), start - 800);
    ExpectCountOnRecord("a gold avatar");
}

TEST_F(MenuGoldCountRoadTest, AGoldCardAndTheFreeGoldAdsCountTheTopBarUpToTheRecord) {
    ReturningPlayer(5);
    MainScreenUI* menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    const int start = DataManager::Gold();
    TurnToShop(menu);

    // A gold card bought through the store: its gift popup, then its claim.
    GoldPack* card = nullptr;
    // More than one card of this type may exist in the scene, on pages that are hidden, so only
    // one active in the hierarchy will do.
    for (GoldPack* each : engine::FindObjectsOfType<GoldPack>())
        if (each->TypePackage() == master::PackType::GoldPack1 && each->gameObject()->activeInHierarchy()) card = each;
    ASSERT_NE(card, nullptr);
    Tap(card->packs[0].buyButton->gameObject());
    ASSERT_TRUE(payment_sheet::TapBuy(engine_, kDt));
    ASSERT_NE(WaitForPopup<UIReceiveGift>(600), nullptr);
    // The 500 gold is in the record while the gift popup is still open, before the claim.
    EXPECT_EQ(DataManager::Gold(), start + 500);
    ASSERT_TRUE(ClaimOnRewardPanel());
    ExpectCountOnRecord("a gold card");
    pack_offers::CloseAll(engine_, kDt);

    // The day's free gold: the second rewarded ad pays 50.
    auto* free = engine::FindObjectOfType<FreeTicketOnDay>();
    ASSERT_NE(free, nullptr);
    ads_world::AdsWorld ads(engine_, clock, false);
    ads.Ready(5);
    // Taken after the card's 500 gold is settled, so that the ads' pay is measured alone.
    const int before = DataManager::Gold();
    for (const char* count : {"1/2", "2/2"}) {
        // A tap may not bring the count forward, so each count gets up to three. After a tap the
        // text is polled for at most 10 steps of 0.5, and then 4 more run so that the ad can
        // finish before another tap.
        for (int tries = 0; tries < 3 && free->txtCountAds->text() != count; ++tries) {
            Tap(free->btnAds->gameObject());
            for (int i = 0; i < 10 && free->txtCountAds->text() != count; ++i) ads.Run(0.5f);
            ads.Run(4.0f);
        }
        ASSERT_EQ(free->txtCountAds->text(), count);
    }
    EXPECT_EQ(DataManager::Gold(), before + 50);
    pack_offers::CloseAll(engine_, kDt);
    ExpectCountOnRecord("the free-gold ads");
}

} // namespace
