// The card collection in the running game, by taps: the collection tab
// shows the album, the stars and the season; a star chest bought with stars
// grants its prizes, and once their popup closes its card pack opens in the
// pack-opening popup and the album shows the cards; a completed topic pays
// its prize once from its popup, and one completed by an opening is offered
// after the packs; the grand prize pays once; the help popup opens and
// closes.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "sdk/LogEvent.h"
#include "economy/ChestStarRow.h"
#include "economy/CollectionCardManager.h"
#include "economy/CollectionCardUI.h"
#include "economy/CollectionItemContainerSO.h"
#include "economy/ItemCollection.h"
#include "economy/NewCollectionPanel.h"
#include "economy/PopupCardStar.h"
#include "economy/PopupClaimTopic.h"
#include "economy/PopupCollectionTopic.h"
#include "economy/PopupOpenCard.h"
#include "economy/PopupReceiveGift.h"
#include "economy/VisualShowGiftGeneral.h"
#include "engine/device/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/PopupInforCollection.h"
#include "flow/SwipePanel.h"
#include "ui/NotifyPanel.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"

namespace {

class CardCollectionRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(270, 480, false);
    }
    void TearDown() override { StopApp(); }

    // The menu of a returning player, the start offers closed, on the collection tab.
    NewCollectionPanel* OpenCollection(const std::function<void()>& beforeTap = {}) {
        ReturningPlayer(15);
        StartApp();
        EXPECT_TRUE(RunThroughSplash());
        MainScreenUI* menu = WaitForMenu();
        if (!menu) return nullptr;
        golden_join::Close(engine_, kDt);
        pack_offers::CloseAll(engine_, kDt);
        if (beforeTap) beforeTap();
        engine::GameObject* tab = menu->gameObject()->transform()->Find("TabBar/Tab_Collection")->gameObject();
        EXPECT_TRUE(engine::ui::Click(tab, kDt));
        EXPECT_TRUE(engine_.RunUntil([menu] { return menu->swipePanel->CurrentIndex() == 4; }, 60, kDt));
        engine_.RunFrames(40, kDt);
        return menu->GetMenuTabPanel<NewCollectionPanel>();
    }

    void Tap(engine::Component* c) { ASSERT_TRUE(c && engine::ui::Click(c->gameObject(), kDt)); }
    void Tap(engine::GameObject* o) { ASSERT_TRUE(o && engine::ui::Click(o, kDt)); }

    // Taps the gift popup's claim button and waits for the popup to go.
    void CloseGift() {
        engine::Ref<PopupReceiveGift> gift(WaitForPopup<PopupReceiveGift>(300, 30));
        ASSERT_TRUE(gift);
        auto* content = gift->gameObject()->GetComponentInChildren<VisualShowGiftGeneral>();
        ASSERT_TRUE(content && content->btnClose);
        Tap(content->btnClose.get());
        EXPECT_TRUE(engine_.RunUntil([&gift] { return !gift || !gift->isShowing(); }, 300, kDt));
    }

    // Buys the star shop's first chest (30 stars, a small card pack).
    void BuyFirstChest(NewCollectionPanel* tab) {
        Tap(tab->btnStar.get());
        PopupCardStar* shop = WaitForPopup<PopupCardStar>(300, 10);
        ASSERT_NE(shop, nullptr);
        ASSERT_FALSE(shop->chestRows.empty());
        Tap(shop->chestRows[0]->btnBuy.get());
    }

    static std::string Toast() {
        NotifyPanel* toast = engine::FindObjectOfType<NotifyPanel>();
        return toast && toast->text ? toast->text->text() : std::string();
    }

    static void OwnTopic(int topic) {
        const CollectionTopicData* data =
            CollectionCardManager::Album()->GetCollectionTopicData(static_cast<CollectionTopic>(topic));
        for (CollectionCard card : data->collectionCards) {
            ItemData line(ItemType::Card, static_cast<int>(card));
            line.quantity = 1;
            DataManager::Instance()->ModifyItemData(line);
        }
    }
};

} // namespace

