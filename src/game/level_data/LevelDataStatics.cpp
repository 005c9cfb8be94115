// The level tables' caches and the catalogue hosts at a fresh launch's values.

#include <string>

#include "core/GameStatics.h"
#include "level_data/AddressableManager.h"
#include "level_data/DataLevelExtractor.h"

// The members below are static and keep their contents until something clears them, so a static
// added to either class carries its old value through a reset unless it gets a line here as well.
void ResetLevelDataStatics() {
    using X = DataLevelExtractor;
    X::ListLevelOrderCache.clear();
    X::dB_LevelOrder.reset();
    X::DicLevelConfigCache.clear();
    X::db_LevelConfig.reset();
    X::ListLevelOrderPVP.clear();
    X::dB_LevelOrderPVP.reset();
    X::db_LevelOrderPVPChallenge.reset();
    X::DicLevelConfigPVP.clear();
    X::db_LevelConfigPVP.reset();
    X::dicConfigLevelServer.clear();
    X::DataLevelChallenge.reset();
    X::levelCheckChallenge = 10;
    X::PlayerLevelChallenge = nullptr;

    AddressableManager::AllowedCatalogueHosts.clear();
}
