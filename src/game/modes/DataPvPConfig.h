#pragma once
// The PvP tuning document (file "pvp_config.ttw"): how many results in a row
// the PvP opponent may win or lose and its win chance per board in percent.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/JsonFields.h"

class DataPvPConfig {
public:
    std::int32_t maxPlayerWin = 0;
    std::int32_t maxPlayerLose = 0;
    std::optional<std::vector<float>> winRatePlayer;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataPvPConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "maxPlayerWin", c.maxPlayerWin);
    JsonFields::Write(j, "maxPlayerLose", c.maxPlayerLose);
    JsonFields::Write(j, "winRatePlayer", c.winRatePlayer);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataPvPConfig& c) {
    JsonFields::ExpectObject(j, "DataPvPConfig");
    JsonFields::Read(j, "maxPlayerWin", c.maxPlayerWin);
    JsonFields::Read(j, "maxPlayerLose", c.maxPlayerLose);
    JsonFields::Read(j, "winRatePlayer", c.winRatePlayer);
}
