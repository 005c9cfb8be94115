// The plugin bridge's statics at a fresh launch's values.

#include "core/GameStatics.h"
#include "plugin_bridge/AdsProcessCB.h"

void ResetPluginBridgeStatics() { zentrik::sdk::AdsProcessCB::ClearQueue(); }
