#pragma once
// The booster offer card of the booster purchase popup: the base pack view
// with the picture of the booster its kind sells.

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "shop/BasePack.h"

class GroupPackMiniBoosterOffer {
public:
    master::PackType packType = master::PackType::PackBoosterOfferHammer;
    engine::Sprite spBooster;
};

class PackMiniBoosterOffer : public BasePack {
    COMPONENT(, PackMiniBoosterOffer)
public:
    engine::Ref<engine::Image> imgBooster;
    std::vector<GroupPackMiniBoosterOffer> groupPack;

    void ReInitialize() override;
    void Hide(bool hasShowOutAnim) override;
};
