// The mini shops in the running game, by taps: short of tickets on the grass
// revive, the ticket mini shop's card is bought through the store, the
// tickets arrive, the shop closes and the revive pays with them at once, and
// the level goes on;
// short of gold for a booster, a gold card bought in the gold mini shop
// closes both popups, the game goes on, and a second tap sells the booster
// for the new gold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/controllers/LevelController.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "economy/RewardReceivedHub.h"
#include "economy/UIReceiveGift.h"
#include "engine/core/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "flow/level_screens/UIRevivePopupByGrass.h"
#include "mechanics/boosters/UIBoosterButton.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "mechanics/boosters/UIBuyBoosterPopup.h"
#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"
#include "shop/GoldMiniShop.h"
#include "shop/GoldPack.h"
#include "shop/PackShop.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"
#include "tests/support/store_taps.h"
#include "ui/TicketMiniShop.h"

namespace {

using master::PackType;

// Plays real levels with balances forced to zero, so that a shortage leads into a mini shop, and
// then buys a card there through the simulated store. PlayLevel brings the app to a board that
// takes touches, SetBalance empties the purse once the app runs, and ShownCard finds the card to
// tap. The tests then watch three things settle over the following frames: the balance, the popups
// and the game state. The store belongs to the fixture and stays installed until the app has
// stopped.
class MiniShopRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        platform::store::IStore::Install(&store);
    }
    void TearDown() override {
        StopApp();
        platform::store::IStore::Install(nullptr);
    }

    // A returning player at the level, on its board once it takes touches.
    Vornic::LevelController* PlayLevel(int level) {
        ReturningPlayer(level);
        StartApp();
        if (!RunThroughSplash()) return nullptr;
        engine_.RunFrames(120, kDt);
        pack_offers::CloseAll(engine_, kDt);
        MainScreenUI* menu = nullptr;
        // The lambda looks the menu up again at each check and leaves the last one found in the
        // variable, so a null afterwards means that no menu existed at the last look.
        engine_.RunUntil(
            [&menu] {
                menu = engine::FindObjectOfType<MainScreenUI>();
                return menu && menu->gameObject()->activeInHierarchy();
            },
            1200, kDt);
        // A missing menu and a failed click both end in null, as a failed splash does, so callers
        // need a single check.
        if (!menu || !engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt)) return nullptr;
        return ReadyBoard();
    }

    template <typename Popup>
    Popup* WaitShown() {
        return WaitForPopup<Popup>(300, 30);
    }

    // Searches below one popup only, because a card of the same type may also exist on the menu's
    // shop page. It returns the first active match, or null.
    template <typename Card>
    static Card* ShownCard(engine::GameObject* under, PackType type) {
        for (Card* card : under->GetComponentsInChildren<Card>(false))
            if (card->TypePackage() == type && card->gameObject()->activeInHierarchy()) return card;
        return nullptr;
    }

    bool BuyByTap(BasePack& card) { return store_taps::BuyByTap(engine_, store, card, kDt); }
    bool ClaimGift() { return store_taps::ClaimGift(engine_, kDt); }

    // Reaches exact balances by adding the difference, which is negative when the player has more:
    // from 800 gold, a target of 0 adds -800. It uses the DataManager instance, and the tests call
    // it after the app has started.
    static void SetBalance(int gold, int tickets) {
        DataManager::Instance()->AddGold(gold - DataManager::Gold(), "test");
        DataManager::Instance()->AddTicket(tickets - DataManager::Ticket(), "test");
    }

    platform::store::SimulatedStore store;
};

TEST_F(MiniShopRoadTest, TicketsBoughtFromTheGrassRevivesShortcutGoStraightOnWithTheReviveAndTheLevelGoesOn) {
    Vornic::LevelController* controller = PlayLevel(5);
    ASSERT_NE(controller, nullptr);
    // The price is set to 2 tickets on the live configuration, after the start and before the
    // revive popup opens, so the sums below do not hang on the default price.
    ConfigManager::Instance()->gameConfig.reviveByTicket = std::vector<std::int32_t>{2};
    SetBalance(0, 0);
    // The loss is reported directly to the controller, which saves playing the level until the
    // grass ends it.
    controller->OnFinishLevel(false, "grass", 0.0f, ELoseBy::GRASS);
    engine::Ref<UIRevivePopupByGrass> revive(WaitShown<UIRevivePopupByGrass>());
    ASSERT_TRUE(revive);

    ASSERT_TRUE(engine::ui::Click(revive->reviveTicketButton->gameObject(), kDt));
    engine::Ref<TicketMiniShop> shop(WaitShown<TicketMiniShop>());
    ASSERT_TRUE(shop) << "no ticket: the ticket mini shop opens over the revive";
    PackShop* card = ShownCard<PackShop>(shop->gameObject(), PackType::TicketPack1);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->where, "mini_shop");
    ASSERT_TRUE(BuyByTap(*card));
    // Looks at the last product id the store was asked for, to prove that the tap bought this card
    // and not a neighbour.
    EXPECT_EQ(store.purchaseRequests().back(), "com.zentrik.ropes.ticket_pack_1");
    // The 5 tickets bought pay the revive's 2 at once: no second tap.
    ASSERT_TRUE(engine_.RunUntil([] { return DataManager::Ticket() == 3; }, 600, kDt))
        << "the purchase goes straight on with the revive; tickets: " << DataManager::Ticket();
    engine_.RunFrames(30, kDt);
    // A closed popup may be destroyed or merely hidden, so an empty Ref and one that no longer
    // shows both pass.
    EXPECT_TRUE(!shop || !shop->isShowing()) << "the shop closes with the purchase";
    EXPECT_TRUE(!revive || !revive->isShowing()) << "the revive is done";
    // The result is ignored on purpose, since the test does not depend on a gift popup being
    // there. The balance is checked again below because claiming must not add tickets: 5 bought
    // less 2 spent stays 3.
    ClaimGift();
    EXPECT_EQ(DataManager::Ticket(), 3);
    EXPECT_FALSE(controller->isEnded) << "the revived level goes on";
    ASSERT_TRUE(engine_.RunUntil([] { return GameManager::GameState == EGameState::RUNNING; }, 900, kDt));
}

