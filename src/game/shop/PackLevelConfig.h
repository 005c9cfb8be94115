#pragma once
// The level packs' window settings: the level packs in offering order, each
// with its active window (hours) and unlock level, and the levels at which a
// level pack may start.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/JsonFields.h"
#include "shop/PackType.h"

class PackLevelConfig {
public:
    class WrapPackLevelConfig {
    public:
        master::PackType packType = master::PackType::StarterPack;
        std::int32_t timeActive = 0; // hours
        std::int32_t levelUnlock = 0;
    };

    std::optional<std::vector<WrapPackLevelConfig>> data;
    std::optional<std::vector<std::int32_t>> levelShowPack;
};

// The kind is written as its number.
template <typename BasicJsonType>
void to_json(BasicJsonType& j, const PackLevelConfig::WrapPackLevelConfig& w) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "packType", static_cast<std::int32_t>(w.packType));
    JsonFields::Write(j, "timeActive", w.timeActive);
    JsonFields::Write(j, "levelUnlock", w.levelUnlock);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, PackLevelConfig::WrapPackLevelConfig& w) {
    JsonFields::ExpectObject(j, "WrapPackLevelConfig");
    std::int32_t kind = static_cast<std::int32_t>(w.packType);
    JsonFields::Read(j, "packType", kind);
    w.packType = static_cast<master::PackType>(kind);
    JsonFields::Read(j, "timeActive", w.timeActive);
    JsonFields::Read(j, "levelUnlock", w.levelUnlock);
}

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const PackLevelConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "data", c.data);
    JsonFields::Write(j, "levelShowPack", c.levelShowPack);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, PackLevelConfig& c) {
    JsonFields::ExpectObject(j, "PackLevelConfig");
    JsonFields::Read(j, "data", c.data);
    JsonFields::Read(j, "levelShowPack", c.levelShowPack);
}
