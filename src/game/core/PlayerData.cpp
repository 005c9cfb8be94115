/*
 * Draws a starting avatar for every default-constructed record, even one from_json fills
 * afterwards.
 */
#include "core/PlayerData.h"

#include "engine/core/Random.h"

PlayerData::PlayerData() : avatarID(engine::Random::Range(0, kStartAvatarCount)) {}
