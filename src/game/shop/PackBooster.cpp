/*
 * Draws the booster after the base view, unless the base step disposed the popup.
 */
#include "shop/PackBooster.h"

#include "shop/PackBoosterView.h"

void PackBooster::ReInitialize() {
    BasePack::ReInitialize();
    if (isDispose) return;
    PackBoosterView::Show(FirstGroupGifts(), engine::EnumToString(type), txtValueBooster, imgBooster);
}
