#pragma once
// The low-floor AdMob adapter (network id 10): interstitials only, from the
// low-floor placement list remembered in "mem_ad_placement_low" over its
// built-in "full_default" entry, with "full_2_default" kept as a copy of
// "full_default".

#include <string>

#include "ad_networks/AdsSimulatedNetwork.h"
#include "sdk/AdIdsConfig.h"

namespace zentrik::sdk {

class AdsAdmobMyLow : public AdsSimulatedNetwork {
    COMPONENT(zentrik::sdk, AdsAdmobMyLow)
public:
    static constexpr const char* kKeyPlacementLow = "mem_ad_placement_low";
    static constexpr const char* kBuiltInFull = AdIdsConfig::AdmobPlFullImg;

    AdsAdmobMyLow() {
        networkName = "admoblow";
        mediation = "admob";
    }

    void InitAds() override;
    // Applies the '#'-separated interstitial entries, then the built-in one.
    void initIdLow(const std::string& text);

protected:
    void reportPaid(const std::string& placement, const std::string& unit, const std::string& format,
                    double paidValue) override;
};

} // namespace zentrik::sdk
