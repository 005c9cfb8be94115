/*
 * Loads the player record from PlayerPrefs in Awake, then turns the resource lines raised through
 * GameEvent into balance changes and inventory entries. Two stores are in play: the record is
 * rewritten as a whole by SaveData after a change through SetString or ModifyItemData, while
 * balances and the level go through GameRes. The string map lives in userDicDataPref and reaches
 * the record as JSON text in prefData when SaveData runs. Awake loads the record first, then
 * initialises DataUserManager and subscribes; OnDestroy drops the subscriptions, some of whose
 * callbacks capture this object.
 */
#include "core/DataManager.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include <nlohmann/json.hpp>

#include "ads/AdsHelper.h"
#include "ads/AdsHelperWrapper.h"
#include "core/ConfigManager.h"
#include "core/DataUserManager.h"
#include "core/EFeature.h"
#include "core/GameEvent.h"
#include "core/ZkTime.h"
#include "economy/HeartManager.h"
#include "economy/IResourceTarget.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/GameHelper.h"
#include "sdk/GameRes.h"
#include "sdk/Level_type.h"

using zentrik::sdk::GameRes;
using zentrik::sdk::RES_type;

namespace {

constexpr std::string_view kPrefixRope = "ROPE_";
constexpr std::string_view kPrefixBooster = "BOOSTER_";
constexpr std::string_view kPrefixPin = "PIN_";
// Booster kinds start at BOOSTER_Scissor; their inventory ids at 0.
constexpr int kFirstBoosterKind = static_cast<int>(RES_type::BOOSTER_Scissor);
// Ad kinds of AdsHelper::CBShowFullGift that count as full-screen shows.
constexpr int kAdKindInterstitial = 1;
constexpr int kAdKindRewarded = 2;

// The number after the prefix, or -1 when there is none.
int SkinNumber(std::string_view name, std::string_view prefix) {
    // The caller must have checked the prefix: substr throws when the name is shorter than it.
    const std::string_view rest = name.substr(prefix.size());
    int n = -1;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    // The whole rest must be a number: "ROPE_12" gives 12, while "ROPE_" and "ROPE_12a" give -1. A
    // negative number is returned as it stands, so callers test for n >= 0.
    if (ec != std::errc() || end != rest.data() + rest.size()) return -1;
    return n;
}

// Current time in Unix ms, taken from ZkTime when an instance exists and from GameHelper
// otherwise.
std::int64_t NowMs() {
    if (gametime::ZkTime* clock = gametime::ZkTime::Instance()) return clock->GetUtcTime();
    return zentrik::sdk::GameHelper::CurrentTimeMilisReal();
}

// A zero amount counts as a reward.
LogEvent::ReasonItem ReasonOf(int amount) {
    return amount < 0 ? LogEvent::ReasonItem::use : LogEvent::ReasonItem::reward;
}

} // namespace

std::int32_t DataManager::DataLevelVersion() { return engine::PlayerPrefs::GetInt(kKeyDataLevelVersion, 0); }

void DataManager::DataLevelVersion(std::int32_t value) { engine::PlayerPrefs::SetInt(kKeyDataLevelVersion, value); }

// --- creation ---------------------------------------------------------------

void DataManager::Awake() {
    _instance = this;
    // The cache stays at 2 unless the preference is still 0 and the level has reached the unlock
    // level of Building; then it becomes 0 and the preference is set to 1. Without a ConfigManager
    // the check is skipped and the preference left alone.
    StateTutorialModeBuidingCache = 2;
    if (engine::PlayerPrefs::GetInt(kKeyShowTutorialModeBuilding, 0) == 0) {
        if (ConfigManager* config = ConfigManager::Instance();
            config && Level() >= config->GetLevelUnLockFeature(EFeature::Building)) {
            StateTutorialModeBuidingCache = 0;
            engine::PlayerPrefs::SetInt(kKeyShowTutorialModeBuilding, 1);
        }
    }
    DataUserManager = gameObject()->GetComponentInChildren<master::DataUserManager>(true);
    PathDataLevel = engine::Application::persistentDataPath() + kFolderDataLevel;
    // LoadData leaves userData non-null on each of its paths, so the record is there when
    // DataUserManager initialises and when the first event arrives.
    LoadData();
    if (DataUserManager) DataUserManager->Initialize();
    RegisterEvent();
}

