#pragma once
// The Halloween offer popup: the season's pack of the moment with its title, its
// big gifts large and the rest small, and the player's window left. Opened
// outside the window it closes at once (the view is still recorded). Its
// purchase grants the gifts without the gift popup and opens the season's
// next pack before this one is recorded as bought.

#include <vector>

#include "core/RES_type.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/BasePack.h"
#include "shop/ComIAP_SeasonPack.h"
#include "shop/PackHalloweenConfig.h"
#include "ui/ListResUI.h"

class GroupPackHalloween {
public:
    master::PackType packType = master::PackType::StarterPack;
    engine::Sprite sprite;
};

class PackHalloween : public BasePack {
    COMPONENT(, PackHalloween)
public:
    std::vector<GroupPackHalloween> groupPackHalloweens;
    engine::Ref<ListResUI> listSmallRes;
    engine::Ref<ListResUI> listLargeRes;
    engine::Ref<ListResUI> listLargeRes2;
    engine::Ref<engine::Text> textTime2;
    engine::Ref<engine::Image> imgTitle;
    std::vector<zentrik::sdk::RES_type> listResBigGift;
    Vornic::ComIAP_HalloweenPack* comIAP_HalloweenPack = nullptr;
    PackHalloweenConfig config;

    void Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& where) override;
    void OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) override;
    static void CompletePurchase(const PackPurchase& purchase, BasePack* popup);

protected:
    void Update() override;
};
