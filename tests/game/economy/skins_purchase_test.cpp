// Skin cells and purchases of the skins shop tab: a cell shows its price
// button by payment only while the skin is not owned; gold buys when the
// player has enough and equips nothing; limited skins are not sold; a store
// purchase names its skin in the pending record and a handed-back one
// grants that skin once.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/DataManager.h"
#include "core/ItemData.h"
#include "core/ItemObjectSO.h"
#include "core/ItemRopeObjectSO.h"
#include "economy/CollectionPanel.h"
#include "economy/ItemButton.h"
#include "economy/UIKeepItemPopup.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/DataManagerFixture.h"

namespace {

using engine::GameObject;
using Vornic::ItemObjectSO;

// The object is an ItemRopeObjectSO whatever the kind; itemType alone tells a rope from a pin or a
// background. The icon is named after the id, so a test can see from a sprite's name which skin
// was drawn: id 7 gives "icon_7".
std::shared_ptr<ItemObjectSO> SoldSkin(int id, ItemType kind, PaymentType payment, int price = 0) {
    auto item = std::make_shared<Vornic::ItemRopeObjectSO>();
    item->ID = id;
    item->itemType = kind;
    item->payment = {payment, price};
    item->icon = engine::Sprite("icon_" + std::to_string(id));
    return item;
}

class SkinsPurchaseTest : public DataManagerTest {
protected:
    void SetUp() override {
        DataManagerTest::SetUp();
        DataManager& data = Data();
        data.ropeMaterialContainer = std::make_shared<Vornic::ItemObjectContainerSO>();
        // The order matters, as tests pick skins by position: container[0] is the 500 gold rope
        // and container[2] the limited one. Id 6, paid through the store, is the skin that a
        // handed-back "Rope:6" must find here. Ids 3 and 77 are left out.
        for (const auto& skin : {SoldSkin(1, ItemType::Rope, PaymentType::GOLD, 500),
                                 SoldSkin(6, ItemType::Rope, PaymentType::IAP),
                                 SoldSkin(8, ItemType::Rope, PaymentType::Limited)})
            data.ropeMaterialContainer->container.push_back(skin);
        canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f}, 0.0f).go();
        panel = engine::ui::Node(canvas, "Tab").Stretch().go()->AddComponent<CollectionPanel>();
    }

    // Builds a cell from bare nodes and fills by hand the references that SetUp and Refresh write
    // to. Call SetUp on the result before reading it: until then it belongs to no panel and shows
    // no skin.
    ItemButton* MakeCell() {
        engine::ui::Node node(canvas, "Cell");
        node.Image().Button();
        auto* cell = node.go()->AddComponent<ItemButton>();
        cell->imgBG = node.image();
        cell->btn = node.button();
        cell->itemImg = engine::ui::Node(node, "Icon").Image().image();
        // The sprites differ by name only, and the test compares that name to learn which
        // background the cell chose.
        cell->bgSprites = {engine::Sprite("plain"), engine::Sprite("special")};
        cell->fxBlink = engine::ui::Node(node, "Blink").go();
        // A button's place in objPrice is the integer value of the payment it serves; the cell's
        // idx holds the same number.
        for (std::size_t i = 0; i < cell->objPrice.size(); ++i) {
            engine::ui::Node price(node, "Price" + std::to_string(i));
            price.Image().Button();
            cell->objPrice[i] = price.go();
        }
        cell->txtPriceGold = engine::ui::Node(node, "Gold").Text("").text();
        cell->txtPriceIAP = engine::ui::Node(node, "IAP").Text("").text();
        cell->lockIcon = engine::ui::Node(node, "Lock").go();
        return cell;
    }

    // Makes a skin owned without a purchase: the record is written directly, so no gold moves and
    // nothing is equipped.
    void Give(ItemType kind, int id) {
        ItemData item(kind, id);
        item.quantity = 1;
        Data().ModifyItemData(item);
    }
    int Quantity(ItemType kind, int id) { return Data().GetItemData(kind, id).quantity; }

    GameObject* canvas = nullptr;
    CollectionPanel* panel = nullptr;
};

