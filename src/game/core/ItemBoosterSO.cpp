/*
 * Reads a booster's own fields after the shared item ones; its top-level "price" is separate from
 * the base's nested payment price.
 */
#include "core/ItemBoosterSO.h"

#include <nlohmann/json.hpp>

#include "core/DataAssetJson.h"

namespace Vornic {

void ItemBoosterSO::ReadJson(const nlohmann::json& data) {
    ItemObjectSO::ReadJson(data);
    boosterType = DataAssetJson::ReadEnum(data, "boosterType", boosterType);
    price = DataAssetJson::ReadValue<int>(data, "price", price);
    Name = DataAssetJson::ReadValue<std::string>(data, "Name", Name);
}

} // namespace Vornic
