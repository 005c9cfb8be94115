#include "ads/UINativeAds.h"

#include <algorithm>

#include "engine/core/Log.h"

void UINativeAds::OnEnable() {
    if (isAdd_) return;
    nativeAds.push_back(GetComponent<UINativeAds>());
    isAdd_ = true;
}

void UINativeAds::OnDisable() {
    std::erase_if(nativeAds, [this](const engine::Ref<UINativeAds>& panel) { return !panel || panel.get() == this; });
    isAdd_ = false;
}

void UINativeAds::ActiveNativeAds(bool isActive) {
    engine::Log::Info(std::string("master: native ads ") + (isActive ? "True" : "False"));
    for (const engine::Ref<UINativeAds>& panel : nativeAds)
        if (panel && panel->nativeAdObj) panel->nativeAdObj->setEnableClick(isActive);
}
