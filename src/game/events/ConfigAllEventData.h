#pragma once
// The timing records of the event kinds that the remote configuration sets
// ("cf_all_event"), kept in "config_all_event.cieet". Kinds are written by
// their member name, in the order the configuration gave them; a kind whose
// record is null uses its built-in record. A kind this game does not know
// is left out with one log line.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/JsonFields.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "events/EEventConfig.h"
#include "events/EventDataConfig.h"

class ConfigAllEventData {
public:
    using Entry = std::pair<EEventConfig, std::optional<EventDataConfig>>;

    std::optional<std::vector<Entry>> configAllEvent;

    // The kind's record when the document holds one that is not null.
    const EventDataConfig* Find(EEventConfig kind) const {
        if (!configAllEvent) return nullptr;
        for (const Entry& entry : *configAllEvent)
            if (entry.first == kind) return entry.second ? &*entry.second : nullptr;
        return nullptr;
    }
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const ConfigAllEventData& c) {
    j = BasicJsonType::object();
    if (!c.configAllEvent) {
        j["configAllEvent"] = nullptr;
        return;
    }
    BasicJsonType map = BasicJsonType::object();
    for (const ConfigAllEventData::Entry& entry : *c.configAllEvent) {
        BasicJsonType& value = map[engine::EnumToString(entry.first)];
        if (entry.second) {
            value = *entry.second;
        } else {
            value = nullptr;
        }
    }
    j["configAllEvent"] = std::move(map);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, ConfigAllEventData& c) {
    JsonFields::ExpectObject(j, "ConfigAllEventData");
    c.configAllEvent.reset();
    const auto found = j.find("configAllEvent");
    if (found == j.end() || found->is_null()) return;
    JsonFields::ExpectObject(*found, "configAllEvent");
    std::vector<ConfigAllEventData::Entry> entries;
    for (auto it = found->begin(); it != found->end(); ++it) {
        const std::optional<EEventConfig> kind = engine::EnumFromName<EEventConfig>(it.key());
        if (!kind) {
            engine::Log::Warning("ConfigEventController: \"" + std::string(it.key()) +
                                 "\" is no event of this game; its timing is left out");
            continue;
        }
        std::optional<EventDataConfig> record;
        if (!it.value().is_null()) it.value().get_to(record.emplace());
        // A kind given twice keeps its last record.
        auto same = std::find_if(entries.begin(), entries.end(),
                                 [&](const ConfigAllEventData::Entry& e) { return e.first == *kind; });
        if (same != entries.end()) {
            same->second = std::move(record);
        } else {
            entries.emplace_back(*kind, std::move(record));
        }
    }
    c.configAllEvent = std::move(entries);
}
