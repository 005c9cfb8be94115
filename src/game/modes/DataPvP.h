#pragma once
// The player's PvP record (file "data_pvp.oemd"): the level-order rows still
// undealt in the current deck and the matches won and lost in a row.

#include <cstdint>
#include <vector>

#include "core/JsonFields.h"

class DataPvP {
public:
    std::vector<std::int32_t> listLevelPlay;
    std::int32_t consecutiveWin = 0;
    std::int32_t consecutiveLose = 0;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataPvP& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "listLevelPlay", d.listLevelPlay);
    JsonFields::Write(j, "consecutiveWin", d.consecutiveWin);
    JsonFields::Write(j, "consecutiveLose", d.consecutiveLose);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataPvP& d) {
    JsonFields::ExpectObject(j, "DataPvP");
    JsonFields::Read(j, "listLevelPlay", d.listLevelPlay);
    JsonFields::Read(j, "consecutiveWin", d.consecutiveWin);
    JsonFields::Read(j, "consecutiveLose", d.consecutiveLose);
}
