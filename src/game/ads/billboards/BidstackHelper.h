#pragma once
// The Bidstack billboards: the pooled form, with the vendor's placement ids
// by format handed out in turn. The vendor library is not part of the game:
// genAd hands out nothing.

#include <optional>
#include <string>
#include <vector>

#include "ads/billboards/PooledAdCanvas.h"

enum class BidstackPlacementType : int { P_300x250 = 0, P_300x50 = 1, P_V4x3 = 2, P_300x600 = 3, P_960x540 = 4 };

struct BidstackPlacementIdWithType {
    BidstackPlacementType type = BidstackPlacementType::P_300x250;
    std::vector<std::string> listPlacements;
    int idx = 0;
};

class BidstackObject : public PooledAdCanvasObject {
    COMPONENT(, BidstackObject)
};

class BidstackHelper : public PooledAdCanvas {
    COMPONENT(, BidstackHelper)
public:
    static constexpr const char* kDefaultPlacement = "cvbt_default";

    std::vector<BidstackPlacementIdWithType> listPlacementsWithType;
    bool Bidstack_clicking = false;

    BidstackHelper() { TypeAdCanvas = AdCanvasType::Bidstack; }

    void onAwake() override { preparePools(kDefaultPlacement); }
    BaseAdCanvasObject* genAd(AdCanvasSize, const std::string&, glm::vec3, bool, glm::vec3, engine::Transform*, int,
                              bool) override {
        return nullptr;
    }
    void onShowCmpNative() override;
    void onCMPOK(const std::string& iABTCv2String) override;
    // The next id of the first record of that format; none without one.
    std::optional<std::string> getPlacementId(BidstackPlacementType type);
};
