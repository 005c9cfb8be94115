#pragma once
// The Gadsme billboards: the pooled form with the click guard on bit 1 of
// "cf_adcanvas_click". The vendor library is not part of the game: genAd
// hands out nothing.

#include "ads/billboards/PooledAdCanvas.h"

class GadsmeObject : public PooledAdCanvasObject {
    COMPONENT(, GadsmeObject)
};

class GadsmeHelper : public PooledAdCanvas {
    COMPONENT(, GadsmeHelper)
public:
    static constexpr const char* kDefaultPlacement = "cvgm_default";
    static constexpr int kClickBit = 1;

    bool Gadsme_clicking = false;

    GadsmeHelper() { TypeAdCanvas = AdCanvasType::GadsMe; }

    void onAwake() override { preparePools(kDefaultPlacement); }
    BaseAdCanvasObject* genAd(AdCanvasSize, const std::string&, glm::vec3, bool, glm::vec3, engine::Transform*, int,
                              bool) override {
        return nullptr;
    }
    // A tap on the board, before the vendor opens the advertiser's page.
    void onclickGadsme() { guardClick(Gadsme_clicking, kClickBit, "Gadsme_onclick", "gadsme"); }
};
