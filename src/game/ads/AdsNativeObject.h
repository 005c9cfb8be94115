#pragma once
// The binder inside a native-ad view: it holds whether the view takes ad
// clicks at the moment.
//
// Main thread only.

#include "engine/core/Component.h"

namespace zentrik::sdk {

class AdsNativeObject : public engine::Component {
    COMPONENT(zentrik::sdk, AdsNativeObject)
public:
    // Whether a tap on the view reaches the ad.
    bool isEnableClick() const { return isEnableClick_; }
    void setEnableClick(bool isEnable) { isEnableClick_ = isEnable; }

private:
    bool isEnableClick_ = true;
};

} // namespace zentrik::sdk
