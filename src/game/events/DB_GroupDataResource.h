#pragma once
// One prize group: the reward lines of one place of a race.

#include <vector>

#include "core/DataResource.h"

struct DB_GroupDataResource {
    std::vector<DataResource> data;
};
