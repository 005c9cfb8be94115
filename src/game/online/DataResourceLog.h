#pragma once
// One resource line of a game-server log event: the resource's display name
// and the signed amount.

#include <cstdint>
#include <string>
#include <vector>

#include "core/JsonFields.h"

class DataResource;

class DataResourceLog {
public:
    std::string name;
    std::int32_t amount = 0;

    // One line per resource line, in order, named from the resource sprite
    // table; none for a missing or empty list.
    static std::vector<DataResourceLog> getDataResourceLog(const std::vector<DataResource>* resources);
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataResourceLog& r) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "name", r.name);
    JsonFields::Write(j, "amount", r.amount);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataResourceLog& r) {
    JsonFields::ExpectObject(j, "DataResourceLog");
    JsonFields::Read(j, "name", r.name);
    JsonFields::Read(j, "amount", r.amount);
}
