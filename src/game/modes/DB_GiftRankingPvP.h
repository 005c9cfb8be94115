#pragma once
// The gifts of the local PvP ranking: the group at position r (from 1) is the
// gift of rank r.

#include <vector>

#include "meta/DB_GroupGift.h"

class DB_GiftRankingPvP {
public:
    std::vector<DB_GroupGift> data;
};
