/*
 * Decides which offers start and how often they are shown. One part starts special and booster
 * packs through the pack manager, another features one live booster pack at a time, and a third
 * counts showings per pack and compares the counts with configured frequencies. The counts and the
 * booster pick live in the preferences, so they outlast a session.
 */
#include "shop/ComIAP_ControlPack.h"

#include <charconv>
#include <string>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/EFeature.h"
#include "core/GameEvent.h"
#include "core/ItemType.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/ShowPopupController.h"
#include "shop/AbsIAPManager.h"
#include "shop/IAPManager.h"

using engine::PlayerPrefs;
using master::PackType;

namespace Vornic {

namespace {

// The enum's name is part of the key, so renaming a pack kind starts its count from 0 again.
std::string CounterKey(PackType kind) {
    return std::string(ShowPopupController::kKeyCountShowPackPrefix) + engine::EnumToString(kind);
}

// Ties a booster item to the feature that unlocks it and the pack that sells it. Item ids do not
// follow the row order: Hammer is item 3 and FlipBoard is item 2.
struct BoosterRow {
    int itemId;
    EFeature feature;
    PackType pack;
};
constexpr BoosterRow kBoosterRows[] = {{0, EFeature::Scissor, PackType::ScissorPack},
                                       {1, EFeature::FreezeTime, PackType::FreezeTimePack},
                                       {3, EFeature::Hammer, PackType::HammerPack},
                                       {2, EFeature::FlipBoard, PackType::ShufflePack}};
// The order matters: IsActivePackBooster takes the first suitable pack.
constexpr PackType kBoosterPacks[] = {PackType::ScissorPack, PackType::FreezeTimePack, PackType::HammerPack,
                                      PackType::ShufflePack};

} // namespace

ComIAP_ControlPack::~ComIAP_ControlPack() {
    if (!subscribed_) return;
    GameEvent::OnSendDataToServer.Unsubscribe(sendToken_);
    GameEvent::OnReceivedDataToServer.Unsubscribe(receivedToken_);
}

// A later call replaces the manager but does not subscribe again, so the destructor has just one
// pair of tokens to give back.
void ComIAP_ControlPack::Initialized(AbsIAPManager* manager) {
    iapManager = manager;
    if (subscribed_) return;
    subscribed_ = true;
    // The pacing is not synchronised with the server.
    sendToken_ = GameEvent::OnSendDataToServer.Subscribe([](const std::shared_ptr<DataUser>&) {});
    receivedToken_ = GameEvent::OnReceivedDataToServer.Subscribe([](const std::shared_ptr<DataUser>&) {});
}

std::int64_t ComIAP_ControlPack::lastTimeActivePackBooster() {
    const std::string text = PlayerPrefs::GetString(kKeyLastTimeActivePackBooster, "0");
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("IAP: the stored booster pick time \"" + text + "\" is no number; read as 0");
        return 0;
    }
    return value;
}
void ComIAP_ControlPack::lastTimeActivePackBooster(std::int64_t value) {
    PlayerPrefs::SetString(kKeyLastTimeActivePackBooster, std::to_string(value));
}
PackType ComIAP_ControlPack::lastPackBoosterActive() {
    // Stored as the enum's number, so renumbering PackType would change which pack a saved value
    // means.
    return static_cast<PackType>(PlayerPrefs::GetInt(kKeyLastPackBoosterActive, static_cast<int>(PackType::ScissorPack)));
}
void ComIAP_ControlPack::lastPackBoosterActive(PackType value) {
    PlayerPrefs::SetInt(kKeyLastPackBoosterActive, static_cast<int>(value));
}

// The frequencies are read at each use, so a changed configuration applies to counts already
// stored: a count of 6 is due at frequency 3 but not at 4.
std::int32_t ComIAP_ControlPack::loopShowPack() const { return ConfigManager::Instance()->GetPackShowFrequency(); }
std::int32_t ComIAP_ControlPack::loopShowAds() const { return ConfigManager::Instance()->GetPackAdsShowFrequency(); }
std::int32_t ComIAP_ControlPack::loopShowBooster() const {
    return ConfigManager::Instance()->GetPackBoosterShowFrequency();
}

void ComIAP_ControlPack::ActiveSpecialPack() {
    if (!iapManager) return;
    iapManager->ActivePack(PackType::SpecialPack);
    if (iapManager->GetNumOfPurchase(PackType::SuperPack) > 0) iapManager->ActivePack(PackType::SuperPack);
}

