#pragma once
// The loading bar of the start scene. It runs for its configured time,
// filling to 90 % over the first 65 % of it and to 100 % over the rest;
// at 20 % it starts loading the game scene with activation held back, at
// 85 % it lets the scene activate, and once the scene is in (or at the end
// of its time when no load was started) it hands over to the SDK manager.
// The game scene holds the bar at its 65 % mark through the two wait flags
// until its first screen is ready.
//
// The SDK manager creates it under its loading canvas and runs the
// scene-load sequence; both live among the persistent objects so they
// survive the change of scene. Main thread only.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class AsyncOperation;
}

class SplashLoadingCtr : public engine::Component {
    COMPONENT(, SplashLoadingCtr)
public:
    // The shortest duration of the bar (seconds).
    static constexpr float kMinDuration = 2.0f;
    // Share of the duration over which the bar fills to kFillAtStep1.
    static constexpr float kStep1Share = 0.65f;
    static constexpr float kFillAtStep1 = 0.9f;
    // Percentages at which the game scene starts loading and may activate.
    static constexpr int kPercentStartLoad = 20;
    static constexpr int kPercentAllowActivation = 85;
    // The highest percentage shown while the scene load is pending.
    static constexpr int kPercentCapWhileLoading = 99;
    // The bar's speed while the scene activates (and the speed above which
    // it is lowered).
    static constexpr float kSlowSpeed = 0.75f;
    static constexpr float kSpeedSlowThreshold = 0.9f;
    // Seconds between the end of the scene load and the hand-over.
    static constexpr float kHandOverDelay = 0.01f;
    // Build index of the game scene.
    static constexpr int kGameSceneIndex = 1;

    // The game scene waits for its kept screen templates (its UI preload)
    // and for its main menu; while either is set the bar stops at its 65 %
    // mark.
    static inline bool WaitUIState = false;
    static inline bool WaitMainState = false;

    // The bar (a filled image) and the percentage text.
    engine::Ref<engine::Image> imgFill;
    engine::Ref<engine::Text> txtFill;

    // The bar's duration and its minimum wait (seconds).
    float toTimeWait = kMinDuration;
    float minWait = kMinDuration;
    // 65 % and 35 % of the duration.
    float timestep1 = 0.0f;
    float timestep2 = 0.0f;
    // Progress time of the bar, and its speed factor (1 or 0.75).
    float timeRun = 0.0f;
    float kTime = 1.0f;
    // Seconds since showLoading.
    float timer = 0.0f;
    bool isFinishSplash = false;
    // The scene load has been requested.
    bool isLoadNext = false;
    // The pending scene load, or none.
    std::shared_ptr<engine::AsyncOperation> asyncLoadNext;
    // When showLoading ran (Unix ms).
    std::int64_t tShow = 0;

    // Starts the bar for `time` seconds (at least 2).
    void showLoading(float time, bool isWaitCondition, float minwait);
    // Changes the duration while the bar runs (at least 2); the progress
    // time stays, so the bar jumps to the fill of the new duration.
    void updateTimeSplash(int newTime);

    // Whether the splash of the Vietnamese build shows ("cf_show_splash_vn",
    // written from the remote configuration).
    static constexpr const char* kKeyShowSplashVN = "cf_show_splash_vn";
    static int CFShowSplashVN();
    static void CFShowSplashVN(int value);
    // Loads the game scene with activation held back, waits for it, then
    // hands over to the SDK manager. Runs as a routine of the SDK manager.
    engine::Routine LoadYourAsyncScene();

    // The bar's fill for a progress time: 0 to 0.9 over the first 65 % of
    // the duration, 0.9 to 1 over the rest.
    float FillAt(float progressTime) const;

protected:
    void Update() override;

private:
    void SetDuration(float duration);
    void ShowPercent(int percent);
    void Finish();
    void HandOver();

    bool isWaitConfig = false;
    // The per-frame update runs (from showLoading to the finish).
    bool isRunning = false;
};
