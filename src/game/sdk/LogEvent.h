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
#include "platform/services/AnalyticsParams.h"
#include "sdk/IAP_ShowAction.h"
#include "sdk/IAP_ShowType.h"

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

    // Where a timed event's window was opened: the "placement" of the event records.
    enum class EventPlacement : std::int32_t {
        home = 0,
        home_icon = 1,
        home_popup = 2,
        end_level_icon = 3,
    };

    // Why a timed event's window closed: the "reason" of "event_close".
    // (The player's own close is close_: an enumerator named close crashes
    // GCC 12 in units that also see the C library's close through the
    // precompiled headers.)
    enum class EventCloseReason : std::int32_t {
        complete = 0,
        out_of_time = 1,
        lose = 2,
        close_ = 3,
    };

    // Registers the user properties that head every record (once: an
    // earlier registration is replaced). The game manager calls it when it
    // is created.
    static void Initialized();
    static void Dispose();
    // The fourteen user properties: level and mode, the player's name,
    // streaks and balances.
    static platform::services::AnalyticsParams OnProvideProperties();

    // A resource change: "resource_earn" when the first line's amount is
    // above 0, else "resource_sink", with the lines' kinds, names and
    // amounts as texts, the reason's name and the position. Nothing for an
    // empty list.
    static void LogResource(ReasonItem reason, std::string_view position, std::span<const DataResource> items);

    // The analytics group of a resource kind: "heart", "booster", "item" or
    // "currency" (every kind without a group of its own).
    static std::string GetResourceType(zentrik::sdk::RES_type type);

    // A level is ready for play: "level_play".
    static void LogLevelPlay(int level, int level_use, int level_type, const std::string& play_type, int play_index,
                             const std::string& mode, float require_time, float bonusTime,
                             float personalization_time);
    // A level attempt ended (won, lost, left or retried): "level_end".
    static void LogLevelEnd(int level, int level_use, int level_type, float play_time, const std::string& play_type,
                            int play_index, const std::string& mode, const std::string& result,
                            const std::string& reason_lose, float require_time, float bonusTime,
                            float personalization_time, const std::string& level_sequence);
    // The player took a second chance in a level: "level_second_chance".
    static void LogLevelSecondChance(int level, int level_use, int level_type, const std::string& bonus_type,
                                     float bonus_amount);
    // The player left or restarted a level from the settings: "level_exit".
    static void LogLevelExit(int level, const std::string& play_type, int play_index, int lose_index,
                             int exit_index, float play_duration, int total_items, int cleared_items,
                             const std::string& level_sequence);
    // An offer came on screen: "iap_show".
    static void LogIAPShow(const std::string& position, IAP_ShowType show_type, IAP_ShowAction show_action,
                           const std::string& pack_name);
    // The player tapped an offer: "iap_click".
    static void LogIAPClick(const std::string& position, IAP_ShowType show_type, const std::string& pack_name,
                            IAP_ShowAction show_action);
    // An offer was bought: "iap_purchase", with the store's price of the
    // catalogue id (0 while the store has none) and its currency.
    static void LogIAPPurchase(const std::string& position, IAP_ShowType show_type, IAP_ShowAction show_action,
                               const std::string& pack_name, const std::string& skuID);
    // A timed event became active for the first time: "event_first_show".
    static void EventFirstShow(const std::string& evName, EventPlacement placement);
    // A timed event's window opened: "event_open".
    static void LogEventOpen(const std::string& evName, EventPlacement placement, int openIndex);
    // A timed event's window closed: "event_close".
    static void LogEventEventClose(const std::string& evName, EventCloseReason reason, EventPlacement placement,
                                   int duration, int openIndex);
    // A timed event ended: "event_end".
    static void LogEventEnd(const std::string& evName, int duration, int stage, int ranking);
    // The player opened the game from a notification: "noti_open".
    static void LogNotificationOpen(const std::string& name, const std::string& category);
    // A request to the A/B-test configuration server ended: "server_remote_config".
    static void LogServerRemoteConfig(const std::string& where, float request_time, const std::string& status,
                                      const platform::services::AnalyticsValue& key_config,
                                      const platform::services::AnalyticsValue& value_config,
                                      const std::string& error_cause);
    // The player left the game from a screen: "screen_exit", only while an
    // event log exists.
    static void LogQuitGame(const std::string& prev_screen_name, float prev_screen_duration);
    // A decoration item, and a whole decoration map, were completed.
    static void LogEventDecor(const std::string& itemName, int itemTotal, int decorMap, int decorCurrentItem,
                              int decorMapTotal);
    static void LogEventDecorCompleteMap(int decorMap, int decorMapTotal);
};

ENUM_NAMES(LogEvent::ReasonItem,
           {LogEvent::ReasonItem::use, "use"},
           {LogEvent::ReasonItem::purchase, "purchase"},
           {LogEvent::ReasonItem::exchange, "exchange"},
           {LogEvent::ReasonItem::reward, "reward"},
           {LogEvent::ReasonItem::watch_ads, "watch_ads"});
