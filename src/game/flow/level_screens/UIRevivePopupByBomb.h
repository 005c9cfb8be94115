#pragma once
// The second-chance popup of a level lost to an exploded bomb knot. Its
// offers cost what the time-out popup's cost but add no time: the level
// goes on with the clock it had.

#include "flow/level_screens/UIRevivePopup.h"

class UIRevivePopupByBomb : public UIRevivePopup {
    COMPONENT(, UIRevivePopupByBomb)
public:
    static engine::Prefab Template();

protected:
    void FillOffers(int i) override;
    int SecondsByAds(int) const override { return 0; }
    int SecondsByGold(int) const override { return 0; }
    int SecondsByTicket(int) const override { return 0; }
};
