#pragma once
// Adapters of networks with no live integration in this game: the plain
// AdMob adapter (the facade's adsAdmob slot, registered under no id),
// ironSource (3), MAX's app-open and native full-screen adapter (60) and
// TopOn (12). They load and show nothing: loads answer AD_LOAD_FAIL, shows
// false, loaded tests 0; they call no bridge and report nothing to the
// facade, and none marks itself enabled, so the facade's look-ups by network
// id pass them over. The AdMob and MAX ones still build their placements
// from the configuration and answer a network name.
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "ads/AdsBase.h"

namespace zentrik::sdk {

class AdsNativeObject;

// Answers a load's callback, when given, with AD_LOAD_FAIL.
inline void FailLoadAtOnce(const AdCallBack& cb) {
    if (cb) cb(AD_State::AD_LOAD_FAIL);
}
// Takes a placement's pending load callback, when set, and answers it with
// AD_LOAD_FAIL.
void FailPendingLoad(AdPlacementBase& adpl);

// The native-ad records of the AdMob adapter's native path (nothing fills them).
struct AdsNativeAdmob {
    std::string adUnitId;
    bool isLoaded = false;
    bool isLoading = false;
    std::int64_t tLoaded = 0;
};
struct AdsNativeMemAdmob {
    std::vector<AdsNativeAdmob> listAdNativeNew;
};
struct Object4LoadNative {
    Object4LoadNative(AdsNativeObject* ad, AdCallBack cb) : adNative(ad), cbLoad(std::move(cb)) {}
    AdsNativeObject* adNative = nullptr;
    AdCallBack cbLoad;
};

// The operations every inactive adapter answers the same way.
class AdsInactive : public AdsBase {
public:
    void tryLoadBanner(AdPlacementBanner& adpl) override { FailPendingLoad(adpl); }
    void loadBanner(const std::string&, AdCallBack cb) override { FailLoadAtOnce(cb); }
    bool showBanner(const std::string&, int, int, int, AdCallBack cb, float, bool = false) override {
        FailLoadAtOnce(cb);
        return false;
    }
    void hideBanner() override {}
    void destroyBanner() override {}

    void clearCurrFull(const std::string&) override {}
    void tryLoadFull(AdPlacementFull& adpl) override { FailPendingLoad(adpl); }
    void loadFull(const std::string&, AdCallBack cb) override { FailLoadAtOnce(cb); }
    bool showFull(const std::string&, float, bool isShow2, AdCallBack) override {
        isFull2 = isShow2;
        return false;
    }
    void clearCurrGift(const std::string&) override {}
    void tryloadGift(AdPlacementFull& adpl) override { FailPendingLoad(adpl); }
    void loadGift(const std::string&, AdCallBack cb) override { FailLoadAtOnce(cb); }
    bool showGift(const std::string&, float, AdCallBack) override { return false; }

    void InitAds() override {}
    void AdsAwake() override {}
    int getFullLoaded(const std::string&) override { return 0; }
    int getGiftLoaded(const std::string&) override { return 0; }
};

// An AdMob adapter whose operations reach no network.
class AdsAdmob : public AdsInactive {
    COMPONENT(zentrik::sdk, AdsAdmob)
public:
    // The built-in entries the placements end with.
    static constexpr const char* kBuiltInBanner = "bn_default,-1,ca-app-pub-2718281828459045/1000000101";
    static constexpr const char* kBuiltInFull = "full_default,-1,ca-app-pub-2718281828459045/1000000102";
    static constexpr const char* kBuiltInGift = "gift_default,-1,ca-app-pub-2718281828459045/1000000103";

    static inline std::string stepFloorECPMNative;
    // A banner rebuild was skipped while the banner was loading (read by nothing).
    bool waitReinitBanner = false;
    float timeShowBanner = 0.0f;
    float bnClDxcenter = 0.0f;
    bool bnIsFirInit = false, fullIsFirInit = false, giftIsFirInit = false;

    std::string getname() override { return "adsmob"; }

