#pragma once
// A pack card of the shop's list: the pack's first option with its biggest
// gift apart and the others in a list, on its colour theme. Buying it
// rebuilds the shop's pack lists; bought in a mini shop it also brings the
// special pack back into the offers. An inactive pack's card only switches
// off, so the list can show it again.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "shop/BasePack.h"
#include "shop/DataPackageShopUISO.h"

class ListResUI;
class ResUI;

class PackShop : public BasePack {
    COMPONENT(, PackShop)
public:
    static constexpr const char* kPlacementMiniShop = "mini_shop";

    engine::Ref<ResUI> bigRes;
    engine::Ref<ListResUI> listResUI;
    engine::Ref<engine::Image> _imgBackground;
    engine::Ref<engine::Image> _imgContent;
    engine::Ref<engine::Image> _imgFXContent;

    void SetBackground(const DataPackageShopUI* data);
    void ReInitialize() override;
    void OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) override;
    void Hide(bool hasShowOutAnim) override;

    // The first gifts of the first option, shown on a card (empty without).
    static const std::vector<DataResource>* FirstGifts(const BasePack& pack);
    // A mini-shop purchase brings the special pack back into the offers;
    // withResetCount also restarts the offers' show counters.
    static void ReArmSpecialPack(const BasePack& pack, bool withResetCount);
};
