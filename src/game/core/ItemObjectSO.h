#pragma once
// An item definition: one good the player can own (a rope or pin skin, a
// background, an avatar, a booster, a card pack), with its name, looks and
// price. Definitions are built-in data, grouped in containers.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/ItemType.h"
#include "core/Payment.h"
#include "core/RareType.h"
#include "engine/assets/Sprite.h"

namespace Vornic {

class ItemObjectSO {
public:
    ItemObjectSO() = default;
    virtual ~ItemObjectSO() = default;

    int ID = 0;
    std::string itemName;
    std::string decs;
    std::string assetPath;
    // Name of the item's object template (its model).
    std::string objectReference;
    ItemType itemType = ItemType::Rope;
    RareType rareType = RareType::Regular;
    engine::Sprite icon;
    Payment payment;

    // Reads the definition's fields from its data document; absent fields
    // keep their defaults, a malformed one throws std::runtime_error.
    virtual void ReadJson(const nlohmann::json& data);
};

} // namespace Vornic
