#pragma once
// One loadable pack popup: its name (matched against DB_Pack::prefabDir), its
// template, whether the loaded template stays when the popup handles are
// released, and the screens whose showing preloads it.

#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "ui/EScreenName.h"

class PopupPackRef {
public:
    std::string Name;
    engine::AssetReference Reference;
    bool isCacheHandle = true;
    std::vector<EScreenName> preloadInScreens;
};
