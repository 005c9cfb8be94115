#pragma once
// One topic of the collection album (built-in data): its prize, picture,
// name and cards. Whether its prize was taken this season lives in the
// preferences.

#include <string>
#include <vector>

#include "core/DataResource.h"
#include "economy/CollectionCard.h"
#include "economy/CollectionTopic.h"
#include "engine/assets/Sprite.h"

class CollectionTopicData {
public:
    static constexpr const char* kKeyGetPrize = "get_prize_collection_{0}";

    DataResource dataResource;
    engine::Sprite collectionTopicSprite;
    std::string collectionTopicName;
    CollectionTopic collectionTopic = CollectionTopic::RopeKnots;
    std::vector<CollectionCard> collectionCards;

    static bool IsGetPrize(CollectionTopic topic);
    static void SetGetPrize(CollectionTopic topic, bool value);
};
