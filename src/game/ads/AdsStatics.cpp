// The ads' statics at a fresh launch's values, the phone's simulated ad
// network as new.

#include "ads/AdsNativeWrapper.h"
#include "ads/UINativeAds.h"
#include "ads/WrapperBtOtherGame.h"
#include "ads/audio/AdAudioHelper.h"
#include "ads/billboards/AdCanvasHelper.h"
#include "ads/billboards/AdMyHelper.h"
#include "ads/billboards/GoogleHelper.h"
#include "ads/audio/AudiomobAd.h"
#include "ad_networks/AdsAFbMy.h"
#include "ad_networks/AdsAdmobMy.h"
#include "ad_networks/AdsAdmobMyLow.h"
#include "ad_networks/AdsInactive.h"
#include "ads/AdsHelper.h"
#include "ads/AdsHelperWrapper.h"
#include "ads/GameAdsHelperBridge.h"
#include "core/GameStatics.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "ads/AdPlacementBase.h"

// Puts process-wide state back by naming each static, so a new static in the ads code needs its
// own line here or it carries its value into the next run.
void ResetAdsStatics() {
    using namespace zentrik::sdk;
    AdsHelperWrapper::ResetState();
    AdsHelper::CBShowFullGift.Clear();
    AdsHelper::CBGetHighBanner.Clear();
    AdsHelper::CB4BnCl.Clear();
    AdsHelper::countTotalShowAds = 0;
    GameAdsHelperBridge::CBRequestGDPR.Clear();
    // Zero also switches off the gap check in GameAdsHelperBridge::_showOpenAds, so the first
    // resume ad is not held back by an earlier run.
    GameAdsHelperBridge::tShowAppOpenAd = 0;
    AdPlacementBase::maxid = 0;
    AdsAFbMy::FbPerPost = 5.0f;
    AdsAdmobMy::ResetStatics();
    AdsAdmobMyLow::ResetStatics();
    AdsMaxMy::ResetStatics();
    AdsIron::isCallInit = false;
    platform::ads::SimulatedAdNetwork::Default().Reset();
    WrapperBtOtherGame::timeShoPromogame = 0;
    WrapperBtOtherGame::gameProCurr.reset();
    // Both containers go together: a numbered layer sits in each, and one left only in the map
    // would be joined by new views yet never reached by applyLayerClicks.
    AdsNativeWrapper::listLayerNative.clear();
    AdsNativeWrapper::dicLayerNative.clear();
    UINativeAds::ResetStatics();
    AdAudioHelper::Instance = nullptr;
    AudiomobAd::CountShow = 0;
    AdCanvasHelper::Instance = nullptr;
    AdCanvasHelper::cf_adcanvas_alshow = 1;
    GoogleHelper::Instance = nullptr;
    AdMyHelper::Instance = nullptr;
}
