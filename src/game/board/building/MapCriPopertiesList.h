#pragma once
// A list of single-ring hole layouts, as a table of them is written.

#include <vector>

#include "board/building/MapCriPoperties.h"

namespace Vornic {

struct MapCriPopertiesList {
    std::vector<MapCriPoperties> mapCriPoperties;
};

} // namespace Vornic