void DataManager::OnDestroy() { RemoveEvent(); }

void DataManager::RegisterEvent() {
    // Guards against a second subscription, which would apply each reward twice and overwrite the
    // tokens needed to unsubscribe.
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    tokenReceiveResource_ = GameEvent::OnReceiveResource.Subscribe(
        [this](LogEvent::ReasonItem reason, const std::string& where, const std::vector<DataResource>& lines) {
            receiveResource(reason, where, lines);
        });
    tokenShowFullGift_ = zentrik::sdk::AdsHelper::CBShowFullGift.Subscribe([](int kind) {
        if (kind == kAdKindInterstitial || kind == kAdKindRewarded) ++AdsHelperWrapper::countShowFull;
    });
    tokenSendData_ = GameEvent::OnSendDataToServer.Subscribe(
        [this](const std::shared_ptr<DataUser>& user) { OnSendDataToServer(user); });
    tokenReceivedData_ = GameEvent::OnReceivedDataToServer.Subscribe(
        [this](const std::shared_ptr<DataUser>& user) { OnReceivedDataToServer(user); });
}

// Must run before the object goes away, because callbacks capture this. The flag makes a repeated
// call harmless and lets RegisterEvent subscribe again.
void DataManager::RemoveEvent() {
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    GameEvent::OnReceiveResource.Unsubscribe(tokenReceiveResource_);
    zentrik::sdk::AdsHelper::CBShowFullGift.Unsubscribe(tokenShowFullGift_);
    GameEvent::OnSendDataToServer.Unsubscribe(tokenSendData_);
    GameEvent::OnReceivedDataToServer.Unsubscribe(tokenReceivedData_);
}

// --- record and map ---------------------------------------------------------

bool DataManager::IsKeptOnFirstRun(std::string_view key) {
    for (std::string_view prefix : kKeptPrefixesOnFirstRun) {
        if (key.starts_with(prefix)) return true;
    }
    // These keys must match in full, unlike the prefixes above.
    return std::find(kKeptKeysOnFirstRun.begin(), kKeptKeysOnFirstRun.end(), key) != kKeptKeysOnFirstRun.end();
}

void DataManager::ClearOldLayout() {
    for (const std::string& key : engine::PlayerPrefs::Keys()) {
        if (!IsKeptOnFirstRun(key)) engine::PlayerPrefs::DeleteKey(key);
    }
    // The common level counter is cached; its preference is gone.
    GameRes::lvCommon = -1;
}

void DataManager::LoadData() {
    // The map is static and can hold entries from an earlier load. The flag goes up before any
    // branch because GetString, GetInt and SetString ignore the map while it is false.
    userDicDataPref.clear();
    hasUserDicDataPref = true;
    if (newDataFlag() == 0) {
        ClearOldLayout();
        // The flag is written after the clean-up because its own key is not among the kept ones:
        // set earlier, it would be deleted and the next start would wipe the preferences again.
        newDataFlag(1);
        CreateNewData();
        return;
    }
    const std::string stored = userDataPref();
    if (stored.empty()) {
        CreateNewData();
        return;
    }
    try {
        // Both parses fill locals, and the members are assigned only once both have succeeded, so
        // a broken prefData cannot leave a new record paired with an empty map.
        auto record = std::make_shared<PlayerData>();
        nlohmann::ordered_json::parse(stored).get_to(*record);
        std::map<std::string, std::string> map;
        if (!record->prefData.empty()) nlohmann::json::parse(record->prefData).get_to(map);
        userData = record;
        userDicDataPref = std::move(map);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DataManager: \"user_data\" is not a player record, starting a new one (") +
                           e.what() + ")");
        // The unreadable text is copied to "user_data.damaged" first, because CreateNewData
        // overwrites "user_data" at once. A later damaged record replaces this copy.
        engine::PlayerPrefs::SetString(std::string(kKeyUserData) + ".damaged", stored);
        CreateNewData();
    }
}

void DataManager::CreateNewData() {
    // Only the record is replaced. The map is left as it is, and SaveData writes it into the new
    // record; on the paths from LoadData it is empty.
    userData = std::make_shared<PlayerData>();
    SaveData();
}