TEST_F(MiniShopRoadTest, TicketsBoughtFromTheLevelsTicketButtonCloseTheShopAndTheLevelGoesOn) {
    Vornic::LevelController* controller = PlayLevel(5);
    ASSERT_NE(controller, nullptr);
    // The next step is a real tap on the level's screen, so the test waits until nothing lies over
    // it.
    ASSERT_TRUE(WaitUncovered());
    SetBalance(0, 0);
    UIIngameScreen* screen = UIIngameScreen::Current();
    ASSERT_TRUE(screen && screen->btnTicket);
    ASSERT_TRUE(engine::ui::Click(screen->btnTicket->gameObject(), kDt));
    engine::Ref<TicketMiniShop> shop(WaitShown<TicketMiniShop>());
    ASSERT_TRUE(shop) << "the ticket button opens the ticket mini shop";
    // The game is paused while the shop is open, which gives the later wait for RUNNING its
    // meaning: the level has to be resumed by the close.
    EXPECT_EQ(GameManager::GameState, EGameState::PAUSE);
    PackShop* card = ShownCard<PackShop>(shop->gameObject(), PackType::TicketPack1);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(BuyByTap(*card));
    // Nothing is waiting to be paid on this path, so all 5 tickets stay, unlike the revive, which
    // spends 2 of them at once.
    ASSERT_TRUE(engine_.RunUntil([] { return DataManager::Ticket() == 5; }, 600, kDt));
    engine_.RunFrames(30, kDt);
    EXPECT_TRUE(!shop || !shop->isShowing()) << "the purchase closes the shop";
    ClaimGift();
    ASSERT_TRUE(engine_.RunUntil([] { return GameManager::GameState == EGameState::RUNNING; }, 900, kDt))
        << "the level goes on";
    EXPECT_FALSE(controller->isEnded);
}

TEST_F(MiniShopRoadTest, AGoldCardBoughtInTheGoldMiniShopClosesBackToTheBoosterAndASecondTapSellsIt) {
    Vornic::LevelController* controller = PlayLevel(4);
    ASSERT_NE(controller, nullptr);
    // With no gold and, just below, no scissors, the first tap has to offer the booster for sale
    // and the second has to find the purse too small.
    SetBalance(0, 0);
    ItemData scissors(ItemType::Booster, static_cast<int>(EBoosterType::Scissor));
    scissors.quantity = 0;
    DataManager::Instance()->ModifyItemData(scissors);
    UIBoosterButton* button = UIIngameScreen::Current()->boosterPanel->GetBoosterButton(EBoosterType::Scissor);
    ASSERT_NE(button, nullptr);

    ASSERT_TRUE(engine::ui::Click(button->gameObject(), kDt));
    engine::Ref<UIBuyBoosterPopup> buy(WaitShown<UIBuyBoosterPopup>());
    ASSERT_TRUE(buy);
    ASSERT_TRUE(engine::ui::Click(buy->goldBuyBtn->gameObject(), kDt));
    engine::Ref<GoldMiniShop> shop(WaitShown<GoldMiniShop>());
    ASSERT_TRUE(shop) << "too little gold: the gold mini shop opens";
    GoldPack* card = ShownCard<GoldPack>(shop->gameObject(), PackType::GoldPack1);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(BuyByTap(*card));
    ASSERT_TRUE(engine_.RunUntil([] { return DataManager::Gold() == 500; }, 600, kDt));
    engine_.RunFrames(60, kDt);
    EXPECT_TRUE(!shop || !shop->isShowing());
    EXPECT_TRUE(!buy || !buy->isShowing());
    // Buying gold does not buy the booster as well: the count is still 0, and the player has to
    // tap again.
    EXPECT_EQ(DataManager::Instance()->GetItemData(ItemType::Booster, static_cast<int>(EBoosterType::Scissor)).quantity, 0);
    ASSERT_TRUE(engine_.RunUntil([] { return GameManager::GameState == EGameState::RUNNING; }, 900, kDt))
        << "the game goes on";

    // The condition acts as well as checks: each try runs 30 frames and then clicks, and the first
    // click that lands ends the wait, so the button is not tapped twice. Retrying covers the time
    // in which the board cannot be tapped yet.
    ASSERT_TRUE(engine_.RunUntil([button, this] {
        engine_.RunFrames(30, kDt);
        return engine::ui::Click(button->gameObject(), kDt);
    }, 40, kDt));
    // The Ref is filled again because the first popup was closed along with the mini shop.
    buy = engine::Ref<UIBuyBoosterPopup>(WaitShown<UIBuyBoosterPopup>());
    ASSERT_TRUE(buy);
    // The price is read from the popup before the purchase, since the popup may be gone
    // afterwards. This keeps the test free of a fixed price: at 200, the 500 gold would end on
    // 300.
    const int price = std::stoi(buy->numberGold->text());
    ASSERT_TRUE(engine::ui::Click(buy->goldBuyBtn->gameObject(), kDt));
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(DataManager::Gold(), 500 - price);
}

} // namespace
