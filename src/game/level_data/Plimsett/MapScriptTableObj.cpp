/*
 * Searches the map list in order and returns pointers into it, so a result is valid only while
 * categoriesMap stays unchanged.
 */
#include "level_data/Plimsett/MapScriptTableObj.h"

namespace Plimsett {

const CategoryMap* MapScriptTableObj::GetDataCateogry(EnumCategoryMap enumCategory) const {
    for (const CategoryMap& map : categoriesMap)
        if (map.category == enumCategory) return &map;
    return nullptr;
}

const engine::Prefab* MapScriptTableObj::GetPrefabMap(int id) const {
    for (const CategoryMap& map : categoriesMap)
        if (map.id == id) return map.prefabMap.build ? &map.prefabMap : nullptr;
    return nullptr;
}

} // namespace Plimsett
