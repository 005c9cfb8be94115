#pragma once
// A rewarded ad the player watches to the end: the ad facade that grants
// every rewarded request (reward, then close) and records its placements;
// installed for the life of the object. Interstitials and banners show
// nothing.

#include <string>
#include <vector>

#include "ads/IAdsFacade.h"

namespace rewarded_ads {

class GrantingAds final : public zentrik::sdk::IAdsFacade {
public:
    GrantingAds() { zentrik::sdk::IAdsFacade::Install(this); }
    ~GrantingAds() override { zentrik::sdk::IAdsFacade::Install(nullptr); }
    GrantingAds(const GrantingAds&) = delete;
    GrantingAds& operator=(const GrantingAds&) = delete;

    std::vector<std::string> placements;

    int showGift(std::string placement, int, bool, zentrik::sdk::AdCallBack cb, bool, bool, bool) override {
        placements.push_back(placement);
        cb(zentrik::sdk::AD_State::AD_REWARD_OK);
        cb(zentrik::sdk::AD_State::AD_CLOSE);
        return 0;
    }
    bool showFull(std::string, int, int, int, int, bool, bool, bool, zentrik::sdk::AdCallBack, bool, bool) override {
        return false;
    }
    void showBanner(std::string, zentrik::sdk::AD_BANNER_POS, zentrik::sdk::App_Open_ad_Orien, int, int, int, float,
                    int, int) override {}
    void hideBanner(int, bool) override {}
    void hideBannerRect() override {}
    void loadFull4ThisTurn(std::string, bool, int, int, bool, zentrik::sdk::AdCallBack) override {}
    void loadGift4ThisTurn(std::string, int, zentrik::sdk::AdCallBack) override {}
};

} // namespace rewarded_ads
