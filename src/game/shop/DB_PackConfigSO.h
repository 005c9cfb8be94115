#pragma once
// The authored pack configurations the configuration manager holds: exactly
// one per pack kind that has a definition.

#include <vector>

#include "shop/DB_PackConfig.h"

class DB_PackConfigSO {
public:
    std::vector<master::DB_PackConfig> data;
};
