#pragma once
// A pin skin: the look of the knots, its sprite loaded on demand.

#include "core/ItemObjectSO.h"
#include "engine/assets/AssetReference.h"

namespace Vornic {

class ItemPinObjectSO : public ItemObjectSO {
public:
    engine::AssetReference spriteReference;

    void ReadJson(const nlohmann::json& data) override;
};

} // namespace Vornic
