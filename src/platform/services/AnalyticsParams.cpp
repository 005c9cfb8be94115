/*
 * Keeps event parameters in a plain vector searched from the front, which preserves insertion
 * order.
 */
#include "platform/services/AnalyticsParams.h"

namespace platform::services {

AnalyticsParams::AnalyticsParams(std::initializer_list<Entry> entries) {
    // Going through Set merges duplicates: a=1, b=2, a=3 becomes a=3, b=2.
    for (const auto& [key, value] : entries) Set(key, value);
}

void AnalyticsParams::Set(std::string_view key, AnalyticsValue value) {
    for (auto& entry : entries_)
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    entries_.emplace_back(std::string(key), std::move(value));
}

const AnalyticsValue* AnalyticsParams::Find(std::string_view key) const {
    // The returned pointer is invalidated when Set adds a key.
    for (const auto& entry : entries_)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

} // namespace platform::services
