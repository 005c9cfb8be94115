// The resource bar: both balances, the ticket count to a new balance after
// its delay, the gold count that follows every change and keeps back what
// is still flying to it, and its shortcuts: on the menu to the shop page's
// gold cards, elsewhere to the gold or ticket mini shop.

#include <gtest/gtest.h>

#include <string>

#include "core/DataManager.h"
#include "economy/IResourceTarget.h"
#include "economy/RewardReceivedHub.h"
#include "economy/CollectionPanel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameScene.h"
#include "flow/menu_widgets/UIResourcesDisplay.h"
#include "shop/GoldMiniShop.h"
#include "tests/game/flow/menu_world.h"
#include "ui/TicketMiniShop.h"

namespace {

class ResourceBarTest : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        for (const char* name : {"GoldMiniShop", "TicketMiniShop"})
            manager_->PopupRefs.push_back({name, engine::AssetReference(name), true, {}});
        GameScene::RegisterShopPopups();
        manager_->PreloadHandlePopup({"GoldMiniShop", "TicketMiniShop"});
        engine_.Step(kDt);
    }

    // A bar of a screen other than the menu, with both buttons.
    UIResourcesDisplay* LooseBar() {
        engine::Prefab prefab{"Balances", [](engine::Transform* parent) {
                                  engine::ui::Node holder(parent, "Balances");
                                  holder.Rect({0.5f, 1.0f}, {1080.0f, 160.0f});
                                  UIResourcesDisplay::Build(holder, true);
                                  return holder.go();
                              }};
        engine::GameObject* made = engine::Instantiate(prefab, popupHolder_.go()->transform());
        Frames(1);
        return made->GetComponentInChildren<UIResourcesDisplay>();
    }
    static std::string Gold(const UIResourcesDisplay* bar) { return bar->goldText->text(); }
    static std::string Tickets(const UIResourcesDisplay* bar) { return bar->ticketText->text(); }
};

TEST_F(ResourceBarTest, ATicketGrantCountsUpAfterItsDelayAndADisabledBarStopsWhereItIs) {
    DataManager* data = DataManager::Instance();
    data->AddGold(1234 - DataManager::Gold(), "test");
    data->AddTicket(10 - DataManager::Ticket(), "test");
    UIResourcesDisplay* bar = LooseBar();
    EXPECT_EQ(Gold(bar), "1234") << "plain digits, no grouping";
    EXPECT_EQ(Tickets(bar), "10");

    data->AddTicket(100, "test", 0.5f);
    Frames(27);
    EXPECT_EQ(Tickets(bar), "10") << "the old balance during the delay";
    Frames(12);
    const int partway = std::stoi(Tickets(bar));
    EXPECT_GT(partway, 10);
    EXPECT_LT(partway, 110);
    Frames(60);
    EXPECT_EQ(Tickets(bar), "110") << "at the new balance 1 s after the delay";

    // Disabled in mid-count: the count stops; enabled again: the true balances.
    data->AddTicket(100, "test");
    Frames(6);
    bar->gameObject()->SetActive(false);
    const std::string stopped = Tickets(bar);
    EXPECT_NE(stopped, "210");
    data->AddTicket(5, "test");
    data->AddGold(6, "test");
    Frames(90);
    EXPECT_EQ(Tickets(bar), stopped);
    bar->gameObject()->SetActive(true);
    EXPECT_EQ(Tickets(bar), "215");
    EXPECT_EQ(Gold(bar), "1240");
}

