#pragma once
// The Noel season: its period (Unix ms, UTC), how long its seasonal battle
// pass runs (seconds), its switch (on above 0) and the id of this year's
// occurrence. A new record holds the built-in season.

#include <cstdint>

#include "core/JsonFields.h"

class EventNoelConfig {
public:
    std::int64_t startTime = 1731283200000; // 2024-11-11 00:00 UTC
    std::int64_t endTime = 1736899200000;   // 2025-01-15 00:00 UTC
    std::int64_t timeActive = 1209600;       // 14 days
    std::int32_t active = 1;
    std::int32_t ID = 1;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const EventNoelConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "startTime", c.startTime);
    JsonFields::Write(j, "endTime", c.endTime);
    JsonFields::Write(j, "timeActive", c.timeActive);
    JsonFields::Write(j, "active", c.active);
    JsonFields::Write(j, "ID", c.ID);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, EventNoelConfig& c) {
    JsonFields::ExpectObject(j, "EventNoelConfig");
    JsonFields::Read(j, "startTime", c.startTime);
    JsonFields::Read(j, "endTime", c.endTime);
    JsonFields::Read(j, "timeActive", c.timeActive);
    JsonFields::Read(j, "active", c.active);
    JsonFields::Read(j, "ID", c.ID);
}
