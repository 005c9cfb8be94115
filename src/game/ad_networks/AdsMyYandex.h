#pragma once
// The Yandex adapter (network id 9): the myTarget adapter's twin over the
// configuration's Yandex floor steps and the plugin's Yandex object. Unlike
// myTarget, an interstitial or rewarded ad counts as not loaded as soon as
// its show is accepted, and the banner click arrives on the plugin's thread.

#include <string>

#include "ad_networks/AdsMyTarget.h"

namespace zentrik::sdk {

class AdsMyYandex : public AdsMyTarget {
    COMPONENT(zentrik::sdk, AdsMyYandex)
public:
    std::string getname() override { return "myYandex"; }

protected:
    const char* netWord() const override { return "yandex"; }
    AdsMyNetworkBridgeCalls* bridge() override;
    void subscribeBridge(std::vector<std::function<void()>>& unsubscribes) override;
    bool clearsLoadedOnShow() const override { return true; }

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
