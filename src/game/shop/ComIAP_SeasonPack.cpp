/*
 * Opens a timed window per player and season, and picks the pack to offer in it. SetActivePack
 * compares the record's id with the configured season start and, if the player qualifies, replaces
 * the record and starts the window; it runs at load and again when the pack config arrives.
 * CheckPackActive then finds the first unbought pack, and Offer shows it. The season classes at
 * the end supply their config and, for Halloween and Noel, an extra condition from
 * SpecialEventManager.
 */
#include "shop/ComIAP_SeasonPack.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "core/Observer.h"
#include "core/SaveLoadUtil.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/SpecialEventManager.h"
#include "shop/AbsIAPManager.h"
#include "shop/IAPManager.h"

using master::PackType;

namespace Vornic {

namespace {
constexpr std::int64_t kSeasonMsPerHour = 3'600'000;
}

// --- the record --------------------------------------------------------------------------

bool DataPackSeason::IsActivePack(PackType kind) const {
    // Active here means bought at least once; time plays no part.
    return std::any_of(data.begin(), data.end(),
                       [kind](const WrapDataPackSeason& e) { return e.packType == kind && e.purchase > 0; });
}

void DataPackSeason::AddPurchase(PackType kind) {
    for (WrapDataPackSeason& entry : data)
        if (entry.packType == kind) {
            ++entry.purchase;
            return;
        }
    data.push_back({kind, 1, false});
}

void DataPackSeason::ViewPack(PackType kind) {
    for (WrapDataPackSeason& entry : data)
        if (entry.packType == kind) {
            entry.hasViewPack = true;
            return;
        }
    // A purchase count of 0 keeps the pack on offer, since viewing it is not buying it.
    data.push_back({kind, 0, true});
}

// --- the shared rules ----------------------------------------------------------------------

ComIAP_SeasonPack::~ComIAP_SeasonPack() {
    // The config handler captures this, so its subscription must not outlive the component.
    if (!hasRegisterEvent) return;
    GameEvent::OnGetPackConfig.Unsubscribe(configToken_);
    GameEvent::OnSendDataToServer.Unsubscribe(sendToken_);
    GameEvent::OnReceivedDataToServer.Unsubscribe(receivedToken_);
}

void ComIAP_SeasonPack::Initialized(AbsIAPManager* manager) {
    iAPManager = manager;
    auto loaded = master::SaveLoadUtil::LoadExistingData<DataPackSeason>(FileName(), false,
                                                                         master::TypeSave::Encryption);
    record = loaded ? *loaded : DataPackSeason{};
    // Runs after the load, because it compares the loaded record's season id with the config.
    SetActivePack();
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    configToken_ = GameEvent::OnGetPackConfig.Subscribe([this] { SetActivePack(); });
    sendToken_ = GameEvent::OnSendDataToServer.Subscribe([](const std::shared_ptr<DataUser>&) {});
    receivedToken_ = GameEvent::OnReceivedDataToServer.Subscribe([](const std::shared_ptr<DataUser>&) {});
}

void ComIAP_SeasonPack::Save() const {
    master::SaveLoadUtil::SaveData(record, FileName(), false, master::TypeSave::Encryption);
}

bool ComIAP_SeasonPack::IsActive() const {
    const SeasonPackWindowConfig settings = Settings();
    // A levelActive of 0 or less turns the season off for every player.
    if (settings.levelActive <= 0 || DataManager::Level() < settings.levelActive) return false;
    const std::int64_t now = IAPManager::Now();
    return settings.startTime <= now && now <= settings.endTime;
}

void ComIAP_SeasonPack::SetActivePack() {
    const SeasonPackWindowConfig settings = Settings();
    // The record already belongs to this season, so its window and purchases are kept and no
    // notice goes out.
    if (record.id == settings.startTime) return;
    if (IsActive()) {
        record = DataPackSeason{};
        record.id = settings.startTime;
        // The player's hours count from now, not from the season's start, and IsPackActive does
        // not look at endTime. With timeActive 48, qualifying one hour before the end leaves 47
        // hours beyond it, unless ExtraCondition ends the window sooner.
        record.timeStart = IAPManager::Now();
        Save();
    }
    // Sent also when the player does not qualify. The old id then stays in the record, so the next
    // call tries again.
    master::Observer::Notify(Channel(), true, true);
}

bool ComIAP_SeasonPack::IsPackActive() const {
    const std::int64_t now = IAPManager::Now();
    // Read from the config on each call, so a changed timeActive moves the end of a window that is
    // already open.
    const std::int64_t hours = Settings().timeActive;
    return record.timeStart <= now && now <= record.timeStart + hours * kSeasonMsPerHour && ExtraCondition();
}

bool ComIAP_SeasonPack::IsPurchaseAvailable() const {
    const std::vector<PackType>& kinds = Kinds();
    return std::any_of(kinds.begin(), kinds.end(), [this](PackType kind) { return !record.IsActivePack(kind); });
}

bool ComIAP_SeasonPack::HasNewPack() const {
    return std::any_of(record.data.begin(), record.data.end(),
                       [](const WrapDataPackSeason& e) { return e.purchase < 1 && !e.hasViewPack; });
}

void ComIAP_SeasonPack::AddPurchase(PackType kind) {
    record.AddPurchase(kind);
    Save();
}

void ComIAP_SeasonPack::ViewPack(PackType kind) {
    record.ViewPack(kind);
    Save();
}

bool ComIAP_SeasonPack::CheckPackActive(PackType& packType) const {
    const std::vector<PackType>& kinds = Kinds();
    // Set before any return, so packType has a value on false too; Kinds() must not be empty. For
    // Noel, with NoelPack1 bought the result is NoelPack2; with both bought it is false and
    // packType stays NoelPack1.
    packType = kinds.front();
    if (!IsPackActive()) return false;
    for (PackType kind : kinds)
        if (!record.IsActivePack(kind)) {
            packType = kind;
            return true;
        }
    return false;
}

void ComIAP_SeasonPack::Offer(const std::string& where, bool isWait) {
    PackType kind{};
    // Shows nothing before Initialized has set the manager, outside the window, or once all the
    // season's packs are bought.
    if (!iAPManager || !CheckPackActive(kind)) return;
    iAPManager->ShowPopupPromo(kind, where, isWait);
}

// --- the seasons ---------------------------------------------------------------------------

SeasonPackWindowConfig ComIAP_HalloweenPack::GetPackHalloweenConfig() const {
    return ConfigManager::Instance()->GetPackHalloweenConfig();
}
bool ComIAP_HalloweenPack::ExtraCondition() const { return SpecialEventManager::Instance()->IsHalloweenActive(); }

SeasonPackWindowConfig ComIAP_NoelPack::GetPackNoelConfig() const {
    return ConfigManager::Instance()->GetPackNoelConfig();
}
bool ComIAP_NoelPack::IsPackActive() const {
    // The level comes first.
    if (DataManager::Level() < kLevelWindow) return false;
    return ComIAP_SeasonPack::IsPackActive();
}
bool ComIAP_NoelPack::ExtraCondition() const { return SpecialEventManager::Instance()->IsNoelActive(); }
// Stricter than IsPackActive: at level 11 the window can be open while this is false, and 12 is
// the first level that passes.
bool ComIAP_NoelPack::CheckLevelShow() const { return DataManager::Level() > kLevelWindow; }
// True at counts 0, 15, 30 and so on, so a player with no stored count passes at once.
bool ComIAP_NoelPack::CheckShowPack() const { return CountShowPackNoel() % kShowEvery == 0; }
std::int32_t ComIAP_NoelPack::CountShowPackNoel() { return engine::PlayerPrefs::GetInt(kKeyCountShowPackNoel, 0); }
// Stores the value as given, without adding to it. It lives in PlayerPrefs, apart from the record,
// so a new season does not reset it.
void ComIAP_NoelPack::CountShowPackNoel(std::int32_t value) {
    engine::PlayerPrefs::SetInt(kKeyCountShowPackNoel, value);
}

SeasonPackWindowConfig ComIAP_SummerPack::GetPackSummerConfig() const {
    return ConfigManager::Instance()->GetPackSummerConfig();
}

} // namespace Vornic