void DataManager::SaveData() {
    if (!userData) return;
    // The map is refreshed into prefData before the record is serialised; in the other order the
    // stored record would carry the previous map. The result is JSON text nested as a string
    // inside JSON.
    userData->prefData = nlohmann::json(userDicDataPref).dump();
    userDataPref(nlohmann::ordered_json(*userData).dump());
}

// Rebuilds the map from prefData of the record in memory, without reading the preference again.
// Map entries not yet saved are lost, and text that does not parse leaves the map empty.
void DataManager::ReloadPref() {
    engine::Log::Info("Reload");
    userDicDataPref.clear();
    hasUserDicDataPref = true;
    if (!userData || userData->prefData.empty()) return;
    try {
        nlohmann::json::parse(userData->prefData).get_to(userDicDataPref);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DataManager: the string map does not parse (") + e.what() + ")");
    }
}

std::string DataManager::GetString(const std::string& key, const std::string& defaultValue) {
    if (!hasUserDicDataPref) return defaultValue;
    auto found = userDicDataPref.find(key);
    return found == userDicDataPref.end() ? defaultValue : found->second;
}

int DataManager::GetInt(const std::string& key, int defaultValue) {
    if (!hasUserDicDataPref) return defaultValue;
    auto found = userDicDataPref.find(key);
    if (found == userDicDataPref.end()) return defaultValue;
    int value = defaultValue;
    const std::string& text = found->second;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text that is not entirely a number, or does not fit an int, yields the default: "12" gives
    // 12, "12x" the default.
    if (ec != std::errc() || end != text.data() + text.size()) return defaultValue;
    return value;
}

void DataManager::SetString(const std::string& key, const std::string& value) {
    if (!hasUserDicDataPref) return;
    // Each call serialises and writes the whole record, so many calls in a row are costly. Without
    // a record the value stays in the map alone until a later save.
    userDicDataPref[key] = value;
    SaveData();
}

void DataManager::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

std::string DataManager::userDataPref() { return engine::PlayerPrefs::GetString(kKeyUserData, ""); }

void DataManager::userDataPref(std::string_view value) { engine::PlayerPrefs::SetString(kKeyUserData, value); }

int DataManager::newDataFlag() { return engine::PlayerPrefs::GetInt(kKeyNewDataFlag, 0); }

void DataManager::newDataFlag(int value) { engine::PlayerPrefs::SetInt(kKeyNewDataFlag, value); }

// --- balances ---------------------------------------------------------------

int DataManager::Gold() { return GameRes::GetRes(RES_type::GOLD, 0); }

int DataManager::Ticket() { return GameRes::GetRes(RES_type::Ticket, kDefaultTicket); }

int DataManager::Heart() { return GameRes::GetRes(RES_type::Heart, HeartManager::MAX_HEART()); }

int DataManager::CUP_PVP() { return GameRes::GetRes(RES_type::CUP_PVP, 0); }

void DataManager::AddGold(int amount, const std::string& where, float delayUpdateDisplay, bool isLog) {
    // The old balance is read before AddRes changes it, since the event needs both values. With 30
    // gold and an amount of -50 it announces 30 and 0.
    const int old = Gold();
    GameRes::AddRes(RES_type::GOLD, amount, where, 0);
    if (isLog) {
        // Gold from the doubled win reward is logged as watched ads, whatever its sign; elsewhere
        // the sign decides.
        const LogEvent::ReasonItem reason =
            where == kWhereWinGameX2 ? LogEvent::ReasonItem::watch_ads : ReasonOf(amount);
        const DataResource line(RES_type::GOLD, amount);
        LogEvent::LogResource(reason, where, std::span<const DataResource>(&line, 1));
    }
    if (amount < 0) IResourceTarget::UpdateAmount(RES_type::GOLD);
    OnAddGold.Raise(old, std::max(0, old + amount), delayUpdateDisplay);
}

