/*
 * Reads the default colours and the material and sprite references after the shared item fields;
 * the two assets are held as references.
 */
#include "core/ItemRopeObjectSO.h"

#include <nlohmann/json.hpp>

#include "core/DataAssetJson.h"

namespace Vornic {

void ItemRopeObjectSO::ReadJson(const nlohmann::json& data) {
    ItemObjectSO::ReadJson(data);
    materialReference = DataAssetJson::ReadAssetReference(data, "materialReference");
    defaultColors = DataAssetJson::ReadColors(data, "defaultColors");
    spriteReference = DataAssetJson::ReadAssetReference(data, "spriteReference");
}

} // namespace Vornic
