#pragma once
// The game's analytics records.

#include <cstdint>

#include "engine/core/EnumNames.h"

class LogEvent {
public:
    LogEvent() = delete;

    // Why resources moved: the "reason" of the resource records.
    enum class ReasonItem : std::int32_t {
        use = 0,
        purchase = 1,
        exchange = 2,
        reward = 3,
        watch_ads = 4,
    };
};

ENUM_NAMES(LogEvent::ReasonItem,
           {LogEvent::ReasonItem::use, "use"},
           {LogEvent::ReasonItem::purchase, "purchase"},
           {LogEvent::ReasonItem::exchange, "exchange"},
           {LogEvent::ReasonItem::reward, "reward"},
           {LogEvent::ReasonItem::watch_ads, "watch_ads"});
