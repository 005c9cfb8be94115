#pragma once
// The remote window settings of the offer packs (remote "cf_packages", file
// "pack_config.ape"): the level from which packs are offered and the level,
// summer, Halloween and Noel pack settings, each of which may be absent.

#include <cstdint>
#include <optional>

#include "core/JsonFields.h"
#include "shop/PackHalloweenConfig.h"
#include "shop/PackLevelConfig.h"
#include "shop/PackNoelConfig.h"
#include "shop/PackSummerConfig.h"

class DataPackConfig {
public:
    std::int32_t levelStartShowPack = 0;
    std::optional<PackLevelConfig> packLevelConfig;
    std::optional<PackSummerConfig> packSummerConfig;
    std::optional<PackHalloweenConfig> packHalloweenConfig;
    std::optional<PackNoelConfig> packNoelConfig;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataPackConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "levelStartShowPack", c.levelStartShowPack);
    JsonFields::Write(j, "packLevelConfig", c.packLevelConfig);
    JsonFields::Write(j, "packSummerConfig", c.packSummerConfig);
    JsonFields::Write(j, "packHalloweenConfig", c.packHalloweenConfig);
    JsonFields::Write(j, "packNoelConfig", c.packNoelConfig);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataPackConfig& c) {
    JsonFields::ExpectObject(j, "DataPackConfig");
    JsonFields::Read(j, "levelStartShowPack", c.levelStartShowPack);
    JsonFields::Read(j, "packLevelConfig", c.packLevelConfig);
    JsonFields::Read(j, "packSummerConfig", c.packSummerConfig);
    JsonFields::Read(j, "packHalloweenConfig", c.packHalloweenConfig);
    JsonFields::Read(j, "packNoelConfig", c.packNoelConfig);
}
