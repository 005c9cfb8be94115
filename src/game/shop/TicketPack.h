#pragma once
// A ticket card: the tickets of the pack's first option and its price. An
// inactive pack's card only switches off.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "shop/BasePack.h"

class ResUI;

class TicketPack : public BasePack {
    COMPONENT(, TicketPack)
public:
    engine::Ref<ResUI> resUI;

    void ReInitialize() override;
    void OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) override;
    void Hide(bool hasShowOutAnim) override;
};
