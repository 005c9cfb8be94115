/*
 * Loads the album tables from JSON, draws random cards from them and resets the player's season.
 * Load reads the cards first, then the topics, which are checked against those cards; a bad entry
 * is logged and dropped while the rest stays usable. The draw methods work on copies, so the
 * tables do not change, and ownership comes from the data manager through Quantity.
 * RefuseUnopenablePacks needs a loaded album, since it measures packs against the number of cards
 * that were accepted.
 */
#include "economy/CollectionItemContainerSO.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/DataAssetJson.h"
#include "core/DataManager.h"
#include "core/ItemCardPackSO.h"
#include "core/ItemObjectContainerSO.h"
#include "economy/CollectionCardManager.h"
#include "economy/NewCollectionPanel.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

constexpr const char* kLogTag = "CollectionItemContainerSO: ";

// An id of the album's range, or none.
std::optional<int> AlbumId(const nlohmann::json& entry, const char* key, int count) {
    // Only a JSON integer passes; a number in quotes or 3.0 gives none. The range is 0 to count -
    // 1, which lets callers use the result as an index into a table of count entries.
    auto found = entry.find(key);
    if (found == entry.end() || !found->is_number_integer()) return std::nullopt;
    // Read wide and range-checked before narrowing: 4294967296 cast straight to a 32-bit int would
    // become 0, a valid id.
    const long long id = found->get<long long>();
    if (id < 0 || id >= count) return std::nullopt;
    return static_cast<int>(id);
}

std::vector<CollectionCardData> ReadCards(const nlohmann::json& list, std::string_view path) {
    std::vector<CollectionCardData> cards;
    std::vector<bool> seen(kCollectionCardCount, false);
    for (std::size_t index = 0; index < list.size(); ++index) {
        const nlohmann::json& entry = list[index];
        const std::string where = std::string(path) + " card " + std::to_string(index);
        const std::optional<int> id = entry.is_object() ? AlbumId(entry, "collectionCard", kCollectionCardCount)
                                                        : std::nullopt;
        if (!id || seen[static_cast<std::size_t>(*id)]) {
            engine::Log::Error(kLogTag + where + " has no card id of the album, or repeats one; refused");
            continue;
        }
        try {
            CollectionCardData card;
            card.collectionCard = static_cast<CollectionCard>(*id);
            card.cardName = DataAssetJson::ReadValue<std::string>(entry, "cardName", "");
            card.cardSprite = DataAssetJson::ReadSprite(entry, "cardSprite");
            // A negative star count would take stars away when ClaimCard pays for a duplicate, so
            // it becomes 0.
            card.star = std::max(0, DataAssetJson::ReadValue<std::int32_t>(entry, "star", 0));
            // Set only after every field was read, so an entry that throws does not use up its id
            // and a later entry may still supply it.
            seen[static_cast<std::size_t>(*id)] = true;
            cards.push_back(std::move(card));
        } catch (const std::runtime_error& error) {
            engine::Log::Error(kLogTag + where + ": " + error.what() + "; refused");
        }
    }
    return cards;
}

