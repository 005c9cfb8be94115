#include "ads/AdsHelperWrapper.h"

#include <exception>
#include <memory>
#include <utility>

#include "ads/AdsHelper.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/loop/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "flow/level_screens/PopupBreakAds.h"
#include "sdk/GameHelper.h"
#include "ui/SafeAreaFolding.h"
#include "ui/UIManager.h"

using zentrik::sdk::AD_BANNER_POS;
using zentrik::sdk::AD_State;
using zentrik::sdk::AdsHelper;
using zentrik::sdk::App_Open_ad_Orien;

namespace {

constexpr std::int64_t kMsPerSecond = 1000;
// What a rewarded request is answered when no ad facade lives: nothing
// could be shown.
constexpr int kNoFacadeGift = -2;

// The first scene's ad facade; null when it is gone (or was never built).
AdsHelper* Facade() { return AdsHelper::Instance.get(); }

// The states that end a request: the show failed or the ad closed, for the
// first ad or the second interstitial.
bool IsDone(AD_State state) {
    switch (state) {
    case AD_State::AD_SHOW_FAIL:
    case AD_State::AD_CLOSE:
    case AD_State::AD_SHOW_FAIL2:
    case AD_State::AD_CLOSE2:
        return true;
    default:
        return false;
    }
}

// Now on the game clock (the device plugin's, ms). A plugin that cannot
// answer gets one log line, and the wall clock stands in.
std::int64_t GameNowMs() {
    try {
        return zentrik::sdk::GameHelper::CurrentTimeMilisReal();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AdsHelperWrapper: the device clock failed (") + e.what() +
                           "); the wall clock is used");
        return engine::Clock::Now();
    }
}

// One rewarded request: the game's callback until its one call, and what the
// request has seen.
struct GiftRequest {
    std::function<void(AD_State)> onSuccess;
    bool insideShowCall = true;
    bool rewardInsideShowCall = false;
};

// Calls the game once with the request's result.
void FinishGift(GiftRequest& request) {
    if (AdsHelperWrapper::IsRewardOK) AdsHelperWrapper::lastTimeShowGift = GameNowMs();
    if (!request.onSuccess) return;
    auto onSuccess = std::move(request.onSuccess);
    request.onSuccess = nullptr;
    onSuccess(AdsHelperWrapper::IsRewardOK ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL);
}

void CallOnce(std::shared_ptr<std::function<void()>>& action) {
    if (!action || !*action) return;
    auto run = std::move(*action);
    *action = nullptr;
    run();
}

} // namespace

std::int32_t AdsHelperWrapper::CF_DeltaTimeAdsGifttoFull() {
    return engine::PlayerPrefs::GetInt(kKeyDeltaTimeAdsGifttoFull, kDefaultDeltaTimeAdsGifttoFull);
}

void AdsHelperWrapper::CF_DeltaTimeAdsGifttoFull(std::int32_t seconds) {
    engine::PlayerPrefs::SetInt(kKeyDeltaTimeAdsGifttoFull, seconds);
}

int AdsHelperWrapper::ShowGift(const std::string& location, std::function<void(AD_State)> onSuccess,
                               bool isAutoCloseWhenClcik, int level) {
    if (level < 1) level = DataManager::Level();
    countShowFull = 0;
    IsRewardOK = false;

    auto request = std::make_shared<GiftRequest>();
    request->onSuccess = std::move(onSuccess);
    auto callback = [request](AD_State state) {
        if (IsDone(state)) {
            FinishGift(*request);
        } else if (state == AD_State::AD_REWARD_OK) {
            IsRewardOK = true;
            if (request->insideShowCall) request->rewardInsideShowCall = true;
        }
    };
    AdsHelper* facade = Facade();
    if (!facade) engine::Log::Warning("AdsHelperWrapper: no ad facade; rewarded ad " + location + " not shown");
    const int r =
        facade ? facade->showGift(location, level, false, callback, true, isAutoCloseWhenClcik, true) : kNoFacadeGift;
    request->insideShowCall = false;
    if (r != 0) {
        // Refused: the player is told; the game is not called back.
        request->onSuccess = nullptr;
        ::UIManager::Instance()->NotifyContent(kNoAdsText, kNoAdsKey, 0);
        return r;
    }
    // With rewarded ads removed the facade grants the reward at once and
    // reports nothing more: the request ends here, so the game still hears
    // once.
    if (request->rewardInsideShowCall && request->onSuccess) FinishGift(*request);
    return r;
}

bool AdsHelperWrapper::ShowFull(const std::string& location, std::function<void()> onAdsClose, int level,
                                std::function<void()> onPopupBreakAdsClose) {
    auto onClose = std::make_shared<std::function<void()>>(std::move(onAdsClose));
    if (AdsHelper::isRemoveAds(0)) {
        CallOnce(onClose);
        return false;
    }
    if (GameNowMs() < lastTimeShowGift + static_cast<std::int64_t>(CF_DeltaTimeAdsGifttoFull()) * kMsPerSecond) {
        CallOnce(onClose);
        return false;
    }
    if (level == -1) level = DataManager::Level();
    auto callback = [onClose](AD_State state) mutable {
        if (!IsDone(state)) return;
        const std::string name(engine::EnumName(state));
        engine::Log::Info(engine::Format("Close Ads 1= {0}", name));
        engine::Log::Info(engine::Format("Close Ads 2= {0}", name));
        CallOnce(onClose);
    };
    AdsHelper* facade = Facade();
    const bool r =
        facade && facade->showFull(location, level, -1, 0, 0, false, false, true, callback, true, true);
    // The ad-break card over the game while the interstitial plays.
    if (r) PopupBreakAds::ShowBreak();
    if (onPopupBreakAdsClose) onPopupBreakAdsClose();
    if (r) return true;
    CallOnce(onClose);
    return false;
}

void AdsHelperWrapper::SetBannerShowState(bool showState, const std::string& location) {
    AdsHelper* facade = Facade();
    if (!facade) return;
    if (!showState) {
        facade->hideBanner(1, false);
        return;
    }
    if (!ConfigManager::CF_ShowBanner()) return;
    const int maxH = SafeAreaFolding::IsFoldingScreen() ? kFoldingBannerMaxH : kDefaultBannerSize;
    facade->showBanner(location, AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, 0, kDefaultBannerSize, maxH,
                      0.0f, 1, -1);
}

void AdsHelperWrapper::HideRectBanner() {
    if (AdsHelper* facade = Facade()) facade->hideBannerRect();
}

void AdsHelperWrapper::ShowRectBanner(const std::string&, int, bool) {}

void AdsHelperWrapper::PreloadForLevel(int level) {
    AdsHelper* facade = Facade();
    if (!facade) return;
    facade->loadFull4ThisTurn(kPreloadFull, false, level, 0, true, nullptr);
    facade->loadGift4ThisTurn(kPreloadGift, level, nullptr);
}

void AdsHelperWrapper::ResetState() {
    lastTimeShowGift = kNoGiftYet;
    IsRewardOK = false;
    countShowFull = 0;
    AdsPace = 15;
    IsShowCollapse = false;
}
