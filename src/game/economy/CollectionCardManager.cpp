/*
 * Turns packs into inventory cards and shows the popups that follow. The star and opened-card
 * counts sit in the preferences, cards and packs in the data manager's inventory, and the album
 * supplies the draws. CheckCardPackShowPopup takes one pack from the inventory, hands its counts
 * to the popup and passes itself as the callback that continues the queue. Once no pack can be
 * opened it goes on to CheckAllTopicShowPopup, which works the same way on completed topics.
 */
#include "economy/CollectionCardManager.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/ItemCardPackSO.h"
#include "core/ItemObjectContainerSO.h"
#include "economy/CollectionItemContainerSO.h"
#include "economy/PopupClaimTopic.h"
#include "economy/PopupOpenCard.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "ui/UIManager.h"

int CollectionCardManager::NumStar() { return engine::PlayerPrefs::GetInt(kKeyNumStar, 0); }

void CollectionCardManager::NumStar(int value) { engine::PlayerPrefs::SetInt(kKeyNumStar, value); }

int CollectionCardManager::numOpenedCard() { return engine::PlayerPrefs::GetInt(kKeyNumCardOpened, 0); }

void CollectionCardManager::numOpenedCard(int value) { engine::PlayerPrefs::SetInt(kKeyNumCardOpened, value); }

DataManager* CollectionCardManager::Data() { return engine::FindObjectOfType<DataManager>(); }

UIManager* CollectionCardManager::UI() { return engine::FindObjectOfType<UIManager>(); }

// Icon 22 gives 22 - 20 = 2, so kind 2; icon 30 gives 10, outside 0 to 4, and falls back to kind
// 0.
int CollectionCardManager::CardPackId(const DataResource& line) {
    const int kind = line.GetIdIcon() - kFirstPackIconId;
    return kind >= kFirstPackId && kind <= kLastPackId ? kind : kFirstPackId;
}

const CollectionItemContainerSO* CollectionCardManager::Album() {
    DataManager* data = CollectionCardManager::Data();
    return data ? data->collectionItemContainer.get() : nullptr;
}

std::vector<CollectionCardData> CollectionCardManager::ClaimCard(int numCard, int numNewCard) {
    const CollectionItemContainerSO* album = Album();
    DataManager* data = CollectionCardManager::Data();
    if (!album || !data || numCard <= 0) return {};
    // With 7 cards counted and a pack of 5, opened becomes 12: one bonus draw, and 2 is stored for
    // the next pack. If the pack holds 1 new card, fresh is 2 and ordinary 3. The clamp keeps the
    // bonus inside the pack, so the total stays numCard.
    int opened = numOpenedCard() + numCard;
    const int bonus = opened / numCardCount;
    opened -= numCardCount * bonus;
    numOpenedCard(opened);
    const int fresh = std::clamp(numNewCard + bonus, 0, numCard);
    const int ordinary = numCard - fresh;
    if (ordinary > static_cast<int>(album->collectionCardDatas.size()))
        engine::Log::Error("CollectionCardManager: " + std::to_string(ordinary) +
                           " ordinary draws from an album of " + std::to_string(album->collectionCardDatas.size()) +
                           " cards; only the album's cards are drawn");
    // Both draws are made before any card is added to the inventory, so the same card can come
    // from each of them.
    std::vector<CollectionCardData> drawn = album->GetRandomCardData(ordinary);
    std::vector<CollectionCardData> newCards = album->GetRandomNewCardData(fresh);
    drawn.insert(drawn.end(), newCards.begin(), newCards.end());
    for (const CollectionCardData& card : drawn) {
        // Looked up afresh for each card, after the earlier ones were saved: of two copies of an
        // unowned card in one pack, the first sets the new mark and the second pays its stars.
        ItemData line = data->GetItemData(ItemType::Card, static_cast<int>(card.collectionCard));
        const bool owned = line.quantity > 0;
        line.quantity += 1;
        data->ModifyItemData(line);
        if (owned)
            NumStar(NumStar() + card.star);
        else
            CollectionCardData::SetNewCard(card.collectionCard, true);
    }
    return drawn;
}

