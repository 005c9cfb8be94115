#pragma once
// The player's local record: the free-form string map (as JSON text), the
// avatar, the login times and the inventory in insertion order. Kept as JSON
// in the preference "user_data" with the members in this order.

#include <cstdint>
#include <string>
#include <vector>

#include "core/ItemData.h"
#include "core/JsonFields.h"

class PlayerData {
public:
    // Avatars a new player may start with: 0 .. kStartAvatarCount - 1.
    static constexpr int kStartAvatarCount = 3;

    // The string map as JSON text; empty until the first save.
    std::string prefData;
    std::int32_t avatarID = 0;
    // Unix ms.
    std::int64_t lastTimeLogin = 0;
    std::int64_t firstTimeJoinGame = 0;
    std::vector<ItemData> inventory;

    // A random starting avatar.
    PlayerData();
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const PlayerData& data) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "prefData", data.prefData);
    JsonFields::Write(j, "avatarID", data.avatarID);
    JsonFields::Write(j, "lastTimeLogin", data.lastTimeLogin);
    JsonFields::Write(j, "firstTimeJoinGame", data.firstTimeJoinGame);
    JsonFields::Write(j, "inventory", data.inventory);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, PlayerData& data) {
    JsonFields::ExpectObject(j, "PlayerData");
    JsonFields::Read(j, "prefData", data.prefData);
    JsonFields::Read(j, "avatarID", data.avatarID);
    JsonFields::Read(j, "lastTimeLogin", data.lastTimeLogin);
    JsonFields::Read(j, "firstTimeJoinGame", data.firstTimeJoinGame);
    JsonFields::Read(j, "inventory", data.inventory);
}
