/*
 * Finds the static CompletePurchase of a popup class by the class name, in a table built at
 * compile time, and falls back to the purchase's own Complete for a name the table lacks. A class
 * joins with one RoadOf entry, which needs both static functions.
 */
#include "shop/PackPurchaseRoads.h"

#include <array>
#include <utility>

#include "shop/PackBattlePass.h"
#include "shop/PackGeneral.h"
#include "shop/PackHalloween.h"
#include "shop/PackHeartOffers.h"
#include "shop/PackLevel.h"
#include "shop/PackMiniAddTimeLevel.h"
#include "shop/PackMiniSafetyBundle.h"
#include "shop/PackMiniSummer.h"
#include "shop/PackNoAds24h.h"
#include "shop/PackNoel.h"
#include "shop/PackSummer.h"
#include "shop/PackWeekend.h"

namespace PackPurchaseRoads {

namespace {

using Road = void (*)(const PackPurchase&, BasePack*);

template <typename T>
constexpr std::pair<std::string_view (*)(), Road> RoadOf() {
    // Holds the address of StaticTypeName rather than its result, so the name is fetched during
    // the lookup.
    return {&T::StaticTypeName, &T::CompletePurchase};
}

// Every popup class whose purchase completes its own way.
constexpr std::array kRoads = {
    RoadOf<PackGeneral>(),          RoadOf<PackNoAds24h>(),   RoadOf<PackHeartOffers>(),
    RoadOf<PackBattlePass>(),       RoadOf<PackLevel>(),      RoadOf<PackHalloween>(),
    RoadOf<PackNoel>(),             RoadOf<PackSummer>(),     RoadOf<PackWeekend>(),
    RoadOf<PackMiniSafetyBundle>(), RoadOf<PackMiniSummer>(), RoadOf<PackMiniAddTimeLevel>(),
};

} // namespace

void Complete(std::string_view popupClass, const PackPurchase& purchase, BasePack* popup) {
    for (const auto& [name, road] : kRoads)
        if (name() == popupClass) {
            // One road runs per purchase: returning here keeps the general completion below from
            // running as well.
            road(purchase, popup);
            return;
        }
    purchase.Complete(popup);
}

} // namespace PackPurchaseRoads
