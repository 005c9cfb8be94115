/*
 * Fills the placement dictionaries of two ad adapters and provides a helper that fails a waiting
 * load. AdsAdmob reads the facade's current configuration and rebuilds its dictionaries on each
 * call that finds a facade, while AdsMaxMy builds its own once. Each group of placements has its
 * own try block, so a bad text in one is logged and the next group is still built.
 */
#include "ad_networks/AdsInactive.h"

#include <exception>

#include "ads/AdsConfigText.h"
#include "ads/AdsHelper.h"
#include "engine/core/Log.h"

namespace zentrik::sdk {

// Empties the stored callback before calling it, so it runs at most once and may itself store a
// new one. Without a waiting callback nothing happens.
void FailPendingLoad(AdPlacementBase& adpl) {
    if (!adpl.cbLoad) return;
    AdCallBack cb = std::move(adpl.cbLoad);
    adpl.cbLoad = nullptr;
    cb(AD_State::AD_LOAD_FAIL);
}

// Without a facade there is no configuration, so the existing placements and network names stay
// untouched.
void AdsAdmob::InitAds() {
    AdsHelper* facade = advhelper.get();
    if (!facade) {
        engine::Log::Warning("travok: ads admob has no ad facade; no placements");
        return;
    }
    const ObjectAdsCf& cf = facade->currConfig;
    // With a nonzero adsType, banners come from the plain id lists under one default placement
    // each, and the rect dictionary is left empty.
    if (adsType != 0) {
        dicPLBanner.clear();
        AdPlacementBanner& banner = dicPLBanner.add(PLFullDefault);
        banner.placement = PLFullDefault;
        banner.adECPM.listFromDstring(bannerId);
        dicPLCl.clear();
        AdPlacementBanner& collapse = dicPLCl.add(PLFullDefault);
        collapse.placement = PLFullDefault;
        collapse.adECPM.listFromDstring(bannerCollapseId);
        // While the facade's remembered banner is loading, the three banner dictionaries stay as
        // they are and just a flag is set; clearing them would remove the entry of the running
        // load.
        dicPLRect.clear();
    } else if (AdPlacementBanner* running = getPlBanner(facade->memPlacementBn, 0); running && running->isLoading) {
        waitReinitBanner = true;
    } else {
        try {
            // An empty text leaves the dictionary empty, without even the built-in entry.
            // Otherwise the configured entries go in first and the built-in one last.
            auto apply = [this](PlacementDic<AdPlacementBanner>& dic, const std::string& text, const char* last) {
                dic.clear();
                if (text.empty()) return;
                for (const std::string& entry : SplitText(text, '#', false)) addAdPlacement(dic, entry, true);
                addAdPlacement(dic, last, false);
            };
            apply(dicPLBanner, cf.adCfPlacementBanner, kBuiltInBanner);
            apply(dicPLCl, cf.adCfPlacementCollapse, "cl_default,-1,");
            apply(dicPLRect, cf.adCfPlacementRect, "cl_default,-1,");
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("travok: ads admob initBanner ex=") + e.what());
        }
    }
    try {
        dicPLFull.clear();
        for (const std::string& entry : SplitText(cf.adCfPlacementFull, '#', false))
            addAdPlacement(dicPLFull, entry, true);
        // Of the built-in entries, only those containing the default placement's name are added,
        // after the configured ones.
        for (const std::string& entry : SplitText(kBuiltInFull, '#', false))
            if (entry.find(PLFullDefault) != std::string::npos) addAdPlacement(dicPLFull, entry, false);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("travok: ads admob initFull ex=") + e.what());
    }
    try {
        dicPLGift.clear();
        for (const std::string& entry : SplitText(cf.adCfPlacementGift, '#', false))
            addAdPlacement(dicPLGift, entry, true);
        // Added even when the configuration lists no rewarded placements, unlike the banner groups
        // above.
        addAdPlacement(dicPLGift, kBuiltInGift, false);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("travok: ads admob initgift ex=") + e.what());
    }
    fullAdNetwork = "admob";
    giftAdNetwork = "admob";
}

void AdsMaxMy::InitAds() {
    if (!isdoinit) return;
    // Cleared before the work starts, so a build that throws is not tried again by a later call.
    isdoinit = false;
    try {
        dicPLOpenAd.clear();
        AdPlacementFull& open = dicPLOpenAd.add(PLOpenDefault);
        open.placement = PLOpenDefault;
        // -1 lies below every list index, so no id of this placement is at or before the
        // high-priority mark. It is set before the ids are parsed and therefore holds even if
        // parsing throws.
        open.adECPM.idxHighPriority = -1;
        open.adECPM.listFromDstring(nativeId);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("travok: maxmy init open ex=") + e.what());
    }
    try {
        dicPLNtFull.clear();
        AdPlacementFull& full = dicPLNtFull.add(PLFullDefault);
        full.placement = PLFullDefault;
        full.adECPM.idxHighPriority = -1;
        full.adECPM.listFromDstring(nativeFullId);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("travok: maxmy init full nt ex=") + e.what());
    }
    fullAdNetwork = "max";
    giftAdNetwork = "max";
}

} // namespace zentrik::sdk
