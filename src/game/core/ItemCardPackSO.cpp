/*
 * Reads the two card counts after the base class has read the shared item fields, with the present
 * values as fallbacks.
 */
#include "core/ItemCardPackSO.h"

#include <nlohmann/json.hpp>

#include "core/DataAssetJson.h"

namespace Vornic {

void ItemCardPackSO::ReadJson(const nlohmann::json& data) {
    ItemObjectSO::ReadJson(data);
    numCard = DataAssetJson::ReadValue<int>(data, "numCard", numCard);
    numNewCard = DataAssetJson::ReadValue<int>(data, "numNewCard", numNewCard);
}

} // namespace Vornic
