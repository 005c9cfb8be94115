/*
 * Turns moments of play, resource changes, shop offers, timed events and decorating into named
 * analytics records. Each logging method fills an AnalyticsParams and hands it to the
 * LogEventManager instance, mostly through Send; when there is no instance the record is dropped,
 * not held for later. Separately, Initialized installs OnProvideProperties as the manager's source
 * of player state, and Dispose removes it. That provider reads the game's managers at the moment
 * it is called, so its values are current then and not those of an earlier record.
 */
#include "sdk/LogEvent.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "economy/StreakTimeManager.h"
#include "events/EventGoldenManager.h"
#include "online/DataUser.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "platform/services/AnalyticsParams.h"
#include "sdk/LogEventManager.h"
#include "shop/InappHelper.h"

using zentrik::sdk::RES_type;

namespace {

// Several kinds share one category, so the category alone does not identify a resource;
// LogResource sends the kind's own name beside it. Kinds absent from this table fall back to
// "currency" in GetResourceType, so a new kind that is not a currency needs an entry here.
const std::unordered_map<RES_type, std::string>& mapResourceType() {
    static const std::unordered_map<RES_type, std::string> map = {
        {RES_type::Heart, "heart"},   {RES_type::Ticket, "currency"}, {RES_type::BOOSTER, "booster"},
        {RES_type::ROPE, "item"},     {RES_type::PIN, "item"},        {RES_type::CARD_PACK, "item"},
    };
    return map;
}

// "[a],[b],..." over the lines, one bracketed text per line.
template <typename TextOf>
std::string JoinBracketed(std::span<const DataResource> items, TextOf textOf) {
    std::string joined;
    for (const DataResource& line : items) {
        // Testing the joined text is enough to place the commas: after the first line it holds at
        // least "[]", even if that line's text was empty. Two lines with the texts heart and item
        // give "[heart],[item]".
        if (!joined.empty()) joined += ',';
        joined += '[';
        joined += textOf(line);
        joined += ']';
    }
    return joined;
}

// A missing manager costs the record but does not disturb the caller, so game code can log without
// checking for one. The warning names the event that was lost.
void Send(const char* eventName, const platform::services::AnalyticsParams& params) {
    zentrik::sdk::LogEventManager* manager = zentrik::sdk::LogEventManager::Instance();
    if (!manager) {
        engine::Log::Warning(std::string("LogEvent: no event log in the scene; ") + eventName + " not sent");
        return;
    }
    manager->LogEvent(eventName, params);
}

// Seconds reported as whole numbers are cut toward zero.
std::int32_t Whole(float seconds) { return static_cast<std::int32_t>(seconds); }

} // namespace

void LogEvent::LogLevelPlay(int level, int level_use, int level_type, const std::string& play_type, int play_index,
                            const std::string& mode, float require_time, float bonusTime,
                            float personalization_time) {
    platform::services::AnalyticsParams params;
    params.Set("level", level);
    params.Set("level_use", level_use);
    params.Set("level_type", level_type);
    params.Set("play_type", play_type);
    params.Set("play_index", play_index);
    params.Set("mode", mode);
    // Only the bonus time is cut to whole seconds here; personalization_time and require_time keep
    // their fractions. A bonus of 12.9 is sent as 12. LogLevelEnd treats the same three values
    // alike, which keeps start and end records of a level comparable.
    params.Set("bonus_time", Whole(bonusTime));
    params.Set("personalization_time", personalization_time);
    params.Set("require_time", require_time);
    Send("level_play", params);
}

void LogEvent::LogLevelEnd(int level, int level_use, int level_type, float play_time, const std::string& play_type,
                           int play_index, const std::string& mode, const std::string& result,
                           const std::string& reason_lose, float require_time, float bonusTime,
                           float personalization_time, const std::string& level_sequence) {
    platform::services::AnalyticsParams params;
    params.Set("level", level);
    params.Set("level_use", level_use);
    params.Set("level_type", level_type);
    // Play time is sent in whole seconds, so 59.9 becomes 59, whereas LogLevelExit sends its
    // play_duration with the fraction. The two numbers can therefore differ slightly for the same
    // length of play.
    params.Set("play_time", Whole(play_time));
    params.Set("play_type", play_type);
    params.Set("play_index", play_index);
    params.Set("mode", mode);
    params.Set("result", result);
    params.Set("bonus_time", Whole(bonusTime));
    params.Set("personalization_time", personalization_time);
    params.Set("require_time", require_time);
    params.Set("reason_lose", reason_lose);
    params.Set("level_sequence", level_sequence);
    Send("level_end", params);
}

