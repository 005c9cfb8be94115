/*
 * Keeps each card's new mark as one integer preference under a key built from the card's number;
 * IsNewCard reads a mark never written as false.
 */
#include "economy/CollectionCardData.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"

namespace {

std::string NewCardKey(CollectionCard card) {
    return engine::Format(CollectionCardData::kKeyNewCard, static_cast<int>(card));
}

} // namespace

bool CollectionCardData::IsNewCard(CollectionCard card) { return engine::PlayerPrefs::GetInt(NewCardKey(card), 0) == 1; }

void CollectionCardData::SetNewCard(CollectionCard card, bool value) {
    engine::PlayerPrefs::SetInt(NewCardKey(card), value ? 1 : 0);
}
