// The plugin bridge's statics at a fresh launch's values.

#include "core/GameStatics.h"
#include "plugin_bridge/AdsAdmobMyBridge.h"
#include "plugin_bridge/AdsAdmobMyLowBridge.h"
#include "plugin_bridge/AdsFbMyBridge.h"
#include "plugin_bridge/AdsMaxMyBridge.h"
#include "plugin_bridge/AdsMyTargetBridge.h"
#include "plugin_bridge/AdsMyYandexBridge.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "plugin_bridge/MyAdsOpenBridge.h"

// Statics outlive scene components, so they are reset by hand. Callbacks made by
// plugin_events::Queue refer to static events and raise them when drained; emptying the queue too
// keeps an old answer from reaching handlers added after the reset.
void ResetPluginBridgeStatics() {
    zentrik::sdk::AdsProcessCB::ClearQueue();
    zentrik::sdk::AdsAdmobMyBridge::ResetStatics();
    zentrik::sdk::AdsAdmobMyLowBridge::ResetStatics();
    zentrik::sdk::AdsFbMyBridge::ResetStatics();
    zentrik::sdk::AdsMyTargetBridge::ResetStatics();
    zentrik::sdk::AdsMyYandexBridge::ResetStatics();
    zentrik::sdk::AdsMaxMyBridge::ResetStatics();
    zentrik::sdk::MyAdsOpenBridge::ResetStatics();
}
