#include "core/GameStatics.h"

#include "engine/assets/Prefab.h"

void ResetGameStatics() {
    // The templates the game registered while it ran.
    engine::Prefabs::Clear();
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
