/*
 * Empties the engine's prefab and material registries, then runs the subsystem resets one after
 * another. It keeps no state of its own, so a reset left out of this list simply does not happen.
 */
#include "core/GameStatics.h"

#include "engine/assets/Materials.h"
#include "engine/assets/Prefab.h"

void ResetGameStatics() {
    // The templates and rope materials the game registered while it ran.
    engine::Prefabs::Clear();
    engine::Materials::Clear();
    ResetCoreStatics();
    ResetUiStatics();
    ResetLevelDataStatics();
    ResetBoardStatics();
    ResetFlowStatics();
    ResetMechanicsStatics();
    ResetEconomyStatics();
    ResetEventsStatics();
    ResetMetaStatics();
    ResetModesStatics();
    ResetShopStatics();
    ResetOnlineStatics();
    ResetSdkStatics();
    ResetAdsStatics();
    ResetPluginBridgeStatics();
}