int CollectionCardManager::OwnedCards(CollectionTopic topic) {
    const CollectionItemContainerSO* album = Album();
    const CollectionTopicData* data = album ? album->GetCollectionTopicData(topic) : nullptr;
    if (!data) return 0;
    DataManager* player = Data();
    if (!player) return 0;
    return static_cast<int>(std::count_if(data->collectionCards.begin(), data->collectionCards.end(), [player](CollectionCard card) {
        return player->GetItemData(ItemType::Card, static_cast<int>(card)).quantity > 0;
    }));
}

int CollectionCardManager::OwnedCards() {
    const CollectionItemContainerSO* album = Album();
    DataManager* player = Data();
    if (!album || !player) return 0;
    return static_cast<int>(std::count_if(
        album->collectionCardDatas.begin(), album->collectionCardDatas.end(), [player](const CollectionCardData& card) {
            return player->GetItemData(ItemType::Card, static_cast<int>(card.collectionCard)).quantity > 0;
        }));
}

float CollectionCardManager::CheckProcessTopic(CollectionTopic topic) {
    const CollectionItemContainerSO* album = Album();
    const CollectionTopicData* data = album ? album->GetCollectionTopicData(topic) : nullptr;
    if (!data || data->collectionCards.empty()) return 0.0f;
    return static_cast<float>(OwnedCards(topic)) / static_cast<float>(data->collectionCards.size());
}

// An unknown or empty topic has progress 0, so it does not count as done. A topic of 9 cards with
// 9 owned gives exactly 1.0; with 8 it gives about 0.89.
bool CollectionCardManager::IsDoneTopic(CollectionTopic topic) { return CheckProcessTopic(topic) >= 1.0f; }

void CollectionCardManager::CheckCardPackShowPopup() {
    DataManager* data = CollectionCardManager::Data();
    if (!data) return;
    for (int id = kFirstPackId; id <= kLastPackId; ++id) {
        ItemData line = data->GetItemData(ItemType::CardPack, id);
        if (line.quantity < 1) continue;
        auto pack = data->itemObjectContainer
                        ? data->itemObjectContainer->GetItemObject<Vornic::ItemCardPackSO>(id, ItemType::CardPack)
                        : nullptr;
        if (!pack) {
            // Its definition was refused or is missing: the packs wait.
            engine::Log::Warning("CollectionCardManager: no openable definition of card pack " + std::to_string(id));
            // Leaves these packs and tries the next kind, so one kind without a definition does
            // not block the others.
            continue;
        }
        UIManager* ui = CollectionCardManager::UI();
        PopupOpenCard* popup = ui ? ui->ShowPopup<PopupOpenCard>(&CollectionCardManager::CheckCardPackShowPopup)
                                  : nullptr;
        if (!popup) {
            engine::Log::Warning("CollectionCardManager: the pack-opening popup is not ready; the packs wait");
            return;
        }
        // Taken only once the popup exists, so a failed ShowPopup costs the player nothing; saved
        // before OpenCard starts.
        line.quantity -= 1;
        data->ModifyItemData(line);
        popup->OpenCard(pack->numCard, pack->numNewCard);
        return;
    }
    CheckAllTopicShowPopup();
}

void CollectionCardManager::CheckAllTopicShowPopup() {
    const CollectionItemContainerSO* album = Album();
    if (!album) return;
    for (const CollectionTopicData& topic : album->collectionTopicDatas) {
        if (!IsDoneTopic(topic.collectionTopic) || CollectionTopicData::IsGetPrize(topic.collectionTopic)) continue;
        UIManager* ui = CollectionCardManager::UI();
        PopupClaimTopic* popup =
            ui ? ui->ShowPopup<PopupClaimTopic>(&CollectionCardManager::CheckAllTopicShowPopup) : nullptr;
        if (popup) popup->SetUp(topic.collectionTopic);
        // One topic per call, even when no popup came up; the callback runs the search again, and
        // a topic is passed over once its prize is marked as taken.
        return;
    }
}

// Topics marked here are passed over by CheckAllTopicShowPopup; those completed later are still
// offered.
void CollectionCardManager::CheckAllTopicClaim() {
    const CollectionItemContainerSO* album = Album();
    if (!album) return;
    for (const CollectionTopicData& topic : album->collectionTopicDatas)
        if (IsDoneTopic(topic.collectionTopic)) CollectionTopicData::SetGetPrize(topic.collectionTopic, true);
}
