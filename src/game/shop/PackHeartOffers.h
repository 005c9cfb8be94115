#pragma once
// The heart offer: the lives pack for money, and once every 6 hours 15
// minutes of unlimited hearts for a rewarded ad ("add_heart_time"); until
// the ad can be watched again its block gives way to the time left.

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/BasePack.h"

class PackHeartOffers : public BasePack {
    COMPONENT(, PackHeartOffers)
public:
    static constexpr std::int64_t RecoveryTimeAds = 21'600'000;
    static constexpr std::int64_t TimeAdsBonus = 900'000;
    static constexpr const char* kAdPlacement = "add_heart_time";
    // The heart-type argument that makes an added amount unlimited-hearts time.
    static constexpr int kUnlimitedHeartType = 1;

    engine::Ref<engine::Text> txtTimeAds;
    engine::Ref<engine::Text> txtCountTime;
    engine::Ref<engine::Text> txtTimeIap;
    engine::Ref<engine::Button> btnAds;
    engine::Ref<engine::GameObject> objAds;
    std::int64_t lastTimeWatchAdsHeart = 0;

    void Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& where) override;
    void OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) override;
    static void CompletePurchase(const PackPurchase& purchase, BasePack* popup);
    // The ad button: a rewarded ad, and the unlimited hearts when it rewards.
    void OnClickAds();

protected:
    void Start() override;
    void Update() override;
};
