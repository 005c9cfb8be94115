#pragma once
// A pin skin: the look of the knots, its sprite loaded on demand.

#include "core/ItemObjectSO.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Prefab.h"

namespace Vornic {

class ItemPinObjectSO : public ItemObjectSO {
public:
    engine::AssetReference spriteReference;
    // The knot model of this skin (a ModelKnot with a rope collider among its children).
    engine::Prefab model;

    void ReadJson(const nlohmann::json& data) override;
};

} // namespace Vornic
