// The skins in the running game, by taps: on the shop page's skins side a
// rope, a pin and a background are bought with gold (the price button
// spends it and announces the skin; buying equips nothing), worn with the
// use buttons, and the next level draws its ropes, pins and background with
// them; a premium skin is bought through the simulated store, and one paid
// while the game was stopped is granted once at the next start; a skin for
// an ad is granted only when the ad was shown. All of it survives a restart.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "board/building/BackgroundChanger.h"
#include "board/controllers/LevelController.h"
#include "board/knots/KnotBase.h"
#include "board/knots/KnotModels.h"
#include "board/ropes/Rope.h"
#include "core/DataManager.h"
#include "economy/CollectionPanel.h"
#include "economy/CubeShop.h"
#include "economy/ItemButton.h"
#include "economy/PopUpNewItem.h"
#include "economy/SwipePanel.h"
#include "engine/device/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShownColor.h"
#include "engine/render/SpriteDrawings.h"
#include "engine/render/WorldPass.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/SwipePanel.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"
#include "shop/InappHelper.h"
#include "tests/support/ads_world.h"
#include "tests/support/app_world.h"
#include "tests/support/button_icons.h"
#include "tests/support/pack_offers.h"
#include "tests/support/payment_sheet.h"

namespace {

// The product id names the kind of purchase and not the skin: rope 6 and pin 7 are both bought
// under it, so the tests check a grant by item kind and id.
constexpr const char* kPremiumProduct = "com.zentrik.ropes.premium_item";

// Drives the whole app by taps against a simulated store. The store belongs to the fixture and not
// to the app, so its orders outlive StopApp and a test can restart the game on the same
// unconfirmed or confirmed purchases.
class SkinsRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        // SDL reads this variable when its video part starts, so it is set before a test starts
        // the app. The dummy driver needs no display, and the last argument overwrites a value
        // already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(270, 480, false);
        platform::store::IStore::Install(&store);
    }
    void TearDown() override {
        // The app stops while the store is still installed. Only then is the pointer cleared,
        // since the store is a member that is destroyed with the fixture.
        StopApp();
        platform::store::IStore::Install(nullptr);
    }

    // Starts the game on the menu with the start offers closed and the
    // store's products listed.
    MainScreenUI* StartOnMenu() {
        // The qualified call reaches the base version that this method hides. Its result is
        // dropped, because the menu to return is fetched after the wait for the products.
        AppWorld::StartOnMenu();
        if (zentrik::sdk::InappHelper* service = zentrik::sdk::InappHelper::Instance())
            engine_.RunUntil([service] { return service->isGetProductsInfo(); }, 600, kDt);
        return WaitForMenu();
    }

    // Taps the shop's tab, then the skins side of the shop page.
    CollectionPanel* OpenSkins(MainScreenUI* menu) {
        // Two swipe panels take part: the menu's own, where index 0 is the shop, and the
        // collection's, where kPageSkins must be current at the end. A missing collection panel
        // gives null, so callers assert the result before using it.
        engine::GameObject* tab = menu->gameObject()->transform()->Find("TabBar/Tab_Shop")->gameObject();
        EXPECT_TRUE(engine::ui::Click(tab, kDt));
        EXPECT_TRUE(engine_.RunUntil([menu] { return menu->swipePanel->CurrentIndex() == 0; }, 60, kDt));
        engine_.RunFrames(40, kDt);
        auto* skins = menu->GetMenuTabPanel<CollectionPanel>();
        if (!skins) return nullptr;
        engine::GameObject* side = skins->gameObject()->transform()->Find("BtnSkins")->gameObject();
        EXPECT_TRUE(engine::ui::Click(side, kDt));
        engine_.RunFrames(40, kDt);
        EXPECT_EQ(skins->swipePanel->currentPage, CollectionPanel::kPageSkins);
        return skins;
    }

    // Returns the first cell with this id, skipping empty references, or null. Ids repeat between
    // kinds, so the list passed in decides what is found: id 1 is Candy among the ropes and Meadow
    // among the backgrounds.
    static ItemButton* Cell(const std::vector<engine::Ref<ItemButton>>& list, int id) {
        for (const engine::Ref<ItemButton>& cell : list)
            if (cell && cell->CompareID(id)) return cell.get();
        return nullptr;
    }

    // The new-item popup once it shows.
    PopUpNewItem* Announcement() {
        PopUpNewItem* popup = nullptr;
        // The search is repeated on each check, so a popup created during the wait is found. One
        // that is already open satisfies the wait at once, so close the previous popup before
        // waiting for the next.
        engine_.RunUntil(
            [&popup] {
                popup = engine::FindObjectOfType<PopUpNewItem>();
                return popup && popup->gameObject()->activeInHierarchy();
            },
            600, kDt);
        // The wait can run out with an inactive popup still in the variable, so the state is
        // tested again and null is returned in that case.
        return popup && popup->gameObject()->activeInHierarchy() ? popup : nullptr;
    }

    // A failed ASSERT returns from Tap only. The failure is recorded, but the calling test goes on
    // to its next line.
    void Tap(engine::Component* c) { ASSERT_TRUE(c && engine::ui::Click(c->gameObject(), kDt)); }
    void Tap(engine::GameObject* o) { ASSERT_TRUE(o && engine::ui::Click(o, kDt)); }

    // Goes to the home tab and starts a level with the play button.
    Vornic::LevelController* PlayFromHome(MainScreenUI* menu) {
        // Null means that one of the two taps did not land or that no board came up; the caller
        // asserts the result.
        engine::GameObject* home = menu->gameObject()->transform()->Find("TabBar/Tab_Home")->gameObject();
        if (!engine::ui::Click(home, kDt)) return nullptr;
        engine_.RunFrames(40, kDt);
        if (!engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt)) return nullptr;
        return ReadyBoard();
    }

    // Reads the count and not just a yes or no, so an expected 1 also fails when a skin was
    // granted twice.
    static int Owned(ItemType kind, int id) { return DataManager::Instance()->GetItemData(kind, id).quantity; }

    platform::store::SimulatedStore store;
};

