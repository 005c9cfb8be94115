#include "core/FPSDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/text/Format.h"

namespace {
// Share of each interval's frame rate in the running average.
constexpr float kAverageRate = 0.1f;
} // namespace

void FPSDisplay::ResetMedianAndAverage() {
    median = 0.0f;
    average = 0.0f;
}

void FPSDisplay::Start() {
    uguiText = GetComponent<engine::Text>();
    if (!uguiText) engine::Log::Warning("FPSDisplay on " + name() + ": no Text on its object; the rate is not shown");
    timeleft = updateInterval;
}

void FPSDisplay::Update() {
    const float step = engine::Time::deltaTime();
    // A paused frame (time scale 0) has no frame rate; counting it would put
    // 0 / 0 into the sum and spoil every later reading.
    if (step <= 0.0f) return;
    timeleft -= step;
    accum += engine::Time::timeScale() / step;
    ++frames;
    if (timeleft > 0.0f) return;

    const float fps = accum / static_cast<float>(frames);
    average += (std::fabs(fps) - average) * kAverageRate;
    currentFPS = fps;
    const float move = std::min(average * medianLearnrate, std::fabs(fps - median));
    median += fps < median ? -move : move;

    const float shown = showMedian ? median : fps;
    if (engine::Text* text = uguiText.get())
        text->set_text(engine::Format("{0:F2} FPS ({1:F1} ms)", shown, 1000.0f / shown));

    accum = 0.0f;
    frames = 0;
    timeleft = updateInterval;
}
