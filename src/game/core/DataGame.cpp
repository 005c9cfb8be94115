/*
 * Reads the avatar id, or draws an unstored random one without a record, and sets it.
 */
#include "core/DataGame.h"

#include "engine/core/Random.h"

std::int32_t DataGame::avatar_id() const {
    if (!playerData) return engine::Random::Range(0, kRandomAvatarCount);
    return playerData->avatarID;
}

void DataGame::set_avatar_id(std::int32_t id) {
    if (!playerData) playerData = std::make_shared<PlayerData>();
    playerData->avatarID = id;
}
