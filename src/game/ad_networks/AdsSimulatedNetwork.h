#pragma once
// An ad network adapter over the phone's simulated ad-network package
// (platform/ads): banners, interstitials and rewarded ads loaded through
// each placement's waterfall of ad-unit ids and shown from the loaded id.
// The network answers on its own thread; every answer is posted through the
// callback queue (AdsProcessCB) and handled on the main thread after the
// delay the network gave it. A load makes toTryLoad passes over the
// waterfall, pausing after each, before it reports AD_LOAD_FAIL.
//
// By default the adapter serves one placement per format ("bn_default",
// "full_default", "gift_default") with the ids of its id texts; the AdMob
// adapters take their placements from the ad configuration instead.
//
// Banners: a banner load walks the waterfall once, id after id, and tells
// the facade of its result (onBannerLoadOk / onBannerLoadFail). A banner the
// facade wants on screen goes up in the network's banner view as soon as it
// is loaded, but a load that completes later puts it up only while the
// facade's bnCurrShow names this adapter (20 for the native banner); every
// banner that goes up hides the other networks' banners through the facade.
//
// Main thread only, except what the network's thread posts.

#include <memory>
#include <stdexcept>
#include <string>

#include "ads/AdsBase.h"
#include "engine/core/Log.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace zentrik::sdk {

class AdsSimulatedNetwork : public AdsBase {
    COMPONENT(zentrik::sdk, AdsSimulatedNetwork)
public:
    static constexpr const char* kFormatBanner = "banner";
    static constexpr const char* kFormatFull = "full";
    static constexpr const char* kFormatGift = "gift";
    static constexpr const char* kFormatNativeBanner = "native_banner";
    // The facade notes the native banner on screen under this network id.
    static constexpr int kNativeBannerId = 20;
    // After a pass over the whole waterfall failed, the next pass waits this
    // long (s).
    static constexpr float kPassPauseSeconds = 1.0f;

    // The short name the adapter reports; a scene setting.
    std::string networkName = "simulated";
    // The platform named in the load and show reports.
    std::string mediation = "simulated";
    // A paid value in micros of its currency unit.
    static constexpr double kMicrosPerUnit = 1000000.0;
    // The currency the network pays in.
    static constexpr const char* kPaidCurrency = "USD";
    // The network package; null: the phone's one.
    platform::ads::SimulatedAdNetwork* network = nullptr;

    std::string getname() override { return networkName; }

    void tryLoadBanner(AdPlacementBanner& adpl) override;
    void loadBanner(const std::string& placement, AdCallBack cb) override;
    bool showBanner(const std::string& placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter,
                    bool highP = false) override;
    void hideBanner() override;
    void destroyBanner() override;

    void tryLoadBnNt(AdPlacementNative& adpl) override;
    void loadBnNt(const std::string& placement, AdCallBack cb) override;
    bool showBnNt(const std::string& placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter) override;
    void hideBnNt() override;
    void destroyBnNt() override;

    void clearCurrFull(const std::string& placement) override;
    void tryLoadFull(AdPlacementFull& adpl) override;
    void loadFull(const std::string& placement, AdCallBack cb) override;
    bool showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) override;

    void clearCurrGift(const std::string& placement) override;
    void tryloadGift(AdPlacementFull& adpl) override;
    void loadGift(const std::string& placement, AdCallBack cb) override;
    bool showGift(const std::string& placement, float timeDelay, AdCallBack cb) override;

    void InitAds() override;
    // The package needs no set-up: the adapter serves from its creation.
    void AdsAwake() override { isEnable = true; }

protected:
    platform::ads::SimulatedAdNetwork& net() const;
    // The format word of the reports ("banner", "interstitial", "rewarded").
    static std::string reportFormat(const char* format);
    // Splits a format's entry list at '#' and applies each entry; a bad
    // high-priority index gives up the rest of that list, with a log line.
    template <typename T>
    void applyEntries(PlacementDic<T>& dic, const std::string& entries, bool isReplaceIds, const char* format);
    // Names the networks and turns the adapter on.
    void markReady();
    // Reports one paid impression of a full-screen ad (value in USD) to the
    // facade's revenue hook; networks that report to the analytics as well
    // do it here.
    virtual void reportPaid(const std::string& placement, const std::string& unit, const std::string& format,
                            double paidValue);

private:
    static bool isBannerFormat(const char* format);
    // The id the facade notes a banner of the format under, and the slot of
    // the network's banner view it goes up in.
    int bannerSlotId(const char* format) const;
    std::string bannerOwner(const char* format) const;
    AdsHelper* facade() const;
    template <typename T>
    void startBannerLoad(PlacementDic<T>& dic, T* pl, const std::string& caller, AdCallBack cb, const char* format);
    template <typename T>
    bool showBannerKind(PlacementDic<T>& dic, T* pl, const std::string& caller, int pos, AdCallBack cb,
                        const char* format);
    // Puts the loaded ad of the placement up in the format's view; false when
    // nothing is loaded after all.
    template <typename T>
    bool putBannerUp(T& pl, const char* format);
    template <typename T>
    void takeBannersDown(PlacementDic<T>& dic, const char* format, bool release);
    template <typename T>
    void onBannerFilled(T& pl, const char* format);
    // The last id of a banner waterfall failed: the caller and the facade hear it.
    template <typename T>
    void onBannerWaterfallFailed(PlacementDic<T>& dic, T& pl);
    template <typename T>
    void startLoad(PlacementDic<T>& dic, T* pl, const std::string& caller, AdCallBack cb, const char* format);
    template <typename T>
    void attempt(PlacementDic<T>& dic, T& pl, const char* format);
    template <typename T>
    void onLoadAnswer(PlacementDic<T>& dic, const std::shared_ptr<T>& pl, const std::string& unit,
                      const platform::ads::SimulatedAdNetwork::LoadAnswer& answer, const char* format);
    bool showFullScreen(PlacementDic<AdPlacementFull>& dic, AdPlacementFull* pl, const std::string& caller,
                        float timeDelay, AdCallBack cb, bool isGift);
    bool askShow(PlacementDic<AdPlacementFull>& dic, AdPlacementFull& pl, bool isGift);
    void onShowEvent(const std::shared_ptr<AdPlacementFull>& pl, const std::string& unit,
                     const platform::ads::SimulatedAdNetwork::ShowAnswer& answer, bool isGift);
    void endShow(AdPlacementFull& pl, const std::string& unit, bool isGift, bool failed);
    void clearLoaded(AdPlacementFull* pl);
};

template <typename T>
void AdsSimulatedNetwork::applyEntries(PlacementDic<T>& dic, const std::string& entries, bool isReplaceIds,
                                       const char* format) {
    try {
        for (const std::string& entry : SplitText(entries, '#', false)) addAdPlacement(dic, entry, isReplaceIds);
    } catch (const std::invalid_argument& e) {
        engine::Log::Warning(std::string("travok: ads ") + networkName + " " + format +
                             " placements given up: " + e.what());
    }
}

} // namespace zentrik::sdk