std::vector<CollectionTopicData> ReadTopics(const nlohmann::json& list, const CollectionItemContainerSO& album,
                                            std::string_view path) {
    std::vector<CollectionTopicData> topics;
    std::vector<bool> seen(kCollectionTopicCount, false);
    for (std::size_t index = 0; index < list.size(); ++index) {
        const nlohmann::json& entry = list[index];
        const std::string where = std::string(path) + " topic " + std::to_string(index);
        const std::optional<int> id = entry.is_object() ? AlbumId(entry, "collectionTopic", kCollectionTopicCount)
                                                        : std::nullopt;
        if (!id || seen[static_cast<std::size_t>(*id)]) {
            engine::Log::Error(kLogTag + where + " has no topic id of the album, or repeats one; refused");
            continue;
        }
        try {
            CollectionTopicData topic;
            topic.collectionTopic = static_cast<CollectionTopic>(*id);
            topic.collectionTopicName = DataAssetJson::ReadValue<std::string>(entry, "collectionTopicName", "");
            topic.collectionTopicSprite = DataAssetJson::ReadSprite(entry, "collectionTopicSprite");
            // The prize is optional: without the key the topic keeps the default dataResource.
            if (auto prize = entry.find("dataResource"); prize != entry.end())
                topic.dataResource = DataAssetJson::ReadDataResource(*prize);
            for (int card : DataAssetJson::ReadValue<std::vector<int>>(entry, "collectionCards", {})) {
                // One bad card refuses the whole topic. Dropping just the card would make the
                // topic easier to complete, since CheckProcessTopic divides by the length of this
                // list.
                if (card < 0 || card >= kCollectionCardCount ||
                    !album.GetCollectionCardData(static_cast<CollectionCard>(card)))
                    throw std::runtime_error("names the card " + std::to_string(card) + ", which the album lacks");
                topic.collectionCards.push_back(static_cast<CollectionCard>(card));
            }
            // CheckProcessTopic reports 0 for a topic without cards, so such a topic could never
            // be completed.
            if (topic.collectionCards.empty()) throw std::runtime_error("has no cards");
            seen[static_cast<std::size_t>(*id)] = true;
            topics.push_back(std::move(topic));
        } catch (const std::runtime_error& error) {
            engine::Log::Error(kLogTag + where + " " + error.what() + "; refused");
        }
    }
    return topics;
}

} // namespace

// The pointer leads into collectionCardDatas and holds only until that vector changes or the album
// is destroyed.
const CollectionCardData* CollectionItemContainerSO::GetCollectionCardData(CollectionCard card) const {
    for (const CollectionCardData& data : collectionCardDatas)
        if (data.collectionCard == card) return &data;
    return nullptr;
}

const CollectionTopicData* CollectionItemContainerSO::GetCollectionTopicData(CollectionTopic topic) const {
    for (const CollectionTopicData& data : collectionTopicDatas)
        if (data.collectionTopic == topic) return &data;
    return nullptr;
}

// Draws without putting back: each pick leaves the pool, so no record comes twice, and the loop
// stops early when the pool runs out. Asking for 5 from an album of 3 gives 3. A negative or zero
// numCard gives none.
std::vector<CollectionCardData> CollectionItemContainerSO::GetRandomCardData(int numCard) const {
    std::vector<CollectionCardData> pool = collectionCardDatas;
    std::vector<CollectionCardData> drawn;
    for (int i = 0; i < numCard && !pool.empty(); ++i) {
        const int pick = engine::Random::Range(0, static_cast<int>(pool.size()));
        drawn.push_back(pool[static_cast<std::size_t>(pick)]);
        pool.erase(pool.begin() + pick);
    }
    return drawn;
}

std::vector<CollectionCardData> CollectionItemContainerSO::GetRandomNewCardData(int numCard) const {
    std::vector<CollectionCardData> candidates;
    for (const CollectionCardData& card : collectionCardDatas)
        if (Quantity(card.collectionCard) <= 0) candidates.push_back(card);
    // With 3 wanted and 1 card not owned, missing is 2 and two random album cards join the
    // candidates; all 3 are then drawn and chance decides only their order. With 5 not owned,
    // missing is -2 and nothing is filled up. The filler may repeat a card, even the one not
    // owned.
    const int missing = numCard - static_cast<int>(candidates.size());
    for (int i = 0; i < missing && !collectionCardDatas.empty(); ++i)
        candidates.push_back(collectionCardDatas[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(collectionCardDatas.size())))]);
    std::vector<CollectionCardData> drawn;
    for (int i = 0; i < numCard && !candidates.empty(); ++i) {
        const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        drawn.push_back(candidates[static_cast<std::size_t>(pick)]);
        candidates.erase(candidates.begin() + pick);
    }
    return drawn;
}

