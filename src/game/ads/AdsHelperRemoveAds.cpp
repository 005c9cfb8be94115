// The remove-ads grant of purchases.

#include "ads/AdsHelper.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/GameHelper.h"

namespace zentrik::sdk {

namespace {

constexpr int kSecondsPerHour = 3600;
// A purchase time at or below this is no time: the removal starts now.
constexpr int kNoPurchaseTime = 9999;
// The mask bit of a timed removal.
constexpr int kTimedFlag = 8;

} // namespace

void AdsHelper::setRemoveAds(int flag, int timeRemoveHours, int timeBuy) {
    if (flag < 1) return;
    if (timeRemoveHours > 0) {
        if (timeBuy <= kNoPurchaseTime) timeBuy = static_cast<int>(GameHelper::CurrentTimeMilisReal() / 1000);
        if (AdsHelper* facade = Instance.get()) {
            facade->flagTimeRmAd = timeBuy;
            facade->timeRmAd = timeRemoveHours * kSecondsPerHour;
        }
        engine::PlayerPrefs::SetInt(kKeyRemoveAdsHours, timeRemoveHours);
        engine::PlayerPrefs::SetInt(kKeyRemoveAdsBought, timeBuy);
        flag = kTimedFlag;
    }
    engine::PlayerPrefs::SetInt(kKeyRemoveAds, engine::PlayerPrefs::GetInt(kKeyRemoveAds, 0) | flag);
    engine::PlayerPrefs::Save();
    if (AdsHelper* facade = Instance.get()) {
        facade->hideBanner(0, false);
        facade->hideBannerRect();
    }
}

} // namespace zentrik::sdk
