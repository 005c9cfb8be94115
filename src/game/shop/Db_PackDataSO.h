#pragma once
// The authored pack definitions the scheduler holds: at most one per kind.

#include <vector>

#include "shop/DB_Pack.h"

class Db_PackDataSO {
public:
    std::vector<DB_Pack> allPackData;
};
