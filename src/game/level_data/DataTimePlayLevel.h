#pragma once
// The score of one won level: how fast it was finished, and which level.

#include <cstdint>

#include "core/JsonFields.h"

namespace Vornic {

class DataTimePlayLevel {
public:
    float point = 0.0f;
    std::int32_t level = 0;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataTimePlayLevel& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "point", d.point);
    JsonFields::Write(j, "level", d.level);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataTimePlayLevel& d) {
    JsonFields::ExpectObject(j, "DataTimePlayLevel");
    JsonFields::Read(j, "point", d.point);
    JsonFields::Read(j, "level", d.level);
}

} // namespace Vornic
