#pragma once
// What every seasonal event's configuration holds: its period (Unix ms, UTC),
// how long its seasonal battle pass runs (seconds), its switch (on above 0)
// and the id of this year's occurrence. Each season keeps its own record type
// (EventHalloweenConfig, EventNoelConfig) with its built-in season.

#include <cstdint>

#include "core/JsonFields.h"

class SeasonEventConfig {
public:
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::int64_t timeActive = 0; // seconds
    std::int32_t active = 1;
    std::int32_t ID = 0;
};

template <typename BasicJsonType>
void WriteSeasonEvent(BasicJsonType& j, const SeasonEventConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "startTime", c.startTime);
    JsonFields::Write(j, "endTime", c.endTime);
    JsonFields::Write(j, "timeActive", c.timeActive);
    JsonFields::Write(j, "active", c.active);
    JsonFields::Write(j, "ID", c.ID);
}

template <typename BasicJsonType>
void ReadSeasonEvent(const BasicJsonType& j, SeasonEventConfig& c, const char* recordName) {
    JsonFields::ExpectObject(j, recordName);
    JsonFields::Read(j, "startTime", c.startTime);
    JsonFields::Read(j, "endTime", c.endTime);
    JsonFields::Read(j, "timeActive", c.timeActive);
    JsonFields::Read(j, "active", c.active);
    JsonFields::Read(j, "ID", c.ID);
}
