#pragma once
// The Noel season; a new record holds the built-in season.

#include "core/SeasonEventConfig.h"

class EventNoelConfig : public SeasonEventConfig {
public:
    EventNoelConfig() {
        startTime = 1731283200000; // 2024-11-11 00:00 UTC
        endTime = 1736899200000;   // 2025-01-15 00:00 UTC
        timeActive = 1209600;      // 14 days
        ID = 1;
    }
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const EventNoelConfig& c) {
    WriteSeasonEvent(j, c);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, EventNoelConfig& c) {
    ReadSeasonEvent(j, c, "EventNoelConfig");
}
