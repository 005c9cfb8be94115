#pragma once
// The level-challenge document (remote "cf_level_challenge", file
// "level_challenge_cf.ttw"): the look-ahead range, the score rules and the
// challenge rows as CSV text.

#include <cstdint>
#include <string>

#include "core/JsonFields.h"

class DataLevelChallengeConfig {
public:
    // How many levels ahead a challenge row is looked for.
    std::int32_t levelCheck = 10;
    std::int32_t deltaPeriodTime = 0;
    float minPeriodPoint = 0.0f;
    // With no rows of its own, whether the built-in challenge table is used.
    bool isUseDefaultConfig = true;
    // Level-challenge rows.
    std::string config;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataLevelChallengeConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "levelCheck", c.levelCheck);
    JsonFields::Write(j, "deltaPeriodTime", c.deltaPeriodTime);
    JsonFields::Write(j, "minPeriodPoint", c.minPeriodPoint);
    JsonFields::Write(j, "isUseDefaultConfig", c.isUseDefaultConfig);
    JsonFields::Write(j, "config", c.config);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataLevelChallengeConfig& c) {
    JsonFields::ExpectObject(j, "DataLevelChallengeConfig");
    JsonFields::Read(j, "levelCheck", c.levelCheck);
    JsonFields::Read(j, "deltaPeriodTime", c.deltaPeriodTime);
    JsonFields::Read(j, "minPeriodPoint", c.minPeriodPoint);
    JsonFields::Read(j, "isUseDefaultConfig", c.isUseDefaultConfig);
    JsonFields::Read(j, "config", c.config);
}
