#pragma once
// One level of the personalised level times: `cf` = [level, index of its
// period set, switch (on when above 0)].

#include <cstdint>
#include <optional>
#include <vector>

#include "core/JsonFields.h"

class DataTimeLevelPersonalizeConfig {
public:
    std::optional<std::vector<std::int32_t>> cf;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataTimeLevelPersonalizeConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "cf", c.cf);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataTimeLevelPersonalizeConfig& c) {
    JsonFields::ExpectObject(j, "DataTimeLevelPersonalizeConfig");
    JsonFields::Read(j, "cf", c.cf);
}
