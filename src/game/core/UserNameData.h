#pragma once
// The player's names and frames with the time each was got: a list of
// (item id, Unix ms) pairs, each written as {"Item1": id, "Item2": time}.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// One (item id, Unix ms) pair of the lists below.
using ItemTimePair = std::pair<std::int32_t, std::int64_t>;

template <typename BasicJsonType>
void ItemTimePairsToJson(BasicJsonType& j, const std::vector<ItemTimePair>& pairs) {
    j = BasicJsonType::array();
    for (const auto& [id, time] : pairs) {
        BasicJsonType item = BasicJsonType::object();
        item["Item1"] = id;
        item["Item2"] = time;
        j.push_back(std::move(item));
    }
}

template <typename BasicJsonType>
void ItemTimePairsFromJson(const BasicJsonType& j, std::vector<ItemTimePair>& pairs) {
    pairs.clear();
    if (j.is_null()) return;
    for (const auto& item : j) {
        if (!item.is_object())
            throw std::invalid_argument(std::string("an (item id, time) pair expects a JSON object, not ") +
                                        item.type_name());
        ItemTimePair pair{0, 0};
        // A member the text lacks (or holds as null) stays 0.
        if (auto id = item.find("Item1"); id != item.end() && !id->is_null()) id->get_to(pair.first);
        if (auto time = item.find("Item2"); time != item.end() && !time->is_null()) time->get_to(pair.second);
        pairs.push_back(pair);
    }
}

class UserNameData {
public:
    std::vector<ItemTimePair> data;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const UserNameData& record) {
    j = BasicJsonType::object();
    ItemTimePairsToJson(j["data"], record.data);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, UserNameData& record) {
    if (!j.is_object())
        throw std::invalid_argument(std::string("UserNameData expects a JSON object, not ") + j.type_name());
    if (auto it = j.find("data"); it != j.end()) ItemTimePairsFromJson(*it, record.data);
}
