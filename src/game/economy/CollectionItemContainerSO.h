#pragma once
// The collection album's tables (built-in data): the topics with their
// prizes and cards, and the cards. Read-only; the player's cards are
// inventory lines of kind Card (quantity = copies this season).

#include <memory>
#include <string_view>
#include <vector>

#include "economy/CollectionCardData.h"
#include "economy/CollectionTopicData.h"

namespace Vornic {
class ItemObjectContainerSO;
}

class CollectionItemContainerSO {
public:
    // Where the game's tables live among the built-in resources.
    static constexpr const char* kResource = "Collection/CollectionItemContainerSO";

    std::vector<CollectionTopicData> collectionTopicDatas;
    std::vector<CollectionCardData> collectionCardDatas;

    // The first card record of that card, or null.
    const CollectionCardData* GetCollectionCardData(CollectionCard card) const;
    // The topic record of that topic, or null.
    const CollectionTopicData* GetCollectionTopicData(CollectionTopic topic) const;
    // numCard distinct cards drawn uniformly from all cards (at most as many
    // as there are cards).
    std::vector<CollectionCardData> GetRandomCardData(int numCard) const;
    // numCard cards drawn among those the player does not own; when too few
    // are missing, cards of the whole album (repeats allowed) fill up.
    std::vector<CollectionCardData> GetRandomNewCardData(int numCard) const;
    // Ends a season: no card owned or new, every prize (topics and the grand
    // prize) to be taken again. Stars, the opened-card counter and unopened
    // packs stay.
    void ClearCollection() const;

    // Copies the player holds of the card this season.
    static int Quantity(CollectionCard card);

    // Reads the tables from the built-in document at path: {"collectionTopicDatas":
    // [...], "collectionCardDatas": [...]}. A card or topic whose id lies
    // outside the album, repeats one before it, or a topic naming a card the
    // table lacks, is refused with one error line. Null, with one error
    // line, when the document is missing or not such tables.
    static std::shared_ptr<CollectionItemContainerSO> Load(std::string_view path);

    // Refuses (removes, with one error line each) the card-pack definitions
    // of the item table that cannot be opened from this album: negative
    // counts, or more ordinary draws than the album has cards.
    void RefuseUnopenablePacks(Vornic::ItemObjectContainerSO& items) const;
};
