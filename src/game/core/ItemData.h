#pragma once
// One inventory entry: how many of one item the player owns. An entry is
// identified by (itemType, itemID). Its JSON form: "itemID", "itemType" (the
// kind as its number), "quantity".

#include <cstdint>

#include "core/ItemType.h"
#include "core/JsonFields.h"

class ItemData {
public:
    std::int32_t itemID = 0;
    ItemType itemType = ItemType::Rope;
    std::int32_t quantity = 0;

    ItemData() = default;
    ItemData(ItemType type, int id) : itemID(id), itemType(type) {}

    bool operator==(const ItemData&) const = default;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const ItemData& item) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "itemID", item.itemID);
    JsonFields::Write(j, "itemType", static_cast<std::int32_t>(item.itemType));
    JsonFields::Write(j, "quantity", item.quantity);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, ItemData& item) {
    JsonFields::ExpectObject(j, "ItemData");
    JsonFields::Read(j, "itemID", item.itemID);
    std::int32_t type = static_cast<std::int32_t>(item.itemType);
    JsonFields::Read(j, "itemType", type);
    item.itemType = static_cast<ItemType>(type);
    JsonFields::Read(j, "quantity", item.quantity);
}
