#pragma once
// What the game keeps in statics across scenes, put back the way a fresh
// launch finds it: the play context, the caches of tables and preferences,
// the static events and named channels, the registered prefabs and the
// built-in stand-ins of the outside services. It runs only once no scene is
// loaded any more (the engine is gone), since scene objects hold subscriptions
// and channels.
//
// Each subsystem resets its own statics in its own folder, next to the code
// that keeps them; a new static is added to its subsystem's reset.

void ResetGameStatics();

void ResetCoreStatics();
void ResetUiStatics();
void ResetLevelDataStatics();
void ResetBoardStatics();
void ResetFlowStatics();
void ResetMechanicsStatics();
void ResetEconomyStatics();
void ResetEventsStatics();
void ResetMetaStatics();
void ResetModesStatics();
void ResetShopStatics();
void ResetOnlineStatics();
void ResetSdkStatics();
void ResetAdsStatics();
void ResetPluginBridgeStatics();
