/*
 * After each base refresh, picks the card's picture from groupPack by the pack's kind.
 */
#include "shop/PackMiniBoosterOffer.h"

void PackMiniBoosterOffer::ReInitialize() {
    BasePack::ReInitialize();
    engine::Image* image = imgBooster.get();
    if (!image || groupPack.empty()) return;
    // The first entry is the fallback when no kind matches; among duplicates the earliest match
    // wins.
    const GroupPackMiniBoosterOffer* chosen = &groupPack.front();
    for (const GroupPackMiniBoosterOffer& entry : groupPack)
        if (entry.packType == type) {
            chosen = &entry;
            break;
        }
    image->set_sprite(chosen->spBooster);
}

void PackMiniBoosterOffer::Hide(bool) { gameObject()->SetActive(false); }
