#include "ad_networks/AdsMyTarget.h"

#include <stdexcept>

#include "ads/AdsHelper.h"
#include "engine/core/Log.h"

namespace zentrik::sdk {

namespace {

// A floor-step text this short names no ad unit and takes the built-in one.
constexpr std::size_t kLongestMissingSteps = 2;

} // namespace

void AdsMyTarget::Start() {
    if (!advhelper) {
        engine::Log::Warning("travok: ads " + networkName + " has no ad facade; no placements");
        return;
    }
    initBanner();
    initFull();
    initGift();
    isInit_ = true;
    fullAdNetwork = networkName;
    giftAdNetwork = networkName;
}

void AdsMyTarget::InitAds() { markReady(); }

std::string* AdsMyTarget::bannerSteps() {
    return advhelper ? &advhelper->currConfig.mytargetStepFloorECPMBanner : nullptr;
}
std::string* AdsMyTarget::fullSteps() { return advhelper ? &advhelper->currConfig.mytargetStepFloorECPMFull : nullptr; }
std::string* AdsMyTarget::giftSteps() { return advhelper ? &advhelper->currConfig.mytargetStepFloorECPMGift : nullptr; }

template <typename T>
void AdsMyTarget::buildFrom(PlacementDic<T>& dic, const char* name, std::string* steps, const char* defaultId,
                            const char* errorLine) {
    try {
        if (!steps) throw std::runtime_error("the ad configuration is missing");
        if (steps->size() <= kLongestMissingSteps) *steps = defaultId;
        if (steps->empty()) return;
        dic.clear();
        T& placement = dic.add(name);
        placement.placement = name;
        placement.adECPM.idxHighPriority = -1;
        placement.adECPM.listFromDstring(*steps);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(errorLine) + e.what());
    }
}

void AdsMyTarget::initBanner() {
    buildFrom(dicPLBanner, PLBnDefault, bannerSteps(), defaultBannerId(), bannerErrorLine());
}

void AdsMyTarget::initFull() { buildFrom(dicPLFull, PLFullDefault, fullSteps(), defaultFullId(), fullErrorLine()); }

void AdsMyTarget::initGift() { buildFrom(dicPLGift, PLGiftDefault, giftSteps(), defaultGiftId(), giftErrorLine()); }

} // namespace zentrik::sdk