// Runs one purse through three purchases, each by a different route: rope from its cell and worn
// from the popup, pin from the detail area and worn from the tab, background from its cell and
// worn from the popup.
TEST_F(SkinsRoadTest, GoldSkinsBoughtByTapsAreWornByTheNextLevelAndKeptAcrossARestart) {
    ReturningPlayer(5);
    MainScreenUI* menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    // AddGold takes a difference, so this sets the balance to exactly 3000 whatever the player
    // holds: with 200 in hand it adds 2800. The purchases then leave 3000 - 500 - 800 - 1000 =
    // 700.
    DataManager::Instance()->AddGold(3000 - DataManager::Gold(), "test");
    CollectionPanel* skins = OpenSkins(menu);
    ASSERT_NE(skins, nullptr);
    // The sizes are exact, so adding or removing a skin in the catalogue means changing these
    // numbers too.
    ASSERT_EQ(skins->listSkinRope.size(), 10u);
    ASSERT_EQ(skins->listSkinPin.size(), 10u);
    ASSERT_EQ(skins->listBackground.size(), 5u);
    EXPECT_EQ(skins->purchaseTxt->text(), "Owned") << "the equipped rope is shown first";
    EXPECT_EQ(skins->usingTxt->text(), "In use");

    // The rope "Candy" for 500 gold, from its cell's price button.
    ItemButton* candy = Cell(skins->listSkinRope, 1);
    ASSERT_NE(candy, nullptr);
    // The index in objPrice is the way of paying: 0 gold, 1 an ad, 2 the store, 3 a prize that is
    // not for sale.
    ASSERT_TRUE(candy->objPrice[0]->activeSelf());
    EXPECT_EQ(candy->txtPriceGold->text(), "500");
    Tap(candy->objPrice[0].get());
    PopUpNewItem* popup = Announcement();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtHeader->text(), "NEW ROPE UNLOCKED");
    EXPECT_EQ(DataManager::Gold(), 2500);
    EXPECT_EQ(Owned(ItemType::Rope, 1), 1);
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Rope, 0), 0) << "buying equips nothing";
    // The size limit only shows that a picture with some content was written; its pixels are not
    // compared.
    EXPECT_GT(std::filesystem::file_size(Shot("new_rope_popup")), 2000u);
    Tap(popup->btnUse.get());
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Rope, 0), 1);
    // Wearing the skin from the popup must also reach the page behind it: the selection, the label
    // and the cell's lock are checked there.
    EXPECT_EQ(skins->selectedItemObject->ID, 1);
    EXPECT_EQ(skins->usingTxt->text(), "In use");
    EXPECT_FALSE(candy->lockIcon->activeSelf());

    // The pin "Star" for 800: the cell shows it, the detail area's buy
    // button buys it, continue closes, the tab's use button wears it.
    ItemButton* star = Cell(skins->listSkinPin, 2);
    ASSERT_NE(star, nullptr);
    // Tapping the cell itself only selects it. With 2500 gold left the price of 800 is within
    // reach, hence the affordable colour.
    Tap(star);
    engine_.RunFrames(10, kDt);
    EXPECT_EQ(skins->coinTxt->text(), "800");
    EXPECT_EQ(skins->coinTxt->color(), CollectionPanel::kAffordable);
    EXPECT_TRUE(star->selectObj->activeSelf());
    EXPECT_GT(std::filesystem::file_size(Shot("skins_tab")), 2000u);
    // The detail area names the skin from its table; every cell shows its
    // own drawn tile.
    EXPECT_EQ(skins->rareTxt->text(), "Star");
    for (const auto* list : {&skins->listSkinRope, &skins->listSkinPin, &skins->listBackground}) {
        // The set drops repeated names, so ten cells with nine different tiles give 9 against 10
        // and fail. It starts afresh for each list, so only tiles within one kind are compared.
        std::set<std::string> tiles;
        for (const engine::Ref<ItemButton>& cell : *list) {
            const std::string tile = cell->itemImg->sprite().name;
            EXPECT_NE(engine::FindSpriteDrawing(tile), nullptr) << tile;
            tiles.insert(tile);
        }
        EXPECT_EQ(tiles.size(), list->size()) << "two skins share a tile";
    }
    // Each price chip says how it is paid: the coin beside a gold price, the
    // ad mark, the store's tag, the lock of a prize not for sale.
    const char* marks[] = {"icon_gold", "icon_ads", "icon_price_tag", "icon_lock"};
    // The order of the marks must match the order of objPrice. One cell is enough, as its four
    // chips are read whether or not they are active.
    for (std::size_t i = 0; i < std::size(marks); ++i)
        EXPECT_EQ(button_icons::DrawnIconOf(star->objPrice[i].get()), marks[i]) << i;
    EXPECT_EQ(button_icons::DrawnIconOf(skins->btnUsing.get()), "icon_tick_white");
    Tap(skins->purchaseBuyBtn.get());
    popup = Announcement();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtHeader->text(), "NEW PIN UNLOCKED");
    Tap(popup->btnContinue.get());
    engine_.RunFrames(30, kDt);
    // Continue closes the popup without wearing the pin, so id 0 is still equipped until the use
    // button is tapped.
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Pin, 0), 0);
    EXPECT_EQ(skins->usingTxt->text(), "Use");
    Tap(skins->btnUsing.get());
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Pin, 0), 2);
    EXPECT_EQ(skins->usingTxt->text(), "In use");

    // The background "Meadow" for 1000.
    ItemButton* meadow = Cell(skins->listBackground, 1);
    ASSERT_NE(meadow, nullptr);
    Tap(meadow->objPrice[0].get());
    popup = Announcement();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtHeader->text(), "NEW BACKGROUND UNLOCKED");
    Tap(popup->btnUse.get());
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::BackGround, 0), 1);
    EXPECT_EQ(DataManager::Gold(), 700);

    // Short of gold the price is red and a tap does nothing.
    ItemButton* lava = Cell(skins->listSkinRope, 3);
    ASSERT_NE(lava, nullptr);
    // Only 700 gold is left at this point, less than this rope costs. The earlier purchases are
    // what make this case work, so a changed price above can break it.
    Tap(lava);
    engine_.RunFrames(10, kDt);
    EXPECT_EQ(skins->coinTxt->color(), CollectionPanel::kShortOfGold);
    Tap(skins->purchaseBuyBtn.get());
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(DataManager::Gold(), 700);
    EXPECT_EQ(Owned(ItemType::Rope, 3), 0);
    // The popup of an earlier purchase may still exist while hidden, so either no object or an
    // inactive one counts as no announcement.
    PopUpNewItem* none = engine::FindObjectOfType<PopUpNewItem>();
    EXPECT_TRUE(!none || !none->gameObject()->activeInHierarchy());

    // The next level wears the skins.
    Vornic::LevelController* board = PlayFromHome(menu);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(GameManager::CurrentRopeId, 1);
    EXPECT_EQ(GameManager::CurrentPinId, 2);
    auto ropes = engine::FindObjectsOfType<Vornic::Rope>();
    ASSERT_FALSE(ropes.empty());
    for (Vornic::Rope* rope : ropes) {
        // A rope without a renderer yields a null material, so the test stops at the assertion
        // below and not on a null pointer.
        const engine::Material* material = rope->meshRenderer ? rope->meshRenderer->material() : nullptr;
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->name, "Materials/Rope_1");
        EXPECT_GT(material->GetFloat(engine::WorldPass::kRopeOutlineWidthProperty), 0.0f);
    }
    int rims = 0;
    for (Vornic::KnotBase* knot : engine::FindObjectsOfType<Vornic::KnotBase>()) {
        // Knots without a pin model and locked knots are passed over. As that could leave nothing
        // to compare, the rims are counted and the total must be above zero.
        if (!knot->currentPinModel || knot->isLocked) continue;
        for (engine::MeshRenderer* part : knot->currentPinModel->GetComponentsInChildren<engine::MeshRenderer>())
            if (part->gameObject()->name() == "Rim") {
                EXPECT_EQ(engine::ShownColor(*part), Vornic::KnotModels::PinRimColor(2));
                ++rims;
            }
    }
    EXPECT_GT(rims, 0) << "the pins wear the Star rim";
    auto* background = engine::FindObjectOfType<Vornic::BackgroundChanger>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->img->sprite().name, "bg_skin_green");
    EXPECT_GT(std::filesystem::file_size(Shot("board_in_bought_skin")), 2000u);

    // After the restart the equipped ids, the counts and the gold must come from what was saved.
    // The returned menu is not needed, since only DataManager is read.
    StopApp();
    StartOnMenu();
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Rope, 0), 1);
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Pin, 0), 2);
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::BackGround, 0), 1);
    EXPECT_EQ(Owned(ItemType::Rope, 1), 1);
    EXPECT_EQ(Owned(ItemType::Pin, 2), 1);
    EXPECT_EQ(Owned(ItemType::BackGround, 1), 1);
    EXPECT_EQ(DataManager::Gold(), 700);
}

