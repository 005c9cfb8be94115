/*
 * Offers hearts in two ways, by watching an ad or by buying the pack. Update switches between
 * objAds and the countdown according to the last rewarded ad. That time is kept in DataManager,
 * and the popup holds a copy that is loaded in Start and refreshed after a reward.
 */
#include "shop/PackHeartOffers.h"

#include "ads/AdsHelperWrapper.h"
#include "core/DataManager.h"
#include "engine/text/Format.h"
#include "engine/time/TimeSpan.h"
#include "flow/GameManager.h"
#include "shop/IAPManager.h"

void PackHeartOffers::Start() {
    lastTimeWatchAdsHeart = DataManager::LastTimeWatchAdsHeart();
    if (engine::Button* ads = btnAds.get()) {
        engine::Ref<PackHeartOffers> self(this);
        ads->onClick.AddListener([self] {
            if (self) self->OnClickAds();
        });
    }
}

namespace {
constexpr std::int64_t kMillisecondsPerHour = 3'600'000;
} // namespace

void PackHeartOffers::Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& placement) {
    BasePack::Initialize(absIAP, tp, placement);
    if (isDispose) return;
    if (engine::Text* t = txtTimeAds.get())
        t->set_text(engine::Format("{0}m", engine::TimeSpan::FromMilliseconds(TimeAdsBonus).Minutes()));
    const std::vector<DataResource> gifts = FirstGroupGifts();
    // The first gift's amount is in milliseconds: 86,400,000 / 3,600,000 shows "24h". With no
    // gifts the text is left alone.
    if (engine::Text* t = txtTimeIap.get(); t && !gifts.empty())
        // Whole hours, a day and more included ("24h", never "0h").
        t->set_text(engine::Format("{0}h", gifts.front().amount / kMillisecondsPerHour));
}

void PackHeartOffers::Update() {
    const std::int64_t left = lastTimeWatchAdsHeart + RecoveryTimeAds - IAPManager::Now();
    // Ready only once the wait has fully passed. If the recovery were 60,000 and the last ad at
    // 1,000, a clock of 61,000 gives 0 and still counts, while 61,001 gives -1 and is ready.
    const bool ready = left < 0;
    if (engine::GameObject* block = objAds.get()) block->SetActive(ready);
    engine::Text* count = txtCountTime.get();
    if (!count) return;
    count->gameObject()->SetActive(!ready);
    if (ready) return;
    const engine::TimeSpan span = engine::TimeSpan::FromMilliseconds(left);
    count->set_text(engine::Format("{0:00}h:{1:00}m:{2}s", span.Hours(), span.Minutes(), span.Seconds()));
}

void PackHeartOffers::OnClickAds() {
    engine::Ref<PackHeartOffers> self(this);
    // The result may arrive after the popup is gone, so the reward and the stored time do not
    // depend on it; only the popup's copy is guarded by self.
    AdsHelperWrapper::ShowGift(
        kAdPlacement,
        [self](zentrik::sdk::AD_State state) {
            // Any other ad result leaves both the hearts and the waiting time unchanged.
            if (state != zentrik::sdk::AD_State::AD_REWARD_OK) return;
            if (DataManager* store = DataManager::Instance())
                store->AddHeart(static_cast<int>(TimeAdsBonus), kAdPlacement, false, kUnlimitedHeartType, false, "");
            DataManager::LastTimeWatchAdsHeart(IAPManager::Now());
            // Update reads this copy, so without the refresh the ad would still look ready.
            if (self) self->lastTimeWatchAdsHeart = DataManager::LastTimeWatchAdsHeart();
        },
        true, GameManager::CurrentLevel);
}

void PackHeartOffers::OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) {
    CompletePurchase(PurchaseOf(gift, idx, sku), this);
}

// The general completion gets the popup first, and hiding comes last.
void PackHeartOffers::CompletePurchase(const PackPurchase& purchase, BasePack* popup) {
    purchase.Complete(popup);
    if (popup) popup->Hide(false);
}
