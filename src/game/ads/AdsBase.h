#pragma once
// The base of every ad network adapter: the contract between the ad facade
// and a network. Per ad format it declares what the facade may call (load,
// one load attempt, show, hide, destroy, whether an ad is loaded) and it
// supplies what every adapter shares: the network id and ad-unit ids (the
// interstitial, rewarded and banner ids remembered in preferences), the
// fourteen dictionaries of named placements with their waterfalls, the
// parser of one placement entry of the ad configuration, the lookups with
// their fallbacks to the default placements, and the reload after a closed
// interstitial or rewarded ad.
//
// Adapters are components on objects of the first scene, next to the
// facade, which registers each under its network id and calls InitAds once.
// Main thread only.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ads/AdCallBack.h"
#include "ads/AdPlacementBanner.h"
#include "ads/AdPlacementFull.h"
#include "ads/AdPlacementNative.h"
#include "ads/AdsConfigText.h"
#include "ads/PlacementDic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zentrik::sdk {

class AdsHelper;
class AdsNativeObject;

class AdsBase : public engine::Component {
    COMPONENT(zentrik::sdk, AdsBase)
public:
    static constexpr const char* PLOpenDefault = "openad_default";
    static constexpr const char* PLFullSplash = "full_splash";
    static constexpr const char* PLFullResume = "full_resume";
    static constexpr const char* PLBnDefault = "bn_default";
    static constexpr const char* PLClDefault = "cl_default";
    static constexpr const char* PLRectDefault = "rect_default";
    static constexpr const char* PLNtDefault = "nt_default";
    static constexpr const char* PLRectNtDefault = "rectnt_default";
    static constexpr const char* PLFullDefault = "full_default";
    static constexpr const char* PLFull2Default = "full_2_default";
    static constexpr const char* PLGiftDefault = "gift_default";
    // The reload after a close waits this long (s).
    static constexpr float kReloadAfterCloseDelay = 2.0f;

    // The facade; set when the scene is authored.
    engine::Ref<AdsHelper> advhelper;
    // The adapter's network id, the id the facade registers it under; it
    // also forms the adapter's preference keys.
    int adsType = 0;
    // Built-in ids, set per adapter object.
    std::string android_app_id, android_bn_id, android_bncl_id, android_native_id, android_native_full_id,
        android_full_id, android_gift_id;
    // Working ids, filled at creation and by setBannerId, setFullId, setGiftId.
    std::string appId, bannerId, bannerCollapseId, nativeId, nativeFullId, fullId, giftId;
    // The adapter is ready to serve; false after creation.
    bool isEnable = false;
    // Geometry of the last banner, collapsible, rect banner and rect native show.
    int bnWidth = 0, bnClWidth = 0;
    float bnRectWidth = 0.0f, rectntWith = 0.0f, rectntHeight = 0.0f, rectntdx = 0.0f, rectntdy = 0.0f;
    // The current app-open, native full-screen and interstitial show is the
    // facade's second interstitial.
    bool isOpenAd2 = false, isFullNt2 = false, isFull2 = false;

    PlacementDic<AdPlacementFull> dicPLOpenAd;
    PlacementDic<AdPlacementBanner> dicPLBanner;
    PlacementDic<AdPlacementBanner> dicPLCl;
    PlacementDic<AdPlacementBanner> dicPLRect;
    PlacementDic<AdPlacementNative> dicPLNative;
    PlacementDic<AdPlacementNative> dicPLBnNt;
    PlacementDic<AdPlacementNative> dicPLNativeCl;
    PlacementDic<AdPlacementNative> dicPLRectNt;
    PlacementDic<AdPlacementFull> dicPLNtFull;
    PlacementDic<AdPlacementFull> dicPLNtIcFull;
    PlacementDic<AdPlacementFull> dicPLFull;
    PlacementDic<AdPlacementFull> dicPLFullRwInter;
    PlacementDic<AdPlacementFull> dicPLFullRwRw;
    PlacementDic<AdPlacementFull> dicPLGift;

    // Network names reported for the interstitial, the two
    // rewarded-as-interstitial kinds and rewarded ads.
    std::string fullAdNetwork, fullRwInterAdNetwork, fullRwRwAdNetwork, giftAdNetwork;
    // The current rewarded ad has granted its reward.
    bool isRewardCom = false;

    int getAdsFullSubType() const { return adsFullSubType; }

    // ---- Operations per format ----
    virtual std::string getname() = 0;

