/*
 * Ties the weekend offer to a stored Saturday start time and remembers which starts have been paid
 * for. ActivePack moves timeStart, and IsPackActive, IsPurchase and AddPurchase all work from that
 * stored value, so ActivePack has to run before them in a new week.
 */
#include "shop/ComIAP_PackWeekend.h"

#include <algorithm>

#include "core/Observer.h"
#include "core/SaveLoadUtil.h"
#include "core/ZkTime.h"
#include "shop/AbsIAPManager.h"
#include "shop/IAPManager.h"

using master::PackType;

namespace Vornic {

void ComIAP_PackWeekend::Initialized(AbsIAPManager* manager) {
    iapManager = manager;
    auto loaded = master::SaveLoadUtil::LoadExistingData<DataPackWeekend>(FILE_PACK_WEEKEND, false,
                                                                          master::TypeSave::Encryption);
    data = loaded ? *loaded : DataPackWeekend{};
}

void ComIAP_PackWeekend::Save() const {
    master::SaveLoadUtil::SaveData(data, FILE_PACK_WEEKEND, false, master::TypeSave::Encryption);
}

bool ComIAP_PackWeekend::IsPackActive() const {
    if (!iapManager || !iapManager->IsActive(PackType::WeekendPack)) return false;
    const std::int64_t now = IAPManager::Now();
    return data.timeStart >= 1 && data.timeStart <= now && now <= data.timeStart + kTimeActive;
}

// A new timeStart is not in the list yet, so the next weekend can be bought without clearing
// anything.
bool ComIAP_PackWeekend::IsPurchase() const {
    return std::find(data.timeEventPurchase.begin(), data.timeEventPurchase.end(), data.timeStart) !=
           data.timeEventPurchase.end();
}

void ComIAP_PackWeekend::ActivePack() {
    const std::int64_t start = gametime::ZkTime::StartOfWeek(IAPManager::Now(), engine::DayOfWeek::Saturday);
    // Repeated calls for the same weekend write nothing.
    if (start == data.timeStart) return;
    data.timeStart = start;
    Save();
}

void ComIAP_PackWeekend::AddPurchase() {
    // Added before the notification, so IsPurchase is already true there and the flag sent is
    // false.
    data.timeEventPurchase.push_back(data.timeStart);
    Save();
    // The weekend button hears that this weekend is bought.
    master::Observer::Notify(master::ObserverName::active_pack_weekend, IsPackActive() && !IsPurchase(), true);
}

} // namespace Vornic
