/*
 * Points the inherited adapter logic at the Yandex bridge and the configuration's Yandex floor
 * steps. The three step getters give null while advhelper is unset, so their result has to be
 * checked before it is read.
 */
#include "ad_networks/AdsMyYandex.h"

#include "ads/AdsHelper.h"
#include "plugin_bridge/AdsMyYandexBridge.h"

namespace zentrik::sdk {

AdsMyNetworkBridgeCalls* AdsMyYandex::bridge() { return AdsMyYandexBridge::Instance(); }

void AdsMyYandex::subscribeBridge(std::vector<std::function<void()>>& unsubscribes) {
    SubscribeAdapterTo<AdsMyYandexBridge>(this, unsubscribes);
}

std::string* AdsMyYandex::bannerSteps() {
    return advhelper ? &advhelper->currConfig.yandexStepFloorECPMBanner : nullptr;
}
std::string* AdsMyYandex::fullSteps() { return advhelper ? &advhelper->currConfig.yandexStepFloorECPMFull : nullptr; }
std::string* AdsMyYandex::giftSteps() { return advhelper ? &advhelper->currConfig.yandexStepFloorECPMGift : nullptr; }

} // namespace zentrik::sdk
