#pragma once
// A list of two-ring hole layouts, as a table of them is written.

#include <vector>

#include "board/building/MapCriDoublePoperties.h"

namespace Vornic {

struct MapCriDoublePopertiesList {
    std::vector<MapCriDoublePoperties> mapCriPoperties;
};

} // namespace Vornic
