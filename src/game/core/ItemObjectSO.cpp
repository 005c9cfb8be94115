/*
 * Reads the fields common to item definitions; the derived readers call it first and then add
 * their own. Present member values are passed as fallbacks for most fields.
 */
#include "core/ItemObjectSO.h"

#include <nlohmann/json.hpp>

#include "core/DataAssetJson.h"

namespace Vornic {

void ItemObjectSO::ReadJson(const nlohmann::json& data) {
    ID = DataAssetJson::ReadValue<int>(data, "ID", ID);
    itemName = DataAssetJson::ReadValue<std::string>(data, "itemName", itemName);
    decs = DataAssetJson::ReadValue<std::string>(data, "decs", decs);
    assetPath = DataAssetJson::ReadValue<std::string>(data, "assetPath", assetPath);
    objectReference = DataAssetJson::ReadValue<std::string>(data, "objectReference", objectReference);
    itemType = DataAssetJson::ReadEnum(data, "itemType", itemType);
    rareType = DataAssetJson::ReadEnum(data, "rareType", rareType);
    icon = DataAssetJson::ReadSprite(data, "icon");
    // A missing or null payment keeps the defaults. Any other value that is not an object throws,
    // which makes ItemObjectContainerSO::Load skip the whole entry.
    if (auto found = data.find("payment"); found != data.end() && !found->is_null()) {
        if (!found->is_object()) throw std::runtime_error("field \"payment\" is not an object");
        payment.type = DataAssetJson::ReadEnum(*found, "type", payment.type);
        payment.price = DataAssetJson::ReadValue<int>(*found, "price", payment.price);
    }
}

} // namespace Vornic
