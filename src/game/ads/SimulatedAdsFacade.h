#pragma once
// A simulated ad network in the facade's place: every request is answered
// the way the test (or the headless game) has set it to, with the states a
// network reports, a short while later on the main thread. Its ads succeed
// by default. It keeps the removed-ads rule of the facade (a removed-ads
// purchase still answers rewarded requests with AD_REWARD_OK at once and
// refuses interstitials and banners) and writes down every request.
//
// Main thread only.

#include <string>
#include <vector>

#include "ads/AD_BANNER_POS.h"
#include "ads/AdCallBack.h"
#include "ads/App_Open_ad_Orien.h"
#include "ads/IAdsFacade.h"

namespace zentrik::sdk {

class SimulatedAdsFacade final : public IAdsFacade {
public:
    // How a show (and a preload) of a format is answered.
    enum class Outcome {
        // Rewarded: AD_SHOW, AD_REWARD_OK, AD_CLOSE. Interstitial: AD_SHOW,
        // AD_CLOSE. Preloads: AD_LOAD_OK.
        Succeed,
        // The ad fails to show: AD_SHOW_FAIL. Preloads: AD_LOAD_OK.
        Fail,
        // The ad is closed before its reward: AD_SHOW, AD_REWARD_FAIL,
        // AD_CLOSE (an interstitial as Succeed). Preloads: AD_LOAD_OK.
        NoReward,
        // Nothing is loaded: rewarded -2, interstitial false, no state.
        // Preloads: AD_LOAD_FAIL.
        Unavailable,
        // The show starts and its states wait for ReportGift / ReportFull.
        Hold,
    };

    // One request as the network saw it (placements with their prefix).
    struct Request {
        std::string placement;
        int level = 0;
        bool isAllowShow2 = false;
    };

    Outcome giftOutcome = Outcome::Succeed;
    Outcome fullOutcome = Outcome::Succeed;
    // Seconds of unscaled game time between a request and its states; with
    // 0 they arrive in the routine phase of the frame (never inside the call).
    float resultDelay = 0.0f;

    // Every show that started, and every preload.
    std::vector<Request> giftShows, fullShows, giftLoads, fullLoads;
    // Requests refused (removed ads) or with nothing to show.
    int giftRefusals = 0, fullRefusals = 0;

    // Banner state: shown at which placement and position; rect hides.
    bool isShowBanner = false;
    std::string bannerPlacement;
    AD_BANNER_POS bannerPos = AD_BANNER_POS::TOP;
    App_Open_ad_Orien bannerOrien = App_Open_ad_Orien::Orien_Portraid;
    int bannerFlagCollapse = 0, bannerWidth = 0, bannerMaxH = 0;
    // Last hide: its type and isOnlyBn, and how many hides there were.
    int bannerHides = 0, lastHideType = -1;
    bool lastHideOnlyBn = false;
    int rectHides = 0;

    // The callbacks of the held shows (Outcome::Hold): pass a state to the
    // latest request's callback, as the network would.
    void ReportGift(AD_State state);
    void ReportFull(AD_State state);

    // The built-in network used when no facade is installed and no AdsHelper
    // lives (its ads succeed unless someone changed it).
    static SimulatedAdsFacade& Default();

    int showGift(std::string placement, int lv, bool isShowWait, AdCallBack cb, bool isHideBtClose = false,
                 bool isAllowShow2 = true, bool isautoClosentfullwhenClick = true) override;
    bool showFull(std::string placement, int level, int countLose, int typeShowImg, int typeShowOnPlaying,
                  bool isWaitAd, bool isHideBtClose, bool ischecknumover = true, AdCallBack cb = nullptr,
                  bool isCheckDeltaTime = true, bool isAllowShow2 = true) override;
    void showBanner(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int flagCollapse,
                    int width, int maxH, float dxCenter = 0.0f, int dfFlagShow = 1, int lvShow = -1) override;
    void hideBanner(int type, bool isOnlyBn = false) override;
    void hideBannerRect() override;
    void loadFull4ThisTurn(std::string placement, bool isSplash, int level, int typeImg, bool ischecknumover = true,
                           AdCallBack cb = nullptr) override;
    void loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb = nullptr) override;

private:
    // Hands the states to cb after resultDelay (at once without an engine).
    void deliver(AdCallBack cb, std::vector<AD_State> states) const;

    AdCallBack heldGift_, heldFull_;
};

} // namespace zentrik::sdk
