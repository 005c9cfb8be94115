/*
 * Builds the pack components once, in the constructor, and files each under its class's
 * kClassName, the key by which the owner looks it up later.
 */
#include "shop/FactoryGetIAPComposition.h"

#include <memory>
#include <utility>

#include "shop/ComIAP_AddTimeLevelPack.h"
#include "shop/ComIAP_ControlPack.h"
#include "shop/ComIAP_LevelPack.h"
#include "shop/ComIAP_PackWeekend.h"
#include "shop/ComIAP_RemoveAds24h.h"
#include "shop/ComIAP_SeasonPack.h"

namespace {

template <typename T>
void File(std::map<std::string, std::unique_ptr<IIAPComponent>>& dic, AbsIAPManager* iapManager) {
    // A second class with a name already filed is not even constructed; the first one stays.
    if (dic.contains(T::kClassName)) return;
    auto component = std::make_unique<T>();
    // The manager is handed over before the component enters the map, so a lookup cannot return
    // one that is not initialised.
    component->Initialized(iapManager);
    dic.emplace(T::kClassName, std::move(component));
}

} // namespace

FactoryGetIAPComposition::FactoryGetIAPComposition(AbsIAPManager* iapManager) {
    File<Vornic::ComIAP_ControlPack>(dic, iapManager);
    File<Vornic::ComIAP_RemoveAds24h>(dic, iapManager);
    File<Vornic::ComIAP_HalloweenPack>(dic, iapManager);
    File<Vornic::ComIAP_NoelPack>(dic, iapManager);
    File<Vornic::ComIAP_SummerPack>(dic, iapManager);
    File<Vornic::ComIAP_LevelPack>(dic, iapManager);
    File<Vornic::ComIAP_AddTimeLevelPack>(dic, iapManager);
    File<Vornic::ComIAP_PackWeekend>(dic, iapManager);
}