// The limited rope is tapped first, while the request list is still empty, so a request caused by
// it could not be mistaken for the premium purchase.
TEST_F(SkinsRoadTest, APremiumSkinIsBoughtThroughTheStoreAndLimitedSkinsAreNotSold) {
    ReturningPlayer(5);
    MainScreenUI* menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    CollectionPanel* skins = OpenSkins(menu);
    ASSERT_NE(skins, nullptr);

    ItemButton* galaxy = Cell(skins->listSkinRope, 8);
    ASSERT_NE(galaxy, nullptr);
    Tap(galaxy);
    engine_.RunFrames(10, kDt);
    EXPECT_EQ(skins->IAPTxt->text(), "Limited");
    EXPECT_EQ(skins->purchaseTxt->text(), "Special deal");
    Tap(skins->purchaseBuyBtn.get());
    // The extra frames give a late request or grant time to appear before the test concludes that
    // there was none.
    engine_.RunFrames(200, kDt);
    EXPECT_TRUE(store.purchaseRequests().empty());
    EXPECT_EQ(Owned(ItemType::Rope, 8), 0);

    ItemButton* gold = Cell(skins->listSkinRope, 6);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->txtPriceIAP->text(), "$2.99");
    Tap(gold->objPrice[2].get());
    // The whole list is compared, so exactly one request has been made so far. Nothing is granted
    // by the tap alone: the payment sheet has to be confirmed next.
    EXPECT_EQ(store.purchaseRequests(), std::vector<std::string>{kPremiumProduct});
    ASSERT_TRUE(payment_sheet::TapBuy(engine_, kDt));
    PopUpNewItem* popup = Announcement();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtHeader->text(), "NEW ROPE UNLOCKED");
    EXPECT_EQ(Owned(ItemType::Rope, 6), 1);
    Tap(popup->btnContinue.get());
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(skins->purchaseTxt->text(), "Owned");

    // A second premium skin under the same catalogue id.
    ItemButton* crown = Cell(skins->listSkinPin, 7);
    ASSERT_NE(crown, nullptr);
    Tap(crown->objPrice[2].get());
    ASSERT_TRUE(payment_sheet::TapBuy(engine_, kDt));
    popup = Announcement();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtHeader->text(), "NEW PIN UNLOCKED");
    EXPECT_EQ(Owned(ItemType::Pin, 7), 1);
    // Rope 7 is a premium skin too, with the same id number and the same product as pin 7, so a
    // grant that lost the item kind would show up here.
    EXPECT_EQ(Owned(ItemType::Rope, 7), 0) << "the purchase names its own skin";
    // Gives the game time to confirm the orders to the store; an order left unconfirmed would be
    // delivered again at a later start.
    engine_.RunFrames(30, kDt);
    EXPECT_TRUE(store.UnconfirmedOrders().empty());

    StopApp();
    StartOnMenu();
    EXPECT_EQ(Owned(ItemType::Rope, 6), 1);
    EXPECT_EQ(Owned(ItemType::Pin, 7), 1);
}

