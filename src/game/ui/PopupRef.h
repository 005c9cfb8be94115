#pragma once
// One row of the UI manager's popup table: which template makes the popup,
// whether the loaded template is kept across the manager's releases, and in
// which screen contexts it is loaded ahead of need.

#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "ui/EScreenName.h"

struct PopupRef {
    // The popup component's class name.
    std::string PopupName;
    engine::AssetReference Reference;
    // Kept: the loaded template survives ReleaseAllHandlePopups.
    bool isCacheHandle = true;
    std::vector<EScreenName> preloadInScreens;
};
