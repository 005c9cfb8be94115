/*
 * Reads the sprite reference after the shared item fields; the model is not filled in here.
 */
#include "core/ItemPinObjectSO.h"

#include <nlohmann/json.hpp>

#include "core/DataAssetJson.h"

namespace Vornic {

void ItemPinObjectSO::ReadJson(const nlohmann::json& data) {
    ItemObjectSO::ReadJson(data);
    spriteReference = DataAssetJson::ReadAssetReference(data, "spriteReference");
}

} // namespace Vornic
