#pragma once
// The Halloween season: its period (Unix ms, UTC), how long its seasonal battle
// pass runs (seconds), its switch (on above 0) and the id of this year's
// occurrence. A new record holds the built-in season.

#include <cstdint>

#include "core/JsonFields.h"

class EventHalloweenConfig {
public:
    std::int64_t startTime = 1727740800000; // 2024-10-01 00:00 UTC
    std::int64_t endTime = 1730937600000;   // 2024-11-07 00:00 UTC
    std::int64_t timeActive = 1209600;       // 14 days
    std::int32_t active = 1;
    std::int32_t ID = 0;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const EventHalloweenConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "startTime", c.startTime);
    JsonFields::Write(j, "endTime", c.endTime);
    JsonFields::Write(j, "timeActive", c.timeActive);
    JsonFields::Write(j, "active", c.active);
    JsonFields::Write(j, "ID", c.ID);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, EventHalloweenConfig& c) {
    JsonFields::ExpectObject(j, "EventHalloweenConfig");
    JsonFields::Read(j, "startTime", c.startTime);
    JsonFields::Read(j, "endTime", c.endTime);
    JsonFields::Read(j, "timeActive", c.timeActive);
    JsonFields::Read(j, "active", c.active);
    JsonFields::Read(j, "ID", c.ID);
}
