#pragma once
// The Odeeo audio-ad adapter: a shell that logs its shows and never loads
// or plays an ad; hiding hides its object.

#include <cstdint>
#include <string>

#include "ads/audio/BaseAdAudio.h"

class OdeeoAd : public BaseAdAudio {
    COMPONENT(, OdeeoAd)
public:
    void onAwake() override { typeAdAudio = AdAudioType::Odeeo; }
    void onStart() override {}
    void onShowCmpNative() override {}
    void onCMPOK(const std::string&) override {}
    void onUpdate() override {}
    BaseAdAudio* show(int xOffset, int yOffset, int size) override;
    BaseAdAudio* show(engine::Canvas* canvas, const engine::Rect& area) override;
    BaseAdAudio* updatePos(engine::Canvas*, const engine::Rect&) override { return this; }
    void hideAds() override;
    void close() override {}

    // The vendor's initialisation notices.
    void OnInitializationSuccess();
    void OnInitializationFailed(int code, const std::string& message);
    // The vendor's placement subscription and ad set-up (nothing to do).
    void subscribePlacement(const std::string& /*placementId*/) {}
    void initAd() {}

    bool isInit() const { return isInit_; }
    int stateShowAd() const { return stateShowAd_; }

private:
    bool isCreateAd = false;
    int stateShowAd_ = 0;
    bool isAdOk = false;
    std::int64_t tShowAds = 0;
    bool isInit_ = false;
    std::string memiABTCv2String;
};