TEST_F(SkinsPurchaseTest, ACellShowsThePriceButtonOfItsPaymentOnlyWhileTheSkinIsNotOwned) {
    struct Case {
        PaymentType payment;
        const char* background;
        bool blink;
    };
    const Case cases[] = {{PaymentType::GOLD, "plain", false},
                          {PaymentType::ADS, "plain", false},
                          {PaymentType::IAP, "special", true},
                          {PaymentType::Limited, "special", true}};
    // Each payment gets a new cell but the same skin, Pin 7, so the ownership given in one round
    // must be taken back before the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.payment));
        ItemButton* cell = MakeCell();
        const auto skin = SoldSkin(7, ItemType::Pin, c.payment, 300);
        cell->SetUp(panel, skin);
        EXPECT_EQ(cell->idx, static_cast<int>(c.payment));
        EXPECT_EQ(cell->imgBG->sprite().name, c.background);
        EXPECT_EQ(cell->fxBlink->activeSelf(), c.blink);
        EXPECT_EQ(cell->itemImg->sprite().name, "icon_7") << "no loaded picture: the item's icon";
        // Holds for one index only, so this checks both that the right button is shown and that
        // the others are hidden.
        for (std::size_t i = 0; i < cell->objPrice.size(); ++i)
            EXPECT_EQ(cell->objPrice[i]->activeSelf(), static_cast<int>(i) == cell->idx);
        EXPECT_TRUE(cell->lockIcon->activeSelf());
        if (c.payment == PaymentType::GOLD) {
            EXPECT_EQ(cell->txtPriceGold->text(), "300");
        }

        // The stock changes without the cell taking part, so Refresh has to read ownership again.
        // After it no price may be left, whichever payment the skin has.
        Give(ItemType::Pin, 7);
        cell->Refresh();
        for (const auto& price : cell->objPrice) EXPECT_FALSE(price->activeSelf());
        EXPECT_FALSE(cell->lockIcon->activeSelf());
        // Overwrites the record with one whose quantity was left at its default, so that Pin 7 is
        // not owned again. Without this the next payment's cell would start with an owned skin and
        // show no price.
        ItemData none(ItemType::Pin, 7);
        Data().ModifyItemData(none);
    }
}

TEST_F(SkinsPurchaseTest, GoldBuysOnlyWithEnoughGoldAndEquipsNothingAndLimitedSkinsAreNotSold) {
    // AddGold takes a difference, so subtracting the current balance sets it to exactly 700,
    // whatever the fixture started with. The 500 gold rope then leaves 200.
    Data().AddGold(700 - DataManager::Gold(), "test");
    const auto candy = Data().ropeMaterialContainer->container[0];
    panel->PurchaseItem(candy);
    EXPECT_EQ(DataManager::Gold(), 200);
    EXPECT_EQ(Quantity(ItemType::Rope, 1), 1);
    // Id 0 is still in use: PurchaseItem hands over the skin but leaves equipping to Use.
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Rope, 0), 0);

    // The price of 1200 is above the 200 left, so neither the balance nor the quantity may change.
    const auto lava = SoldSkin(3, ItemType::Rope, PaymentType::GOLD, 1200);
    panel->PurchaseItem(lava);
    EXPECT_EQ(DataManager::Gold(), 200);
    EXPECT_EQ(Quantity(ItemType::Rope, 3), 0);

    panel->PurchaseItem(Data().ropeMaterialContainer->container[2]);
    EXPECT_EQ(Quantity(ItemType::Rope, 8), 0);

    // Use equips an owned skin, and nothing that is not owned.
    panel->SetPurchase(lava);
    // Use acts on the skin last passed to SetPurchase. The refused skin 3 is not owned, so id 0
    // stays in use; with the bought skin 1 selected, the same call equips it.
    panel->Use();
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Rope, 0), 0);
    panel->SetPurchase(candy);
    panel->Use();
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Rope, 0), 1);
}

TEST_F(SkinsPurchaseTest, APendingStorePurchaseNamesItsSkinInOneTextForm) {
    // The tag is the kind's name, a colon and the id. ParsePurchaseTag must read the same form
    // back, since the tag is all that tells which skin a pending purchase was for.
    EXPECT_EQ(CollectionPanel::PurchaseTag(*SoldSkin(6, ItemType::Rope, PaymentType::IAP)), "Rope:6");
    EXPECT_EQ(CollectionPanel::PurchaseTag(*SoldSkin(7, ItemType::BackGround, PaymentType::IAP)), "BackGround:7");
    struct Case {
        const char* tag;
        std::optional<std::pair<ItemType, int>> named;
    };
    // Id 0 is valid, while a missing colon, a missing or negative number, trailing characters and
    // an unknown kind are not. The last id has eleven digits and does not fit a 32-bit int, so it
    // must be refused and not wrapped to some other skin.
    const Case cases[] = {{"Rope:6", std::make_pair(ItemType::Rope, 6)},
                          {"Pin:0", std::make_pair(ItemType::Pin, 0)},
                          {"BackGround:12", std::make_pair(ItemType::BackGround, 12)},
                          {"", std::nullopt},
                          {"Rope6", std::nullopt},
                          {"Rope:", std::nullopt},
                          {"Rope:-1", std::nullopt},
                          {"Rope:6x", std::nullopt},
                          {"Hat:1", std::nullopt},
                          {"Rope:99999999999", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(CollectionPanel::ParsePurchaseTag(c.tag), c.named);
    }
}

TEST_F(SkinsPurchaseTest, AHandedBackPurchaseGrantsTheSkinItNamesOnceAndABadNameGrantsNothing) {
    const PurchaseCallback paid{1, "com.zentrik.ropes.premium_item", false};
    panel->OnItemPurchaseHandedBack("premium_item", "shop", "Rope:6", paid);
    EXPECT_EQ(Quantity(ItemType::Rope, 6), 1);
    // The same purchase delivered twice must leave the quantity at 1, not raise it to 2.
    panel->OnItemPurchaseHandedBack("premium_item", "shop", "Rope:6", paid);
    EXPECT_EQ(Quantity(ItemType::Rope, 6), 1) << "a skin is owned once";
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Rope, 0), 0);

    // The capture opens after the two good deliveries, so the count covers the bad ones alone:
    // three tags in the loop and one call that carries no tag make four errors. "Rope:77" is well
    // formed but names no skin in the container.
    engine::LogCapture log;
    for (const char* tag : {"", "Rope:77", "nonsense"})
        panel->OnItemPurchaseHandedBack("premium_item", "shop", tag, paid);
    panel->OnPurchaseHandedBack("premium_item", "shop", paid);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
    EXPECT_EQ(Quantity(ItemType::Rope, 77), 0);
}

