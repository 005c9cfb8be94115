#include "events/SpecialEventManager.h"

#include "core/ConfigManager.h"

namespace Vornic {

bool SpecialEventManager::IsHalloweenActive() const {
    return ConfigManager::Instance()->GetDataHalloweenEventConfig().active > 0;
}

bool SpecialEventManager::IsNoelActive() const {
    return ConfigManager::Instance()->GetDataNoelEventConfig().active > 0;
}

} // namespace Vornic