void LogEvent::LogLevelSecondChance(int level, int level_use, int level_type, const std::string& bonus_type,
                                    float bonus_amount) {
    platform::services::AnalyticsParams params;
    params.Set("level", level);
    params.Set("level_use", level_use);
    params.Set("level_type", level_type);
    params.Set("bonus_type", bonus_type);
    params.Set("bonus_amount", Whole(bonus_amount));
    Send("level_second_chance", params);
}

void LogEvent::LogLevelExit(int level, const std::string& play_type, int play_index, int lose_index, int exit_index,
                            float play_duration, int total_items, int cleared_items,
                            const std::string& level_sequence) {
    platform::services::AnalyticsParams params;
    params.Set("level", level);
    params.Set("play_type", play_type);
    params.Set("play_index", play_index);
    params.Set("lose_index", lose_index);
    params.Set("exit_index", exit_index);
    params.Set("play_duration", play_duration);
    params.Set("total_items", total_items);
    params.Set("cleared_items", cleared_items);
    params.Set("level_sequence", level_sequence);
    Send("level_exit", params);
}

std::string LogEvent::GetResourceType(RES_type type) {
    const auto& map = mapResourceType();
    auto found = map.find(type);
    return found == map.end() ? "currency" : found->second;
}

// Describes one transaction as parallel lists: entry n of the types, names and amounts belongs to
// the same line of items. Spending one Heart and two ROPE, passed as -1 and -2, gives a
// "resource_sink" with types "[heart],[item]" and amounts "[1],[2]".
void LogEvent::LogResource(ReasonItem reason, std::string_view position, std::span<const DataResource> items) {
    // This test must precede the look at the first line below, since front() on an empty span is
    // undefined.
    if (items.empty()) return;
    zentrik::sdk::LogEventManager* manager = zentrik::sdk::LogEventManager::Instance();
    if (!manager) {
        engine::Log::Warning("LogEvent: no event log in the scene; resource record not sent");
        return;
    }
    // The first line alone decides the direction, and the amounts below lose their sign. All lines
    // of one call must therefore go the same way: +5 followed by -2 would be sent as earning
    // "[5],[2]". A first amount of 0 counts as a sink.
    const char* eventName = items.front().amount > 0 ? "resource_earn" : "resource_sink";
    platform::services::AnalyticsParams params;
    params.Set("resource_type", JoinBracketed(items, [](const DataResource& l) { return GetResourceType(l.resType); }));
    params.Set("resource_name",
               JoinBracketed(items, [](const DataResource& l) { return engine::EnumToString(l.resType); }));
    params.Set("resource_amount", JoinBracketed(items, [](const DataResource& l) {
                   // The amount is widened before its sign is dropped, because the absolute value
                   // of the lowest int does not fit in an int.
                   return std::to_string(std::llabs(static_cast<long long>(l.amount)));
               }));
    params.Set("reason", engine::EnumToString(reason));
    params.Set("position", std::string(position));
    manager->LogEvent(eventName, params);
}

