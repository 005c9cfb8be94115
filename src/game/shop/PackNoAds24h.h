#pragma once
// The 24-hour no-ads offer: its figure plays on opening; a purchase removes
// the ads for 24 hours from now before the general completion, tells the
// 24-hour offer's channel and closes the popup.

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Ref.h"
#include "shop/BasePack.h"

class PackNoAds24h : public BasePack {
    COMPONENT(, PackNoAds24h)
public:
    engine::Ref<engine::SkeletonGraphic> _skeletonNoAds;
    std::string _aniAction = "action";
    std::string _aniIdle = "idle";

    void Show() override;
    void Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& where) override;
    void OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) override;
    void Hide(bool hasShowOutAnim) override;
    static void CompletePurchase(const PackPurchase& purchase, BasePack* popup);
};
