#pragma once
// A menu panel around a native-ad view. It shows the view unless an offer
// pack takes the panel's place or ads are removed, dresses the panel in the
// theme of the level's difficulty, and while enabled is one of the live
// panels, whose ad clicks a popup covering them switches off while it is
// open and back on when it closes.
//
// Main thread only.

#include <vector>

#include "ads/AdsNativeObject.h"
#include "ads/AdsNativeWrapper.h"
#include "board/building/DB_ThemeNativeAdsSO.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

class UINativeAds : public engine::Component {
    COMPONENT(, UINativeAds)
public:
    engine::Ref<zentrik::sdk::AdsNativeObject> nativeAdObj;
    engine::Ref<zentrik::sdk::AdsNativeWrapper> wrapNativeAdObj;
    const Vornic::DB_ThemeNativeAdsSO* db_ThemeNativeAds = nullptr;
    engine::Ref<engine::Image> imgBackground;
    engine::Ref<engine::Image> imgBackground2;
    engine::Ref<engine::Image> imgDecor;
    // Shows the view whatever the pack switch says.
    bool isIgnoreConfig = false;

    // Whether the panel is among the live panels.
    bool isAdd() const { return isAdd_; }
    // Whether the screen around the panel should move its elements as for
    // a hidden panel.
    bool IsAdjustPosition() const;

    // Switches ad clicks on every live panel on or off.
    static void ActiveNativeAds(bool isActive);
    // The live panels.
    static const std::vector<engine::Ref<UINativeAds>>& LivePanels() { return nativeAds; }
    static void ResetStatics() { nativeAds.clear(); }

    // The panel's theme table, one row per difficulty.
    static const Vornic::DB_ThemeNativeAdsSO& DefaultThemes();
    // A panel filling holder around a view of that placement, its content
    // picture drawn at contentSize, with its theme table.
    static UINativeAds* Build(engine::ui::Node& holder, zentrik::sdk::E_PlacementNative placement, glm::vec2 contentSize);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void join();
    void leave();
    void applyTheme();

    static inline std::vector<engine::Ref<UINativeAds>> nativeAds;
    bool isAdd_ = false;
};
