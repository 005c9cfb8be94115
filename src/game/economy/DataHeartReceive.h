#pragma once
// Hearts sent to the player by other players, and who sent them.

#include <cstdint>
#include <vector>

#include "economy/DataUserDonater.h"

class DataHeartReceive {
public:
    std::int32_t resourceId = 0;
    std::int32_t amount = 0;
    std::vector<DataUserDonater> listDonater;

    friend bool operator==(const DataHeartReceive&, const DataHeartReceive&) = default;
};
