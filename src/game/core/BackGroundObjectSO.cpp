/*
 * Reads the base item's fields first, then the background's own, handing in the current colour and
 * tiling flag as fallbacks.
 */
#include "core/BackGroundObjectSO.h"

#include <nlohmann/json.hpp>

#include "core/DataAssetJson.h"

namespace Vornic {

void BackGroundObjectSO::ReadJson(const nlohmann::json& data) {
    ItemObjectSO::ReadJson(data);
    pinPointColor = DataAssetJson::ReadColor(data, "pinPointColor", pinPointColor);
    isTiled = DataAssetJson::ReadValue<bool>(data, "isTiled", isTiled);
    spriteReference = DataAssetJson::ReadAssetReference(data, "spriteReference");
}

} // namespace Vornic
