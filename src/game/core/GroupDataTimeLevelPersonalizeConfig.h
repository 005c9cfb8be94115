#pragma once
// The personalised level-time document (remote "cf_time_level_personalize",
// file "personalize_level.ttgd"): the personalised levels and the period
// sets they point at. Only a document of a new version replaces the current.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/DataTimeLevelPersonalizeConfig.h"
#include "core/JsonFields.h"
#include "core/PeriodTimeLevelPersonalizeConfig.h"

class GroupDataTimeLevelPersonalizeConfig {
public:
    std::int32_t version = 0;
    std::optional<std::vector<DataTimeLevelPersonalizeConfig>> data;
    std::optional<std::vector<std::vector<PeriodTimeLevelPersonalizeConfig>>> defaultData;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const GroupDataTimeLevelPersonalizeConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "version", c.version);
    JsonFields::Write(j, "data", c.data);
    JsonFields::Write(j, "defaultData", c.defaultData);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, GroupDataTimeLevelPersonalizeConfig& c) {
    JsonFields::ExpectObject(j, "GroupDataTimeLevelPersonalizeConfig");
    JsonFields::Read(j, "version", c.version);
    JsonFields::Read(j, "data", c.data);
    JsonFields::Read(j, "defaultData", c.defaultData);
}
