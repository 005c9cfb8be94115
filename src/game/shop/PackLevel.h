#pragma once
// The level-pack popup: the pack of the level chain that runs now, its
// tickets and skins large and the rest small, and the time it has left. A
// popup opened for a pack that does not run closes at once. Its purchase
// grants the gifts without the gift popup and lets the chain go on.

#include <optional>
#include <vector>

#include "core/RES_type.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shop/BasePack.h"
#include "shop/ComIAP_LevelPack.h"
#include "ui/ListResUI.h"

class PackLevel : public BasePack {
    COMPONENT(, PackLevel)
public:
    std::vector<zentrik::sdk::RES_type> listResBigGift;
    engine::Ref<ListResUI> listSmallRes;
    engine::Ref<ListResUI> listLargeRes;
    engine::Ref<engine::Text> textTime2;
    Vornic::ComIAP_LevelPack* comIAP_LevelPack = nullptr;
    std::optional<Vornic::WrapDataPackLevel> dataPackLevel;

    void Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& where) override;
    void OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) override;
    static void CompletePurchase(const PackPurchase& purchase, BasePack* popup);

protected:
    void Update() override;
};
