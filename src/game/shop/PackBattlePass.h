#pragma once
// The premium battle-pass offer: the time the pass has left, and a purchase
// that unlocks the premium track. It grants none of the option's gifts and
// opens no gift popup: the pass's own rewards are the purchase.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "meta/BattlePassManager.h"
#include "meta/DB_BattlePass.h"
#include "shop/BasePack.h"

class PackBattlePass : public BasePack {
    COMPONENT(, PackBattlePass)
public:
    engine::Ref<BattlePassManager> manager;
    engine::Ref<engine::Text> txtTimeBattlePass;
    DB_BattlePass db_battlePass;
    bool hasBattlePass = false;

    void Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& where) override;
    void OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) override;
    static void CompletePurchase(const PackPurchase& purchase, BasePack* popup);

protected:
    void Update() override;
};
