#pragma once
// The base of every ad network adapter: the operations the ad facade calls
// on a network. Adapters are components on objects of the first scene, next
// to the facade, which registers each under its network id.

#include <string>

#include "ads/AdCallBack.h"
#include "engine/core/Component.h"

namespace zentrik::sdk {

class AdsBase : public engine::Component {
    COMPONENT(zentrik::sdk, AdsBase)
public:
    // The adapter's network id, the id the facade registers it under.
    int adsType = 0;
    // The adapter is ready to serve; false after creation.
    bool isEnable = false;

    // Banner: take it off the screen, or release it.
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;
    // Native banner and collapsible native; adapters without them do nothing.
    virtual void hideBnNt() {}
    virtual void destroyBnNt() {}
    virtual void hideNtCl() {}
    // Rect banner; adapters without one do nothing.
    virtual void hideRectBanner() {}

    // Shows a loaded interstitial after timeDelay seconds; isShow2 when it is
    // the facade's second interstitial. True when the show started; the
    // results arrive later through cb.
    virtual bool showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) = 0;
};

} // namespace zentrik::sdk
