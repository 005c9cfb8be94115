#pragma once
// The Yandex adapter (network id 9): the myTarget adapter's twin over the
// configuration's Yandex floor steps. Unlike myTarget, an interstitial or
// rewarded ad counts as not loaded as soon as its show is accepted.

#include <string>

#include "ad_networks/AdsMyTarget.h"

namespace zentrik::sdk {

class AdsMyYandex : public AdsMyTarget {
    COMPONENT(zentrik::sdk, AdsMyYandex)
public:
    AdsMyYandex() {
        networkName = "yandex";
        mediation = "yandex";
    }

    std::string getname() override { return "myYandex"; }
    bool showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    bool showGift(const std::string& placement, float timeDelay, AdCallBack cb) override;

protected:
    std::string* bannerSteps() override;
    std::string* fullSteps() override;
    std::string* giftSteps() override;
    const char* defaultBannerId() const override { return ObjectAdsCf::kDefaultYandexBanner; }
    const char* defaultFullId() const override { return ObjectAdsCf::kDefaultYandexFull; }
    const char* defaultGiftId() const override { return ObjectAdsCf::kDefaultYandexGift; }
    const char* bannerErrorLine() const override { return "travok: bn myYandex initBanner ex="; }
    const char* fullErrorLine() const override { return "travok: full myYandex initFull ex="; }
    const char* giftErrorLine() const override { return "travok: gift myYandex initGift ex="; }
};

} // namespace zentrik::sdk
