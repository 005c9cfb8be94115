#pragma once
// One row of the UI manager's screen table: which template makes the screen
// and whether the loaded template is kept across the manager's releases.

#include <string>

#include "engine/assets/AssetReference.h"

struct ScreenRef {
    // The screen component's class name.
    std::string Name;
    engine::AssetReference Reference;
    // Kept: the loaded template survives ReleaseAllHandleScreens.
    bool isCacheHandle = true;
};
