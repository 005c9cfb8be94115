#pragma once
// A rope skin: its material and sprite (loaded on demand) and the colours a
// rope takes by default.

#include <vector>

#include <glm/vec4.hpp>

#include "core/ItemObjectSO.h"
#include "engine/assets/AssetReference.h"

namespace Vornic {

class ItemRopeObjectSO : public ItemObjectSO {
public:
    // The rope material, loaded when a rope wears this skin.
    engine::AssetReference materialReference;
    std::vector<glm::vec4> defaultColors;
    engine::AssetReference spriteReference;

    void ReadJson(const nlohmann::json& data) override;
};

} // namespace Vornic
