#pragma once
// The pack manager the offer slots and menu buttons use: the game manager's
// pack scheduler; a scene without game manager (a screen shown on its own)
// uses the scheduler it holds, if any.

#include "engine/core/Find.h"
#include "flow/GameManager.h"
#include "shop/AbsIAPManager.h"

inline AbsIAPManager* ThePackManager() {
    if (GameManager* game = engine::FindObjectOfType<GameManager>())
        if (AbsIAPManager* manager = game->GetManagerComponent<AbsIAPManager>()) return manager;
    return engine::FindObjectOfType<AbsIAPManager>();
}
