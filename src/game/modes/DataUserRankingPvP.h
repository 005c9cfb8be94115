#pragma once
// One entry of the local PvP ranking: a player record with its new rank and
// points of the season. Its points and rank themselves live in game_info
// ("point_pvp", "rank_pvp").

#include <cstdint>

#include "online/DataUser.h"

class DataUserRankingPvP : public DataUser {
public:
    std::int32_t newRankPvP = 0;
    std::int32_t newPointPvP = 0;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataUserRankingPvP& u) {
    to_json(j, static_cast<const DataUser&>(u));
    JsonFields::Write(j, "newRankPvP", u.newRankPvP);
    JsonFields::Write(j, "newPointPvP", u.newPointPvP);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataUserRankingPvP& u) {
    from_json(j, static_cast<DataUser&>(u));
    JsonFields::Read(j, "newRankPvP", u.newRankPvP);
    JsonFields::Read(j, "newPointPvP", u.newPointPvP);
}
