#pragma once
// The test billboards: the one vendor adapter that hands out boards, from
// its pools; their faces always count as loaded.

#include "ads/billboards/PooledAdCanvas.h"

class AdTestObject : public PooledAdCanvasObject {
    COMPONENT(, AdTestObject)
public:
    void initAds(BaseAdCanvas* adhelper, const std::string& placementName,
                 const std::shared_ptr<engine::Texture2D>& ttdf) override;
    bool isLoaded() override {
        isAdLoaded = true;
        return true;
    }
};

class AdTestHelper : public PooledAdCanvas {
    COMPONENT(, AdTestHelper)
public:
    // The vendor number of the test adapter, one no other adapter uses.
    static constexpr AdCanvasType kTypeTest = static_cast<AdCanvasType>(99);
    static constexpr const char* kDefaultPlacement = "cvtest_default";

    AdTestHelper() { TypeAdCanvas = kTypeTest; }

    void onAwake() override { preparePools(kDefaultPlacement); }
    // Runs every board in use.
    void onUpdate() override;
    BaseAdCanvasObject* genAd(AdCanvasSize type, const std::string& placement, glm::vec3 pos, bool isDisableObj,
                              glm::vec3 forward, engine::Transform* target, int stateLookat, bool isFloowY) override;
};
