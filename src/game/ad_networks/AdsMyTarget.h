#pragma once
// The myTarget adapter (network id 8): one placement per format
// ("bn_default", "full_default", "gift_default"), each a waterfall of the
// ad-unit ids of the ad configuration's myTarget floor steps, served by the
// plugin's myTarget object behind its bridge.
//
// The plugin's answers name neither a placement nor an id: every result is
// the single placement's of its format, for the id last asked for. A load
// walks the waterfall id after id; a banner that fails on every id ends its
// load, an interstitial or rewarded load asks the last id again 1 s after it
// failed while fewer than toTryLoad passes are made, and then fails. Show
// outcomes reach the caller through the main-thread queue. No revenue and no
// impressions are reported for this network.
//
// Main thread only; the clicks the bridge raises on the plugin's thread are
// reported from the main thread.

#include <functional>
#include <string>
#include <vector>

#include "ads/AdsBase.h"
#include "ads/ObjectAdsCf.h"

namespace zentrik::sdk {

class AdsMyNetworkBridgeCalls;

class AdsMyTarget : public AdsBase {
    COMPONENT(zentrik::sdk, AdsMyTarget)
public:
    // Horizontal offset of the banner from the screen centre, as last passed
    // to showBanner.
    float _membnDxCenter = 0.0f;
    // Ad-unit ids of the last banner, interstitial and rewarded requests.
    std::string bnidLoad, fullidLoad, giftidLoad;

    // The placements were built and the bridge's events subscribed at
    // start-up (false again once the adapter is destroyed).
    bool isInit() const { return isInit_; }

    std::string getname() override { return "mytarget"; }

    // Rebuild the single placement of a format from the configuration's
    // floor steps of this network. A load still waiting on the old
    // placement is told AD_LOAD_FAIL through the queue.
    void initBanner();
    void initFull();
    void initGift();

    void InitAds() override;
    void AdsAwake() override { isEnable = true; }

    void tryLoadBanner(AdPlacementBanner& adpl) override;
    void loadBanner(const std::string& placement, AdCallBack cb) override;
    bool showBanner(const std::string& placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter,
                    bool highP = false) override;
    void hideBanner() override;
    void destroyBanner() override;

    void clearCurrFull(const std::string& placement) override;
    void tryLoadFull(AdPlacementFull& adpl) override;
    void loadFull(const std::string& placement, AdCallBack cb) override;
    bool showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) override;

    void clearCurrGift(const std::string& placement) override;
    void tryloadGift(AdPlacementFull& adpl) override;
    void loadGift(const std::string& placement, AdCallBack cb) override;
    bool showGift(const std::string& placement, float timeDelay, AdCallBack cb) override;

    int getFullLoaded(const std::string& placement) override;
    int getGiftLoaded(const std::string& placement) override;

    // The handlers of the bridge's events.
    void OnBannerAdLoadedEvent();
    void OnBannerAdLoadFailedEvent(const std::string& err);
    void OnBannerAdPaidEvent() {}
    void OnBannerAdClickEvent();
    void OnInterstitialLoadedEvent();
    void OnInterstitialFailedEvent(const std::string& err);
    void OnInterstitialDisplayedEvent();
    void onInterstitialFailedToShow(const std::string& err);
    void onInterstitialClickEvent();
    void OnInterstitialDismissedEvent();
    void OnInterstitialAdPaidEvent() {}
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdFailedEvent(const std::string& err);
    void OnRewardedAdFailedToDisplayEvent(const std::string& err);
    void OnRewardedAdDisplayedEvent();
    void OnRewardedAdClickEvent();
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdReceivedRewardEvent() { isRewardCom = true; }
    void OnRewardedAdPaidEvent() {}

protected:
    void Start() override;
    void OnDestroy() override;

    // The network's word in every report and its live bridge.
    virtual const char* netWord() const { return "mytarget"; }
    virtual AdsMyNetworkBridgeCalls* bridge();
    // Subscribes the handlers to the bridge's events; each entry of the list
    // undoes one subscription.
    virtual void subscribeBridge(std::vector<std::function<void()>>& unsubscribes);
    // An accepted show marks the ad as no longer loaded at once.
    virtual bool clearsLoadedOnShow() const { return false; }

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
    enum class Kind { Full, Gift };

    template <typename T>
    void buildFrom(PlacementDic<T>& dic, const char* name, std::string* steps, const char* defaultId,
                   const char* errorLine);
    void loadKind(Kind kind, const std::string& placement, AdCallBack cb);
    void tryKind(Kind kind, AdPlacementFull& pl);
    bool showKind(Kind kind, const std::string& placement, float timeDelay, AdCallBack cb);
    void onLoadedKind(Kind kind);
    void onLoadFailKind(Kind kind);
    void onShowFailKind(Kind kind, const std::string& err);
    void onClickKind(Kind kind);
    AdPlacementFull* ownPlacement(Kind kind);
    std::string& idOf(Kind kind) { return kind == Kind::Full ? fullidLoad : giftidLoad; }
    // Queues a step on the main thread; a missing queue is logged.
    void queue(std::function<void()> step, float seconds = 0.0f);

    bool isInit_ = false;
    std::vector<std::function<void()>> unsubscribes_;
};

// Subscribes an adapter's handlers to the events of the bridge class B (made
// for the myTarget and Yandex bridges); each entry of the list undoes one
// subscription.
template <typename B>
void SubscribeAdapterTo(AdsMyTarget* self, std::vector<std::function<void()>>& unsubscribes);

} // namespace zentrik::sdk
