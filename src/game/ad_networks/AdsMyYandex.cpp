#include "ad_networks/AdsMyYandex.h"

#include "ads/AdsHelper.h"

namespace zentrik::sdk {

std::string* AdsMyYandex::bannerSteps() {
    return advhelper ? &advhelper->currConfig.yandexStepFloorECPMBanner : nullptr;
}
std::string* AdsMyYandex::fullSteps() { return advhelper ? &advhelper->currConfig.yandexStepFloorECPMFull : nullptr; }
std::string* AdsMyYandex::giftSteps() { return advhelper ? &advhelper->currConfig.yandexStepFloorECPMGift : nullptr; }

bool AdsMyYandex::showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
    AdPlacementFull* pl = getPlFull(placement, true);
    const bool started = AdsMyTarget::showFull(placement, timeDelay, isShow2, std::move(cb));
    if (started && pl) pl->isloaded = false;
    return started;
}

bool AdsMyYandex::showGift(const std::string& placement, float timeDelay, AdCallBack cb) {
    AdPlacementFull* pl = getPlGift(placement);
    const bool started = AdsMyTarget::showGift(placement, timeDelay, std::move(cb));
    if (started && pl) pl->isloaded = false;
    return started;
}

} // namespace zentrik::sdk