void DataManager::AddTicket(int amount, const std::string& where, float delayUpdateDisplay, bool isLog) {
    const int old = Ticket();
    // The default is the one Ticket() reads with, so an unset balance means the same number in
    // both places.
    GameRes::AddRes(RES_type::Ticket, amount, where, kDefaultTicket);
    if (isLog) {
        const DataResource line(RES_type::Ticket, amount);
        LogEvent::LogResource(ReasonOf(amount), where, std::span<const DataResource>(&line, 1));
    }
    OnAddTicket.Raise(old, std::max(0, old + amount), delayUpdateDisplay);
}

void DataManager::AddHeart(int amount, const std::string& where, bool hasAnimation, int typeHeart, bool /*isLog*/,
                           const std::string& /*reason*/) {
    // A nonzero typeHeart extends the unlimited period and leaves the heart balance alone;
    // OnAddHeart is not raised.
    if (typeHeart != 0) {
        const std::int64_t now = NowMs();
        const std::int64_t end = HeartManager::infinityEndTime;
        // Time is added to the later of now and the current end, so a running period is prolonged
        // and an expired one starts afresh. With now 1000 and amount 500, an end of 1200 becomes
        // 1700 and an end of 400 becomes 1500. The amount is added unscaled to a millisecond
        // value.
        HeartManager::InfinityEndTime((end < now ? now : end) + amount);
        return;
    }
    const int old = Heart();
    GameRes::AddRes(RES_type::Heart, amount, where, HeartManager::MAX_HEART());
    OnAddHeart.Raise(old, std::max(0, old + amount), hasAnimation);
}

void DataManager::AddCupPVP(int amount, const std::string& where, float /*delayUpdateDisplay*/) {
    GameRes::AddRes(RES_type::CUP_PVP, amount, where, 0);
}

// Counts and logs a purchase; neither the inventory nor a balance changes here. A type outside the
// range up to Hammer is logged as BOOSTER_Scissor.
void DataManager::AddBooster(LogEvent::ReasonItem reason, const std::string& position, EBoosterType type,
                             int amount) {
    CountBuyBooster[type] += amount;
    const int index = static_cast<int>(type);
    const RES_type kind = index >= 0 && index <= static_cast<int>(EBoosterType::Hammer)
                              ? static_cast<RES_type>(kFirstBoosterKind + index)
                              : RES_type::BOOSTER_Scissor;
    const DataResource line(kind, amount);
    LogEvent::LogResource(reason, position, std::span<const DataResource>(&line, 1));
}

// Picks the target of each line by the prefix of its enum name, then by the exact kind; kinds
// matched by neither go to GameRes unchanged. The helpers are called with logging off because the
// whole list is logged once at the end.
void DataManager::receiveResource(LogEvent::ReasonItem reason, const std::string& where,
                                  const std::vector<DataResource>& resources) {
    if (resources.empty()) return;
    for (const DataResource& line : resources) {
        const std::string_view s = engine::EnumName(line.resType);
        if (s.starts_with(kPrefixRope)) {
            const int n = SkinNumber(s, kPrefixRope);
            // A name without a usable number adds nothing to the inventory, yet its line still
            // appears in the log below.
            if (n >= 0) AddItemQuantity(ItemType::Rope, n, line.amount);
        } else if (s.starts_with(kPrefixBooster)) {
            // A booster is booked twice, in GameRes and in the inventory. BoosterScissor and its
            // siblings read the inventory, so both must move together.
            GameRes::AddRes(line.resType, line.amount, where, 0);
            AddItemQuantity(ItemType::Booster, static_cast<int>(line.resType) - kFirstBoosterKind, line.amount);
        } else if (s.starts_with(kPrefixPin)) {
            const int n = SkinNumber(s, kPrefixPin);
            if (n >= 0) AddItemQuantity(ItemType::Pin, n, line.amount);
        } else if (line.resType == RES_type::Heart) {
            AddHeart(line.amount, where, false, 0);
        } else if (line.resType == RES_type::UnlimitedHeart) {
            AddHeart(line.amount, where, false, 1);
        } else if (line.resType == RES_type::Ticket) {
            AddTicket(line.amount, where, 0.f, false);
        } else if (line.resType == RES_type::GOLD) {
            AddGold(line.amount, where, 0.f, false);
        } else {
            GameRes::AddRes(line.resType, line.amount, where, 0);
        }
    }
    LogEvent::LogResource(reason, where, resources);
}

// --- inventory and items ----------------------------------------------------

