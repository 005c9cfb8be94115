/*
 * Runs a timed loading bar and, behind it, the background load of the game scene, ending in a
 * hand-over to the SDK manager. Update advances timeRun, turns it into fill and percentage, and
 * starts LoadYourAsyncScene as a coroutine on the SDK manager. The two share asyncLoadNext: while
 * it is empty Finish hands over itself, and once the routine has set it the routine does so.
 * showLoading must run first, since Update does nothing until isRunning is set.
 */
#include "flow/SplashLoadingCtr.h"

#include <algorithm>
#include <string>

#include "ads/AdsHelperWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkUtil.h"

using zentrik::sdk::SDKManager;

namespace {

std::string Bool(bool value) { return value ? "True" : "False"; }

} // namespace

void SplashLoadingCtr::showLoading(float time, bool isWaitCondition, float minwait) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        rect->set_anchorMin({0.0f, 0.0f});
        rect->set_anchorMax({1.0f, 1.0f});
        rect->set_sizeDelta({0.0f, 0.0f});
        rect->set_anchoredPosition({0.0f, 0.0f});
    }
    SDKManager* sdk = SDKManager::Instance.get();
    if (sdk) sdk->isAllowShowFirstOpen = false;

    isWaitConfig = isWaitCondition;
    minWait = std::max(minwait, kMinDuration);
    SetDuration(time);
    timeRun = 0.0f;
    timer = 0.0f;

    if (imgFill) imgFill->set_fillAmount(0.0f);
    if (txtFill) txtFill->set_text("0%");
    asyncLoadNext.reset();
    kTime = 1.0f;
    isFinishSplash = false;
    isLoadNext = false;
    isRunning = true;

    tShow = zentrik::sdk::SdkUtil::CurrentTimeMilis();
    if (sdk) sdk->onChangePlacement("splash");
}

int SplashLoadingCtr::CFShowSplashVN() { return engine::PlayerPrefs::GetInt(kKeyShowSplashVN, 0); }
void SplashLoadingCtr::CFShowSplashVN(int value) { engine::PlayerPrefs::SetInt(kKeyShowSplashVN, value); }

// A longer duration moves the bar back: at timeRun 6.5, going from 10 to 20 s drops the fill from
// 0.9 to 0.45. A duration shorter than timeRun ends the bar at the next update that is not held.
void SplashLoadingCtr::updateTimeSplash(int newTime) { SetDuration(static_cast<float>(newTime)); }

void SplashLoadingCtr::SetDuration(float duration) {
    const float d = std::max(duration, kMinDuration);
    toTimeWait = d;
    timestep1 = d * kStep1Share;
    timestep2 = d - d * kStep1Share;
}

// Two straight lines that meet at timestep1. For 10 s, 6.5 gives 0.9 and 8.25 gives 1.75 * 0.1 /
// 3.5 + 0.9 = 0.95. Past the duration the result exceeds 1, so Update clamps it.
float SplashLoadingCtr::FillAt(float progressTime) const {
    if (progressTime <= timestep1) return progressTime * kFillAtStep1 / kStep1Share / toTimeWait;
    return (progressTime - timestep1) * (1.0f - kFillAtStep1) / (toTimeWait * (1.0f - kStep1Share)) + kFillAtStep1;
}

void SplashLoadingCtr::ShowPercent(int percent) {
    if (txtFill) txtFill->set_text(std::to_string(percent) + "%");
}

void SplashLoadingCtr::Update() {
    if (!isRunning) return;
    const float dt = engine::Engine::Current().time().deltaTime;
    timer += dt;

    // While the scene activates the bar slows down, so it does not run out
    // long before the scene is in.
    if (!asyncLoadNext || asyncLoadNext->isDone()) {
        kTime = 1.0f;
    } else if (asyncLoadNext->allowSceneActivation && kTime >= kSpeedSlowThreshold) {
        engine::Log::Info("travok: splash loading 10");
        kTime = kSlowSpeed;
    }

    // Returning before timeRun moves also keeps Finish out of reach while a flag is set. The scene
    // load continues meanwhile in its own coroutine.
    if ((WaitUIState || WaitMainState) && timeRun >= timestep1) {
        engine::Log::Info("Check loading " + Bool(WaitUIState) + " " + Bool(WaitMainState));
        return;
    }

    timeRun += dt * kTime;
    const float fill = FillAt(timeRun);
    if (imgFill) imgFill->set_fillAmount(std::min(fill, 1.0f));
    int percent = static_cast<int>(fill * 100.0f);
    percent = std::min(percent, asyncLoadNext ? kPercentCapWhileLoading : 100);
    ShowPercent(percent);

    if (timeRun >= toTimeWait && !isFinishSplash) {
        Finish();
    } else if (!isLoadNext) {
        if (percent >= kPercentStartLoad) {
            // Set before the checks below, so a load that cannot start is not tried again on later
            // frames.
            isLoadNext = true;
            SDKManager* sdk = SDKManager::Instance.get();
            if (!sdk) {
                engine::Log::Error("SplashLoadingCtr: no SDK manager to load the game scene on");
            } else if (sdk->IndexSceneLoading >= 1) {
                engine::Log::Info("travok: splash loading 0");
                sdk->StartCoroutine(LoadYourAsyncScene());
            }
        }
    } else if (percent >= kPercentAllowActivation && asyncLoadNext && !asyncLoadNext->allowSceneActivation) {
        engine::Log::Info("travok: splash loading 1");
        asyncLoadNext->allowSceneActivation = true;
    }
}

// With a load pending this only lets the scene activate; the routine still hands over once the
// load is done.
void SplashLoadingCtr::Finish() {
    isFinishSplash = true;
    isRunning = false;
    ShowPercent(asyncLoadNext ? kPercentCapWhileLoading : 100);
    if (SDKManager* sdk = SDKManager::Instance.get()) sdk->isAllowShowFirstOpen = true;
    if (!asyncLoadNext) {
        HandOver();
        return;
    }
    engine::Log::Info("travok: splash loading 2");
    asyncLoadNext->allowSceneActivation = true;
}

engine::Routine SplashLoadingCtr::LoadYourAsyncScene() {
    // The routine runs on the SDK manager and can outlive this component, so self is tested after
    // each wait before members are touched.
    engine::Ref<SplashLoadingCtr> self(this);
    std::shared_ptr<engine::AsyncOperation> operation =
        engine::Engine::Current().sceneManager().LoadSceneAsync(kGameSceneIndex);
    // A game scene that is not there leaves the bar to end by itself.
    if (!operation) co_return;
    operation->allowSceneActivation = false;
    asyncLoadNext = operation;

    while (!operation->isDone()) co_await engine::NextFrame();
    if (!self) co_return;

    // The logged time counts from showLoading, so it includes the bar's run before the load began.
    engine::Log::Info("travok: splash loading 3=" +
                      std::to_string(zentrik::sdk::SdkUtil::CurrentTimeMilis() - tShow));
    ShowPercent(100);
    operation->allowSceneActivation = true;
    co_await engine::WaitForSeconds(kHandOverDelay);
    if (!self) co_return;
    isRunning = false;
    HandOver();
}

void SplashLoadingCtr::HandOver() {
    AdsHelperWrapper::HideRectBanner();
    if (SDKManager* sdk = SDKManager::Instance.get()) sdk->onSplashFinishLoding(true);
    else engine::Log::Warning("SplashLoadingCtr: no SDK manager to hand over to");
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}
