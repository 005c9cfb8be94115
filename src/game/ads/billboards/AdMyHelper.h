#pragma once
// Canvas billboards: boards whose faces are world-space canvases showing a
// native view, placed 7 units above where they are asked for and only where
// the camera sees them. The billboard shows once its native view is there.

#include <string>
#include <vector>

#include "ads/billboards/GoogleHelper.h"
#include "ads/billboards/PooledAdCanvas.h"
#include "engine/ui/Canvas.h"

struct AdMyInfo : BaseAdInfo {
    engine::Ref<engine::GameObject> face;
    engine::Ref<engine::Canvas> cvAd;
};

class AdMyObject : public PooledAdCanvasObject {
    COMPONENT(, AdMyObject)
public:
    std::vector<AdMyInfo> listAdMyInfo;

    void initAds(BaseAdCanvas* adhelper, const std::string& placementName,
                 const std::shared_ptr<engine::Texture2D>& ttdf) override;
    bool isLoaded() override { return isAdLoaded; }
    void onchangeCamera(engine::Camera* cam) override;
    void showAds() override;
    void hideAds() override;
    // The native view is there: the board shows, for good.
    void setAdLoaded();

protected:
    void OnDestroy() override;
};

// Tells its canvas billboard that the native view has arrived.
class AdMyNativeOb : public engine::Component {
    COMPONENT(, AdMyNativeOb)
public:
    engine::Ref<AdMyObject> adOb;

protected:
    void OnEnable() override {
        if (AdMyObject* board = adOb.get()) board->setAdLoaded();
    }
};

using AdMyPlacementId = GooglePlacementId;

class AdMyHelper : public PooledAdCanvas {
    COMPONENT(, AdMyHelper)
public:
    static constexpr const char* kDefaultPlacement = "cvgd_default";
    static constexpr int kClickBit = 16;
    // A board stands this far above where it is asked for (world units).
    static constexpr float kLift = 7.0f;

    static inline engine::Ref<AdMyHelper> Instance;

    std::vector<AdMyPlacementId> listIds;
    bool AdMy_clicking = false;

    AdMyHelper() { TypeAdCanvas = AdCanvasType::AdMy; }

    void onAwake() override {
        Instance = this;
        preparePools(kDefaultPlacement);
    }
    BaseAdCanvasObject* genAd(AdCanvasSize, const std::string&, glm::vec3, bool, glm::vec3, engine::Transform*, int,
                              bool) override {
        return nullptr;
    }
    PooledAdCanvasObject* getAdsWithType(AdCanvasSize type, const std::string& placement, glm::vec3 pos,
                                         glm::vec3 forward, engine::Transform* target, int stateLookat,
                                         bool isFloowY) override;
    void onclickAdMy() { guardClick(AdMy_clicking, kClickBit, "AdMy_onclick", "admy"); }

protected:
    void OnDestroy() override;
};
