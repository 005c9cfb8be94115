#pragma once
// One early board map: its size, category, camera placement and template.

#include <glm/vec3.hpp>

#include "engine/assets/Prefab.h"
#include "level_data/Plimsett/EnumCategoryMap.h"

namespace Plimsett {

class CategoryMap {
public:
    int id = 0;
    int width = 0;
    int height = 0;
    EnumCategoryMap category = EnumCategoryMap::Map_4x6;
    glm::vec3 vectorCamera{0.0f};
    // The map's object template.
    engine::Prefab prefabMap;
};

} // namespace Plimsett
