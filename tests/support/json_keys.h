#pragma once
// The member names of a JSON object in their written order.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

inline std::vector<std::string> JsonKeys(const nlohmann::ordered_json& j) {
    std::vector<std::string> keys;
    for (const auto& item : j.items()) keys.push_back(item.key());
    return keys;
}
