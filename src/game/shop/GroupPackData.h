#pragma once
// One purchase option of an offer pack: its catalogue id at the normal price,
// the id used while the pack is on sale (empty: no sale price), the texts of
// its value and sale badges (empty hides a badge) and the resource lines it
// grants.

#include <string>
#include <vector>

#include "core/DataResource.h"

class GroupPackData {
public:
    std::string sku;
    std::string saleSku;
    std::string xValue;
    std::string saleValue;
    std::vector<DataResource> gifts;
};
