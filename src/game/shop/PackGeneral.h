#pragma once
// The general offer popup: the base pack view with its options, badges and
// counter, the first option's gifts (the first one large when the template
// has a place for it) and the background set of its kind. The starter pack's
// purchase also brings the special pack forward.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "shop/BasePack.h"
#include "shop/GroupBackgroundPack.h"
#include "ui/ListResUI.h"
#include "ui/ResUI.h"

class PackGeneral : public BasePack {
    COMPONENT(, PackGeneral)
public:
    engine::Ref<ResUI> bigRes;
    engine::Ref<ListResUI> listResUI;
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> imgBgIn;
    engine::Ref<engine::Image> imgHeader;
    std::vector<GroupBackgroundPack> groupBackgroundPacks;
    GroupBackgroundPack defaultGroupSprite;

    void ReInitialize() override;
    void OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) override;
    static void CompletePurchase(const PackPurchase& purchase, BasePack* popup);
};