void CollectionItemContainerSO::ClearCollection() const {
    DataManager* data = CollectionCardManager::Data();
    // Marks are written only where they are set, so clearing an album that
    // holds none (every first start) writes nothing.
    for (const CollectionCardData& card : collectionCardDatas) {
        if (CollectionCardData::IsNewCard(card.collectionCard))
            CollectionCardData::SetNewCard(card.collectionCard, false);
        // Without a data manager the new marks and prizes are still cleared, but the copies stay.
        if (!data) continue;
        ItemData line = data->GetItemData(ItemType::Card, static_cast<int>(card.collectionCard));
        // Only lines that hold copies are rewritten, so a season already
        // clear costs no save.
        if (line.quantity == 0) continue;
        line.quantity = 0;
        data->ModifyItemData(line);
    }
    for (const CollectionTopicData& topic : collectionTopicDatas)
        if (CollectionTopicData::IsGetPrize(topic.collectionTopic))
            CollectionTopicData::SetGetPrize(topic.collectionTopic, false);
    if (NewCollectionPanel::IS_GET_PRIZE()) NewCollectionPanel::IS_GET_PRIZE(false);
}

// 0 without a data manager, which makes GetRandomNewCardData treat the whole album as not owned.
int CollectionItemContainerSO::Quantity(CollectionCard card) {
    DataManager* data = CollectionCardManager::Data();
    return data ? data->GetItemData(ItemType::Card, static_cast<int>(card)).quantity : 0;
}

std::shared_ptr<CollectionItemContainerSO> CollectionItemContainerSO::Load(std::string_view path) {
    std::optional<nlohmann::json> document = engine::Resources::LoadJson(path);
    if (!document) {
        engine::Log::Error(kLogTag + std::string("no album tables at ") + std::string(path));
        return nullptr;
    }
    auto cards = document->is_object() ? document->find("collectionCardDatas") : document->end();
    auto topics = document->is_object() ? document->find("collectionTopicDatas") : document->end();
    if (!document->is_object() || cards == document->end() || !cards->is_array() || topics == document->end() ||
        !topics->is_array()) {
        engine::Log::Error(kLogTag + std::string(path) + " has no card and topic lists");
        return nullptr;
    }
    auto album = std::make_shared<CollectionItemContainerSO>();
    // Cards go first because ReadTopics looks each named card up in this album; the other way
    // round every topic would be refused. Refused entries do not fail the load, so either list may
    // come back empty.
    album->collectionCardDatas = ReadCards(*cards, path);
    album->collectionTopicDatas = ReadTopics(*topics, *album, path);
    return album;
}

void CollectionItemContainerSO::RefuseUnopenablePacks(Vornic::ItemObjectContainerSO& items) const {
    const int cards = static_cast<int>(collectionCardDatas.size());
    std::erase_if(items.container, [cards](const std::shared_ptr<Vornic::ItemObjectSO>& item) {
        auto pack = std::dynamic_pointer_cast<Vornic::ItemCardPackSO>(item);
        // Entries that are not card packs, null ones included, are kept.
        if (!pack || pack->itemType != ItemType::CardPack) return false;
        // A pack of 5 with 2 new needs 3 ordinary cards. min covers numNewCard above numCard,
        // where no ordinary draw is left. ClaimCard's bonus only turns ordinary draws into new
        // ones, so this count is the most a pack can need.
        const bool openable = pack->numCard >= 0 && pack->numNewCard >= 0 &&
                              pack->numCard - std::min(pack->numCard, pack->numNewCard) <= cards;
        if (!openable)
            engine::Log::Error(std::string(kLogTag) + "card pack " + std::to_string(pack->ID) + " (" +
                               std::to_string(pack->numCard) + " cards, " + std::to_string(pack->numNewCard) +
                               " new) cannot be opened from an album of " + std::to_string(cards) + " cards; refused");
        return !openable;
    });
}
