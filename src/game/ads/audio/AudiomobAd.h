#pragma once
// The Audiomob audio-ad adapter: a shell that logs its shows and never
// loads or plays an ad; it may show while its show count is under the
// manager's limit. Hiding switches off the input-event object it was given,
// and hides nothing while it has none.

#include <cstdint>
#include <string>

#include "ads/audio/BaseAdAudio.h"
#include "engine/core/GameObject.h"

class AudiomobAd : public BaseAdAudio {
    COMPONENT(, AudiomobAd)
public:
    static inline std::int32_t CountShow = 0;

    engine::Ref<engine::Canvas> cvCurrAd;
    engine::Rect bannerArea;

    void onAwake() override { typeAdAudio = AdAudioType::Audiomob; }
    void onStart() override {}
    void onShowCmpNative() override {}
    void onCMPOK(const std::string&) override {}
    void onUpdate() override {}
    BaseAdAudio* show(int xOffset, int yOffset, int size) override;
    BaseAdAudio* show(engine::Canvas* canvas, const engine::Rect& area) override;
    BaseAdAudio* updatePos(engine::Canvas*, const engine::Rect&) override { return this; }
    void hideAds() override;
    void close() override {}
    bool isShow() override;

    int stateShowAd() const { return stateShowAd_; }

private:
    int stateShowAd_ = 0;
    bool isAdOk = false;
    std::int64_t tShowAds = 0;
    bool adRequested = false;
    bool adPauseState = false;
    engine::Ref<engine::GameObject> eventSys;
};
