#pragma once
// The Adverty billboards: the pooled form, whose hidden faces move aside
// instead of switching off. The vendor library is not part of the game:
// genAd hands out nothing and its start is empty.

#include "ads/billboards/PooledAdCanvas.h"

class AdvertyObject : public PooledAdCanvasObject {
    COMPONENT(, AdvertyObject)
public:
    // A hidden face stands this far aside (local x).
    static constexpr float kAsideX = -10000.0f;

    void showAds() override;
    void hideAds() override;
};

class AdvertyHelper : public PooledAdCanvas {
    COMPONENT(, AdvertyHelper)
public:
    static constexpr const char* kDefaultPlacement = "cvav_default";

    bool Adverty_click = false;

    AdvertyHelper() { TypeAdCanvas = AdCanvasType::AdVerty; }

    void onAwake() override { preparePools(kDefaultPlacement); }
    void onChangeCamera(engine::Camera* newCamera) override {
        mainCamera = newCamera ? newCamera : SceneMainCamera();
    }
    void initClick(bool isClick) override { Adverty_click = isClick; }
    void initSdk() {}
    BaseAdCanvasObject* genAd(AdCanvasSize, const std::string&, glm::vec3, bool, glm::vec3, engine::Transform*, int,
                              bool) override {
        return nullptr;
    }
};
