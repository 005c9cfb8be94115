#pragma once
// The Summer card of the level-start bonus-time popups: the season's pack of
// the moment, its big gifts large, the rest small and its skin as an icon, and
// the player's window left. A purchase grants the gifts, opens the season's
// next pack, tells the host, and hides the card.

#include <functional>
#include <vector>

#include "core/RES_type.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/BasePack.h"
#include "shop/ComIAP_SeasonPack.h"
#include "shop/PackSummerConfig.h"
#include "ui/ListResUI.h"

class PackMiniSummer : public BasePack {
    COMPONENT(, PackMiniSummer)
public:
    engine::Ref<ListResUI> listSmallRes;
    engine::Ref<ListResUI> listLargeRes;
    engine::Ref<engine::Text> textTime2;
    std::vector<zentrik::sdk::RES_type> listResBigGift;
    std::vector<zentrik::sdk::RES_type> listResSkin;
    engine::Ref<engine::Image> iconResSkin;
    Vornic::ComIAP_SummerPack* comIAP_SummerPack = nullptr;
    PackSummerConfig config;
    std::function<void()> onbuySuccess;

    void SetCallback(std::function<void()> cb) { onbuySuccess = std::move(cb); }
    void Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& where) override;
    void OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) override;
    void Hide(bool hasShowOutAnim) override;
    static void CompletePurchase(const PackPurchase& purchase, BasePack* popup);

protected:
    void Update() override;
};
