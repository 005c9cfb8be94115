#pragma once
// The seasonal-event document (remote "cf_event_game", file
// "special_event_config.aemmm"): one record per season, each may be absent.

#include <optional>

#include "core/EventHalloweenConfig.h"
#include "core/EventNoelConfig.h"
#include "core/JsonFields.h"

class DataSpecialEventConfig {
public:
    std::optional<EventHalloweenConfig> eventHalloweenConfig;
    std::optional<EventNoelConfig> eventNoelConfig;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataSpecialEventConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "eventHalloweenConfig", c.eventHalloweenConfig);
    JsonFields::Write(j, "eventNoelConfig", c.eventNoelConfig);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataSpecialEventConfig& c) {
    JsonFields::ExpectObject(j, "DataSpecialEventConfig");
    JsonFields::Read(j, "eventHalloweenConfig", c.eventHalloweenConfig);
    JsonFields::Read(j, "eventNoelConfig", c.eventNoelConfig);
}
