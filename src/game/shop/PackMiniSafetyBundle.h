#pragma once
// The safety bundle card of the revive popups: its gifts, the seconds it adds
// to the level, and a purchase that grants the gifts and hands those seconds
// to the revive popup. The popup hears back once per showing of the card:
// the seconds after a purchase, or 0 when the card is hidden unbought.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/RES_type.h"
#include "engine/core/Ref.h"
#include "shop/BasePack.h"
#include "ui/GoldenText.h"
#include "ui/ListResUI.h"

class PackMiniSafetyBundle : public BasePack {
    COMPONENT(, PackMiniSafetyBundle)
public:
    std::vector<zentrik::sdk::RES_type> listResBigGift;
    std::int32_t timeBonus = 30;
    engine::Ref<ListResUI> listSmallRes;
    engine::Ref<ListResUI> listLargeRes;
    engine::Ref<GoldenText> txtTimeBonus;
    std::function<void(int)> callback;

    void SetCallback(std::function<void(int)> cb) { callback = std::move(cb); }
    void Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& where) override;
    void OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) override;
    void Hide(bool hasShowOutAnim) override;
    static void CompletePurchase(const PackPurchase& purchase, BasePack* popup);

private:
    // Calls the revive popup back once with the seconds, and forgets it.
    void Answer(int seconds);
};