void ComIAP_ControlPack::ActiveBoosterPack() {
    if (!iapManager) return;
    DataManager* data = DataManager::Instance();
    ConfigManager* config = ConfigManager::Instance();
    const int level = DataManager::Level();
    for (const BoosterRow& row : kBoosterRows) {
        // A booster's pack is started only when the player has unlocked the booster and has none
        // left.
        if (level >= config->GetLevelUnLockFeature(row.feature) &&
            data->GetItemData(ItemType::Booster, row.itemId).quantity < 1)
            iapManager->ActivePack(row.pack);
    }
}

// Asking can also change the stored pick: a new one is made when the old is past kBoosterPickAfter
// or no longer live. The pick is shared by the booster packs, so the others get false while it
// stands.
bool ComIAP_ControlPack::IsActivePackBooster(PackType packType) {
    if (!iapManager) return false;
    const std::int64_t now = IAPManager::Now();
    const PackType last = lastPackBoosterActive();
    if (now - lastTimeActivePackBooster() > kBoosterPickAfter || !iapManager->IsActive(last)) {
        std::vector<PackType> live;
        for (PackType pack : kBoosterPacks)
            if (iapManager->IsActive(pack)) live.push_back(pack);
        if (live.empty()) return false;
        PackType pick = live.front();
        // Prefers a pack other than the last: with ScissorPack last and ScissorPack and HammerPack
        // live, HammerPack is picked. If the last is the only live one, it stays and gets a new
        // pick time.
        for (PackType pack : live)
            if (pack != last) {
                pick = pack;
                break;
            }
        lastPackBoosterActive(pick);
        lastTimeActivePackBooster(now);
    }
    return packType == lastPackBoosterActive() && iapManager->IsActive(packType);
}

void ComIAP_ControlPack::ResetCountShowPack() { setShowPack(PackType::SpecialPack, 0); }

std::int32_t ComIAP_ControlPack::getNumOfShowPack(PackType kind) const { return PlayerPrefs::GetInt(CounterKey(kind), 0); }
// Adds the plain value; CountShowPack, which differs only in its first letter, stops at the next
// due count instead.
void ComIAP_ControlPack::countShowPack(PackType kind, std::int32_t value) {
    setShowPack(kind, getNumOfShowPack(kind) + value);
}
void ComIAP_ControlPack::setShowPack(PackType kind, std::int32_t value) { PlayerPrefs::SetInt(CounterKey(kind), value); }

// A result of 0 means that a showing is due: at frequency 3 a count of 6 gives 0 and 7 gives 1.
// Frequency -1 makes every count due, and 0 is caught first because dividing by it is undefined.
std::int32_t ComIAP_ControlPack::Remainder(std::int32_t count, std::int32_t frequency) {
    if (frequency == 0) return count;
    if (frequency == -1) return 0;
    return count % frequency;
}

// With a positive frequency a large step stops at the next multiple, so no due showing is jumped
// over: count 4, value 5 and frequency 3 give d = 2 and a new count of 6.
std::int32_t ComIAP_ControlPack::Advance(std::int32_t count, std::int32_t value, std::int32_t frequency) {
    const std::int32_t d = frequency - Remainder(count, frequency);
    return count + std::min(value, d);
}

void ComIAP_ControlPack::CountShowPack(std::int32_t value) {
    setShowPack(PackType::SpecialPack, Advance(getNumOfShowPack(PackType::SpecialPack), value, loopShowPack()));
}
void ComIAP_ControlPack::CountShowPackAds(std::int32_t value) {
    setShowPack(PackType::RemoveAdsFull, Advance(getNumOfShowPack(PackType::RemoveAdsFull), value, loopShowAds()));
}
void ComIAP_ControlPack::CountShowPackBooster(std::int32_t value, PackType kind) {
    setShowPack(kind, Advance(getNumOfShowPack(kind), value, loopShowBooster()));
}
bool ComIAP_ControlPack::CheckShowPack() const {
    return Remainder(getNumOfShowPack(PackType::SpecialPack), loopShowPack()) == 0;
}
bool ComIAP_ControlPack::CheckShowPackBooster(PackType kind) const {
    return Remainder(getNumOfShowPack(kind), loopShowBooster()) == 0;
}
bool ComIAP_ControlPack::CheckShowPackAds() const {
    return ConfigManager::CF_LevelShowPackAds().find(std::to_string(DataManager::Level()) + ",") != std::string::npos;
}

} // namespace Vornic
