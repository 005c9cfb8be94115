#pragma once
// The local PvP ranking (file "data_ranking_pvp.oemd"): when the season began
// (Unix ms, UTC), the gift flag and the ranking's players.

#include <cstdint>
#include <vector>

#include "core/JsonFields.h"
#include "modes/DataUserRankingPvP.h"

class DataRankingPvP {
public:
    std::int64_t timeStart = 0;
    bool isClaimGift = false;
    std::vector<DataUserRankingPvP> players;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataRankingPvP& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "timeStart", d.timeStart);
    JsonFields::Write(j, "isClaimGift", d.isClaimGift);
    JsonFields::Write(j, "players", d.players);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataRankingPvP& d) {
    JsonFields::ExpectObject(j, "DataRankingPvP");
    JsonFields::Read(j, "timeStart", d.timeStart);
    JsonFields::Read(j, "isClaimGift", d.isClaimGift);
    JsonFields::Read(j, "players", d.players);
}
