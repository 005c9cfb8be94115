#pragma once
// The early board maps by category and id.

#include <vector>

#include "level_data/Plimsett/CategoryMap.h"

namespace Plimsett {

class MapScriptTableObj {
public:
    std::vector<CategoryMap> categoriesMap;

    // The first map of that category; null when none is.
    const CategoryMap* GetDataCateogry(EnumCategoryMap enumCategory) const;
    // The template of the first map with that id; null when there is no
    // such map or it has no template.
    const engine::Prefab* GetPrefabMap(int id) const;
};

} // namespace Plimsett
