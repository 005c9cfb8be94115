#pragma once
// A player who sent hearts.

#include <cstdint>
#include <string>

class DataUserDonater {
public:
    std::string playerId;
    std::string name;
    std::int32_t avatarId = 0;

    friend bool operator==(const DataUserDonater&, const DataUserDonater&) = default;
};
