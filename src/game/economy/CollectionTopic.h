#pragma once
// The nine topics of the collection album.

#include <cstdint>

enum class CollectionTopic : std::int32_t {
    RopeKnots = 0,
    TailorShop = 1,
    Hairstyle = 2,
    Fishing = 3,
    Nature = 4,
    Desserts = 5,
    Music = 6,
    Foods = 7,
    Charms = 8,
};

// How many topics the album holds.
inline constexpr int kCollectionTopicCount = 9;
