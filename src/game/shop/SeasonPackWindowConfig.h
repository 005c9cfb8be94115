#pragma once
// The window settings every seasonal pack kind shares: the level from which the
// season's packs start (0 or less: off), the season (Unix ms, both ends
// included; its start also names the season in the player's record) and how
// many hours the player's window lasts once started. Each season keeps its own
// record type (PackSummerConfig, PackHalloweenConfig, PackNoelConfig) so the
// pack configuration names them apart.

#include <cstdint>

#include "core/JsonFields.h"

class SeasonPackWindowConfig {
public:
    std::int32_t levelActive = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::int32_t timeActive = 0; // hours
};

template <typename BasicJsonType>
void WriteSeasonPackWindow(BasicJsonType& j, const SeasonPackWindowConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "levelActive", c.levelActive);
    JsonFields::Write(j, "startTime", c.startTime);
    JsonFields::Write(j, "endTime", c.endTime);
    JsonFields::Write(j, "timeActive", c.timeActive);
}

template <typename BasicJsonType>
void ReadSeasonPackWindow(const BasicJsonType& j, SeasonPackWindowConfig& c, const char* recordName) {
    JsonFields::ExpectObject(j, recordName);
    JsonFields::Read(j, "levelActive", c.levelActive);
    JsonFields::Read(j, "startTime", c.startTime);
    JsonFields::Read(j, "endTime", c.endTime);
    JsonFields::Read(j, "timeActive", c.timeActive);
}
