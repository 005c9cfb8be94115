/*
 * Each load that takes a callback reports AD_LOAD_FAIL through fail before it returns, while the
 * tryLoad calls report nothing. A show answers false and leaves its callback uncalled, so a caller
 * must go by the return value. The only state touched is the flag that InitAds sets.
 */
#pragma once
// An ad network adapter with nothing to serve: loads fail, shows refuse,
// hides do nothing. Test adapters derive from it and record what they need.

#include <string>

#include "ads/AdsBase.h"

class NullAdsAdapter : public zentrik::sdk::AdsBase {
    COMPONENT(, NullAdsAdapter)
public:
    using AdCallBack = zentrik::sdk::AdCallBack;

    std::string getname() override { return "null"; }
    void tryLoadBanner(zentrik::sdk::AdPlacementBanner&) override {}
    void loadBanner(const std::string&, AdCallBack cb) override { fail(cb); }
    bool showBanner(const std::string&, int, int, int, AdCallBack, float, bool) override { return false; }
    void hideBanner() override {}
    void destroyBanner() override {}
    void clearCurrFull(const std::string&) override {}
    void tryLoadFull(zentrik::sdk::AdPlacementFull&) override {}
    void loadFull(const std::string&, AdCallBack cb) override { fail(cb); }
    bool showFull(const std::string&, float, bool, AdCallBack) override { return false; }
    void clearCurrGift(const std::string&) override {}
    void tryloadGift(zentrik::sdk::AdPlacementFull&) override {}
    void loadGift(const std::string&, AdCallBack cb) override { fail(cb); }
    bool showGift(const std::string&, float, AdCallBack) override { return false; }
    // Being initialised says nothing about having ads: loads still fail after this.
    void InitAds() override { isEnable = true; }
    void AdsAwake() override {}

private:
    static void fail(const AdCallBack& cb) {
        // A load may come with an empty callback, which must not be called.
        if (cb) cb(zentrik::sdk::AD_State::AD_LOAD_FAIL);
    }
};
