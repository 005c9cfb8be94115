/*
 * Holds the level ranges for rewarded ads and turns them to and from JSON through the to_json and
 * from_json hooks that nlohmann::json finds by argument-dependent lookup.
 */
#pragma once
// The rewarded-ad switch (remote "cf_enable_ads_reward"): the level range in
// which rewarded ads are offered, overridden per placement by `position`,
// whose pairs are (first level, last level) written {"Item1": .., "Item2": ..}.
// A last level below 1 means no end.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/JsonFields.h"

class ConfigEnableAdsReward {
public:
    using LevelRange = std::pair<std::int32_t, std::int32_t>;

    std::int32_t levelStart = 0;
    std::int32_t levelEnd = 0;
    // Three states matter on reading: a missing key keeps the present map, null clears it, and an
    // object replaces it whole. Writing turns an empty optional into null.
    std::optional<std::map<std::string, LevelRange>> position;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const ConfigEnableAdsReward& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "levelStart", c.levelStart);
    JsonFields::Write(j, "levelEnd", c.levelEnd);
    if (!c.position) {
        j["position"] = nullptr;
        return;
    }
    BasicJsonType positions = BasicJsonType::object();
    for (const auto& [where, range] : *c.position) {
        BasicJsonType pair = BasicJsonType::object();
        pair["Item1"] = range.first;
        pair["Item2"] = range.second;
        positions[where] = std::move(pair);
    }
    j["position"] = std::move(positions);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, ConfigEnableAdsReward& c) {
    JsonFields::ExpectObject(j, "ConfigEnableAdsReward");
    JsonFields::Read(j, "levelStart", c.levelStart);
    JsonFields::Read(j, "levelEnd", c.levelEnd);
    auto found = j.find("position");
    if (found == j.end()) return;
    if (found->is_null()) {
        c.position.reset();
        return;
    }
    JsonFields::ExpectObject(*found, "ConfigEnableAdsReward.position");
    // Entries are gathered in a local map and moved over at the end, so an exception halfway
    // leaves c.position as it was; levelStart and levelEnd are already written by then.
    std::map<std::string, ConfigEnableAdsReward::LevelRange> positions;
    for (auto it = found->begin(); it != found->end(); ++it) {
        // A null entry stays {0, 0}, which still counts as an override: first level 0 and no end.
        ConfigEnableAdsReward::LevelRange range{0, 0};
        if (!it.value().is_null()) {
            JsonFields::ExpectObject(it.value(), "ConfigEnableAdsReward.position entry");
            JsonFields::Read(it.value(), "Item1", range.first);
            JsonFields::Read(it.value(), "Item2", range.second);
        }
        positions[it.key()] = range;
    }
    c.position = std::move(positions);
}