TEST_F(CardCollectionRoadTest, AStarChestsPackOpensIntoTheAlbum) {
    NewCollectionPanel* tab = OpenCollection();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->itemCollections.size(), 9u);
    EXPECT_EQ(tab->txtProcess->text(), "0/81");
    EXPECT_EQ(tab->txtStar->text(), "0");
    // The game's start moved the album to the season of today.
    EXPECT_NE(tab->txtDayRemaining->text(), "Finished");
    EXPECT_FALSE(tab->txtDayRemaining->text().empty());

    // Too few stars: the chest says so and grants nothing.
    const int goldBefore = DataManager::Gold();
    BuyFirstChest(tab);
    EXPECT_EQ(Toast(), ChestStarRow::kToastNotEnough);
    EXPECT_EQ(engine::FindObjectOfType<PopupReceiveGift>(), nullptr);

    CollectionCardManager::NumStar(30);
    if (PopupCardStar* shop = engine::FindObjectOfType<PopupCardStar>()) shop->SetNumStar();
    engine::Ref<PopupCardStar> shop(engine::FindObjectOfType<PopupCardStar>());
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->txtStar->text(), "30");
    Tap(shop->chestRows[0]->btnBuy.get());
    EXPECT_EQ(CollectionCardManager::NumStar(), 0);
    EXPECT_EQ(shop->txtStar->text(), "0");
    EXPECT_EQ(DataManager::Gold(), goldBefore + 200);
    EXPECT_EQ(DataManager::Instance()->GetItemData(ItemType::CardPack, 0).quantity, 1);
    CloseGift();

    // The pack opens: three cards, all new, the pack used up.
    engine::Ref<PopupOpenCard> opening(WaitForPopup<PopupOpenCard>(300, 30));
    ASSERT_TRUE(opening);
    EXPECT_EQ(DataManager::Instance()->GetItemData(ItemType::CardPack, 0).quantity, 0);
    ASSERT_EQ(opening->collectionCardsDataGet.size(), 3u);
    int shownNew = 0;
    for (const engine::Ref<CollectionCardUI>& cell : opening->collectionCardsRow1)
        if (cell->gameObject()->activeSelf() && cell->imgNew->activeSelf()) ++shownNew;
    EXPECT_EQ(shownNew, 3);
    Shot("collection_pack_opening");
    const std::vector<CollectionCardData> drawn = opening->collectionCardsDataGet;
    Tap(opening->btnClose.get());
    EXPECT_TRUE(engine_.RunUntil([&opening] { return !opening || !opening->isShowing(); }, 300, kDt));

    // Closing the star shop refreshes the tab: the album holds the three cards.
    Tap(shop->btnClose.get());
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(tab->txtProcess->text(), "3/81");
    int newBadges = 0;
    for (const engine::Ref<ItemCollection>& row : tab->itemCollections) newBadges += row->CountNewCard();
    EXPECT_EQ(newBadges, 3);
    Shot("collection_tab");

    // Opening the topic of a new card shows it lit and marked, and clears the mark.
    const CollectionCard card = drawn[0].collectionCard;
    std::size_t row = 0;
    while (row < tab->itemCollections.size() &&
           std::find(tab->itemCollections[row]->collectionTopicData.collectionCards.begin(),
                     tab->itemCollections[row]->collectionTopicData.collectionCards.end(),
                     card) == tab->itemCollections[row]->collectionTopicData.collectionCards.end())
        ++row;
    ASSERT_LT(row, tab->itemCollections.size());
    const int badge = tab->itemCollections[row]->CountNewCard();
    Tap(tab->itemCollections[row]->ButtonItem());
    engine::Ref<PopupCollectionTopic> topic(WaitForPopup<PopupCollectionTopic>(300, 20));
    ASSERT_TRUE(topic);
    const auto cell = std::find_if(topic->collectionCardUIs.begin(), topic->collectionCardUIs.end(),
                                   [card](const engine::Ref<CollectionCardUI>& c) {
                                       return c->gameObject()->activeSelf() && c->data.collectionCard == card;
                                   });
    ASSERT_NE(cell, topic->collectionCardUIs.end());
    EXPECT_TRUE((*cell)->isHave);
    EXPECT_TRUE((*cell)->imgNew->activeSelf());
    EXPECT_FALSE(CollectionCardData::IsNewCard(card));
    Tap(topic->btnClose.get());
    EXPECT_TRUE(engine_.RunUntil([&topic] { return !topic || !topic->isShowing(); }, 120, kDt));
    EXPECT_GT(badge, 0);
    EXPECT_FALSE(tab->itemCollections[row]->imgNew->activeSelf());
}

