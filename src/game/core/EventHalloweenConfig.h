#pragma once
// The Halloween season; a new record holds the built-in season.

#include "core/SeasonEventConfig.h"

class EventHalloweenConfig : public SeasonEventConfig {
public:
    EventHalloweenConfig() {
        startTime = 1727740800000; // 2024-10-01 00:00 UTC
        endTime = 1730937600000;   // 2024-11-07 00:00 UTC
        timeActive = 1209600;      // 14 days
        ID = 0;
    }
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const EventHalloweenConfig& c) {
    WriteSeasonEvent(j, c);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, EventHalloweenConfig& c) {
    ReadSeasonEvent(j, c, "EventHalloweenConfig");
}
