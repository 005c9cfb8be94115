#pragma once
// The myTarget adapter (network id 8): one placement per format
// ("bn_default", "full_default", "gift_default"), each a waterfall of the
// ad-unit ids of the ad configuration's myTarget floor steps, served over
// the phone's simulated ad-network package.
//
// Main thread only, except what the network's thread posts.

#include <string>

#include "ad_networks/AdsSimulatedNetwork.h"
#include "ads/ObjectAdsCf.h"

namespace zentrik::sdk {

class AdsMyTarget : public AdsSimulatedNetwork {
    COMPONENT(zentrik::sdk, AdsMyTarget)
public:
    AdsMyTarget() {
        networkName = "mytarget";
        mediation = "mytarget";
    }

    // The placements were built at start-up.
    bool isInit() const { return isInit_; }

    // Rebuild the single placement of a format from the configuration's
    // floor steps of this network.
    void initBanner();
    void initFull();
    void initGift();

    void InitAds() override;

protected:
    void Start() override;
    // The network's paid events are not reported anywhere.
    void reportPaid(const std::string&, const std::string&, const std::string&, double) override {}

    // The configuration's floor-step texts of this network, by format.
    virtual std::string* bannerSteps();
    virtual std::string* fullSteps();
    virtual std::string* giftSteps();
    // The built-in ids of this network, by format, used when the
    // configuration names none.
    virtual const char* defaultBannerId() const { return ObjectAdsCf::kDefaultMytargetBanner; }
    virtual const char* defaultFullId() const { return ObjectAdsCf::kDefaultMytargetFull; }
    virtual const char* defaultGiftId() const { return ObjectAdsCf::kDefaultMytargetGift; }
    // The log lines of the builders' errors.
    virtual const char* bannerErrorLine() const { return "travok: bn mytarget initBanner ex="; }
    virtual const char* fullErrorLine() const { return "travok: mytarget initFull ex="; }
    virtual const char* giftErrorLine() const { return "travok: ads gift mytarget initGift ex="; }

private:
    template <typename T>
    void buildFrom(PlacementDic<T>& dic, const char* name, std::string* steps, const char* defaultId,
                   const char* errorLine);

    bool isInit_ = false;
};

} // namespace zentrik::sdk