namespace {

// Builds the four fields common to the show, click and purchase records, so that an offer can be
// followed through all three. The two enums are sent as their ENUM_NAMES texts, such as "pack" and
// "auto_show"; editing those texts changes the records.
platform::services::AnalyticsParams IAPParams(const std::string& position, IAP_ShowType show_type,
                                              IAP_ShowAction show_action, const std::string& pack_name) {
    platform::services::AnalyticsParams params;
    params.Set("show_type", std::string(engine::EnumName(show_type)));
    params.Set("pack_name", pack_name);
    params.Set("show_action", std::string(engine::EnumName(show_action)));
    params.Set("position", position);
    return params;
}

// The golden event's point multiplier at the step its win streak has
// reached; 0 while the player holds no golden record or its variant has no
// multiplier list.
std::int32_t GoldenStreakMultiplier() {
    const EventGoldenManager* golden = EventGoldenManager::Current();
    if (!golden || !golden->goldenData) return 0;
    const EventGoldenConfig* config = golden->goldenConfig();
    // The empty list has to be ruled out before the clamp: its last index would be -1, and
    // std::clamp requires the lower bound not to exceed the upper.
    if (!config || config->listPointMulti.empty()) return 0;
    const auto last = static_cast<std::int32_t>(config->listPointMulti.size()) - 1;
    // A streak state outside the list uses the nearest end. With multipliers 1, 2 and 3, state 5
    // is clamped to index 2 and gives 3, while state -1 gives 1.
    return config->listPointMulti[static_cast<std::size_t>(std::clamp(golden->goldenData->multiPointState, 0, last))];
}

} // namespace

void LogEvent::LogIAPShow(const std::string& position, IAP_ShowType show_type, IAP_ShowAction show_action,
                          const std::string& pack_name) {
    Send("iap_show", IAPParams(position, show_type, show_action, pack_name));
}

// Here pack_name comes before show_action, unlike in LogIAPShow and LogIAPPurchase; the call below
// puts them back into the order IAPParams expects.
void LogEvent::LogIAPClick(const std::string& position, IAP_ShowType show_type, const std::string& pack_name,
                           IAP_ShowAction show_action) {
    Send("iap_click", IAPParams(position, show_type, show_action, pack_name));
}

void LogEvent::LogIAPPurchase(const std::string& position, IAP_ShowType show_type, IAP_ShowAction show_action,
                              const std::string& pack_name, const std::string& skuID) {
    platform::services::AnalyticsParams params = IAPParams(position, show_type, show_action, pack_name);
    const zentrik::sdk::InappHelper* store = zentrik::sdk::InappHelper::Instance();
    // The SKU serves only to look up the price and is not itself sent. Without a store helper the
    // purchase is still recorded, with price 0.0 and an empty currency, so a zero price does not
    // prove that the pack was free.
    params.Set("price", store ? store->getDecimalPrice(skuID) : 0.0);
    params.Set("currency", store ? store->CurrencyCode() : std::string());
    Send("iap_purchase", params);
}

void LogEvent::EventFirstShow(const std::string& evName, EventPlacement placement) {
    platform::services::AnalyticsParams params;
    params.Set("event_name", evName);
    // The placement is sent as its number, unlike the shop enums, which are sent as text.
    // Renumbering EventPlacement would change the meaning of this field in the event records, and
    // the same holds for EventCloseReason in the close record.
    params.Set("placement", static_cast<int>(placement));
    Send("event_first_show", params);
}

void LogEvent::LogEventOpen(const std::string& evName, EventPlacement placement, int openIndex) {
    platform::services::AnalyticsParams params;
    params.Set("event_name", evName);
    params.Set("placement", static_cast<int>(placement));
    params.Set("open_index", openIndex);
    Send("event_open", params);
}

// The open index is passed in by the caller, as it is for LogEventOpen; nothing here remembers
// which opening is being closed. Callers need to give both calls the same index for the records to
// be matched.
void LogEvent::LogEventEventClose(const std::string& evName, EventCloseReason reason, EventPlacement placement,
                                  int duration, int openIndex) {
    platform::services::AnalyticsParams params;
    params.Set("event_name", evName);
    params.Set("placement", static_cast<int>(placement));
    params.Set("open_index", openIndex);
    params.Set("reason", static_cast<int>(reason));
    params.Set("event_duration", duration);
    Send("event_close", params);
}

void LogEvent::LogEventEnd(const std::string& evName, int duration, int stage, int ranking) {
    platform::services::AnalyticsParams params;
    params.Set("event_name", evName);
    params.Set("event_duration", duration);
    params.Set("event_stage", stage);
    params.Set("event_ranking", ranking);
    Send("event_end", params);
}

void LogEvent::LogNotificationOpen(const std::string& name, const std::string& category) {
    platform::services::AnalyticsParams params;
    params.Set("noti_name", name);
    params.Set("noti_cate", category);
    Send("noti_open", params);
}