    virtual void tryLoadOpenAd(AdPlacementFull& adpl) {}
    virtual void loadOpenAd(const std::string& placement, AdCallBack cb) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
    }
    virtual bool showOpenAd(const std::string& placement, float timeDelay, bool isShow2, bool isDelay, AdCallBack cb) {
        return false;
    }

    virtual void tryLoadBanner(AdPlacementBanner& adpl) = 0;
    virtual void loadBanner(const std::string& placement, AdCallBack cb) = 0;
    virtual bool showBanner(const std::string& placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter,
                            bool highP = false) = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;

    virtual void tryLoadCollapseBanner(AdPlacementBanner& adpl) {}
    virtual void loadCollapseBanner(const std::string& placement, AdCallBack cb) {}
    virtual bool showCollapseBanner(const std::string& placement, int pos, int width, int maxH, float dxCenter,
                                    AdCallBack cb) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return false;
    }
    virtual void hideCollapseBanner() {}
    virtual void destroyCollapseBanner() {}

    virtual void tryLoadRectBanner(AdPlacementBanner& adpl) {}
    virtual void loadRectBanner(const std::string& placement, AdCallBack cb) {}
    virtual bool showRectBanner(const std::string& placement, int pos, float width, int maxH, float dxCenter,
                                float dyVertical, AdCallBack cb) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return false;
    }
    virtual void hideRectBanner() {}
    virtual void destroyRectBanner() {}

    virtual void tryLoadBnNt(AdPlacementNative& adpl) {}
    virtual bool showBnNt(const std::string& placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter) {
        return false;
    }
    virtual void loadBnNt(const std::string& placement, AdCallBack cb) {}
    virtual void hideBnNt() {}
    virtual void destroyBnNt() {}

    virtual void tryLoadRectNt(AdPlacementNative& adpl) {}
    virtual bool showRectNt(const std::string& placement, int pos, int orien, float width, float height, float dx,
                            float dy, AdCallBack cb) {
        return false;
    }
    virtual void loadRectNt(const std::string& placement, AdCallBack cb) {}
    virtual void hideRectNt() {}

    virtual void tryLoadNative(AdPlacementNative& adpl, int idxId, AdsNativeObject* ad, AdCallBack cb) {}
    virtual void loadNative(const std::string& placement, AdsNativeObject* ad, AdCallBack cb) {}
    virtual bool showNative(const std::string& placement, AdsNativeObject* ad, bool isRefresh, AdCallBack cb) {
        return false;
    }
    virtual void freeNative(AdsNativeObject* adsNative) {}
    virtual void freeAllNative() {}

    virtual void tryLoadNtCl(AdPlacementNative& adpl, AdCallBack cb) {}
    virtual void loadNtCl(const std::string& placement, AdCallBack cb) {}
    virtual bool showNtCl(const std::string& placement, int pos, int width, float dxCenter, bool isHideBtClose,
                          AdCallBack cb) {
        return false;
    }
    virtual void hideNtCl() {}

    virtual void tryLoadNativeFull(AdPlacementFull& adpl) {}
    virtual void loadNativeFull(const std::string& placement, AdCallBack cb) {}
    virtual bool showNativeFull(const std::string& placement, float timeDelay, int timeNtDl, bool isHideBtClose,
                                bool isShow2, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) {
        return false;
    }
    virtual void tryLoadNativeIcFull(AdPlacementFull& adpl) {}
    virtual void loadNativeIcFull(const std::string& placement, AdCallBack cb) {}
    virtual bool showNativeIcFull(const std::string& placement, float timeDelay, int timeNtDl, bool isHideBtClose,
                                  bool isShow2, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) {
        return false;
    }

    virtual std::string getFullNetName() { return fullAdNetwork; }
    virtual void clearCurrFull(const std::string& placement) = 0;
    virtual void tryLoadFull(AdPlacementFull& adpl) = 0;
    virtual void loadFull(const std::string& placement, AdCallBack cb) = 0;
    virtual bool showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) = 0;

    virtual std::string getFullRwInterNetName() { return fullRwInterAdNetwork; }
    virtual void tryLoadFullRwInter(AdPlacementFull& adpl) {}
    virtual void loadFullRwInter(const std::string& placement, AdCallBack cb) {}
    virtual bool showFullRwInter(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
        return false;
    }
    virtual std::string getFullRwRwNetName() { return fullRwRwAdNetwork; }
    virtual void tryLoadFullRwRw(AdPlacementFull& adpl) {}
    virtual void loadFullRwRw(const std::string& placement, AdCallBack cb) {}
    virtual bool showFullRwRw(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
        return false;
    }

    virtual std::string getGiftNetName() { return giftAdNetwork; }
    virtual void clearCurrGift(const std::string& placement) = 0;
    virtual void tryloadGift(AdPlacementFull& adpl) = 0;
    virtual void loadGift(const std::string& placement, AdCallBack cb) = 0;
    virtual bool showGift(const std::string& placement, float timeDelay, AdCallBack cb) = 0;

    // Called once by the facade's start-up: turns the adapter on and builds
    // its placements.
    virtual void InitAds() = 0;
    // Called at creation, after the ids are read.
    virtual void AdsAwake() = 0;

    // Loaded answers: 0 nothing loaded (or no placement), 1 loaded, 2 loaded
    // from a high-priority id.
    virtual int getOpenAdLoaded(const std::string& placement);
    virtual int getNativeFullLoaded(const std::string& placement);
    virtual int getNativeIcFullLoaded(const std::string& placement);
    virtual int getFullLoaded(const std::string& placement);
    virtual int getFullRwInterLoaded(const std::string& placement);
    virtual int getFullRwRwLoaded(const std::string& placement);
    virtual int getGiftLoaded(const std::string& placement);

    // ---- Ids ----
    // Ids of 3 characters or fewer are ignored; others are kept and remembered.
    void setBannerId(const std::string& adid);
    void setFullId(const std::string& adid);
    void setGiftId(const std::string& adid);
    const std::string& getFullId() const { return fullId; }
    const std::string& getGiftId() const { return giftId; }

    // ---- Placement lookups ----
    AdPlacementFull* getPlOpenAd(std::string placement);
    AdPlacementNative* getPlBnNt(const std::string& placement);
    AdPlacementNative* getPlNt(const std::string& placement);
    AdPlacementNative* getPlNtCl(const std::string& placement);
    AdPlacementNative* getPlRectNt(const std::string& placement);
    AdPlacementFull* getPlGift(const std::string& placement);
    // type 0 banner, 1 collapsible, other rect.
    AdPlacementBanner* getPlBanner(const std::string& placement, int type);
    // The full-screen family: the name, else "full_2_default" for a
    // "full_2_" name, else "full_default"; for a show, a placement that is
    // not loaded gives way to the last loaded one of the dictionary.
    AdPlacementFull* getPlNtFull(std::string placement, bool is4Show);
    AdPlacementFull* getPlNtIcFull(std::string placement, bool is4Show);
    AdPlacementFull* getPlFull(const std::string& placement, bool is4Show);
    AdPlacementFull* getPlFullRwInter(const std::string& placement, bool is4Show);
    AdPlacementFull* getPlFullRwRw(const std::string& placement, bool is4Show);

    // The reloads after a close, 2 s later through the callback queue.
    void onFullClose(const std::string& placement);
    void onGiftClose(const std::string& placement);

    // Keys of the remembered ids.
    std::string keyBannerId() const { return "mem_df" + std::to_string(adsType) + "_bn_id"; }
    std::string keyFullId() const { return "mem_df" + std::to_string(adsType) + "_full_id"; }
    std::string keyGiftId() const { return "mem_df" + std::to_string(adsType) + "_gift_id"; }

