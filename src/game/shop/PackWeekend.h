#pragma once
// The weekend offer popup: the weekend pack's gifts and the 48 hours of the
// weekend left. A purchase completes as every pack's does, records this
// weekend as bought and closes the popup.

#include <vector>

#include "core/RES_type.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shop/BasePack.h"
#include "shop/ComIAP_PackWeekend.h"
#include "ui/ListResUI.h"

class PackWeekend : public BasePack {
    COMPONENT(, PackWeekend)
public:
    std::vector<zentrik::sdk::RES_type> listResIgnore;
    engine::Ref<ListResUI> listSmallRes;
    engine::Ref<engine::Text> txtTime2;
    Vornic::ComIAP_PackWeekend* comIAP_PackWeekend = nullptr;

    void Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& where) override;
    void OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) override;
    static void CompletePurchase(const PackPurchase& purchase, BasePack* popup);

protected:
    void Update() override;
};
