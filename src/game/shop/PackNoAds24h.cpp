/*
 * Plays the no-ads figure on opening and turns a purchase into a timed removal of ads. The removal
 * is set before the general completion, and the offer's channel hears the resulting state only
 * after both. Hide also ends the figure's pending calls.
 */
#include "shop/PackNoAds24h.h"

#include "ads/AdsHelper.h"
#include "core/Observer.h"
#include "engine/tween/DOTween.h"
#include "shop/AbsIAPManager.h"
#include "shop/ComIAP_RemoveAds24h.h"
#include "shop/PackNoAdsAnimation.h"

void PackNoAds24h::Show() { BasePack::Show(); }

void PackNoAds24h::Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& placement) {
    PackNoAdsAnimation::Play(this, _skeletonNoAds, _aniAction, _aniIdle);
    BasePack::Initialize(absIAP, tp, placement);
}

void PackNoAds24h::OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) {
    CompletePurchase(PurchaseOf(gift, idx, sku), this);
}

void PackNoAds24h::CompletePurchase(const PackPurchase& purchase, BasePack* popup) {
    using Vornic::ComIAP_RemoveAds24h;
    zentrik::sdk::AdsHelper::setRemoveAds(ComIAP_RemoveAds24h::kRemoveAdsTimedFlag, ComIAP_RemoveAds24h::kPeriodHours,
                                          0);
    purchase.Complete(popup);
    AbsIAPManager* manager = purchase.iapManager.get();
    auto* component = manager ? manager->GetComponentIAP<ComIAP_RemoveAds24h>() : nullptr;
    // Without a manager or component the channel is told false, the same as for an offer that is
    // not active.
    master::Observer::Notify(master::ObserverName::state_pack_remove_ads_24h, component && component->IsActive(), true);
    if (popup) popup->Hide(false);
}

void PackNoAds24h::Hide(bool hasShowOutAnim) {
    BasePack::Hide(hasShowOutAnim);
    // The delayed animation calls carry the popup as their tag; left alive, they could still start
    // an animation after closing.
    engine::DOTween::Kill(this);
}