TEST_F(ResourceBarTest, GoldCountsToTheRecordThroughOverlappingChangesAndWaitsForWhatIsFlying) {
    DataManager* data = DataManager::Instance();
    data->AddGold(1000 - DataManager::Gold(), "test");
    UIResourcesDisplay* bar = LooseBar();
    EXPECT_EQ(Gold(bar), "1000");

    // A spend, then a grant before its count is done: the count ends on the
    // record, not on the first change's end.
    data->AddGold(-300, "test");
    Frames(20);
    const int partway = std::stoi(Gold(bar));
    EXPECT_LT(partway, 1000);
    EXPECT_GT(partway, 700);
    data->AddGold(2500, "test", 0.2f);
    Frames(6);
    EXPECT_EQ(std::stoi(Gold(bar)), partway) << "no jump back to the old balance while the new count waits";
    Frames(80);
    EXPECT_EQ(Gold(bar), "3200");

    // A grant whose coins are still flying stays back until they land.
    data->AddGold(400, "test");
    RewardReceivedHub::AddCacheValue(zentrik::sdk::RES_type::GOLD, 400);
    Frames(80);
    EXPECT_EQ(Gold(bar), "3200");
    RewardReceivedHub::AddCacheValue(zentrik::sdk::RES_type::GOLD, -400);
    IResourceTarget::UpdateAmount(zentrik::sdk::RES_type::GOLD);
    Frames(10);
    EXPECT_NE(Gold(bar), "3200") << "counting up as the coins land";
    Frames(60);
    EXPECT_EQ(Gold(bar), "3600");
}

TEST_F(ResourceBarTest, OffTheMenuTheButtonsOpenTheMiniShopsAndTheirCloseRereadsTheBalances) {
    UIResourcesDisplay* bar = LooseBar();
    struct Case {
        engine::Button* button;
        bool gold;
    };
    for (const Case& c : {Case{bar->goldBtn.get(), true}, Case{bar->ticketBtn.get(), false}}) {
        ASSERT_NE(c.button, nullptr);
        ASSERT_TRUE(engine::ui::Click(c.button->gameObject(), kDt));
        Frames(30);
        PopupUI* shop = c.gold ? static_cast<PopupUI*>(manager_->GetPopupActive<GoldMiniShop>())
                               : static_cast<PopupUI*>(manager_->GetPopupActive<TicketMiniShop>());
        ASSERT_NE(shop, nullptr) << (c.gold ? "gold" : "ticket");
        // Gold follows the balance while the mini shop is open.
        DataManager::Instance()->AddGold(50, "test");
        Frames(70);
        EXPECT_EQ(Gold(bar), std::to_string(DataManager::Gold()));
        shop->Hide();
        Frames(30);
        EXPECT_EQ(Gold(bar), std::to_string(DataManager::Gold()));
        EXPECT_EQ(Tickets(bar), std::to_string(DataManager::Ticket()));
    }
}

TEST_F(ResourceBarTest, OnTheMenuGoldTurnsToTheShopAndScrollsItsListToTheGoldCards) {
    OpenMenu();
    auto* bar = Find<UIResourcesDisplay>("UIResourcesDisplay");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->ticketBtn.get(), nullptr) << "the shop page sells no tickets: the ticket counter only counts";
    auto* shop = menu->GetMenuTabPanel<CollectionPanel>();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->goldRectTF.get(), nullptr);

    ASSERT_TRUE(engine::ui::Click(bar->goldBtn->gameObject(), kDt));
    Frames(60);
    EXPECT_EQ(menu->currentIndex, 0);
    EXPECT_EQ(pager()->currentIndex, 0);
    // The gold cards at the top of the list, as far as the list scrolls.
    float sectionY = 0.0f;
    for (engine::Transform* step = shop->goldRectTF.get(); step != shop->contentIAP.get(); step = step->parent())
        sectionY += static_cast<engine::RectTransform*>(step)->anchoredPosition().y;
    ASSERT_LT(sectionY, 0.0f);
    const float range = std::max(0.0f, shop->contentIAP->rect().height - shop->viewportIAP->rect().height);
    EXPECT_FLOAT_EQ(shop->contentIAP->anchoredPosition().y, std::min(range, -sectionY));
    EXPECT_EQ(manager_->GetPopupActive<GoldMiniShop>(), nullptr);

    // No ticket section: a roll to it logs and leaves the list alone.
    const float at = shop->contentIAP->anchoredPosition().y;
    shop->RollToTicket();
    Frames(30);
    EXPECT_EQ(shop->contentIAP->anchoredPosition().y, at);
}

} // namespace
