#pragma once
// The board sizes of the early maps (columns x rows).

#include "engine/core/EnumNames.h"

namespace Plimsett {

enum class EnumCategoryMap { Map_4x6 = 0, Map_5x7 = 1, Map_6x8 = 2 };

} // namespace Plimsett

ENUM_NAMES(Plimsett::EnumCategoryMap, {Plimsett::EnumCategoryMap::Map_4x6, "Map_4x6"},
           {Plimsett::EnumCategoryMap::Map_5x7, "Map_5x7"}, {Plimsett::EnumCategoryMap::Map_6x8, "Map_6x8"});
