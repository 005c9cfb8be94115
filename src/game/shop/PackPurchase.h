#pragma once
// A completed pack purchase, held by value: the kind, the option, its gifts,
// the catalogue id charged, the placement and the scheduler. It completes
// the same whether the popup that sold it is still open, has closed in the
// meantime, or the game stopped before the store answered.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/DataResource.h"
#include "engine/core/Ref.h"
#include "shop/PackType.h"

class AbsIAPManager;
class BasePack;

class PackPurchase {
public:
    master::PackType type = master::PackType::StarterPack;
    std::int32_t idx = 0;
    std::vector<DataResource> gifts;
    std::string sku;
    std::string where;
    engine::Ref<AbsIAPManager> iapManager;
    // Run with the gifts once the purchase is complete; may be empty.
    std::function<void(const std::vector<DataResource>&)> onActionByDone;

    // Grants the gifts (with the gift popup), records the purchase, ends a
    // sold-out pack (closing the popup when it is given and open), drops the
    // menu sequence's pending steps, sends "iap_purchase", notifies
    // purchase_success and IAPManager::OnBuyPackageDone, then runs the
    // opener's action.
    void Complete(BasePack* popup = nullptr) const;
};
