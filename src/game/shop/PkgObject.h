#pragma once
// One product of the store catalogue: the catalogue id the game asks for,
// the store product id, its product type (0 consumable, 1 non-consumable,
// 2 subscription), the fallback price text and what it carries.

#include <cstdint>
#include <string>

#include "shop/InappRcvObject.h"

class PkgObject {
public:
    std::string id;
    std::string sku;
    std::int32_t typeInapp = 0;
    std::string price;
    std::string currency;
    std::int32_t vip = 0;
    std::int32_t memPrice = 0;
    InappRcvObject rcv;
};
