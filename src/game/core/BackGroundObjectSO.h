#pragma once
// A board background: its picture (loaded on demand), whether it is tiled, and
// the colour of the holes on it.

#include <glm/vec4.hpp>

#include "core/ItemObjectSO.h"
#include "engine/assets/AssetReference.h"

namespace Vornic {

class BackGroundObjectSO : public ItemObjectSO {
public:
    // Colour of the board's holes on this background.
    glm::vec4 pinPointColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool isTiled = false;
    engine::AssetReference spriteReference;

    void ReadJson(const nlohmann::json& data) override;
};

} // namespace Vornic