TEST_F(SkinsPurchaseTest, TheKeepOfferSellsAGoldSkinForItsPriceAndKeepingItEquipsIt) {
    auto* popup = engine::Instantiate<UIKeepItemPopup>(UIKeepItemPopup::Template(), canvas->transform());
    ASSERT_NE(popup, nullptr);
    popup->Initialize(nullptr);
    // A balance of 400 lies between the two prices used below, so 500 shows the short-of-gold
    // colour and 300 the affordable one.
    Data().AddGold(400 - DataManager::Gold(), "test");

    // Only a gold skin has a price; a background gets the frame.
    popup->Show({});
    popup->SetUp(SoldSkin(9, ItemType::BackGround, PaymentType::ADS));
    EXPECT_FALSE(popup->buyButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->frameObj->activeSelf());
    // The same popup is set up again, so SetUp has to undo the earlier skin's state: the buy
    // button comes back and the background's frame goes.
    popup->SetUp(SoldSkin(2, ItemType::Pin, PaymentType::GOLD, 500));
    EXPECT_TRUE(popup->buyButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->frameObj->activeSelf());
    EXPECT_EQ(popup->priceText->text(), "500");
    EXPECT_EQ(popup->priceText->color(), CollectionPanel::kShortOfGold);
    EXPECT_EQ(popup->iconImg->sprite().name, "icon_2");

    popup->SetUp(SoldSkin(2, ItemType::Pin, PaymentType::GOLD, 300));
    EXPECT_EQ(popup->priceText->color(), CollectionPanel::kAffordable);
    // Buying here also equips, unlike PurchaseItem on the panel: 400 - 300 leaves 100, Pin 2 is
    // owned and in use, and the popup closes.
    popup->buyButton->onClick.Invoke();
    EXPECT_EQ(DataManager::Gold(), 100);
    EXPECT_EQ(Quantity(ItemType::Pin, 2), 1);
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Pin, 0), 2);
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    // The purchase closed the popup, so it is shown again first; otherwise the check that the
    // continue button closes it would pass without testing anything.
    popup->Show({});
    popup->continueButton->onClick.Invoke();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(DataManager::Gold(), 100);
}

TEST_F(SkinsPurchaseTest, RollingToASectionMovesTheOffersListToItWithinItsLength) {
    engine::ui::Node viewport(canvas, "Viewport");
    viewport.Rect({0.5f, 0.5f}, {1000.0f, 1000.0f});
    engine::ui::Node content(viewport, "Content");
    // The list hangs from the top edge and is 3000 high in a viewport of 1000, so its y can run
    // from 0 to 3000 - 1000 = 2000.
    content.Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Size({0.0f, 3000.0f});
    engine::ui::Node gold(content, "Gold");
    engine::ui::Node ticket(content, "Ticket");
    panel->contentIAP = content.rect();
    panel->viewportIAP = viewport.rect();
    panel->goldRectTF = gold.rect();
    panel->ticketRectTF = ticket.rect();
    struct Case {
        float sectionY;
        float listY;
    };
    // Above the top: the top; further down than the list reaches: its end.
    const Case cases[] = {{-1500.0f, 1500.0f}, {200.0f, 0.0f}, {-2500.0f, 2000.0f}};
    // The list moves by the section's y with the sign turned, held within 0 to 2000: -1500 gives
    // 1500, 200 would give -200 and stops at 0, and -2500 would give 2500 and stops at 2000.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sectionY);
        gold.rect()->set_anchoredPosition({0.0f, c.sectionY});
        panel->RollToGold();
        // Half a second of frames passes before the position is read, which gives a gradual roll
        // time to arrive.
        engine_.RunFrames(30, 1.0f / 60.0f);
        EXPECT_NEAR(content.rect()->anchoredPosition().y, c.listY, 0.5f);
    }
    // The gold section still stands at -2500 from the last case, so a list at 700 shows that
    // RollToTicket follows its own section.
    ticket.rect()->set_anchoredPosition({0.0f, -700.0f});
    panel->RollToTicket();
    engine_.RunFrames(30, 1.0f / 60.0f);
    EXPECT_NEAR(content.rect()->anchoredPosition().y, 700.0f, 0.5f);
}

} // namespace
