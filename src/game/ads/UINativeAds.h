#pragma once
// A menu panel around a native-ad view. While it is enabled it is one of the
// live panels, whose ad clicks a popup covering them switches off while it
// is open and back on when it closes.
//
// Main thread only.

#include <vector>

#include "ads/AdsNativeObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UINativeAds : public engine::Component {
    COMPONENT(, UINativeAds)
public:
    // The view's binder, set when the panel is built.
    engine::Ref<zentrik::sdk::AdsNativeObject> nativeAdObj;

    // Whether the panel is among the live panels.
    bool isAdd() const { return isAdd_; }

    // Switches ad clicks on every live panel on or off.
    static void ActiveNativeAds(bool isActive);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The live panels.
    static inline std::vector<engine::Ref<UINativeAds>> nativeAds;
    bool isAdd_ = false;
};
