/*
 * Turns a batch of resource changes into one analytics event and hands it to the LogEventManager
 * instance. Each line's kind, name and amount goes into its own bracketed list, and the three
 * lists share the order of the lines, so the same position in each describes the same line.
 */
#include "sdk/LogEvent.h"

#include <cstdlib>
#include <unordered_map>

#include "engine/core/Log.h"
#include "platform/services/AnalyticsParams.h"
#include "sdk/LogEventManager.h"

using zentrik::sdk::RES_type;

namespace {

const std::unordered_map<RES_type, std::string>& mapResourceType() {
    // Built on the first call and shared by later ones.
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
        // Each line adds at least "[]", so joined is empty only before the first one. Two lines
        // give "[heart],[item]".
        if (!joined.empty()) joined += ',';
        joined += '[';
        joined += textOf(line);
        joined += ']';
    }
    return joined;
}

} // namespace

std::string LogEvent::GetResourceType(RES_type type) {
    // A kind missing from the map falls back to "currency" here, so a new kind needs an entry only
    // if it belongs to another group.
    const auto& map = mapResourceType();
    auto found = map.find(type);
    return found == map.end() ? "currency" : found->second;
}

void LogEvent::LogResource(ReasonItem reason, std::string_view position, std::span<const DataResource> items) {
    // Must come before items.front(), which needs at least one line.
    if (items.empty()) return;
    zentrik::sdk::LogEventManager* manager = zentrik::sdk::LogEventManager::Instance();
    if (!manager) {
        engine::Log::Warning("LogEvent: no event log in the scene; resource record not sent");
        return;
    }
    // The first line decides for the whole batch, and amounts are sent without their sign, so one
    // call should carry changes of one direction. An amount of 0 counts as a sink.
    const char* eventName = items.front().amount > 0 ? "resource_earn" : "resource_sink";
    platform::services::AnalyticsParams params;
    params.Set("resource_type", JoinBracketed(items, [](const DataResource& l) { return GetResourceType(l.resType); }));
    params.Set("resource_name",
               JoinBracketed(items, [](const DataResource& l) { return engine::EnumToString(l.resType); }));
    params.Set("resource_amount", JoinBracketed(items, [](const DataResource& l) {
                   return std::to_string(std::llabs(static_cast<long long>(l.amount)));
               }));
    params.Set("reason", engine::EnumToString(reason));
    params.Set("position", std::string(position));
    manager->LogEvent(eventName, params);
}