protected:
    void Awake() override;

    // Parses one placement entry "names,highPriorityIndex,ids" into dic. With
    // isReplaceIds the waterfall takes the entry's order, ids that stay keep
    // their state and ids that left go to the end. A high-priority index
    // that is not a decimal integer raises std::invalid_argument.
    template <typename T>
    void addAdPlacement(PlacementDic<T>& dic, std::string_view data, bool isReplaceIds);

    // The loaded answer of a placement (0, 1 or 2).
    static int loadedAnswer(const AdPlacementBase* placement);

    // The network id of the source that filled the current interstitial.
    int adsFullSubType = 0;
    // Passes over a waterfall one load may make before it fails.
    int toTryLoad = 1;

private:
    AdPlacementFull* fullFamily(PlacementDic<AdPlacementFull>& dic, const std::string& placement, bool is4Show);
};

template <typename T>
void AdsBase::addAdPlacement(PlacementDic<T>& dic, std::string_view data, bool isReplaceIds) {
    // Entries without ids ("cl_default,-1,") and ids parts under 6
    // characters change nothing.
    constexpr std::size_t kShortestIds = 6;
    constexpr std::size_t kShortestName = 3;
    const std::vector<std::string> parts = SplitText(data, ',', true);
    if (parts.size() != 3 || parts[2].size() < kShortestIds) return;
    // The index is read before any placement is made, so an entry that
    // fails leaves no empty placement to hide the default one.
    const auto highIdx = ParseInt(parts[1]);
    if (!highIdx) throw std::invalid_argument("high-priority index \"" + parts[1] + "\" is not a decimal integer");
    for (const std::string& name : SplitText(parts[0], ';', false)) {
        if (name.size() < kShortestName) continue;
        if (T* existing = dic.find(name)) {
            AdECPMs& waterfall = existing->adECPM;
            waterfall.idxHighPriority = *highIdx;
            std::vector<AdECPMItem> side;
            if (isReplaceIds) {
                side = std::move(waterfall.list);
                waterfall.list.clear();
                waterfall.idxCurrEcpm = 0;
            }
            waterfall.listFromDstring(parts[2]);
            std::vector<AdECPMItem> left;
            for (AdECPMItem& old : side) {
                bool kept = false;
                for (AdECPMItem& item : waterfall.list)
                    if (item.adsId == old.adsId) {
                        item.coppyFrom(old);
                        kept = true;
                        break;
                    }
                if (!kept) left.push_back(std::move(old));
            }
            for (AdECPMItem& old : left) waterfall.list.push_back(std::move(old));
        } else {
            T& created = dic.add(name);
            created.placement = name;
            created.adECPM.idxHighPriority = *highIdx;
            created.adECPM.listFromDstring(parts[2]);
        }
    }
}

} // namespace zentrik::sdk
