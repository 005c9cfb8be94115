// The SDK layer's statics at a fresh launch's values.

#include "core/GameStatics.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/FIRhelper.h"
#include "sdk/FlagManager.h"
#include "sdk/GameHelper.h"
#include "sdk/GameRes.h"
#include "sdk/LogEventManager.h"
#include "sdk/PlayerPrefsBase.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkUtil.h"
#include "sdk/ServerRemoteConfig.h"
#include "sdk/TrackingController.h"

void ResetSdkStatics() {
    using namespace zentrik::sdk;
    GameRes::lvCommon = -1;

    TrackingController::PeriodLevelChallenge = -1.0f;
    // Set ahead of the OnStartGame call below, which sizes its per-stage counters for this one
    // stage.
    TrackingController::numOfStageLevel = 1;
    // The per-stage counters, sized for one stage, and no count running.
    TrackingController::OnStartGame(0.0f, 0.0f, "");

    LogEventManager::OnProvideProperties = {};
    LogEventManager::ABTestKeys.reset();
    LogEventManager::SessionID.reset();
    LogEventManager::logSequenceID = 0;
    // An empty function makes ServerRemoteConfig::RequestUrl skip the extra query properties until
    // a provider is set again.
    ServerRemoteConfig::OnProvideProperties = {};

    GameHelper::isShowCMP = false;
    FIRhelper::CBGetconfig.Clear();
    FIRhelper::isFetchConfig = 0;
    FIRhelper::listWaitLog.clear();
    FIRhelper::ValueDailyAdRevenew = 0.04f;
    FIRhelper::IdxTier = 1;
    FIRhelper::TroasTier = {0.1f, 0.04f, 0.01f};
    FIRhelper::AdTopThreshold = {0.047f, 0.066f, 0.097f, 0.135f, 0.234f};
    FIRhelper::perPostAdVa = 100;
    FIRhelper::AdmobRevenewDivide = 1'000'000'000;
    FIRhelper::isLogAdmobRevenueAppsFlyer = 1;
    FIRhelper::isLogAdmobRevenueAppsFlyerinMe = 0;
    FIRhelper::flagLog4CheckErr = 0;
    FIRhelper::perPostAdsNtSplash = 1.0f;
    FIRhelper::perPostAdsNtFull2 = 1.0f;
    SDKManager::CBFinishShowLanAge.Clear();
    // ServerRemoteConfigController subscribes to this event in its Awake. This reset therefore
    // belongs before such a component wakes; run later, it would drop that subscription and
    // changed attribution would no longer reach the controller through this event.
    AppsFlyerHelperScript::OnConversionDataDone.Clear();
    PlayerPrefsBase::Instance().checkHas = true;
    FlagManager::ResetInstance();
    // The next getAndroidBuildVersion asks the platform again, and the next ScreenOriginSize takes
    // whatever size the screen reports at that moment.
    SdkUtil::ResetCaches();
}
