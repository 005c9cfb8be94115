/*
 * Hands a recorded 24-hour ad removal to the ad layer and reports that layer's remove-ads state.
 * Initialized calls Load, which passes on a purchase still within its period and then clears it;
 * IsActive and IsRemoveAdsFull ask AdsHelper, not the record, and are exact opposites.
 */
#include "shop/ComIAP_RemoveAds24h.h"

#include "ads/AdsHelper.h"
#include "core/GameEvent.h"
#include "core/SaveLoadUtil.h"
#include "shop/IAPManager.h"

namespace Vornic {

ComIAP_RemoveAds24h::~ComIAP_RemoveAds24h() {
    if (!subscribed_) return;
    GameEvent::OnSendDataToServer.Unsubscribe(sendToken_);
    GameEvent::OnReceivedDataToServer.Unsubscribe(receivedToken_);
}

void ComIAP_RemoveAds24h::Initialized(AbsIAPManager* manager) {
    iapManager = manager;
    Load();
    if (subscribed_) return;
    subscribed_ = true;
    sendToken_ = GameEvent::OnSendDataToServer.Subscribe([](const std::shared_ptr<DataUser>&) {});
    receivedToken_ = GameEvent::OnReceivedDataToServer.Subscribe([](const std::shared_ptr<DataUser>&) {});
}

void ComIAP_RemoveAds24h::Load() {
    auto record = master::SaveLoadUtil::LoadExistingData<DataPackRemoveAds24h>(FILE_DATA, true,
                                                                               master::TypeSave::Encryption);
    data = record ? *record : DataPackRemoveAds24h{};
    if (data.time_purchase == 0) return;
    const std::int64_t now = IAPManager::Now();
    // The purchase must lie in the past and at most 24 hours back; otherwise the record stays as
    // it is.
    if (data.time_purchase + kPeriodMs >= now && data.time_purchase < now) {
        // The purchase time is passed in seconds: 5'000'000 ms becomes 5'000.
        zentrik::sdk::AdsHelper::setRemoveAds(kRemoveAdsTimedFlag, kPeriodHours,
                                               static_cast<int>(data.time_purchase / 1000));
        // Zero marks the purchase as handed over, so the next Load returns early instead of
        // passing it on again.
        data.time_purchase = 0;
        master::SaveLoadUtil::SaveData(data, FILE_DATA, true, master::TypeSave::Encryption);
    }
}

bool ComIAP_RemoveAds24h::IsActive() const { return !zentrik::sdk::AdsHelper::isRemoveAds(0); }
bool ComIAP_RemoveAds24h::IsRemoveAdsFull() const { return zentrik::sdk::AdsHelper::isRemoveAds(0); }

} // namespace Vornic
