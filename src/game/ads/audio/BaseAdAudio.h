#pragma once
// The base of an audio-ad vendor adapter: the set-up notices, consent, and
// the show, move, hide and close of an ad with its small banner. The
// vendors' own libraries are not part of the game; an adapter marks where
// one plugs in.

#include "ads/audio/AdAudioType.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

#include <string>

class BaseAdAudio : public engine::Component {
public:
    AdAudioType typeAdAudio = AdAudioType::Odeeo;

    virtual void onAwake() = 0;
    virtual void onStart() = 0;
    virtual void onShowCmpNative() = 0;
    virtual void onCMPOK(const std::string& iABTCv2String) = 0;
    virtual void onUpdate() = 0;
    virtual BaseAdAudio* show(int xOffset, int yOffset, int size) = 0;
    virtual BaseAdAudio* show(engine::Canvas* canvas, const engine::Rect& area) = 0;
    virtual BaseAdAudio* updatePos(engine::Canvas* canvas, const engine::Rect& area) = 0;
    virtual void hideAds() = 0;
    virtual void close() = 0;
    // Whether this vendor may show now.
    virtual bool isShow() { return true; }

protected:
    engine::Ref<engine::Canvas> canvas;
    engine::Rect rect;
};
