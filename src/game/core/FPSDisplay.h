#pragma once
// An on-screen frame-rate counter: every `updateInterval` seconds it shows
// the frames per second of that interval (or a slowly moving median
// estimate) and the matching frame time.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class FPSDisplay : public engine::Component {
    COMPONENT(, FPSDisplay)
public:
    float updateInterval = 0.5f; // seconds
    bool showMedian = false;
    float medianLearnrate = 0.05f;
    float accum = 0.0f;
    int frames = 0;
    float timeleft = 0.0f;
    float currentFPS = 0.0f;
    float median = 0.0f;
    float average = 0.0f;
    engine::Ref<engine::Text> uguiText;

    float CurrentFPS() const { return currentFPS; }
    float FPSMedian() const { return median; }
    float FPSAverage() const { return average; }
    void ResetMedianAndAverage();

protected:
    void Start() override;
    void Update() override;
};
