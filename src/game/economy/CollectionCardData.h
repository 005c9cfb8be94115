#pragma once
// One card of the collection album (built-in data): its picture, its name
// and its stars (what a duplicate pays, and the stars drawn on the card).
// The card's new mark lives in the preferences.

#include <cstdint>
#include <string>

#include "economy/CollectionCard.h"
#include "engine/assets/Sprite.h"

class CollectionCardData {
public:
    static constexpr const char* kKeyNewCard = "new_card_collection_{0}";

    engine::Sprite cardSprite;
    std::string cardName;
    std::int32_t star = 0;
    CollectionCard collectionCard = CollectionCard::Card1;

    // Whether the card was received for the first time and not yet viewed.
    static bool IsNewCard(CollectionCard card);
    static void SetNewCard(CollectionCard card, bool value);
};
