#pragma once
// The game's analytics catalogue: one operation per game event, each
// building its parameter map in a fixed key order and sending it through the
// structured event log (LogEventManager).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/DataResource.h"
#include "core/RES_type.h"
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

    // A resource change: "resource_earn" when the first line's amount is
    // above 0, else "resource_sink", with the lines' kinds, names and
    // amounts as texts, the reason's name and the position. Nothing for an
    // empty list.
    static void LogResource(ReasonItem reason, std::string_view position, std::span<const DataResource> items);

    // The analytics group of a resource kind: "heart", "booster", "item" or
    // "currency" (every kind without a group of its own).
    static std::string GetResourceType(zentrik::sdk::RES_type type);
};

ENUM_NAMES(LogEvent::ReasonItem,
           {LogEvent::ReasonItem::use, "use"},
           {LogEvent::ReasonItem::purchase, "purchase"},
           {LogEvent::ReasonItem::exchange, "exchange"},
           {LogEvent::ReasonItem::reward, "reward"},
           {LogEvent::ReasonItem::watch_ads, "watch_ads"});
