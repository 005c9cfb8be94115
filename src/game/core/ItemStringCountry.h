#pragma once
// A key and its text for one country, as a serialisable record.

#include <string>

#include <nlohmann/json.hpp>

class ItemStringCountry {
public:
    std::string key;
    std::string value;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemStringCountry, key, value)
