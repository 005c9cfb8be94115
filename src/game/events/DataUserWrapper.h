#pragma once
// A race entrant's summary as the race events keep it: who the entrant is,
// where they come from, their level, avatar and kind of player.

#include <cstdint>
#include <string>

#include "online/DataUser.h"

struct DataUserWrapper {
    std::string player_uuid;
    std::string name;
    std::string country;
    std::int32_t level = 0;
    std::int32_t avatar_id = 0;
    std::uint8_t type_player = 0;

    // Takes the uuid, name, country and level field of the record, and its
    // "avatar_id" and "type_player" map values; a missing record changes
    // nothing. DataUser::SetDataUser turns it back.
    void SetDataUserWrapper(const DataUser* user) {
        if (!user) return;
        player_uuid = user->player_uuid;
        name = user->name;
        country = user->country;
        level = user->level;
        avatar_id = user->Get<std::int32_t>("avatar_id");
        type_player = user->Get<std::uint8_t>("type_player");
    }
};
