/*
 * Adds the booster's value and picture after each base refresh, and hides by switching the card's
 * object off.
 */
#include "shop/PackMiniBooster.h"

#include "shop/PackBoosterView.h"

void PackMiniBooster::ReInitialize() {
    BasePack::ReInitialize();
    PackBoosterView::Show(FirstGroupGifts(), engine::EnumToString(type), txtValueBooster, imgBooster);
}

void PackMiniBooster::Hide(bool) { gameObject()->SetActive(false); }