TEST_F(SkinsRoadTest, APremiumSkinPaidWhileTheGameWasStoppedIsGrantedOnceAtTheNextStart) {
    ReturningPlayer(5);
    MainScreenUI* menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    CollectionPanel* skins = OpenSkins(menu);
    ASSERT_NE(skins, nullptr);
    ItemButton* zebra = Cell(skins->listSkinRope, 7);
    ASSERT_NE(zebra, nullptr);
    Tap(zebra->objPrice[2].get());
    // The player pays; the game stops before the store reports the order.
    ASSERT_TRUE(payment_sheet::TapBuy(engine_, kDt));
    // These few frames must be enough for the payment but too few for the order to be handled. The
    // assertion on one unconfirmed order below checks that, so a change in the store's timing
    // fails there first.
    engine_.RunFrames(10, kDt);
    StopApp();
    ASSERT_EQ(store.UnconfirmedOrders().size(), 1u);

    StartOnMenu();
    engine_.RunFrames(120, kDt);
    EXPECT_EQ(Owned(ItemType::Rope, 7), 1);
    EXPECT_EQ(Owned(ItemType::Pin, 7), 0);
    EXPECT_TRUE(store.UnconfirmedOrders().empty());
    PopUpNewItem* popup = Announcement();
    ASSERT_NE(popup, nullptr) << "the skin is announced";
    EXPECT_EQ(popup->txtHeader->text(), "NEW ROPE UNLOCKED");

    // A second restart shows that the confirmed order is not delivered again: the count stays 1
    // and the store holds a single confirmed transaction.
    StopApp();
    StartOnMenu();
    engine_.RunFrames(120, kDt);
    EXPECT_EQ(Owned(ItemType::Rope, 7), 1);
    EXPECT_EQ(store.confirmedTransactions().size(), 1u);
}

