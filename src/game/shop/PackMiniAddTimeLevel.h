#pragma once
// The add-time card of the level-start bonus-time popups: its gifts and the
// seconds every level gets; a purchase completes as every pack's does and
// starts the add-time window.

#include <vector>

#include "core/RES_type.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shop/BasePack.h"
#include "shop/ComIAP_AddTimeLevelPack.h"
#include "ui/ListResUI.h"

class PackMiniAddTimeLevel : public BasePack {
    COMPONENT(, PackMiniAddTimeLevel)
public:
    std::vector<zentrik::sdk::RES_type> listResBigGift;
    engine::Ref<ListResUI> listSmallRes;
    engine::Ref<ListResUI> listLargeRes;
    engine::Ref<engine::Text> txtTime1;
    Vornic::ComIAP_AddTimeLevelPack* comIAP_AddTimeLevelPack = nullptr;

    void Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& where) override;
    void OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) override;
    void Hide(bool hasShowOutAnim) override;
    static void CompletePurchase(const PackPurchase& purchase, BasePack* popup);
};
