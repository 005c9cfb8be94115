/*
 * Finds purchase counts by a linear search through the optional list of ids; a missing list reads
 * as zero and is created only by the first write.
 */
#include "shop/DataPackage.h"

#include <string>

std::int32_t DataPackage::GetTotalPurchase() const {
    if (!data_sku) return 0;
    std::int32_t total = 0;
    for (const DataSku& entry : *data_sku) total += entry.total_purchase;
    return total;
}

std::int32_t DataPackage::GetTotalPurchase(std::string_view sku) const {
    if (!data_sku) return 0;
    for (const DataSku& entry : *data_sku)
        if (entry.sku == sku) return entry.total_purchase;
    return 0;
}

void DataPackage::SetPurchase(std::string_view sku, std::int32_t v, bool isAdd) {
    if (!data_sku) data_sku.emplace();
    for (DataSku& entry : *data_sku) {
        if (entry.sku != sku) continue;
        // With a stored count of 2 and v = 1, adding gives 3 while setting gives 1.
        entry.total_purchase = isAdd ? entry.total_purchase + v : v;
        return;
    }
    data_sku->push_back(DataSku{std::string(sku), v});
}
