#pragma once
// The low-floor AdMob adapter (network id 10): interstitials only, from the
// low-floor placement list remembered in "mem_ad_placement_low" over its
// built-in "full_default" entry, with "full_2_default" kept as a copy of
// "full_default". Its interstitials go to the plugin's second AdMob object
// through the low-floor bridge; a load walks the placement's waterfall as
// the main AdMob adapter's does. Banners and rewarded ads fail at once.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

    // The placements are built by the first start of the process only.
    static inline bool isdoinit = true;
    static void ResetStatics() { isdoinit = true; }

    std::string getname() override { return "adsmobMyLow"; }

    void tryLoadBanner(AdPlacementBanner& adpl) override;
    void loadBanner(const std::string& placement, AdCallBack cb) override;
    bool showBanner(const std::string&, int, int, int, AdCallBack, float, bool = false) override { return false; }
    void hideBanner() override {}
    void destroyBanner() override {}
    void clearCurrFull(const std::string& placement) override;
    void tryLoadFull(AdPlacementFull& adpl) override;
    void loadFull(const std::string& placement, AdCallBack cb) override;
    bool showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    void clearCurrGift(const std::string&) override {}
    void tryloadGift(AdPlacementFull& adpl) override;
    void loadGift(const std::string& placement, AdCallBack cb) override;
    bool showGift(const std::string&, float, AdCallBack) override { return false; }
    int getFullLoaded(const std::string& placement) override;
    int getGiftLoaded(const std::string&) override { return 0; }

    void InitAds() override;
    // Applies the '#'-separated interstitial entries, then the built-in one.
    void initIdLow(const std::string& text);

protected:
    void Start() override;
    void OnDestroy() override;
    void reportPaid(const std::string& placement, const std::string& unit, const std::string& format,
                    double paidValue) override;

private:
    using Text = std::optional<std::string>;
    void onLoaded(const Text& placement, const Text& adsId, const Text& adnet);
    void onLoadFail(const Text& placement, const Text& adsId);
    void onShowed(const Text& placement);
    void onShowEnd(const Text& placement, const Text& adsId, const Text& adnet, const Text& err, bool dismissed);
    void onClick(const Text& placement, const Text& adsId, const Text& adnet);
    void onPaid(const Text& placement, const Text& adsId, const Text& adNet, const Text& currencyCode,
                std::int64_t valueMicros);
    std::string reportPlacement(const std::string& placement);
    // Sends the show to the plugin; false when it refused.
    bool askShow(AdPlacementFull& pl, const std::string& caller);

    std::vector<std::function<void()>> unsubscribes_;
};

} // namespace zentrik::sdk
