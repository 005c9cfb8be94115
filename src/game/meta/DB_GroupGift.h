#pragma once
// One gift of a battle-pass tier (also a rank gift of the PvP ranking): a
// label and its reward lines. One line is a single reward; two or more make a
// gift box.

#include <string>
#include <vector>

#include "core/DataResource.h"
#include "core/JsonFields.h"

class DB_GroupGift {
public:
    std::string name;
    std::vector<DataResource> data;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DB_GroupGift& gift) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "name", gift.name);
    JsonFields::Write(j, "data", gift.data);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DB_GroupGift& gift) {
    JsonFields::ExpectObject(j, "DB_GroupGift");
    JsonFields::Read(j, "name", gift.name);
    JsonFields::Read(j, "data", gift.data);
}