// Scripts the same ad placement twice, first to fail and then to show, and taps the same price
// chip each time, so the outcome of the ad is the only difference.
TEST_F(SkinsRoadTest, AnAdSkinIsGrantedOnlyWhenTheAdWasShown) {
    ReturningPlayer(5);
    MainScreenUI* menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    ads_world::AdsWorld ads(engine_, clock, false);
    ads.Script("gift", ads_world::FailsToShow());
    ads.Ready(5);
    CollectionPanel* skins = OpenSkins(menu);
    ASSERT_NE(skins, nullptr);
    ItemButton* forest = Cell(skins->listSkinRope, 4);
    ASSERT_NE(forest, nullptr);
    ASSERT_TRUE(forest->objPrice[1]->activeSelf());

    Tap(forest->objPrice[1].get());
    ads.Run(4.0f);
    EXPECT_EQ(Owned(ItemType::Rope, 4), 0) << "an ad that failed to show grants nothing";
    EXPECT_TRUE(skins->adsIcon->activeSelf());
    // Shows that the ad was really asked for, so the count of 0 above comes from the failed ad and
    // not from a tap that did nothing.
    ASSERT_FALSE(ads.Shown("gift").empty());
    EXPECT_NE(ads.ShownCaller("gift").find("buy_skin"), std::string::npos);

    ads.Script("gift", ads_world::Shows(0.5f));
    ads.Ready(5);
    Tap(forest->objPrice[1].get());
    // Advances in steps of half a second, at most ten of them, which is 5 seconds in all, and
    // stops as soon as the rope is owned.
    for (int i = 0; i < 10 && Owned(ItemType::Rope, 4) == 0; ++i) ads.Run(0.5f);
    EXPECT_EQ(Owned(ItemType::Rope, 4), 1);
    EXPECT_NE(Announcement(), nullptr);
    // As with gold, a skin earned by an ad is not put on: the equipped rope is still id 0.
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Rope, 0), 0);
}

} // namespace
