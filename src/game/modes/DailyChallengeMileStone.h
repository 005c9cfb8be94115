#pragma once
// One milestone chest of the daily challenge: its number, the completed days
// it needs and what it grants. The game scene sets the table of chests.

#include <cstdint>
#include <vector>

#include "core/DataResource.h"

struct DailyChallengeMileStone {
    std::int32_t id = 0;
    std::int32_t require = 0;
    std::vector<DataResource> reward;
};