ItemData DataManager::GetItemData(ItemType type, int id) const {
    // Returns a copy, so changes reach the record only through ModifyItemData. An item not owned
    // yet comes back as a fresh entry that is not stored.
    if (userData) {
        for (const ItemData& item : userData->inventory) {
            if (item.itemType == type && item.itemID == id) return item;
        }
    }
    return ItemData(type, id);
}

void DataManager::ModifyItemData(const ItemData& newData) {
    if (!userData) userData = std::make_shared<PlayerData>();
    // Type and id together identify an entry: a match is overwritten whole, otherwise one is
    // appended, so this method adds no duplicates.
    auto found = std::find_if(userData->inventory.begin(), userData->inventory.end(), [&](const ItemData& item) {
        return item.itemType == newData.itemType && item.itemID == newData.itemID;
    });
    if (found != userData->inventory.end()) {
        *found = newData;
    } else {
        userData->inventory.push_back(newData);
    }
    // Saved before the event, so listeners find the new entry already stored.
    SaveData();
    OnItemDataModified.Raise(newData);
}

void DataManager::AddItemQuantity(ItemType type, int id, int amount) {
    ItemData item = GetItemData(type, id);
    item.quantity += amount;
    ModifyItemData(item);
}

int DataManager::BoosterScissor() const { return GetItemData(ItemType::Booster, 0).quantity; }

int DataManager::BoosterFreezeTime() const { return GetItemData(ItemType::Booster, 1).quantity; }

int DataManager::BoosterShuffle() const { return GetItemData(ItemType::Booster, 2).quantity; }

int DataManager::BoosterHammer() const { return GetItemData(ItemType::Booster, 3).quantity; }

int DataManager::GET_ID_ITEM_USING(ItemType type, int defaultID) {
    return engine::PlayerPrefs::GetInt(kPrefixItemUsing + engine::EnumToString(type), defaultID);
}

void DataManager::SET_ID_ITEM_USING(ItemType type, int id) {
    // Choosing a rope resets the change counter, even when the same rope is chosen again.
    if (type == ItemType::Rope) engine::PlayerPrefs::SetInt(kKeyCountChangeRope, 0);
    // The avatar is kept in the record as well as in the preference below; both are updated here.
    if (type == ItemType::Avatar && userData) {
        userData->avatarID = id;
        SaveData();
    }
    engine::PlayerPrefs::SetInt(kPrefixItemUsing + engine::EnumToString(type), id);
}

engine::Sprite DataManager::GetAvatarBG(int id) const {
    // The empty case must leave first, as clamp needs an upper bound not below 0. With four
    // sprites, id -1 gives the first and id 9 the last.
    if (avaBGs.empty()) return {};
    return avaBGs[static_cast<std::size_t>(std::clamp(id, 0, static_cast<int>(avaBGs.size()) - 1))];
}

// --- level and profile ------------------------------------------------------

int DataManager::Level() { return GameRes::GetLevel(zentrik::sdk::Level_type::Normal); }

void DataManager::Level(int value) {
    GameRes::SetLevel(zentrik::sdk::Level_type::Normal, value);
    // The common counter rises by one step per call, whatever value is set, so setting the same
    // level twice still advances it.
    GameRes::IncreaseLevel(zentrik::sdk::Level_type::Common);
    // This method is static, so the profile is reached through the instance and is skipped while
    // there is none.
    if (DataManager* self = _instance.get(); self && self->DataUserManager) self->DataUserManager->SetLevel(value);
}

// The profile calls from here on forward to DataUserManager; without one they return null or 0,
// and a rename is dropped.
std::shared_ptr<DataUser> DataManager::GetMyInfo() {
    return DataUserManager ? DataUserManager->GetDataUser() : nullptr;
}

void DataManager::ChangeUserName(const std::string& name) {
    if (DataUserManager) DataUserManager->ChangeUserName(name);
}

int DataManager::DayInstall() const { return DataUserManager ? DataUserManager->DayInstall() : 0; }

int DataManager::DayLogin() const { return DataUserManager ? DataUserManager->DayLogin() : 0; }

int DataManager::SectionLogin() const { return DataUserManager ? DataUserManager->SectionLogin() : 0; }
