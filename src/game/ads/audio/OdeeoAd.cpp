/*
 * Answers both forms of show with a log line and null, and keeps the result of the vendor's
 * initialisation in a flag.
 */
#include "ads/audio/OdeeoAd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

BaseAdAudio* OdeeoAd::show(int, int, int) {
    engine::Log::Info("travok: adau Odeeo show2");
    return nullptr;
}

BaseAdAudio* OdeeoAd::show(engine::Canvas*, const engine::Rect&) {
    engine::Log::Info("travok: adau Odeeo show1");
    return nullptr;
}

void OdeeoAd::hideAds() {
    gameObject()->SetActive(false);
    stateShowAd_ = 0;
}

void OdeeoAd::OnInitializationSuccess() {
    engine::Log::Info("travok: adau Odeeo OnInitializationSuccess");
    isInit_ = true;
}

void OdeeoAd::OnInitializationFailed(int code, const std::string& message) {
    engine::Log::Info("travok: adau Odeeo OnInitializationFailed=" + std::to_string(code) + ", msg=" + message);
    // The latest notice decides, so a failure after a success clears the flag again.
    isInit_ = false;
}
