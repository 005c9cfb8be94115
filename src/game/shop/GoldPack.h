#pragma once
// A gold card of the shop's list: the gold of the pack's first option and
// its price. An inactive pack's card only switches off.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "shop/BasePack.h"

class ResUI;

class GoldPack : public BasePack {
    COMPONENT(, GoldPack)
public:
    engine::Ref<ResUI> resUI;

    void ReInitialize() override;
    void OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) override;
    void Hide(bool hasShowOutAnim) override;
};
