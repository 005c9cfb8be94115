// The booster reward popups of the running game's UI manager: the free
// ticket and the two boosters are granted once per showing, the gift popup
// names its booster and closes on its claim button, and the buy popup's
// ticket purchase spends tickets or opens the ticket mini shop when short.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/ItemBoosterSO.h"
#include "core/ItemType.h"
#include "engine/core/GameObject.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameScene.h"
#include "flow/MainScreenUI.h"
#include "mechanics/boosters/UIBuyBoosterPopup.h"
#include "mechanics/boosters/UIGiftBoosterPopup.h"
#include "mechanics/boosters/UIUnlockBoosterPopup.h"
#include "shop/ShopTab.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ads_world.h"
#include "tests/support/pack_offers.h"
#include "tools/autoplay/AutoPlayer.h"
#include "ui/TicketMiniShop.h"
#include "ui/UIManager.h"

namespace {

// Runs the built game inside a sandbox and drives its booster popups through real frames, taps and
// direct calls. Setup brings the game to an idle home screen; helpers then fix the ticket stock,
// open a popup and let time pass before a test reads the result. Popups are held in engine::Ref
// and tested for null after closing, because a closed popup may already be gone. The buy popup's
// answers collect in a list on the fixture, so a test can check both their values and how often
// they came.
class BoosterGiftPopupsTest : public SandboxTest {
protected:
    BoosterGiftPopupsTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}
    static constexpr float kDt = autoplay::AutoPlayer::kFrame;

    void SetUp() override {
        // The ads world has to exist before the game is built on the next line, so it sits in an
        // optional and is filled here from the engine and clock.
        ads_.emplace(engine_, clock);
        game_ = GameScene::BuildGame();
        // A returning player, who starts on the home screen.
        DataManager::Level(4);
        UIManager* ui = game_.ui;
        // Waits at most 1200 frames for the home screen. A fatal failure here makes gtest skip the
        // test body, so no test runs against a half-started game.
        ASSERT_TRUE(engine_.RunUntil([ui] { return ui->GetScreenActive<MainScreenUI>() != nullptr; }, 1200, kDt));
        Idle(1.5f);
        // Offers that popped up during the idle time are closed so that they don't lie over the
        // popups under test.
        pack_offers::CloseAll(engine_, kDt);
    }

    // Adding 0.5 before the cast rounds to the nearest frame. With a frame of 1/60 s, 0.6 s gives
    // 36 frames, where plain truncation could lose one to float error.
    void Idle(float seconds) { engine_.RunFrames(static_cast<int>(seconds / kDt + 0.5f), kDt); }

