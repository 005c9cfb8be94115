/*
 * Shared base of the ad network adapters: it settles the ad-unit ids at start, finds placements by
 * name, answers whether an ad is loaded and queues reloads after a close. Lookups fall back to a
 * default placement, and full-screen lookups made for a show may go on to any loaded one of the
 * same dictionary. The loaded answers rest on those lookups, so a yes can come from a placement
 * other than the named one. Reloads go through the callback queue to the facade, not straight to
 * this adapter.
 */
#include "ads/AdsBase.h"

#include "engine/text/Format.h"

#include "ads/AdsHelper.h"
#include "engine/prefs/PlayerPrefs.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/SdkUtil.h"

namespace zentrik::sdk {

namespace {

using engine::PlayerPrefs;

// Returns null when neither the name nor the fallback is in the dictionary, so callers must check
// the result.
template <typename T>
T* WithFallback(const PlacementDic<T>& dic, const std::string& name, const char* fallback) {
    if (T* found = dic.find(name)) return found;
    return dic.find(fallback);
}

// The facade's queue; the reloads need it in the first scene.
void QueueLater(std::function<void()> work) {
    // Tested before Instance() is used; without a queue the reload is dropped, not run at once.
    if (!AdsProcessCB::Exists()) {
        SdkUtil::logd("travok: ads reload after close skipped: no callback queue");
        return;
    }
    AdsProcessCB::Instance().Enqueue(std::move(work), AdsBase::kReloadAfterCloseDelay);
}

} // namespace

void AdsBase::Awake() {
    appId = android_app_id;
    // A banner, full or gift id saved by its setter wins over the built-in one; the other ids come
    // only from the built-in values.
    bannerId = PlayerPrefs::GetString(keyBannerId(), android_bn_id);
    bannerCollapseId = android_bncl_id;
    nativeId = android_native_id;
    nativeFullId = android_native_full_id;
    fullId = PlayerPrefs::GetString(keyFullId(), android_full_id);
    giftId = PlayerPrefs::GetString(keyGiftId(), android_gift_id);
    isEnable = false;
    adsFullSubType = adsType;
    // Runs last, so the adapter's own start finds the ids and flags already set.
    AdsAwake();
}

// ---- Ids ----

void AdsBase::setBannerId(const std::string& adid) {
    // An id this short leaves both the current and the stored id as they were, so an empty setting
    // can't wipe a working id.
    if (adid.size() <= kLongestInvalidId) return;
    bannerId = adid;
    PlayerPrefs::SetString(keyBannerId(), adid);
}

void AdsBase::setFullId(const std::string& adid) {
    if (adid.size() <= kLongestInvalidId) return;
    fullId = adid;
    PlayerPrefs::SetString(keyFullId(), adid);
}

void AdsBase::setGiftId(const std::string& adid) {
    if (adid.size() <= kLongestInvalidId) return;
    giftId = adid;
    PlayerPrefs::SetString(keyGiftId(), adid);
}

// ---- Lookups ----

AdPlacementFull* AdsBase::getPlOpenAd(std::string placement) {
    // Both "full_home" and "home" become "openad_home", so a caller can pass an interstitial's
    // placement name unchanged.
    if (placement.starts_with("full_"))
        placement.replace(0, 5, "openad_");
    else if (!placement.starts_with("openad_"))
        placement.insert(0, "openad_");
    return WithFallback(dicPLOpenAd, placement, PLOpenDefault);
}

AdPlacementNative* AdsBase::getPlBnNt(const std::string& placement) {
    return WithFallback(dicPLBnNt, placement, PLBnDefault);
}

AdPlacementNative* AdsBase::getPlNt(const std::string& placement) {
    return WithFallback(dicPLNative, placement, PLNtDefault);
}

AdPlacementNative* AdsBase::getPlNtCl(const std::string& placement) {
    // Shares its default name with the collapsible banners in getPlBanner, but looks in a
    // dictionary of its own.
    return WithFallback(dicPLNativeCl, placement, PLClDefault);
}

AdPlacementNative* AdsBase::getPlRectNt(const std::string& placement) {
    return WithFallback(dicPLRectNt, placement, PLRectNtDefault);
}

AdPlacementFull* AdsBase::getPlGift(const std::string& placement) {
    return WithFallback(dicPLGift, placement, PLGiftDefault);
}

AdPlacementBanner* AdsBase::getPlBanner(const std::string& placement, int type) {
    if (type == 0) return WithFallback(dicPLBanner, placement, PLBnDefault);
    if (type == 1) return WithFallback(dicPLCl, placement, PLClDefault);
    // Every type other than 0 and 1 means a rect banner.
    return WithFallback(dicPLRect, placement, PLRectDefault);
}

// Tries the exact name, then the second interstitial's default for names starting with "full_2_",
// then the general default. For a show, a result that is missing or not loaded gives way to a
// loaded placement of the same dictionary.
AdPlacementFull* AdsBase::fullFamily(PlacementDic<AdPlacementFull>& dic, const std::string& placement,
                                     bool is4Show) {
    AdPlacementFull* found = dic.find(placement);
    if (!found && placement.starts_with("full_2_")) found = dic.find(PLFull2Default);
    if (!found) found = dic.find(PLFullDefault);
    if (is4Show && (!found || !found->isloaded)) {
        AdPlacementFull* loaded = nullptr;
        // There is no early exit, so with several loaded placements the last one in the
        // dictionary's order is taken.
        for (const auto& [name, candidate] : dic)
            if (candidate->isloaded) {
                SdkUtil::logd("travok: ads " + getname() + " show " + placement + " finds loaded " + name);
                loaded = candidate.get();
            }
        // With nothing loaded, the unloaded match is kept, so a caller must still check isloaded.
        if (loaded) found = loaded;
    }
    return found;
}

AdPlacementFull* AdsBase::getPlNtFull(std::string placement, bool is4Show) {
    // Here "home" is looked up as "full_home"; getPlFull and the two rewarded kinds take the name
    // as it is.
    if (!placement.starts_with("full_")) placement.insert(0, "full_");
    return fullFamily(dicPLNtFull, placement, is4Show);
}

AdPlacementFull* AdsBase::getPlNtIcFull(std::string placement, bool is4Show) {
    if (!placement.starts_with("full_")) placement.insert(0, "full_");
    return fullFamily(dicPLNtIcFull, placement, is4Show);
}

AdPlacementFull* AdsBase::getPlFull(const std::string& placement, bool is4Show) {
    return fullFamily(dicPLFull, placement, is4Show);
}

AdPlacementFull* AdsBase::getPlFullRwInter(const std::string& placement, bool is4Show) {
    return fullFamily(dicPLFullRwInter, placement, is4Show);
}

AdPlacementFull* AdsBase::getPlFullRwRw(const std::string& placement, bool is4Show) {
    return fullFamily(dicPLFullRwRw, placement, is4Show);
}

// ---- Loaded answers ----

int AdsBase::loadedAnswer(const AdPlacementBase* placement) {
    if (!placement || !placement->isloaded) return 0;
    return placement->isAdHigh && placement->adECPM.idxHighPriority >= placement->adECPM.idxCurrEcpm ? 2 : 1;
}

int AdsBase::getOpenAdLoaded(const std::string& placement) { return loadedAnswer(getPlOpenAd(placement)) > 0 ? 1 : 0; }

int AdsBase::getNativeFullLoaded(const std::string& placement) {
    // Looks up as for a show, so any loaded placement of this kind makes the answer 1; a
    // high-priority 2 is flattened to 1.
    return loadedAnswer(getPlNtFull(placement, true)) > 0 ? 1 : 0;
}

int AdsBase::getNativeIcFullLoaded(const std::string& placement) {
    return loadedAnswer(getPlNtIcFull(placement, true)) > 0 ? 1 : 0;
}

// Passes the 2 for a high-priority ad through, as getGiftLoaded does.
int AdsBase::getFullLoaded(const std::string& placement) { return loadedAnswer(getPlFull(placement, true)); }

int AdsBase::getFullRwInterLoaded(const std::string& placement) {
    return loadedAnswer(getPlFullRwInter(placement, true)) > 0 ? 1 : 0;
}

int AdsBase::getFullRwRwLoaded(const std::string& placement) {
    return loadedAnswer(getPlFullRwRw(placement, true)) > 0 ? 1 : 0;
}

// Gifts have no search for another loaded placement: only the named one or, if that name is
// unknown, the default counts.
int AdsBase::getGiftLoaded(const std::string& placement) { return loadedAnswer(getPlGift(placement)); }

// ---- Reloads after a close ----

void AdsBase::onFullClose(const std::string& placement) {
    AdsHelper* facade = advhelper ? advhelper.get() : AdsHelper::Instance.get();
    // A closed splash ad, or a facade with the flag off, reloads the default placement instead;
    // unlike for gifts, the flag does not stop the reload.
    const bool same = facade && facade->isFullLoadWhenClose && placement != PLFullSplash;
    const std::string reload = same ? placement : std::string(PLFullDefault);
    QueueLater([facade = engine::Ref<AdsHelper>(facade), reload]() {
        // The work runs after a delay, so the facade is tested again then, and the level is read
        // at that time.
        if (!facade) return;
        facade->loadFull4ThisTurn(reload, false, facade->levelCurr4Full(), 0, false, nullptr);
    });
}

// Reloads the placement that closed, and only when the facade's flag asks for it.
void AdsBase::onGiftClose(const std::string& placement) {
    AdsHelper* facade = advhelper ? advhelper.get() : AdsHelper::Instance.get();
    if (!facade || !facade->isGiftLoadWhenClose) return;
    QueueLater([facade = engine::Ref<AdsHelper>(facade), placement]() {
        if (!facade) return;
        facade->loadGift4ThisTurn(placement, facade->levelCurr4Gift(), nullptr);
    });
}

} // namespace zentrik::sdk
