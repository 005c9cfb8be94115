#pragma once
// The second-chance popup of a level lost when grass covered every free
// hole. It offers gold only while no ticket price is set, else tickets; its
// revive clears the grass and adds no time.

#include "flow/level_screens/UIRevivePopup.h"

class UIRevivePopupByGrass : public UIRevivePopup {
    COMPONENT(, UIRevivePopupByGrass)
public:
    static engine::Prefab Template();

protected:
    void FillOffers(int i) override;
    int SecondsByAds(int) const override { return 0; }
    int SecondsByGold(int) const override { return 0; }
    int SecondsByTicket(int) const override { return 0; }
};
