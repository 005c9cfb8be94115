/*
 * Checks what the collection panel shows for a skin: its price, its owned or in-use state, and the
 * marks on the cells of its list. The fixture wires a panel and its cells by hand, and the tests
 * set up the state the panel reads: the gold balance, the inventory and the equipped skin per
 * kind. Data then flows one way, since a change of that state appears only after the next
 * SetPurchase or Refresh. A cell's OnSelect reaches the panel through its back pointer, and the
 * current selection per kind is kept in a static map on ItemButton.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/DataManagerFixture.h"
#include "core/ItemData.h"
#include "core/ItemObjectSO.h"
#include "core/MutilLanguage.h"
#include "core/UserData.h"
#include "economy/CollectionPanel.h"
#include "economy/ItemButton.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/TextMetric.h"
#include "engine/ui/UiBuilder.h"

namespace {

using engine::GameObject;
using Vornic::ItemObjectSO;

// Makes only the description of a skin, not ownership: unless its id is 0, it counts as not owned
// until Own is called for the same kind and id. The price is an amount of gold or a number of ads,
// depending on the payment.
std::shared_ptr<ItemObjectSO> Skin(int id, ItemType kind, PaymentType payment, int price = 0) {
    auto item = std::make_shared<ItemObjectSO>();
    item->ID = id;
    item->itemType = kind;
    item->payment = {payment, price};
    return item;
}

class CollectionPanelTest : public DataManagerTest {
protected:
    void SetUp() override {
        DataManagerTest::SetUp();
        engine::SetTextMetric(nullptr);
        // Replaces the whole dictionary, so these are the only keys the panel can find. "purchase"
        // is stored in lower case while the tests expect "Purchase": the panel raises the first
        // letter itself.
        MutilLanguage::Instance().dicStringCurr = {{"_purchase", "purchase"}, {"_owned", "Owned"},
                                                   {"_use", "Use"},           {"_used", "In use"},
                                                   {"limited", "Limited"},    {"special_deal", "Special deal"}};
        // Called for its effect: the data manager has to exist before the panel and the tests ask
        // it for gold and items.
        Data();
        canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f}, 0.0f).go();
        GameObject* tab = engine::ui::Node(canvas, "CollectionPanel").Stretch().go();
        // The component is added first and its widgets are assigned afterwards, so SetPurchase may
        // only be called once SetUp has finished.
        panel = tab->AddComponent<CollectionPanel>();
        panel->purchaseBuyBtn = engine::ui::Node(tab, "BtnBuy").Image().Button().button();
        panel->btnUsing = engine::ui::Node(tab, "BtnUse").Image().Button().button();
        panel->coinTxt = engine::ui::Node(tab, "Coin").Text("").text();
        panel->IAPTxt = engine::ui::Node(tab, "IAP").Text("").text();
        panel->rareTxt = engine::ui::Node(tab, "Rare").Text("").text();
        panel->purchaseTxt = engine::ui::Node(tab, "Purchase").Text("").text();
        panel->usingTxt = engine::ui::Node(tab, "Using").Text("").text();
        panel->adsIcon = engine::ui::Node(tab, "Ads").Image().go();
    }

    // A cell of the panel's rope list with its marks and a price button per payment.
    ItemButton* RopeCell(const std::shared_ptr<ItemObjectSO>& item, int idx) {
        // The cell hangs under the canvas and not under the panel. What connects the two is the
        // pointer in the cell and the entry in the panel's list.
        GameObject* go = engine::ui::Node(canvas, "Cell" + std::to_string(item->ID)).go();
        auto* cell = go->AddComponent<ItemButton>();
        cell->itemObject = item;
        cell->idx = idx;
        cell->collectionPanel = panel;
        // Fills every slot of the array, since the cell switches price objects by index. The tests
        // rely on slot 0 for gold and slot 1 for ads.
        for (std::size_t i = 0; i < cell->objPrice.size(); ++i)
            cell->objPrice[i] = GameObject::Create("Price" + std::to_string(i), go->transform());
        cell->lockIcon = GameObject::Create("Lock", go->transform());
        cell->selectObj = GameObject::Create("Select", go->transform());
        cell->usingObj = GameObject::Create("Using", go->transform());
        // Without this entry the panel would not reach the cell when it refreshes the marks and
        // locks.
        panel->listSkinRope.push_back(cell);
        return cell;
    }

    // Goes straight to the inventory, with no payment and no call to the panel. A quantity of 1
    // makes the skin owned, and the panel notices at its next showing.
    void Own(ItemType kind, int id) {
        ItemData item(kind, id);
        item.quantity = 1;
        Data().ModifyItemData(item);
    }

    // Reads the object's own switch, not that of its parents, so the answer depends only on what
    // the panel did to this widget.
    static bool Shown(const engine::Component* c) { return c->gameObject()->activeSelf(); }

    GameObject* canvas = nullptr;
    CollectionPanel* panel = nullptr;
};

TEST_F(CollectionPanelTest, SkinNotOwnedShowsOnlyThePriceOfItsPayment) {
    // The balance lies exactly between the two gold rows: 100 can be paid, 101 cannot, and both
    // must still show the price and the buy button.
    Data().AddGold(100, "test");
    struct Case {
        PaymentType payment;
        int price;
        bool coin, ads, iap;
        const char* purchase;
    };
    // All rows run on the same panel, so each showing must also switch off what the one before
    // left on. The ads row, for instance, follows two gold rows and has to hide the coin text.
    const Case cases[] = {
        {PaymentType::GOLD, 100, true, false, false, "Purchase"},
        {PaymentType::GOLD, 101, true, false, false, "Purchase"},
        {PaymentType::ADS, 3, false, true, false, "Purchase"},
        {PaymentType::IAP, 0, false, false, true, "Purchase"},
        {PaymentType::Limited, 0, false, false, true, "Special deal"},
    };
    for (const Case& c : cases) {
        // Packs payment and price into one number to tell the rows apart in a failure: the two
        // gold rows differ only in the last digits.
        SCOPED_TRACE(static_cast<int>(c.payment) * 1000 + c.price);
        panel->SetPurchase(Skin(7, ItemType::Rope, c.payment, c.price));
        EXPECT_TRUE(Shown(panel->purchaseBuyBtn.get()));
        EXPECT_FALSE(Shown(panel->btnUsing.get()));
        EXPECT_TRUE(Shown(panel->rareTxt.get()));
        EXPECT_EQ(Shown(panel->coinTxt.get()), c.coin);
        EXPECT_EQ(panel->adsIcon->activeSelf(), c.ads);
        // This text serves two payments, store purchases and limited skins. The wording of the
        // purchase label is what separates them in this table.
        EXPECT_EQ(Shown(panel->IAPTxt.get()), c.iap);
        EXPECT_EQ(panel->purchaseTxt->text(), c.purchase);
    }
}

TEST_F(CollectionPanelTest, GoldPriceTurnsRedWhenThePlayerIsShort) {
    Data().AddGold(100, "test");
    // A price equal to the balance still counts as affordable, so the test for red must be "less
    // than the price" and not "at most".
    panel->SetPurchase(Skin(7, ItemType::Pin, PaymentType::GOLD, 100));
    EXPECT_EQ(panel->coinTxt->text(), "100");
    EXPECT_EQ(panel->coinTxt->color(), CollectionPanel::kAffordable);
    panel->SetPurchase(Skin(8, ItemType::Pin, PaymentType::GOLD, 250));
    EXPECT_EQ(panel->coinTxt->text(), "250");
    EXPECT_EQ(panel->coinTxt->color(), CollectionPanel::kShortOfGold);
}

TEST_F(CollectionPanelTest, LimitedSkinSaysLimitedAndStoreSkinWithoutCatalogueHasNoPrice) {
    panel->SetPurchase(Skin(9, ItemType::BackGround, PaymentType::Limited));
    EXPECT_EQ(panel->IAPTxt->text(), "Limited");
    // Both showings use the same text widget, so the word "Limited" from the first must not
    // survive into the second.
    panel->SetPurchase(Skin(10, ItemType::BackGround, PaymentType::IAP));
    EXPECT_EQ(panel->IAPTxt->text(), "");
}

TEST_F(CollectionPanelTest, OwnedSkinOffersUseOrSaysItIsInUse) {
    Own(ItemType::Rope, 4);
    const auto owned = Skin(4, ItemType::Rope, PaymentType::GOLD, 500);
    panel->SetPurchase(owned);
    // Compares the shared pointers, so the panel must keep the very object it was given, not an
    // equal one.
    EXPECT_EQ(panel->selectedItemObject, owned);
    EXPECT_EQ(panel->purchaseTxt->text(), "Owned");
    EXPECT_FALSE(Shown(panel->purchaseBuyBtn.get()));
    EXPECT_TRUE(Shown(panel->btnUsing.get()));
    EXPECT_EQ(panel->usingTxt->text(), "Use");

    Vornic::UserData::SET_ID_ITEM_USING(ItemType::Rope, 4);
    // Equipping writes only the stored id. The panel has to be shown the skin again before its
    // text turns from "Use" to "In use".
    panel->SetPurchase(owned);
    EXPECT_EQ(panel->usingTxt->text(), "In use");

    // Item 0 is everybody's, without an inventory line, and equipped by default.
    panel->SetPurchase(Skin(0, ItemType::Pin, PaymentType::GOLD, 999));
    // The price of 999 plays no part: ownership is decided before the payment is looked at.
    EXPECT_EQ(panel->purchaseTxt->text(), "Owned");
    EXPECT_EQ(panel->usingTxt->text(), "In use");
}

TEST_F(CollectionPanelTest, ShowingASkinRefreshesTheListsMarksAndLocks) {
    // The last argument is the cell's price slot, 0 for gold and 1 for ads. The three cells cover
    // a free skin in use, a locked gold skin and a locked ads skin.
    ItemButton* basic = RopeCell(Skin(0, ItemType::Rope, PaymentType::GOLD), 0);
    ItemButton* gold = RopeCell(Skin(3, ItemType::Rope, PaymentType::GOLD, 50), 0);
    ItemButton* ads = RopeCell(Skin(5, ItemType::Rope, PaymentType::ADS, 2), 1);

    // Only the gold skin is shown, yet the checks read all three cells: one showing refreshes the
    // whole list.
    panel->SetPurchase(gold->itemObject);
    EXPECT_TRUE(basic->usingObj->activeSelf());
    EXPECT_FALSE(gold->usingObj->activeSelf());
    EXPECT_FALSE(basic->lockIcon->activeSelf());
    EXPECT_FALSE(basic->objPrice[0]->activeSelf());
    EXPECT_TRUE(gold->lockIcon->activeSelf());
    EXPECT_TRUE(gold->objPrice[0]->activeSelf());
    EXPECT_TRUE(ads->objPrice[1]->activeSelf());

    // Bought and equipped elsewhere: the next showing follows.
    Own(ItemType::Rope, 3);
    Vornic::UserData::SET_ID_ITEM_USING(ItemType::Rope, 3);
    // Shows the ads skin on purpose. The marks of the other two cells must change although neither
    // is the skin on display.
    panel->SetPurchase(ads->itemObject);
    EXPECT_FALSE(basic->usingObj->activeSelf());
    EXPECT_TRUE(gold->usingObj->activeSelf());
    EXPECT_FALSE(gold->lockIcon->activeSelf());
    EXPECT_FALSE(gold->objPrice[0]->activeSelf());
}

TEST_F(CollectionPanelTest, FirstSelectSelectsTheEquippedCellAndShowsIt) {
    ItemButton* basic = RopeCell(Skin(0, ItemType::Rope, PaymentType::GOLD), 0);
    ItemButton* other = RopeCell(Skin(2, ItemType::Rope, PaymentType::GOLD, 50), 0);
    // Goes through the cell, which marks itself and hands its item to the panel.
    other->OnSelect();
    EXPECT_TRUE(other->selectObj->activeSelf());
    EXPECT_EQ(panel->selectedItemObject, other->itemObject);

    // No skin was equipped here, so the default id 0 decides and the basic cell takes over from
    // the one selected by hand.
    panel->Refresh(true);
    EXPECT_TRUE(basic->selectObj->activeSelf());
    EXPECT_FALSE(other->selectObj->activeSelf());
    // The map is static and holds one selected cell per kind, which is how a new selection finds
    // the old one to unmark.
    EXPECT_EQ(ItemButton::btnSelected[ItemType::Rope].get(), basic);
    EXPECT_EQ(panel->selectedItemObject, basic->itemObject);
}

} // namespace