// There is a single provider slot, so calling this again replaces the provider instead of adding a
// second one. Dispose empties that slot whoever filled it.
void LogEvent::Initialized() {
    Dispose();
    zentrik::sdk::LogEventManager::OnProvideProperties = &LogEvent::OnProvideProperties;
}

void LogEvent::Dispose() { zentrik::sdk::LogEventManager::OnProvideProperties = nullptr; }

// The streaks, coins, tickets and hearts come from static getters and need no object, while the
// booster counts need a DataManager found by the search. A booster balance of 0 can thus mean none
// owned or no DataManager, and an empty player name can mean no user manager or no user yet.
platform::services::AnalyticsParams LogEvent::OnProvideProperties() {
    const DataManager* data = engine::FindObjectOfType<DataManager>(true);
    std::string playerName;
    if (auto* users = engine::FindObjectOfType<master::DataUserManager>(true))
        if (const auto user = users->GetDataUser()) playerName = user->name;
    platform::services::AnalyticsParams params;
    params.Set("current_level", GameManager::CurrentLevel);
    params.Set("current_mode", static_cast<std::int32_t>(GameManager::CurrentMode));
    params.Set("player_name", playerName);
    params.Set("win_streak", DataManager::ConsecutiveWin());
    params.Set("lose_streak", DataManager::ConsecutiveLose());
    params.Set("balance_coin", DataManager::Gold());
    params.Set("balance_ticket", DataManager::Ticket());
    params.Set("balance_scissor", data ? data->BoosterScissor() : 0);
    params.Set("balance_shuffle", data ? data->BoosterShuffle() : 0);
    params.Set("balance_freezetime", data ? data->BoosterFreezeTime() : 0);
    params.Set("balance_hammer", data ? data->BoosterHammer() : 0);
    params.Set("balance_heart", DataManager::Heart());
    // The bonus seconds the running level's win streak gave.
    params.Set("streak_time", StreakTimeManager::CurrentTimeStreak());
    params.Set("streak_event_golden", GoldenStreakMultiplier());
    return params;
}

// Key and value are taken as AnalyticsValue and passed on unchanged, so the caller chooses their
// type. The error cause is sent on success too, as whatever text the caller gives.
void LogEvent::LogServerRemoteConfig(const std::string& where, float request_time, const std::string& status,
                                     const platform::services::AnalyticsValue& key_config,
                                     const platform::services::AnalyticsValue& value_config,
                                     const std::string& error_cause) {
    platform::services::AnalyticsParams params;
    params.Set("where", where);
    params.Set("request_time", request_time);
    params.Set("status", status);
    params.Set("key_config", key_config);
    params.Set("value_config", value_config);
    params.Set("error_cause", error_cause);
    Send("server_remote_config", params);
}

void LogEvent::LogQuitGame(const std::string& prev_screen_name, float prev_screen_duration) {
    zentrik::sdk::LogEventManager* manager = zentrik::sdk::LogEventManager::Instance();
    // Returns without the warning that Send would log, which is why this method looks up the
    // manager itself.
    if (!manager) return;
    platform::services::AnalyticsParams params;
    params.Set("prev_screen_name", prev_screen_name);
    params.Set("prev_screen_duration", prev_screen_duration);
    manager->LogEvent("screen_exit", params);
}

void LogEvent::LogEventDecor(const std::string& itemName, int itemTotal, int decorMap, int decorCurrentItem,
                             int decorMapTotal) {
    platform::services::AnalyticsParams params;
    params.Set("decor_item_name", itemName);
    params.Set("decor_item_total", itemTotal);
    params.Set("decor_map", decorMap);
    params.Set("decor_current_item", decorCurrentItem);
    params.Set("decor_map_total", decorMapTotal);
    Send("decor_complete_item", params);
}

// Carries only the map and the map total; the item fields belong to LogEventDecor. Completing the
// last item does not send this record by itself, so the caller makes both calls.
void LogEvent::LogEventDecorCompleteMap(int decorMap, int decorMapTotal) {
    platform::services::AnalyticsParams params;
    params.Set("decor_map", decorMap);
    params.Set("decor_map_total", decorMapTotal);
    Send("decor_complete_map", params);
}
