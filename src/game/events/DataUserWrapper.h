#pragma once
// A race entrant's summary as the race events keep it: who the entrant is,
// where they come from, their level, avatar and kind of player.

#include <cstdint>
#include <string>

struct DataUserWrapper {
    std::string player_uuid;
    std::string name;
    std::string country;
    std::int32_t level = 0;
    std::int32_t avatar_id = 0;
    std::uint8_t type_player = 0;
};
