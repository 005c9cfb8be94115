#pragma once
// The player's avatar frames with the time each was got, in the form of the
// names' list (UserNameData).

#include <vector>

#include "core/UserNameData.h"

class UserFrameData {
public:
    std::vector<ItemTimePair> data;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const UserFrameData& record) {
    j = BasicJsonType::object();
    ItemTimePairsToJson(j["data"], record.data);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, UserFrameData& record) {
    if (!j.is_object())
        throw std::invalid_argument(std::string("UserFrameData expects a JSON object, not ") + j.type_name());
    if (auto it = j.find("data"); it != j.end()) ItemTimePairsFromJson(*it, record.data);
}