TEST_F(CardCollectionRoadTest, CompletedTopicsAndTheAlbumPayTheirPrizesOnce) {
    NewCollectionPanel* tab = OpenCollection();
    ASSERT_NE(tab, nullptr);

    // The help popup opens and closes.
    Tap(tab->btnInfo.get());
    engine::Ref<PopupInforCollection> help(WaitForPopup<PopupInforCollection>(300, 10));
    ASSERT_TRUE(help);
    Tap(help->btnClose.get());
    EXPECT_TRUE(engine_.RunUntil([&help] { return !help || !help->isShowing(); }, 120, kDt));

    // Topic 0 (300 gold) completed: its popup's prize button pays once.
    OwnTopic(0);
    const int gold = DataManager::Gold();
    Tap(tab->itemCollections[0]->ButtonItem());
    engine::Ref<PopupCollectionTopic> topic(WaitForPopup<PopupCollectionTopic>(300, 20));
    ASSERT_TRUE(topic);
    EXPECT_EQ(topic->txtProcess->text(), "9/9");
    EXPECT_TRUE(topic->tickObj->activeSelf());
    // A tapped card is enlarged; a second tap on another waits; the dim panel returns it.
    Tap(topic->collectionCardUIs[0]->btnItem.get());
    engine_.RunFrames(40, kDt);
    EXPECT_EQ(topic->currentCollectionCard.get(), topic->collectionCardUIs[0].get());
    topic->ShowPanelItem(topic->collectionCardUIs[1].get());
    EXPECT_EQ(topic->currentCollectionCard.get(), topic->collectionCardUIs[0].get());
    Tap(topic->panelShowItem.get());
    engine_.RunFrames(40, kDt);
    EXPECT_FALSE(topic->currentCollectionCard);
    EXPECT_FALSE(topic->panelShowItem->gameObject()->activeSelf());

    Tap(topic->btnPrize.get());
    EXPECT_EQ(DataManager::Gold(), gold + 300);
    EXPECT_TRUE(CollectionTopicData::IsGetPrize(CollectionTopic::RopeKnots));
    CloseGift();
    Tap(topic->btnPrize.get());
    EXPECT_EQ(Toast(), PopupCollectionTopic::kToastPrizeTaken);
    EXPECT_EQ(DataManager::Gold(), gold + 300);
    Tap(topic->btnClose.get());
    EXPECT_TRUE(engine_.RunUntil([&topic] { return !topic || !topic->isShowing(); }, 120, kDt));

    // Topic 1 (two scissors) completed: after the chest's pack it is offered and pays as it opens.
    OwnTopic(1);
    const int scissors = DataManager::Instance()->BoosterScissor();
    CollectionCardManager::NumStar(30);
    BuyFirstChest(tab);
    CloseGift();
    engine::Ref<PopupOpenCard> opening(WaitForPopup<PopupOpenCard>(300, 10));
    ASSERT_TRUE(opening);
    Tap(opening->btnClose.get());
    engine::Ref<PopupClaimTopic> claim(WaitForPopup<PopupClaimTopic>(300, 120));
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->collectionTopicData.collectionTopic, CollectionTopic::TailorShop);
    EXPECT_EQ(DataManager::Instance()->BoosterScissor(), scissors + 2);
    Tap(claim->btnClose.get());
    EXPECT_TRUE(engine_.RunUntil([&claim] { return !claim || !claim->isShowing(); }, 120, kDt));
    engine_.RunFrames(20, kDt);
    EXPECT_EQ(engine::FindObjectOfType<PopupClaimTopic>(), nullptr);
    if (PopupCardStar* shop = engine::FindObjectOfType<PopupCardStar>()) Tap(shop->btnClose.get());
    engine_.RunFrames(20, kDt);

    // The whole album: the grand prize pays once, then says it was taken.
    for (int t = 0; t < 9; ++t) OwnTopic(t);
    const int beforeGrand = DataManager::Gold();
    Tap(tab->btnGetPrize.get());
    EXPECT_EQ(DataManager::Gold(), beforeGrand + 5000);
    EXPECT_TRUE(NewCollectionPanel::IS_GET_PRIZE());
    CloseGift();
    Tap(tab->btnGetPrize.get());
    EXPECT_EQ(Toast(), NewCollectionPanel::kToastPrizeTaken);
    EXPECT_EQ(DataManager::Gold(), beforeGrand + 5000);
}

