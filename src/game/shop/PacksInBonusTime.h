#pragma once
// The offer slot of the level-start bonus-time popups: the Summer card while
// a Summer pack is unbought and its window runs, else the add-time card;
// none while packs do not stand in for native ads. Refreshed each time the
// slot is enabled, and after a Summer purchase.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shop/ComIAP_SeasonPack.h"
#include "shop/PackMiniAddTimeLevel.h"
#include "shop/PackMiniSummer.h"

class AbsIAPManager;

class PacksInBonusTime : public engine::Component {
    COMPONENT(, PacksInBonusTime)
public:
    static constexpr const char* kPlacement = "bonus_time";

    engine::Ref<PackMiniAddTimeLevel> packAddTimeLevel;
    engine::Ref<PackMiniSummer> packMiniSummer;
    Vornic::ComIAP_SummerPack* comIAP_SummerPack = nullptr;
    engine::Ref<AbsIAPManager> iapManager;

    void Refresh();

protected:
    void OnEnable() override;
};
