/*
 * Keeps one taken-or-not flag per topic in the player preferences, keyed by the topic's number:
 * Fishing uses get_prize_collection_3, and a key not yet written reads as not taken.
 */
#include "economy/CollectionTopicData.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"

namespace {

std::string PrizeKey(CollectionTopic topic) {
    return engine::Format(CollectionTopicData::kKeyGetPrize, static_cast<int>(topic));
}

} // namespace

bool CollectionTopicData::IsGetPrize(CollectionTopic topic) { return engine::PlayerPrefs::GetInt(PrizeKey(topic), 0) == 1; }

void CollectionTopicData::SetGetPrize(CollectionTopic topic, bool value) {
    engine::PlayerPrefs::SetInt(PrizeKey(topic), value ? 1 : 0);
}
