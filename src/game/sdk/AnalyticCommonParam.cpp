/*
 * Passes every read and write straight to PlayerPrefs, so the object itself holds no counter and a
 * later read sees what was last set. A setter replaces the stored number and does not add to it:
 * to count one more ad after 3, the caller reads 3 and sets 4.
 */
#include "sdk/AnalyticCommonParam.h"

#include "engine/prefs/PlayerPrefs.h"

namespace zentrik::sdk {

using engine::PlayerPrefs;

AnalyticCommonParam& AnalyticCommonParam::Instance() {
    // The check takes no lock; it relies on all callers being on the main thread.
    if (!instance_) instance_.reset(new AnalyticCommonParam());
    return *instance_;
}

int AnalyticCommonParam::countShowAdsFull() const { return PlayerPrefs::GetInt(kKeyCountShowAdsFull, 0); }
void AnalyticCommonParam::countShowAdsFull(int value) { PlayerPrefs::SetInt(kKeyCountShowAdsFull, value); }
int AnalyticCommonParam::countShowAdsGift() const { return PlayerPrefs::GetInt(kKeyCountShowAdsGift, 0); }
void AnalyticCommonParam::countShowAdsGift(int value) { PlayerPrefs::SetInt(kKeyCountShowAdsGift, value); }
int AnalyticCommonParam::spendMoneyBuySkin() const { return PlayerPrefs::GetInt(kKeySpendMoneyBuySkin, 0); }
void AnalyticCommonParam::spendMoneyBuySkin(int value) { PlayerPrefs::SetInt(kKeySpendMoneyBuySkin, value); }
// A stored 0 and a key never written both read as 0.
int AnalyticCommonParam::selectCurrentGun() const { return PlayerPrefs::GetInt(kKeySelectCurrentGun, 0); }
void AnalyticCommonParam::selectCurrentGun(int value) { PlayerPrefs::SetInt(kKeySelectCurrentGun, value); }
int AnalyticCommonParam::spendMoneyBuyGun() const { return PlayerPrefs::GetInt(kKeySpendMoneyBuyGun, 0); }
void AnalyticCommonParam::spendMoneyBuyGun(int value) { PlayerPrefs::SetInt(kKeySpendMoneyBuyGun, value); }
int AnalyticCommonParam::totalEarnMoney() const { return PlayerPrefs::GetInt(kKeyTotalEarnMoney, 0); }
void AnalyticCommonParam::totalEarnMoney(int value) { PlayerPrefs::SetInt(kKeyTotalEarnMoney, value); }

} // namespace zentrik::sdk
