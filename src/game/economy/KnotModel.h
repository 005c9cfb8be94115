#pragma once
// One pin model of the pin table: its item, its id and whether it is a
// paid one.

#include <cstdint>
#include <memory>

#include "economy/ItemSO.h"

class KnotModel {
public:
    std::shared_ptr<ItemSO> itemData;
    std::int32_t id = 0;
    bool money = false;
};
