#pragma once
// The level-statistics document (remote "cf_level_stats", file
// "level_stats.xset"): the level tables as CSV texts, with a version that
// tells a new level order from the one already cached.

#include <cstdint>
#include <string>

#include "core/JsonFields.h"

class DataLevelStatsConfig {
public:
    std::int32_t version = 0;
    // Level-configuration rows of the default level type.
    std::string LevelDefault;
    // Level-configuration rows of the special level type.
    std::string LevelSpecial;
    // Level-order rows.
    std::string LevelOrder;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataLevelStatsConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "version", c.version);
    JsonFields::Write(j, "LevelDefault", c.LevelDefault);
    JsonFields::Write(j, "LevelSpecial", c.LevelSpecial);
    JsonFields::Write(j, "LevelOrder", c.LevelOrder);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataLevelStatsConfig& c) {
    JsonFields::ExpectObject(j, "DataLevelStatsConfig");
    JsonFields::Read(j, "version", c.version);
    JsonFields::Read(j, "LevelDefault", c.LevelDefault);
    JsonFields::Read(j, "LevelSpecial", c.LevelSpecial);
    JsonFields::Read(j, "LevelOrder", c.LevelOrder);
}
