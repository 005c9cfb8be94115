#pragma once
// A list of country texts, as a serialisable record.

#include <vector>

#include <nlohmann/json.hpp>

#include "core/ItemStringCountry.h"

class ListStringCountry {
public:
    std::vector<ItemStringCountry> list;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ListStringCountry, list)
