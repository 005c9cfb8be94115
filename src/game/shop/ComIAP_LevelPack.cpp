/*
 * Keeps one saved entry per level pack and decides, at the configured levels, whether a timed
 * offer starts, waits or is held back. IsShowPack takes the first unlocked pack without an entry,
 * checks that no window is open and then writes the entry that starts one. The DataPackLevel
 * methods change memory only; the component's methods of the same names call them and then save.
 * Initialized has to come first, since it replaces whatever entries are in memory.
 */
#include "shop/ComIAP_LevelPack.h"

#include <algorithm>
#include <string>

#include "core/ConfigManager.h"
#include "core/GameEvent.h"
#include "core/Observer.h"
#include "core/SaveLoadUtil.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shop/AbsIAPManager.h"
#include "shop/IAPManager.h"

using master::PackType;

namespace Vornic {

namespace {
constexpr std::int64_t kLevelPackMsPerHour = 3'600'000;
} // namespace

// --- level packs -----------------------------------------------------------------------

bool WrapDataPackLevel::IsActive(std::int64_t t) const {
    // A startTime of 0 means not started, and a purchase closes the window early. Both ends count:
    // a start at 1'000 with timeActive 2 stays open through 7'201'000. The hours are multiplied in
    // 64 bits because the constant is 64-bit.
    return startTime >= 1 && startTime <= t && purchase <= 0 && t <= startTime + timeActive * kLevelPackMsPerHour;
}

const WrapDataPackLevel* DataPackLevel::currentPack(std::int64_t now) const {
    for (const WrapDataPackLevel& entry : data)
        if (entry.IsActive(now)) return &entry;
    return nullptr;
}

WrapDataPackLevel* DataPackLevel::Find(PackType kind) {
    for (WrapDataPackLevel& entry : data)
        if (entry.packType == kind) return &entry;
    return nullptr;
}

// An existing entry is restarted but keeps its purchase count, so a pack already bought stays
// inactive after this.
void DataPackLevel::SetCurrentPack(PackType kind, std::int64_t curTime, std::int32_t timeActive) {
    if (WrapDataPackLevel* entry = Find(kind)) {
        entry->isWait = false;
        entry->timeActive = timeActive;
        entry->startTime = curTime;
        return;
    }
    WrapDataPackLevel entry;
    entry.packType = kind;
    entry.startTime = curTime;
    entry.timeActive = timeActive;
    data.push_back(entry);
}

// Leaves startTime alone, so a newly added entry has 0 there and does not count as active while it
// waits.
void DataPackLevel::AddPackWait(PackType kind, std::int32_t timeActive) {
    if (WrapDataPackLevel* entry = Find(kind)) {
        entry->isWait = true;
        entry->timeActive = timeActive;
        return;
    }
    WrapDataPackLevel entry;
    entry.packType = kind;
    entry.timeActive = timeActive;
    entry.isWait = true;
    data.push_back(entry);
}

void DataPackLevel::SetShowPackOnBackMenu(PackType kind) {
    // Without an entry nothing is recorded, unlike ViewPack and AddPurchase, which create one.
    if (WrapDataPackLevel* entry = Find(kind)) entry->hasShowOnBackMenu = true;
}

void DataPackLevel::ViewPack(PackType kind) {
    if (WrapDataPackLevel* entry = Find(kind)) {
        entry->hasViewPack = true;
        return;
    }
    // The new entry also takes this kind out of the candidates of IsShowPack, which passes over
    // kinds that have one.
    WrapDataPackLevel entry;
    entry.packType = kind;
    entry.hasViewPack = true;
    data.push_back(entry);
}

void DataPackLevel::AddPurchase(PackType kind) {
    if (WrapDataPackLevel* entry = Find(kind)) {
        ++entry->purchase;
        return;
    }
    WrapDataPackLevel entry;
    entry.packType = kind;
    entry.purchase = 1;
    data.push_back(entry);
}

ComIAP_LevelPack::~ComIAP_LevelPack() {
    if (!subscribed_) return;
    GameEvent::OnSendDataToServer.Unsubscribe(sendToken_);
    GameEvent::OnReceivedDataToServer.Unsubscribe(receivedToken_);
}

void ComIAP_LevelPack::Initialized(AbsIAPManager* manager) {
    iapManager = manager;
    auto loaded = master::SaveLoadUtil::LoadExistingData<DataPackLevel>(FILE_DATA_PACK_LEVEL, false,
                                                                        master::TypeSave::Encryption);
    data = loaded ? *loaded : DataPackLevel{};
    // A second call reloads the record but keeps the first subscriptions; subscribing again would
    // overwrite the tokens the destructor needs.
    if (subscribed_) return;
    subscribed_ = true;
    sendToken_ = GameEvent::OnSendDataToServer.Subscribe([](const std::shared_ptr<DataUser>&) {});
    receivedToken_ = GameEvent::OnReceivedDataToServer.Subscribe([](const std::shared_ptr<DataUser>&) {});
}

void ComIAP_LevelPack::Save() const {
    master::SaveLoadUtil::SaveData(data, FILE_DATA_PACK_LEVEL, false, master::TypeSave::Encryption);
}

const WrapDataPackLevel* ComIAP_LevelPack::GetData(PackType kind) { return data.Find(kind); }

std::optional<PackLevelConfig::WrapPackLevelConfig> ComIAP_LevelPack::GetConfig(PackType kind) const {
    const PackLevelConfig settings = ConfigManager::Instance()->GetPackLevelConfig();
    if (settings.data)
        for (const auto& entry : *settings.data)
            if (entry.packType == kind) return entry;
    return std::nullopt;
}

bool ComIAP_LevelPack::IsShowPack(std::int32_t level, PackType& packShow) {
    packShow = PackType::LevelPack1;
    const PackLevelConfig settings = ConfigManager::Instance()->GetPackLevelConfig();
    // The level must be listed exactly: with 5 and 10 listed, level 7 starts nothing even if a
    // pack has unlocked.
    if (!settings.levelShowPack || std::find(settings.levelShowPack->begin(), settings.levelShowPack->end(), level) ==
                                       settings.levelShowPack->end())
        return false;
    const std::int64_t now = IAPManager::Now();
    // Points into settings, a local copy that must live until the last use of candidate.
    const PackLevelConfig::WrapPackLevelConfig* candidate = nullptr;
    if (settings.data)
        for (const auto& entry : *settings.data)
            if (!data.Find(entry.packType) && entry.levelUnlock <= level) {
                candidate = &entry;
                break;
            }
    if (!candidate) {
        master::Observer::Notify(master::ObserverName::state_pack_level, true, true);
        return false;
    }
    // While a window is open the candidate gets a waiting entry, so the next call looks past it to
    // a later pack.
    if (data.currentPack(now)) {
        data.AddPackWait(candidate->packType, candidate->timeActive);
        Save();
        return false;
    }
    auto waiting = std::find_if(data.data.begin(), data.data.end(), [](const WrapDataPackLevel& e) { return e.isWait; });
    // A waiting pack goes first and uses the timeActive stored when it was queued. The candidate
    // gets no entry here, so a later call can pick it again.
    if (waiting != data.data.end()) {
        waiting->isWait = false;
        waiting->startTime = now;
        packShow = waiting->packType;
    } else {
        data.SetCurrentPack(candidate->packType, now, candidate->timeActive);
        packShow = candidate->packType;
    }
    Save();
    master::Observer::Notify(master::ObserverName::state_pack_level, true, true);
    return true;
}

void ComIAP_LevelPack::ViewPack(PackType kind) {
    data.ViewPack(kind);
    Save();
}
void ComIAP_LevelPack::AddPurchase(PackType kind) {
    data.AddPurchase(kind);
    Save();
}
void ComIAP_LevelPack::SetShowPackOnBackMenu(PackType kind) {
    data.SetShowPackOnBackMenu(kind);
    Save();
}

} // namespace Vornic
