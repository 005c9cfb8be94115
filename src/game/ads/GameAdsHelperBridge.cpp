#include "ads/GameAdsHelperBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void GameAdsHelperBridge::Awake() {
    if (Instance) return;
    Instance = this;
    gameObject()->set_name(kObjectName);
}

void GameAdsHelperBridge::onNotShowCMP() {
    engine::Log::Info("travok: GameAdsHelperBridge onNotShowCMP");
    CBRequestGDPR.Raise(0, "0");
}