    // Renders the current scenes to a PNG in the sandbox and requires more than 2000 bytes, which
    // catches an empty file but doesn't compare pictures. With APP_SCREENS_KEEP set, the image is
    // also copied to that folder, which must exist or copy_file throws. A failed ASSERT leaves
    // only this helper; the calling test goes on.
    void Shoot(const char* name) {
        engine::SdlRenderer shot;
        shot.Render(engine_.sceneManager());
        const std::filesystem::path file = sandbox.root() / name;
        ASSERT_TRUE(shot.SaveScreenshot(file.string()));
        EXPECT_GT(std::filesystem::file_size(file), 2000u);
        if (const char* keep = std::getenv("APP_SCREENS_KEEP"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    }

    static std::shared_ptr<Vornic::ItemBoosterSO> Booster(EBoosterType type, const char* name) {
        auto item = std::make_shared<Vornic::ItemBoosterSO>();
        item->boosterType = type;
        // The ID repeats the enum number because Count looks up the inventory by that same number.
        item->ID = static_cast<int>(type);
        item->itemType = ItemType::Booster;
        item->Name = name;
        item->decs = "_booster_decs";
        item->icon = engine::Sprite("icon_booster_scissor");
        return item;
    }
    static int Count(EBoosterType type) {
        return DataManager::Instance()->GetItemData(ItemType::Booster, static_cast<int>(type)).quantity;
    }
    // Tickets can only be shifted here, so the difference is added: holding 6 and asking for 2
    // adds -4.
    static void SetTickets(int tickets) { DataManager::Instance()->AddTicket(tickets - DataManager::Ticket(), "test"); }
    // A null button gives false instead of a crash, so callers can wrap the tap in ASSERT_TRUE.
    static bool Tap(const engine::Ref<engine::Button>& button) {
        return button && engine::ui::Click(button->gameObject(), kDt);
    }

    // The buy popup of the scissors, as the booster bar opens it, counting its reports.
    engine::Ref<UIBuyBoosterPopup> OpenBuyPopup() {
        UIBuyBoosterPopup* popup = game_.ui->ShowPopup<UIBuyBoosterPopup>();
        if (!popup) return nullptr;
        // Each report lands in the list: the tests below expect 1 for a ticket purchase and 0 when
        // the popup closes without one.
        popup->SetItemInfo(Booster(EBoosterType::Scissor, "Scissor"), [this](int number) { reports.push_back(number); });
        Idle(0.6f);
        return popup;
    }

    // The scissors at a remote ticket price, bought with too few tickets:
    // the ticket mini shop opens over the buy popup.
    engine::Ref<TicketMiniShop> ShortOfTickets(int price, int tickets, engine::Ref<UIBuyBoosterPopup>& popup) {
        // A table with a single entry sets the price for a first purchase, at buy count 0.
        ConfigManager::Instance()->gameConfig.buyBoosterByTicket = std::vector<std::int32_t>{price};
        SetTickets(tickets);
        // Handed back through the parameter so that the test can watch the buy popup and the shop
        // above it separately.
        popup = OpenBuyPopup();
        if (!popup) return {};
        popup->BuyByTicket();
        Idle(0.6f);
        engine::Ref<TicketMiniShop> shop(game_.ui->GetPopupActive<TicketMiniShop>());
        // ADD_FAILURE is used because ASSERT macros can't stand in a function that returns a
        // value.
        if (shop && !(shop->_shopTab && shop->_shopTab->OnActionBuyDone)) ADD_FAILURE() << "the shop hears no purchase";
        return shop;
    }
    // Fires the shop's purchase callback directly with one default resource. Tests put the tickets
    // or the booster in stock beforehand, since the popup's reaction depends on what the player
    // then owns.
    void ShopPurchase(TicketMiniShop& shop) { shop._shopTab->OnActionBuyDone(std::vector<DataResource>(1)); }

    GameScene::Game game_;
    std::optional<ads_world::AdsWorld> ads_;
    std::vector<int> reports;
};

} // namespace

TEST_F(BoosterGiftPopupsTest, TheFreeTicketIsGrantedOnceAndMarkedClaimed) {
    SetTickets(3);
    DataManager::IsClaimFreeTicket(false);
    engine::Ref<UIUnlockBoosterPopup> popup(game_.ui->ShowPopup<UIUnlockBoosterPopup>());
    ASSERT_TRUE(popup) << "the scene's UI manager knows the popup";
    popup->SetInfoFreeTicket();
    Idle(0.6f);
    EXPECT_EQ(popup->amountText->text(), "X1");
    EXPECT_EQ(popup->titleText->text(), "TICKET");
    EXPECT_FALSE(popup->iconImage->sprite().name.empty());
    EXPECT_TRUE(popup->btnClaimFreeTicket->gameObject()->activeSelf());
    EXPECT_FALSE(popup->claimButton->gameObject()->activeSelf());
    // The 0.6 s idle above outlasts the growth, so the scale must have settled at exactly full
    // size.
    EXPECT_FLOAT_EQ(popup->holder->localScale().x, 1.0f) << "grown in after 0.5 s";
    Shoot("unlock_booster_free_ticket.png");

    ASSERT_TRUE(Tap(popup->btnClaimFreeTicket));
    EXPECT_EQ(DataManager::Ticket(), 4);
    EXPECT_TRUE(DataManager::IsClaimFreeTicket());
    EXPECT_TRUE(!popup || !popup->isShowing()) << "closed, and gone unless cached";
    // A late second claim, or the other form's claim, grants nothing more.
    if (popup) popup->ClaimFreeTicket();
    if (popup) popup->Claim();
    // Gives a delayed grant time to show up before the tickets are counted again.
    Idle(0.6f);
    EXPECT_EQ(DataManager::Ticket(), 4);
}

TEST_F(BoosterGiftPopupsTest, TheBoosterFormAddsTwoToTheInventoryOnce) {
    ItemData line(ItemType::Booster, static_cast<int>(EBoosterType::FlipBoard));
    // Starting from 1 makes a single grant of two visible as 3; a repeated grant would give 5.
    line.quantity = 1;
    DataManager::Instance()->ModifyItemData(line);
    // Kept to show that the free ticket claim does nothing on a popup that was set up for a
    // booster.
    const int tickets = DataManager::Ticket();
    engine::Ref<UIUnlockBoosterPopup> popup(game_.ui->ShowPopup<UIUnlockBoosterPopup>());
    ASSERT_TRUE(popup);
    popup->SetInfo(Booster(EBoosterType::FlipBoard, "FlipBoard"));
    Idle(0.6f);
    EXPECT_EQ(popup->amountText->text(), "X2");
    EXPECT_EQ(popup->titleText->text(), "FlipBoard");
    EXPECT_TRUE(popup->claimButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->btnClaimFreeTicket->gameObject()->activeSelf());

    ASSERT_TRUE(Tap(popup->claimButton));
    EXPECT_TRUE(!popup || !popup->isShowing());
    if (popup) popup->Claim();
    if (popup) popup->ClaimFreeTicket();
    Idle(0.6f);
    EXPECT_EQ(Count(EBoosterType::FlipBoard), 3);
    EXPECT_EQ(DataManager::Ticket(), tickets);

    // A showing without a form has nothing to hand out.
    popup = game_.ui->ShowPopup<UIUnlockBoosterPopup>();
    ASSERT_TRUE(popup);
    // If the booster of the earlier showing were carried over, this claim would raise the count
    // from 3 to 5.
    popup->Claim();
    EXPECT_EQ(Count(EBoosterType::FlipBoard), 3);
}

TEST_F(BoosterGiftPopupsTest, TheGiftPopupNamesItsBoosterAndClosesOnClaim) {
    engine::Ref<UIGiftBoosterPopup> popup(game_.ui->ShowPopup<UIGiftBoosterPopup>());
    ASSERT_TRUE(popup) << "the scene's UI manager knows the popup";
    // The order matters: 2 comes right before the unknown numbers, so the picture they keep is the
    // flip board.
    const struct {
        int booster;
        const char* name;
        const char* sprite;
    } cases[] = {{0, "Scissor", "icon_booster_scissor"},
                 {3, "Hammer", "icon_booster_hammer"},
                 {2, "FlipBoard", "icon_booster_flip_board"},
                 // An unknown number shows its number and keeps the picture.
                 {9, "9", "icon_booster_flip_board"},
                 {-1, "-1", "icon_booster_flip_board"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.booster);
        popup->SetBoosterGift(c.booster);
        EXPECT_EQ(popup->textBooster->text(), c.name);
        EXPECT_EQ(popup->textDesc->text(), c.name);
        EXPECT_EQ(popup->imgBooster->sprite().name, c.sprite);
    }
    // The loop ended on -1, so a known booster is set again before the screenshot.
    popup->SetBoosterGift(2);
    Idle(0.6f);
    Shoot("gift_booster.png");
    ASSERT_TRUE(Tap(popup->btnClaim));
    Idle(0.6f);
    EXPECT_TRUE(!popup || !popup->isShowing());
}

TEST_F(BoosterGiftPopupsTest, TheTicketPurchaseSpendsTicketsAndReportsOnce) {
    // The built-in ticket price is 0: the booster goes for nothing spent.
    SetTickets(0);
    engine::Ref<UIBuyBoosterPopup> popup = OpenBuyPopup();
    ASSERT_TRUE(popup);
    popup->BuyByTicket();
    // A second purchase on the same popup must neither report nor count again.
    if (popup) popup->BuyByTicket();
    Idle(0.6f);
    EXPECT_EQ(reports, std::vector<int>{1});
    EXPECT_TRUE(!popup || !popup->isShowing());
    EXPECT_EQ(DataManager::CountBuyBooster[EBoosterType::Scissor], 1);
    EXPECT_EQ(DataManager::Ticket(), 0);

    // A remote price table, read at this level's buy count (1 → 5).
    ConfigManager::Instance()->gameConfig.buyBoosterByTicket = std::vector<std::int32_t>{2, 5};
    SetTickets(6);
    // Drops the first purchase's report; otherwise the list would read {1, 1} below.
    reports.clear();
    popup = OpenBuyPopup();
    ASSERT_TRUE(popup);
    popup->BuyByTicket();
    Idle(0.6f);
    EXPECT_EQ(reports, std::vector<int>{1});
    // The count stood at 1, so the second entry applies and 6 - 5 leaves 1. Reading the first
    // entry would leave 4.
    EXPECT_EQ(DataManager::Ticket(), 1);
    EXPECT_EQ(DataManager::CountBuyBooster[EBoosterType::Scissor], 2);
}

TEST_F(BoosterGiftPopupsTest, ShortOfTicketsTheMiniShopSellsThemAndThePurchaseGoesAhead) {
    // Writes the scissors' inventory line before the popup opens, because scissors gained while
    // the shop is open end the purchase differently, as the next test shows.
    DataManager::Instance()->ModifyItemData(ItemData(ItemType::Booster, static_cast<int>(EBoosterType::Scissor)));
    engine::Ref<UIBuyBoosterPopup> popup;
    engine::Ref<TicketMiniShop> shop = ShortOfTickets(3, 1, popup);
    ASSERT_TRUE(shop);
    ASSERT_TRUE(shop->isShowing());
    EXPECT_TRUE(popup->isShowing()) << "the buy popup stays under the shop";
    EXPECT_TRUE(reports.empty());

    // A purchase that still leaves too few tickets keeps both open.
    SetTickets(2);
    ShopPurchase(*shop);
    EXPECT_TRUE(shop->isShowing());
    EXPECT_TRUE(popup->isShowing());
    EXPECT_TRUE(reports.empty());

    SetTickets(10);
    ShopPurchase(*shop);
    Idle(0.6f);
    EXPECT_TRUE(!shop || !shop->isShowing());
    EXPECT_TRUE(!popup || !popup->isShowing());
    // Two shop purchases, yet one report: the first one left the popup waiting.
    EXPECT_EQ(reports, std::vector<int>{1});
    // The pending purchase went through without another tap, at 10 - 3 = 7.
    EXPECT_EQ(DataManager::Ticket(), 7);
    EXPECT_EQ(DataManager::CountBuyBooster[EBoosterType::Scissor], 1);
}

TEST_F(BoosterGiftPopupsTest, ABoosterBoughtInTheTicketShopClosesBothWithoutSpendingTickets) {
    engine::Ref<UIBuyBoosterPopup> popup;
    engine::Ref<TicketMiniShop> shop = ShortOfTickets(3, 1, popup);
    ASSERT_TRUE(shop);
    // The stock gains the very booster the popup is selling while the shop is open, and the
    // tickets stay at 1, below the price of 3.
    ItemData line(ItemType::Booster, static_cast<int>(EBoosterType::Scissor));
    line.quantity = 1;
    DataManager::Instance()->ModifyItemData(line);
    ShopPurchase(*shop);
    Idle(0.6f);
    EXPECT_TRUE(!shop || !shop->isShowing());
    EXPECT_TRUE(!popup || !popup->isShowing());
    // The report is 0 and the buy count stays untouched, since no ticket purchase took place.
    EXPECT_EQ(reports, std::vector<int>{0});
    EXPECT_EQ(DataManager::Ticket(), 1);
    EXPECT_EQ(DataManager::CountBuyBooster[EBoosterType::Scissor], 0);
}

TEST_F(BoosterGiftPopupsTest, AShopPurchaseAfterTheBuyPopupClosedChangesNothing) {
    engine::Ref<UIBuyBoosterPopup> popup;
    engine::Ref<TicketMiniShop> shop = ShortOfTickets(3, 0, popup);
    ASSERT_TRUE(shop);
    // The shop covers the popup's buttons; the popup closes under it.
    popup->Close();
    EXPECT_EQ(reports, std::vector<int>{0});
    // The callback went with the hide: a later close reports nothing.
    if (popup) popup->Close();
    EXPECT_EQ(reports, std::vector<int>{0});

    // Ten tickets would cover the price of 3, so a purchase still pending from the closed popup
    // would show as 7 tickets, a report of 1 and a buy count of 1.
    SetTickets(10);
    ShopPurchase(*shop);
    Idle(0.6f);
    EXPECT_EQ(reports, std::vector<int>{0});
    EXPECT_EQ(DataManager::Ticket(), 10);
    EXPECT_EQ(DataManager::CountBuyBooster[EBoosterType::Scissor], 0);
}