TEST_F(CardCollectionRoadTest, CardPacksOfAnOfferOpenWhenTheCollectionIsVisited) {
    // The super pack's two gold card packs, granted as its purchase grants them.
    DataResource packs(zentrik::sdk::RES_type::CARD_PACK, 2);
    packs._idIcon = static_cast<std::int16_t>(CollectionCardManager::kFirstPackIconId + 3);
    NewCollectionPanel* tab = OpenCollection([&packs] {
        GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::purchase, "super_pack", {packs});
        EXPECT_EQ(DataManager::Instance()->GetItemData(ItemType::CardPack, 3).quantity, 2);
    });
    ASSERT_NE(tab, nullptr);
    // One popup per pack: closing the first opens the second.
    for (int left : {1, 0}) {
        ASSERT_TRUE(engine_.RunUntil(
            [left] {
                auto* shown = engine::FindObjectOfType<PopupOpenCard>();
                return shown && shown->isShowing() &&
                       DataManager::Instance()->GetItemData(ItemType::CardPack, 3).quantity == left;
            },
            300, kDt));
        engine_.RunFrames(10, kDt);
        engine::Ref<PopupOpenCard> opening(engine::FindObjectOfType<PopupOpenCard>());
        ASSERT_TRUE(opening && opening->isShowing());
        EXPECT_EQ(opening->collectionCardsDataGet.size(), 6u);
        Tap(opening->btnClose.get());
    }
    EXPECT_TRUE(engine_.RunUntil(
        [] {
            auto* shown = engine::FindObjectOfType<PopupOpenCard>();
            return !shown || !shown->isShowing();
        },
        300, kDt));
    engine_.RunFrames(10, kDt);
    // The tab counts the cards as they arrive.
    const int owned = CollectionCardManager::OwnedCards();
    EXPECT_GE(owned, 6);
    EXPECT_EQ(tab->txtProcess->text(), std::to_string(owned) + "/81");
}

TEST_F(CardCollectionRoadTest, TheClaimButtonsAnswerOnlyWhileTheirPrizeCanBeClaimed) {
    NewCollectionPanel* tab = OpenCollection();
    ASSERT_NE(tab, nullptr);
    const int gold = DataManager::Gold();
    EXPECT_EQ(tab->txtProcess->text(), "0/81");
    EXPECT_FALSE(tab->btnGetPrize->interactable()) << "nothing to claim: the album's claim is disabled";
    engine::ui::Click(tab->btnGetPrize->gameObject(), kDt);
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(engine::FindObjectOfType<PopupReceiveGift>(), nullptr);
    EXPECT_EQ(DataManager::Gold(), gold);

    Tap(tab->itemCollections[0]->ButtonItem());
    engine::Ref<PopupCollectionTopic> topic(WaitForPopup<PopupCollectionTopic>(300, 20));
    ASSERT_TRUE(topic);
    EXPECT_EQ(topic->txtProcess->text(), "0/9");
    EXPECT_FALSE(topic->btnPrize->interactable()) << "nothing to claim: the topic's claim is disabled";
    Tap(topic->btnClose.get());
    EXPECT_TRUE(engine_.RunUntil([&topic] { return !topic || !topic->isShowing(); }, 120, kDt));

    // Topic 0 completed: its claim answers when its popup opens again.
    OwnTopic(0);
    Tap(tab->itemCollections[0]->ButtonItem());
    topic = engine::Ref<PopupCollectionTopic>(WaitForPopup<PopupCollectionTopic>(300, 20));
    ASSERT_TRUE(topic);
    EXPECT_TRUE(topic->btnPrize->interactable());
    Tap(topic->btnClose.get());
    EXPECT_TRUE(engine_.RunUntil([&topic] { return !topic || !topic->isShowing(); }, 120, kDt));

    // The whole album: the grand prize's claim answers at once.
    for (int t = 0; t < 9; ++t) OwnTopic(t);
    EXPECT_TRUE(tab->btnGetPrize->interactable());
}