    void tryLoadCollapseBanner(AdPlacementBanner& adpl) override { FailPendingLoad(adpl); }
    void loadCollapseBanner(const std::string&, AdCallBack cb) override { FailLoadAtOnce(cb); }
    bool showCollapseBanner(const std::string&, int, int, int, float, AdCallBack cb) override {
        FailLoadAtOnce(cb);
        return false;
    }
    void hideCollapseBanner() override {}
    void destroyCollapseBanner() override {}
    void tryLoadRectBanner(AdPlacementBanner& adpl) override { FailPendingLoad(adpl); }
    void loadRectBanner(const std::string&, AdCallBack cb) override { FailLoadAtOnce(cb); }
    bool showRectBanner(const std::string&, int, float, int, float, float, AdCallBack cb) override {
        FailLoadAtOnce(cb);
        return false;
    }
    void hideRectBanner() override {}
    void destroyRectBanner() override {}

    void tryLoadNative(AdPlacementNative&, int, AdsNativeObject*, AdCallBack) override {}
    void loadNative(const std::string&, AdsNativeObject*, AdCallBack) override {}
    bool showNative(const std::string&, AdsNativeObject*, bool, AdCallBack cb) override {
        FailLoadAtOnce(cb);
        return false;
    }
    void freeNative(AdsNativeObject*) override {}
    void freeAllNative() override {}

    // Rebuilds the banner, interstitial and rewarded placements from the
    // facade's configuration (nothing without a facade).
    void InitAds() override;
};

// ironSource.
class AdsIron : public AdsInactive {
    COMPONENT(zentrik::sdk, AdsIron)
public:
    static inline bool isCallInit = false;
    int posBnCurr = -1;
    std::string plWaitFull = "aabc", plWaitGift = "aabc", plFullShow, plGiftShow;

    std::string getname() override { return "iron"; }
    void onShowCmp(int, const std::string&) {}
    void addEvent() {}
    void checkInit() { isCallInit = true; }
};

// MAX's app-open and native full-screen adapter.
class AdsMaxMy : public AdsInactive {
    COMPONENT(zentrik::sdk, AdsMaxMy)
public:
    // The first InitAds of the process builds the placements.
    static inline bool isdoinit = true;
    static inline int reCountNtFull = 0;
    bool openadisnew = true, bnnmisnew = true, bnclisnew = true, bnrectisnew = true, nativefullisnew = true,
         fullisnew = true, giftisnew = true;

    std::string getname() override { return "adsmaxMy"; }

    void tryLoadOpenAd(AdPlacementFull& adpl) override { FailPendingLoad(adpl); }
    void loadOpenAd(const std::string&, AdCallBack cb) override { FailLoadAtOnce(cb); }
    bool showOpenAd(const std::string&, float, bool isShow2, bool, AdCallBack) override {
        isOpenAd2 = isShow2;
        return false;
    }
    // The pending callback hears AD_LOAD_FAIL and stays in place.
    void tryLoadBanner(AdPlacementBanner& adpl) override {
        if (adpl.cbLoad) adpl.cbLoad(AD_State::AD_LOAD_FAIL);
    }
    bool showBanner(const std::string&, int, int, int, AdCallBack, float, bool = false) override { return false; }
    void tryLoadNativeFull(AdPlacementFull& adpl) override { FailPendingLoad(adpl); }
    void loadNativeFull(const std::string&, AdCallBack cb) override { FailLoadAtOnce(cb); }
    bool showNativeFull(const std::string&, float, int, bool, bool isShow2, int, bool, AdCallBack) override {
        isFullNt2 = isShow2;
        return false;
    }
    int getOpenAdLoaded(const std::string&) override { return 0; }
    int getNativeFullLoaded(const std::string&) override { return 0; }

    void InitAds() override;
    void checkFloorInitRemote() {}
    void setCfNtFull(const std::string&) {}

    // A fresh launch: the next InitAds builds again.
    static void ResetStatics() { isdoinit = true; }
};

// TopOn.
class AdsToponMe : public AdsInactive {
    COMPONENT(zentrik::sdk, AdsToponMe)
public:
    int posBnCurr = -1;
    std::string appkey = "5f0c2a9e7b1d4e3f8a6c0b2d9e4f1a7c";
    std::string splashAdId = "b5f0c2a9e7b1d4";

    std::string getname() override { return "topon"; }
    void loadSplashAds() {}
    bool showSplashAds() { return false; }
};

} // namespace zentrik::sdk
