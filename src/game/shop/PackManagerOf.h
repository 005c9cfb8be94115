#pragma once
// The pack manager the offer slots and menu buttons use: the game manager's
// pack scheduler, or null without a game manager.

#include "engine/core/Find.h"
#include "flow/GameManager.h"
#include "shop/AbsIAPManager.h"

inline AbsIAPManager* ThePackManager() {
    GameManager* game = engine::FindObjectOfType<GameManager>();
    return game ? game->GetManagerComponent<AbsIAPManager>() : nullptr;
}
