/*
 * Chooses one of two cards for a single slot. Refresh switches both off first, so an early return
 * leaves the slot empty and the two never show together. An active Summer pack whose card is not
 * set also leaves it empty.
 */
#include "shop/PacksInBonusTime.h"

#include "core/ConfigManager.h"
#include "shop/PackManagerOf.h"

void PacksInBonusTime::OnEnable() { Refresh(); }

void PacksInBonusTime::Refresh() {
    PackMiniAddTimeLevel* addTime = packAddTimeLevel.get();
    PackMiniSummer* summer = packMiniSummer.get();
    if (addTime) addTime->gameObject()->SetActive(false);
    if (summer) summer->gameObject()->SetActive(false);
    if (!ConfigManager::CF_UsePackReplaceNativeAds()) return;
    AbsIAPManager* manager = ThePackManager();
    iapManager = manager;
    comIAP_SummerPack = manager ? manager->GetComponentIAP<Vornic::ComIAP_SummerPack>() : nullptr;
    master::PackType kind{};
    if (comIAP_SummerPack && comIAP_SummerPack->CheckPackActive(kind)) {
        if (!summer) return;
        summer->Initialize(manager, kind, kPlacement);
        summer->Show();
        // The card keeps this callback, so it captures a Ref and tests it before use instead of
        // relying on a bare this.
        engine::Ref<PacksInBonusTime> self(this);
        summer->onbuySuccess = [self] {
            if (self) self->Refresh();
        };
        return;
    }
    if (!addTime) return;
    addTime->Initialize(manager, master::PackType::ExclusiveDealPack, kPlacement);
    addTime->Show();
}
