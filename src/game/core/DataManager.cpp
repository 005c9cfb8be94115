/*
 * Keeps the player's progress on the device and answers for it: balances through GameRes,
 * inventory and a string map inside one JSON record, counters as single preferences, and level
 * speed records in encrypted files. Awake loads all of it before subscribing to events, and
 * OnDestroy unsubscribes. Rewards arrive at receiveResource, which sends each line to a balance,
 * the inventory or both; inventory changes pass through ModifyItemData, which saves the whole
 * record and then raises an event. Finished levels are scored into the speed records, whose
 * averages later choose a personalised time limit.
 */
#include "core/DataManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "ads/AdsHelper.h"
#include "ads/AdsHelperWrapper.h"
#include "core/ConfigManager.h"
#include "core/DB_SpriteResourceSO.h"
#include "core/DataUserManager.h"
#include "core/EFeature.h"
#include "core/GameEvent.h"
#include "core/SaveLoadUtil.h"
#include "core/ZkTime.h"
#include "economy/CollectionCardManager.h"
#include "economy/HeartManager.h"
#include "economy/IResourceTarget.h"
#include "events/JourneyManager.h"
#include "flow/GameManager.h"
#include "level_data/DB_LevelConfig.h"
#include "level_data/DataLevelExtractor.h"
#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/text/JsonParse.h"
#include "online/SocketHub.h"
#include "sdk/GameHelper.h"
#include "sdk/GameRes.h"
#include "sdk/Level_type.h"

using zentrik::sdk::GameRes;
using zentrik::sdk::RES_type;

namespace {

// These prefixes are matched against the member names of RES_type, so renaming a member can change
// where receiveResource sends its reward. "ROPE_3", for example, ends up as rope skin 3 in the
// inventory.
constexpr std::string_view kPrefixRope = "ROPE_";
constexpr std::string_view kPrefixBooster = "BOOSTER_";
constexpr std::string_view kPrefixPin = "PIN_";
// Booster kinds start at BOOSTER_Scissor; their inventory ids at 0.
constexpr int kFirstBoosterKind = static_cast<int>(RES_type::BOOSTER_Scissor);
// Ad kinds of AdsHelper::CBShowFullGift that count as full-screen shows.
constexpr int kAdKindInterstitial = 1;
constexpr int kAdKindRewarded = 2;

// Prefers the game's own clock and falls back to the helper's clock while no ZkTime instance
// exists.
std::int64_t NowMs() {
    if (gametime::ZkTime* clock = gametime::ZkTime::Instance()) return clock->GetUtcTime();
    return zentrik::sdk::GameHelper::CurrentTimeMilisReal();
}

// The time limit of a level row, with the default for a row without one.
float TimeLimitOf(const DB_LevelConfig& levelConfig) {
    // A zero or negative limit counts as missing, which also keeps the divisor in PointOfTimeLeft
    // above zero.
    if (levelConfig.TimeLimit > 0) return static_cast<float>(levelConfig.TimeLimit);
    engine::Log::Warning("DataManager: level " + std::to_string(levelConfig.Level) +
                         " has no time limit, scoring it against 100 s");
    return DataManager::kDefaultTimeLimit;
}

// The share of the time limit left, 0..100.
float PointOfTimeLeft(float timePlay, const DB_LevelConfig& levelConfig) {
    // With a limit of 120, a play time of 30 gives 100 - 25 = 75. A play time beyond the limit
    // would go negative and is clamped to 0.
    return std::clamp(100.0f - timePlay / TimeLimitOf(levelConfig) * 100.0f, 0.0f, 100.0f);
}

// The rank reached on a period table of two or more thresholds: 1 + the first
// index whose threshold the play time reaches, or the table size.
int RankOnPeriods(const std::vector<std::int32_t>& periods, float timePlay) {
    // The scan stops at the first threshold reached, so the order of the table decides the rank.
    // With {90, 60, 30}, a play time of 95 gives 1, 65 gives 2 and 35 gives 3.
    for (std::size_t i = 0; i < periods.size(); ++i) {
        if (timePlay >= static_cast<float>(periods[i])) return static_cast<int>(i) + 1;
    }
    // A time that reaches no threshold shares the last rank: with {90, 60, 30}, 10 gives 3 just as
    // 35 does.
    return static_cast<int>(periods.size());
}

// Parses a decimal integer and reports through ok whether the whole text was one. On failure the
// result is 0, so callers have to look at ok to tell that from a real zero.
int ParseInt(std::string_view text, bool& ok) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the end of the text rejects "12a". An empty text, a leading space, a leading plus
    // or a number too large for int fails as well, because from_chars accepts none of them.
    ok = ec == std::errc() && end == text.data() + text.size();
    return value;
}

// 64-bit values are kept as decimal text, since the integer preferences used here carry an int. A
// missing, malformed or overflowing text reads as 0.
std::int64_t GetInt64(const char* key) {
    const std::string text = engine::PlayerPrefs::GetString(key, "0");
    bool ok = false;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    ok = ec == std::errc() && end == text.data() + text.size();
    return ok ? value : 0;
}

void SetInt64(const char* key, std::int64_t value) { engine::PlayerPrefs::SetString(key, std::to_string(value)); }

// Any positive number counts as set, while SetFlag writes only 1 or 0.
bool GetFlag(const char* key) { return engine::PlayerPrefs::GetInt(key, 0) > 0; }

void SetFlag(const char* key, bool value) { engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }

// A zero amount is logged as a reward, not as a use.
LogEvent::ReasonItem ReasonOf(int amount) {
    return amount < 0 ? LogEvent::ReasonItem::use : LogEvent::ReasonItem::reward;
}

} // namespace

std::int32_t DataManager::DataLevelVersion() { return engine::PlayerPrefs::GetInt(kKeyDataLevelVersion, 0); }

void DataManager::DataLevelVersion(std::int32_t value) { engine::PlayerPrefs::SetInt(kKeyDataLevelVersion, value); }

// --- creation ---------------------------------------------------------------

void DataManager::Awake() {
    _instance = this;
    // The cache drops to 0 only in the run that first finds the player at or above the Building
    // unlock level. That run also sets the preference to 1, so the next Awake leaves the cache at
    // 2.
    StateTutorialModeBuidingCache = 2;
    if (engine::PlayerPrefs::GetInt(kKeyShowTutorialModeBuilding, 0) == 0) {
        // Without a ConfigManager the preference stays 0, so the check is made again at the next
        // Awake.
        if (ConfigManager* config = ConfigManager::Instance();
            config && Level() >= config->GetLevelUnLockFeature(EFeature::Building)) {
            StateTutorialModeBuidingCache = 0;
            engine::PlayerPrefs::SetInt(kKeyShowTutorialModeBuilding, 1);
        }
    }
    // The result may be null, which is why the methods below test DataUserManager before using it.
    DataUserManager = gameObject()->GetComponentInChildren<master::DataUserManager>(true);
    PathDataLevel = engine::Application::persistentDataPath() + kFolderDataLevel;
    // LoadData goes first because on a first run it wipes old preferences; the steps after it
    // would otherwise read or write values that are about to be deleted. Events are subscribed
    // last, so no handler runs before the record and the speed data exist.
    LoadData();
    loadDataLevelChallenge();
    loadDataLevelPoint();
    if (DataUserManager) DataUserManager->Initialize();
    RegisterEvent();
}

void DataManager::OnDestroy() {
    RemoveEvent();
    // The extractor holds a raw pointer into data owned here, so it is cleared before that data
    // goes. The comparison leaves the pointer alone when it already refers to another object's
    // data.
    if (DataLevelExtractor::PlayerLevelChallenge == dataLevelChallenge.get()) {
        DataLevelExtractor::PlayerLevelChallenge = nullptr;
    }
}

void DataManager::RegisterEvent() {
    // A second call must not subscribe again: each reward event would then be granted twice, and
    // the first set of tokens would be overwritten and could no longer be unsubscribed.
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    // This handler and several below capture this, so RemoveEvent has to run before the object is
    // destroyed.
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
    // Once logged in to the game server, fetch the server-facing record once.
    subLogged = SocketHub::IsLoggedGame.Subscribe([this](const bool& logged) {
        // The flag is never cleared in these methods, so logging out and in again does not trigger
        // another fetch.
        if (!logged || PushNewDataOnStart) return;
        PushNewDataOnStart = true;
        if (DataUserManager) DataUserManager->GetDataUser();
    });
    tokenNewDay_ = GameEvent::OnNewDay.Subscribe([] { OnNewDay(); });
}

void DataManager::RemoveEvent() {
    // Mirrors RegisterEvent: a new subscription there needs its token released here. Clearing the
    // flag allows a later RegisterEvent to subscribe afresh.
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    GameEvent::OnReceiveResource.Unsubscribe(tokenReceiveResource_);
    zentrik::sdk::AdsHelper::CBShowFullGift.Unsubscribe(tokenShowFullGift_);
    GameEvent::OnSendDataToServer.Unsubscribe(tokenSendData_);
    GameEvent::OnReceivedDataToServer.Unsubscribe(tokenReceivedData_);
    SocketHub::IsLoggedGame.Unsubscribe(subLogged);
    GameEvent::OnNewDay.Unsubscribe(tokenNewDay_);
}

// --- journey backgrounds ------------------------------------------------------

engine::Routine DataManager::LoadAllBackGroudJourneyAsync() {
    const std::shared_ptr<EventJourney::DataBGJourneySO> table =
        EventJourney::JourneyManager::Instance()->DataBGJourneySO();
    if (!table) engine::Log::Error("DataManager: the journey has no background table");
    // The wait works on its own list of handles, because handlesBGJourney may be changed or
    // cleared while the coroutine is suspended.
    std::vector<engine::AddressablesHandle> loads;
    if (table) {
        for (std::size_t k = 0; k < table->SpritesBG.size(); ++k) {
            const int index = static_cast<int>(k);
            // A reload gives the image loaded before back instead of dropping it.
            if (auto previous = handlesBGJourney.find(index);
                previous != handlesBGJourney.end() && previous->second.IsValid())
                engine::Addressables::Release(previous->second);
            // The map index is the position in SpritesBG, so a reload replaces the handle stored
            // for the same position.
            handlesBGJourney[index] =
                engine::Addressables::LoadAssetAsync<engine::Sprite>(table->SpritesBG[k].IconBGReferenceT);
            loads.push_back(handlesBGJourney[index]);
        }
    }
    // An invalid handle counts as finished, so a load that never started or was released meanwhile
    // cannot hold the wait forever. An empty list is finished at once, which is also the case when
    // there is no table.
    engine::WaitUntil allLoaded([loads] {
        return std::all_of(loads.begin(), loads.end(),
                           [](const engine::AddressablesHandle& h) { return !h.IsValid() || h.IsDone(); });
    });
    co_await allLoaded;
    // Reached even without a table, so listeners are told that loading has ended, not that every
    // image is there.
    if (EventJourney::JourneyManager::OnLoadDoneAddress.SubscriberCount() > 0)
        EventJourney::JourneyManager::OnLoadDoneAddress.Raise();
}

void DataManager::ReleaseAllBGJourneyHandles() {
    for (const auto& [index, handle] : handlesBGJourney) {
        if (!handle.IsValid()) continue;
        engine::Log::Info(engine::Format("Realse rope: {0}", index));
        engine::Addressables::Release(handle);
    }
    // Clearing the map keeps the next load from finding these handles and releasing them a second
    // time.
    handlesBGJourney.clear();
}

// --- record and map ---------------------------------------------------------

bool DataManager::IsKeptOnFirstRun(std::string_view key) {
    // A key survives if it begins with a kept prefix or equals a kept key in full; matching is
    // case-sensitive.
    for (std::string_view prefix : kKeptPrefixesOnFirstRun) {
        if (key.starts_with(prefix)) return true;
    }
    return std::find(kKeptKeysOnFirstRun.begin(), kKeptKeysOnFirstRun.end(), key) != kKeptKeysOnFirstRun.end();
}

// Deletes every preference that IsKeptOnFirstRun does not list. A new preference that has to
// survive the first run must therefore be added to one of the two kept lists.
void DataManager::ClearOldLayout() {
    for (const std::string& key : engine::PlayerPrefs::Keys()) {
        if (!IsKeptOnFirstRun(key)) engine::PlayerPrefs::DeleteKey(key);
    }
    // The common level counter is cached; its preference is gone.
    GameRes::lvCommon = -1;
}

bool DataManager::ClearOldLayoutOnFirstRun() {
    // Any value other than 0 means the clearing has already been done on this device.
    if (newDataFlag() != 0) return false;
    ClearOldLayout();
    // Written after the wipe, for two reasons: the wipe could delete the flag again, and a run
    // that breaks off halfway repeats the wipe at the next start.
    newDataFlag(1);
    return true;
}

void DataManager::LoadData() {
    // The map starts empty and marked as loaded, so on each path below GetString and SetString
    // work afterwards, even when a new record has to be made.
    userDicDataPref.clear();
    hasUserDicDataPref = true;
    if (ClearOldLayoutOnFirstRun()) {
        CreateNewData();
        return;
    }
    const std::string stored = userDataPref();
    if (stored.empty()) {
        CreateNewData();
        return;
    }
    try {
        // Record and map are parsed into locals and handed over only when both have succeeded, so
        // a failure in the second cannot leave a new record paired with the wrong map.
        auto record = std::make_shared<PlayerData>();
        engine::ParseJsonOrThrow<nlohmann::ordered_json>(stored).get_to(*record);
        std::map<std::string, std::string> map;
        // prefData is JSON text stored as a string inside the record's own JSON, so it needs a
        // second parse. An empty text means an empty map.
        if (!record->prefData.empty()) engine::ParseJsonOrThrow(record->prefData).get_to(map);
        userData = record;
        userDicDataPref = std::move(map);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DataManager: \"user_data\" is not a player record, starting a new one (") +
                           e.what() + ")");
        // The unreadable text is copied to a second key before CreateNewData overwrites the
        // original. A later failure replaces this copy, so only the latest damaged text is kept.
        engine::PlayerPrefs::SetString(std::string(kKeyUserData) + ".damaged", stored);
        CreateNewData();
    }
}

// Leaves the string map as it is, and SaveData writes that map into the new record; LoadData has
// emptied it before calling.
void DataManager::CreateNewData() {
    userData = std::make_shared<PlayerData>();
    SaveData();
}

void DataManager::SaveData() {
    // Without a record there is nothing to write, and changes made to the map stay in memory only.
    if (!userData) return;
    // The map has to be folded into the record before the record is dumped; otherwise the stored
    // text would carry the map of the previous save. A map holding a = 1 becomes the string
    // {"a":"1"} in prefData. The dump throws on text that is not valid UTF-8.
    userData->prefData = nlohmann::json(userDicDataPref).dump();
    userDataPref(nlohmann::ordered_json(*userData).dump());
}

void DataManager::ReloadPref() {
    engine::Log::Info("Reload");
    // Cleared before anything is checked, so a missing record, an empty prefData or a failed parse
    // leaves an empty map rather than entries from an earlier record.
    userDicDataPref.clear();
    hasUserDicDataPref = true;
    if (!userData || userData->prefData.empty()) return;
    try {
        engine::ParseJsonOrThrow(userData->prefData).get_to(userDicDataPref);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("DataManager: the string map does not parse (") + e.what() + ")");
    }
}

std::string DataManager::GetString(const std::string& key, const std::string& defaultValue) {
    if (!hasUserDicDataPref) return defaultValue;
    auto found = userDicDataPref.find(key);
    return found == userDicDataPref.end() ? defaultValue : found->second;
}

// The stored text must be a complete int. "12a" or "99999999999" gives the default, just as a
// missing key does.
int DataManager::GetInt(const std::string& key, int defaultValue) {
    if (!hasUserDicDataPref) return defaultValue;
    auto found = userDicDataPref.find(key);
    if (found == userDicDataPref.end()) return defaultValue;
    int value = defaultValue;
    const std::string& text = found->second;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return defaultValue;
    return value;
}

// Each call rewrites the whole player record in the preferences, so many calls in a row cost as
// many full saves. Before the map is loaded the value is dropped without a message.
void DataManager::SetString(const std::string& key, const std::string& value) {
    if (!hasUserDicDataPref) return;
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

// The default is the balance of a player with no stored value. AddTicket passes the same one, so
// that the first change starts from the balance shown here; Heart and AddHeart share their default
// in the same way.
int DataManager::Ticket() { return GameRes::GetRes(RES_type::Ticket, kDefaultTicket); }

int DataManager::Heart() { return GameRes::GetRes(RES_type::Heart, HeartManager::MAX_HEART()); }

int DataManager::CUP_PVP() { return GameRes::GetRes(RES_type::CUP_PVP, 0); }

void DataManager::AddGold(int amount, const std::string& where, float delayUpdateDisplay, bool isLog) {
    // Read before AddRes, because the event at the end reports both the old and the new balance.
    const int old = Gold();
    GameRes::AddRes(RES_type::GOLD, amount, where, 0);
    // receiveResource passes false, since it logs its whole list in one go.
    if (isLog) {
        const LogEvent::ReasonItem reason =
            where == kWhereWinGameX2 ? LogEvent::ReasonItem::watch_ads : ReasonOf(amount);
        const DataResource line(RES_type::GOLD, amount);
        LogEvent::LogResource(reason, where, std::span<const DataResource>(&line, 1));
    }
    // Only spending refreshes the gold displays from here; for a gain, listeners get the old and
    // new amounts and the delay through OnAddGold.
    if (amount < 0) IResourceTarget::UpdateAmount(RES_type::GOLD);
    // The new amount is worked out, not read back, with a floor of zero: 30 gold and an amount of
    // -50 is reported as 30 to 0.
    OnAddGold.Raise(old, std::max(0, old + amount), delayUpdateDisplay);
}

// Follows AddGold, with the ticket default and without the direct refresh of displays on spending.
void DataManager::AddTicket(int amount, const std::string& where, float delayUpdateDisplay, bool isLog) {
    const int old = Ticket();
    GameRes::AddRes(RES_type::Ticket, amount, where, kDefaultTicket);
    if (isLog) {
        const DataResource line(RES_type::Ticket, amount);
        LogEvent::LogResource(ReasonOf(amount), where, std::span<const DataResource>(&line, 1));
    }
    OnAddTicket.Raise(old, std::max(0, old + amount), delayUpdateDisplay);
}

void DataManager::AddHeart(int amount, const std::string& where, bool hasAnimation, int typeHeart, bool /*isLog*/,
                           const std::string& /*reason*/) {
    // Any typeHeart other than 0 extends the unlimited-heart period; the heart balance stays as it
    // is and OnAddHeart is not raised.
    if (typeHeart != 0) {
        const std::int64_t now = NowMs();
        const std::int64_t end = HeartManager::infinityEndTime;
        // Time is added to whichever is later, now or the current end. With now at 1000 and an
        // amount of 200, an end of 1500 moves to 1700, while a lapsed end of 400 becomes 1200. The
        // saturating addition keeps a huge amount from wrapping round. The amount uses the same
        // unit as the clock.
        HeartManager::InfinityEndTime(engine::SaturatingAdd(end < now ? now : end, std::int64_t{amount}));
        return;
    }
    const int old = Heart();
    GameRes::AddRes(RES_type::Heart, amount, where, HeartManager::MAX_HEART());
    OnAddHeart.Raise(old, std::max(0, old + amount), hasAnimation);
}

void DataManager::AddCupPVP(int amount, const std::string& where, float delayUpdateDisplay) {
    // Unlike the other Add methods, this one reports the balance read back after the change
    // instead of a computed one.
    const int old = CUP_PVP();
    GameRes::AddRes(RES_type::CUP_PVP, amount, where, 0);
    OnAddCupPVP.Raise(old, CUP_PVP(), delayUpdateDisplay);
}

void DataManager::AddBooster(LogEvent::ReasonItem reason, const std::string& position, EBoosterType type,
                             int amount) {
    // This method only counts and logs. Neither the GameRes balance nor the inventory changes
    // here; receiveResource is where granted boosters are added.
    CountBuyBooster[type] += amount;
    const int index = static_cast<int>(type);
    // Relies on the booster members of RES_type being consecutive and in the order of
    // EBoosterType, so type 2 maps to kFirstBoosterKind + 2. A type outside the range is logged as
    // BOOSTER_Scissor.
    const RES_type kind = index >= 0 && index <= static_cast<int>(EBoosterType::Hammer)
                              ? static_cast<RES_type>(kFirstBoosterKind + index)
                              : RES_type::BOOSTER_Scissor;
    const DataResource line(kind, amount);
    LogEvent::LogResource(reason, position, std::span<const DataResource>(&line, 1));
}

void DataManager::receiveResource(LogEvent::ReasonItem reason, const std::string& where,
                                  const std::vector<DataResource>& resources) {
    if (resources.empty()) return;
    for (const DataResource& line : resources) {
        // Lines are routed by the kind's member name first and by its value after that, so a kind
        // whose name begins with one of the prefixes never reaches the later branches.
        const std::string_view s = engine::EnumName(line.resType);
        if (s.starts_with(kPrefixRope)) {
            const std::optional<int> n = DB_SpriteResourceSO::SkinNumber(s, kPrefixRope);
            // A skin name without a usable number grants nothing, though the line still appears in
            // the log entry below.
            if (n && *n >= 0) AddItemQuantity(ItemType::Rope, *n, line.amount);
        } else if (s.starts_with(kPrefixBooster)) {
            // Boosters are kept in two places, the GameRes balance and the inventory. Both are
            // changed here, while the Booster getters below read the inventory alone.
            GameRes::AddRes(line.resType, line.amount, where, 0);
            AddItemQuantity(ItemType::Booster, static_cast<int>(line.resType) - kFirstBoosterKind, line.amount);
        } else if (s.starts_with(kPrefixPin)) {
            const std::optional<int> n = DB_SpriteResourceSO::SkinNumber(s, kPrefixPin);
            if (n && *n >= 0) AddItemQuantity(ItemType::Pin, *n, line.amount);
        } else if (line.resType == RES_type::Heart) {
            // The last argument picks the meaning of the amount: 0 adds hearts, 1 extends the
            // unlimited period.
            AddHeart(line.amount, where, false, 0);
        } else if (line.resType == RES_type::UnlimitedHeart) {
            AddHeart(line.amount, where, false, 1);
        } else if (line.resType == RES_type::Ticket) {
            // Logging is switched off for this call and for gold, because LogResource after the
            // loop already covers all lines; otherwise they would be logged twice.
            AddTicket(line.amount, where, 0.f, false);
        } else if (line.resType == RES_type::GOLD) {
            AddGold(line.amount, where, 0.f, false);
        } else {
            GameRes::AddRes(line.resType, line.amount, where, 0);
            // Card packs also wait in the inventory, where the album opens them.
            if (line.resType == RES_type::CARD_PACK) {
                // Works on a copy, so the changed quantity counts only once ModifyItemData has
                // written it back. The floor of zero keeps a negative line from leaving a negative
                // number of packs.
                ItemData packs = GetItemData(ItemType::CardPack, CollectionCardManager::CardPackId(line));
                packs.quantity = std::max(0, packs.quantity + line.amount);
                ModifyItemData(packs);
            }
        }
    }
    LogEvent::LogResource(reason, where, resources);
}

// --- inventory and items ----------------------------------------------------

ItemData DataManager::GetItemData(ItemType type, int id) const {
    // Returns a copy, so changing the result does not touch the inventory; pass it to
    // ModifyItemData to keep the change. An item that is not in the inventory comes back as a
    // fresh entry with the requested type and id.
    if (userData) {
        for (const ItemData& item : userData->inventory) {
            if (item.itemType == type && item.itemID == id) return item;
        }
    }
    return ItemData(type, id);
}

void DataManager::ModifyItemData(const ItemData& newData) {
    if (!userData) userData = std::make_shared<PlayerData>();
    // Type and id together identify an entry. Replacing a match instead of appending keeps one
    // entry per pair, which GetItemData depends on because it stops at the first match.
    auto found = std::find_if(userData->inventory.begin(), userData->inventory.end(), [&](const ItemData& item) {
        return item.itemType == newData.itemType && item.itemID == newData.itemID;
    });
    if (found != userData->inventory.end()) {
        *found = newData;
    } else {
        userData->inventory.push_back(newData);
    }
    // Saved before the event is raised, so a listener that reads the inventory or the stored
    // record already finds the new data.
    SaveData();
    OnItemDataModified.Raise(newData);
}

void DataManager::AddItemQuantity(ItemType type, int id, int amount) {
    // Also works for an item the player does not have yet: GetItemData supplies a fresh entry, and
    // ModifyItemData then appends it.
    ItemData item = GetItemData(type, id);
    item.quantity += amount;
    ModifyItemData(item);
}

// The ids 0 to 3 used by these four getters are the offsets from kFirstBoosterKind that
// receiveResource stores, so both have to change together.
int DataManager::BoosterScissor() const { return GetItemData(ItemType::Booster, 0).quantity; }

int DataManager::BoosterFreezeTime() const { return GetItemData(ItemType::Booster, 1).quantity; }

int DataManager::BoosterShuffle() const { return GetItemData(ItemType::Booster, 2).quantity; }

int DataManager::BoosterHammer() const { return GetItemData(ItemType::Booster, 3).quantity; }

// The key ends in the text of the item type, which gives each type its own choice. Renaming an
// ItemType member would orphan the choice stored under the old text.
int DataManager::GET_ID_ITEM_USING(ItemType type, int defaultID) {
    return engine::PlayerPrefs::GetInt(kPrefixItemUsing + engine::EnumToString(type), defaultID);
}

void DataManager::SET_ID_ITEM_USING(ItemType type, int id) {
    // Picking a rope restarts the rope-change count, even when the same rope is picked again.
    if (type == ItemType::Rope) engine::PlayerPrefs::SetInt(kKeyCountChangeRope, 0);
    // The avatar is also written into the player record; without a record only the preference is
    // set.
    if (type == ItemType::Avatar && userData) {
        userData->avatarID = id;
        SaveData();
    }
    engine::PlayerPrefs::SetInt(kPrefixItemUsing + engine::EnumToString(type), id);
}

engine::Sprite DataManager::LoadedSprite(const std::map<int, engine::AddressablesHandle>& handles, int id) {
    auto found = handles.find(id);
    // An unknown id and a handle whose asset is not available both give an empty sprite, which
    // GetIcon takes as the signal to use the item's own icon.
    if (found == handles.end()) return {};
    const engine::Sprite* sprite = found->second.Asset<engine::Sprite>();
    return sprite ? *sprite : engine::Sprite();
}

engine::Sprite DataManager::GetIcon(const Vornic::ItemObjectSO& item) const {
    engine::Sprite loaded;
    switch (item.itemType) {
    case ItemType::Rope: loaded = LoadedSprite(handlesSpriteRope, item.ID); break;
    case ItemType::BackGround: loaded = LoadedSprite(handlesSpriteBackground, item.ID); break;
    default: loaded = LoadedSprite(handlesSpritePin, item.ID); break;
    }
    // Without a loaded picture the item shows its own icon.
    return loaded.IsEmpty() ? item.icon : loaded;
}

engine::Sprite DataManager::GetAvatarBG(int id) const {
    if (avaBGs.empty()) return {};
    // Ids outside the list take the nearest end: with five backgrounds, 9 gives the last and -1
    // the first.
    return avaBGs[static_cast<std::size_t>(std::clamp(id, 0, static_cast<int>(avaBGs.size()) - 1))];
}

// --- level and profile ------------------------------------------------------

int DataManager::Level() { return GameRes::GetLevel(zentrik::sdk::Level_type::Normal); }

void DataManager::Level(int value) {
    GameRes::SetLevel(zentrik::sdk::Level_type::Normal, value);
    // The common counter goes up by one on each call, whatever the value, so setting the same
    // level twice advances it twice.
    GameRes::IncreaseLevel(zentrik::sdk::Level_type::Common);
    if (DataManager* self = _instance.get(); self && self->DataUserManager) self->DataUserManager->SetLevel(value);
}

void DataManager::IncreaseLevel() {
    const int level = Level();
    // LevelFirstTry holds the last level counted, so a level it already names is not counted
    // again. FirstTryWins reads -1 until first written, so the first count brings it to 0.
    if (LevelFirstTry() != level) {
        LevelFirstTry(level);
        FirstTryWins(FirstTryWins() + 1);
    }
    // Comes last and uses the level read at the top, because the check above compares against the
    // level just finished, not the next one.
    Level(level + 1);
}

std::shared_ptr<DataUser> DataManager::GetMyInfo() {
    return DataUserManager ? DataUserManager->GetDataUser() : nullptr;
}

void DataManager::ChangeUserName(const std::string& name) {
    if (DataUserManager) DataUserManager->ChangeUserName(name);
}

// This and the next two answer 0 when there is no DataUserManager, which cannot be told from a
// real zero.
int DataManager::DayInstall() const { return DataUserManager ? DataUserManager->DayInstall() : 0; }

int DataManager::DayLogin() const { return DataUserManager ? DataUserManager->DayLogin() : 0; }

int DataManager::SectionLogin() const { return DataUserManager ? DataUserManager->SectionLogin() : 0; }

// --- counters and flags -----------------------------------------------------

#define DATAMANAGER_INT_PREF(Name, Key, Default)                                           \
    int DataManager::Name() { return engine::PlayerPrefs::GetInt(Key, Default); }       \
    void DataManager::Name(int value) { engine::PlayerPrefs::SetInt(Key, value); }
// Each use of these macros defines a getter and a setter of the same name, told apart by the
// parameter.
#define DATAMANAGER_FLAG_PREF(Name, Key)                       \
    bool DataManager::Name() { return GetFlag(Key); }         \
    void DataManager::Name(bool value) { SetFlag(Key, value); }

// The quoted texts are the storage keys, odd spellings included; changing one makes existing
// players fall back to the default. Most defaults are 0, but FirstTryWins starts at -1,
// LevelPVPChallenge at 1 and CountTurnBotPVPChallengeInDay at 3.
DATAMANAGER_INT_PREF(ConsecutiveWin, "consecutive_win", 0)
DATAMANAGER_INT_PREF(ConsecutiveLose, "consecutive_lose", 0)
DATAMANAGER_INT_PREF(ConsecutiveLevel, "consecutive_level", 0)
DATAMANAGER_INT_PREF(ConsectiveLevelCache, "consecutive_level_cache", 0)
DATAMANAGER_INT_PREF(ConsecutiveExit, "consecutive_exit", 0)
DATAMANAGER_INT_PREF(FirstTryWins, "first_try_wins", -1)
DATAMANAGER_INT_PREF(LevelFirstTry, "level_first_try", 0)
DATAMANAGER_INT_PREF(CountAdsRewardWin, "count_ads_reward_win", 0)
DATAMANAGER_INT_PREF(CountAdsRewardLose, "count_ads_reward_lose", 0)
DATAMANAGER_INT_PREF(CountLevelNoBooster, "count_level_no_bosster", 0)
DATAMANAGER_INT_PREF(CountAdsBonusTime, "count_bonus_time", 0)
DATAMANAGER_INT_PREF(CountAdsRewardUnLockSlot, "count_ads_reward_unlock_slot", 0)
DATAMANAGER_INT_PREF(CountAdsFreeTicket, "count_ads_free", 0)
DATAMANAGER_INT_PREF(DataLevelVersionUpdate, "data_level_version_update", 0)
DATAMANAGER_FLAG_PREF(IsClaimFreeTicket, "is_claim_free_ticket")
DATAMANAGER_FLAG_PREF(IsRecommentUseScissor, "is_recomment_use_scissor")
DATAMANAGER_FLAG_PREF(HasSynchData, "has_synch_data")
DATAMANAGER_INT_PREF(CountChangeRope, kKeyCountChangeRope, 0)
DATAMANAGER_INT_PREF(StateTutorialModeBuiding, kKeyShowTutorialModeBuilding, 0)
DATAMANAGER_INT_PREF(LevelPVPChallenge, "level_pvp_challenge_in_mode_pvp", 1)
DATAMANAGER_INT_PREF(CountTurnPlayPVPChallengeInDay, "turn_play_pvp_challenge_in_day", 0)
DATAMANAGER_INT_PREF(CountTurnBotPVPChallengeInDay, "turn_bot_play_pvp_challenge_in_day", 3)
DATAMANAGER_INT_PREF(CountShowPopupNotifyPVPChallengeInDay, "count_show_popup_notify_pvp_challenge_in_day", 0)
DATAMANAGER_INT_PREF(CountUserPlayModePVPChallengeFirst, "count_user_play_mode_pvp_challenge_first_notify", 0)

#undef DATAMANAGER_INT_PREF
#undef DATAMANAGER_FLAG_PREF

namespace {
constexpr const char* kKeyWinStreakPVP = "consecutive_winning_streak_mode_pvp_challenge";
constexpr const char* kKeyLoseStreakPVP = "consecutive_lose_streak_mode_pvp_challenge";
constexpr const char* kKeyRatioWinPVP = "ratio_win_level_in_mode_pvp_challenge_mode";
constexpr const char* kKeyLastLeagueScoreDisplay = "lastLeagueScoreDisplay";
constexpr const char* kKeyScoreLeagues = "score_leagues";
constexpr const char* kKeyLastTimePlayGame = "last_time_play_game";
constexpr const char* kKeyLastTimeWatchAdsHeart = "last_time_watch_ads_heart";
} // namespace

std::string DataManager::KnotTrail() { return engine::PlayerPrefs::GetString("knot_trail", ""); }
void DataManager::KnotTrail(std::string value) { engine::PlayerPrefs::SetString("knot_trail", value); }
std::string DataManager::RopeTrail() { return engine::PlayerPrefs::GetString("rope_trail", ""); }
void DataManager::RopeTrail(std::string value) { engine::PlayerPrefs::SetString("rope_trail", value); }

std::int64_t DataManager::LastTimeWatchAdsHeart() { return GetInt64(kKeyLastTimeWatchAdsHeart); }
void DataManager::LastTimeWatchAdsHeart(std::int64_t value) { SetInt64(kKeyLastTimeWatchAdsHeart, value); }

int DataManager::lastLeagueScoreDisplay() const { return engine::PlayerPrefs::GetInt(kKeyLastLeagueScoreDisplay, 0); }
void DataManager::lastLeagueScoreDisplay(int value) { engine::PlayerPrefs::SetInt(kKeyLastLeagueScoreDisplay, value); }
int DataManager::ScoreLeagues() const { return engine::PlayerPrefs::GetInt(kKeyScoreLeagues, 0); }
void DataManager::ScoreLeagues(int value) {
    engine::PlayerPrefs::SetInt(kKeyScoreLeagues, value);
    // The score is kept locally in any case and also passed to the user record when there is one.
    if (DataUserManager) DataUserManager->SetScoreLeagues(value);
}
std::int64_t DataManager::LastTimePlayGame() const { return GetInt64(kKeyLastTimePlayGame); }
void DataManager::LastTimePlayGame(std::int64_t value) { SetInt64(kKeyLastTimePlayGame, value); }

// The two PvP-challenge streaks are never both running: starting one ends the other.
int DataManager::ConsecutiveWinStreakModePVPChallenge() { return engine::PlayerPrefs::GetInt(kKeyWinStreakPVP, 0); }
void DataManager::ConsecutiveWinStreakModePVPChallenge(int value) {
    // Writes the other preference directly. Going through the other setter would call back into
    // this one while both streaks are above zero. Any write clears the other streak, even a write
    // of 0.
    if (ConsecutiveLoseStreakModePVPChallenge() > 0) engine::PlayerPrefs::SetInt(kKeyLoseStreakPVP, 0);
    engine::PlayerPrefs::SetInt(kKeyWinStreakPVP, value);
}
int DataManager::ConsecutiveLoseStreakModePVPChallenge() { return engine::PlayerPrefs::GetInt(kKeyLoseStreakPVP, 0); }
void DataManager::ConsecutiveLoseStreakModePVPChallenge(int value) {
    if (ConsecutiveWinStreakModePVPChallenge() > 0) engine::PlayerPrefs::SetInt(kKeyWinStreakPVP, 0);
    engine::PlayerPrefs::SetInt(kKeyLoseStreakPVP, value);
}

int DataManager::RatioWinLevelInModePVPChallenge() {
    const ConfigManager* config = ConfigManager::Instance();
    // The order of these checks matters: the opening games give 100 whatever the streaks are, then
    // a long winning streak forces 0, then a long losing streak forces 100. The stored ratio
    // counts only when none of them applies.
    if (CountUserPlayModePVPChallengeFirst() <= config->GetLevelWinFirstPVPChallenge()) return 100;
    if (ConsecutiveWinStreakModePVPChallenge() >= config->GetMaxWinPVPChallenge()) return 0;
    if (ConsecutiveLoseStreakModePVPChallenge() >= config->GetMaxLosePVPChallenge()) return 100;
    return engine::PlayerPrefs::GetInt(kKeyRatioWinPVP, kDefaultRatioWinPVP);
}
void DataManager::RatioWinLevelInModePVPChallenge(int value) {
    engine::PlayerPrefs::SetInt(kKeyRatioWinPVP, value >= 21 && value <= 99 ? value : 100);
}

void DataManager::SetRatioWinInPVP(bool up) {
    const int step = ConfigManager::Instance()->GetRatioWinPVPChallenge();
    // The step starts from the ratio the getter answers, not from the stored one. While a rule
    // forces 100, a downward step of 5 therefore stores 95, whatever was stored before.
    RatioWinLevelInModePVPChallenge(RatioWinLevelInModePVPChallenge() + (up ? step : -step));
}

void DataManager::UpdateStreakLevel(bool isWin) {
    if (isWin) {
        ConsecutiveWin(ConsecutiveWin() + 1);
        ConsecutiveLose(0);
    } else {
        ConsecutiveWin(0);
        ConsecutiveLose(ConsecutiveLose() + 1);
    }
}

void DataManager::UpdateConsetiveLevel() {
    const int level = Level();
    // Counts repeats of the same level: three calls in a row at a newly reached level 7 leave
    // ConsecutiveLevel at 0, 1 and 2.
    if (level == ConsectiveLevelCache()) {
        ConsecutiveLevel(ConsecutiveLevel() + 1);
    } else {
        ConsectiveLevelCache(level);
        ConsecutiveLevel(0);
    }
}

void DataManager::IncreaseLevelPVP() { LevelPVPChallenge(LevelPVPChallenge() + 1); }

void DataManager::OnNewDay() {
    // The day's counters go back to 0; one that reads 0 already (most of them
    // on a first start) is not written.
    using Getter = int (*)();
    using Setter = void (*)(int);
    // Each name appears twice because getter and setter are overloads; the two function pointer
    // types of the pair select the right one. A new daily counter needs only a line here, as long
    // as it is a static int pair.
    const std::pair<Getter, Setter> daily[] = {
        {CountAdsRewardWin, CountAdsRewardWin},
        {CountAdsRewardLose, CountAdsRewardLose},
        {CountAdsRewardUnLockSlot, CountAdsRewardUnLockSlot},
        {CountAdsBonusTime, CountAdsBonusTime},
        {CountAdsFreeTicket, CountAdsFreeTicket},
        {CountTurnPlayPVPChallengeInDay, CountTurnPlayPVPChallengeInDay},
        {CountTurnBotPVPChallengeInDay, CountTurnBotPVPChallengeInDay},
        {CountShowPopupNotifyPVPChallengeInDay, CountShowPopupNotifyPVPChallengeInDay},
    };
    // CountTurnBotPVPChallengeInDay reads 3 while unset, so it is written even on a first start.
    for (const auto& [get, set] : daily)
        if (get() != 0) set(0);
}

// --- level speed records ----------------------------------------------------

void DataManager::loadDataLevelChallenge() {
    dataLevelChallenge = master::SaveLoadUtil::LoadExistingData<Vornic::DataLevelChallenge>(
        FILE_DATA_LEVEL_CHALLENGE, false, master::TypeSave::Encryption);
    // A file that yields no data is replaced by an empty record in memory; nothing is written
    // until the next save.
    if (!dataLevelChallenge) dataLevelChallenge = std::make_shared<Vornic::DataLevelChallenge>();
    // The extractor keeps a raw pointer, so it has to be set again wherever dataLevelChallenge is
    // replaced, as the methods below do.
    DataLevelExtractor::PlayerLevelChallenge = dataLevelChallenge.get();
}

void DataManager::loadDataLevelPoint() {
    datalevelPoint = master::SaveLoadUtil::LoadExistingData<Vornic::DataLevelPoint>(FILE_DATA_LEVEL_POINT, false,
                                                                                     master::TypeSave::Encryption);
    if (!datalevelPoint) datalevelPoint = std::make_shared<Vornic::DataLevelPoint>();
    const int n = static_cast<int>(datalevelPoint->points.size());
    if (n > 0 && !datalevelPoint->pointWins) {
        // The older form kept the points alone: they belong to the levels just
        // below the current one.
        const int level = Level();
        // At level 20 with 5 points the first is 15, so the points go to levels 15 to 19. At level
        // 4 the subtraction would fall below 1, so numbering starts at level 1.
        const int first = level - n < 2 ? 1 : level - n;
        std::vector<Vornic::DataTimePlayLevel> wins;
        wins.reserve(datalevelPoint->points.size());
        for (int i = 0; i < n; ++i) {
            wins.push_back(Vornic::DataTimePlayLevel{datalevelPoint->points[static_cast<std::size_t>(i)], first + i});
        }
        datalevelPoint->pointWins = std::move(wins);
        // Saved at once, so that the next start finds pointWins present and skips the conversion.
        saveDataLevelPoint();
    }
    // After loading, pointWins exists even when it is empty; the test above can therefore use its
    // absence as the mark of the older form.
    if (!datalevelPoint->pointWins) datalevelPoint->pointWins.emplace();
}

void DataManager::saveDataLevelChallengen() {
    if (dataLevelChallenge) {
        master::SaveLoadUtil::SaveData(*dataLevelChallenge, FILE_DATA_LEVEL_CHALLENGE, false, master::TypeSave::Encryption);
    }
}

void DataManager::saveDataLevelPoint() {
    if (datalevelPoint) {
        master::SaveLoadUtil::SaveData(*datalevelPoint, FILE_DATA_LEVEL_POINT, false, master::TypeSave::Encryption);
    }
}

bool DataManager::HasPlayLevelChallenge(int level) const {
    if (!dataLevelChallenge) return false;
    const auto& played = dataLevelChallenge->levelPlay;
    return std::find(played.begin(), played.end(), level) != played.end();
}

void DataManager::SkipLevelChallenge() {
    if (!dataLevelChallenge) {
        dataLevelChallenge = std::make_shared<Vornic::DataLevelChallenge>();
        DataLevelExtractor::PlayerLevelChallenge = dataLevelChallenge.get();
    }
    // Marks the current level as played without adding a point, so HasPlayLevelChallenge answers
    // true for it from now on.
    dataLevelChallenge->levelPlay.push_back(GameManager::CurrentLevel);
    saveDataLevelChallengen();
}

float DataManager::GetPeriodTimePoint() const { return dataLevelChallenge ? dataLevelChallenge->GetPeriod() : 0.0f; }

void DataManager::TrackingLevelChallenge(const DB_LevelConfig& levelConfig, float timePlay) {
    if (!dataLevelChallenge) {
        dataLevelChallenge = std::make_shared<Vornic::DataLevelChallenge>();
        DataLevelExtractor::PlayerLevelChallenge = dataLevelChallenge.get();
    }
    // State 2 scores the finished level, state 1 starts the record over with this level as its
    // first entry, and any other state drops a run still in progress.
    switch (GameManager::StateLevelChallenge) {
    case 2: {
        const std::vector<std::int32_t> periods = DataLevelExtractor::GetPeriodTimeLevel(
            GameManager::CurrentLevel, GameManager::CurrentLevelType, GameManager::CurrentLevelUse);
        float point = 0.0f;
        float ladder = 100.0f;
        if (periods.empty()) {
            // Without thresholds the score is the whole percentage of time left, on a ladder of
            // 100: 66.7 becomes 66.
            point = std::trunc(PointOfTimeLeft(timePlay, levelConfig));
        } else if (periods.size() == 1) {
            point = timePlay >= static_cast<float>(periods[0]) ? 100.0f : 1.0f;
        } else {
            point = static_cast<float>(RankOnPeriods(periods, timePlay));
            ladder = static_cast<float>(periods.size() - 1);
        }
        dataLevelChallenge->AddPoint(point, ladder);
        saveDataLevelChallengen();
        break;
    }
    case 1:
        dataLevelChallenge->Reset();
        dataLevelChallenge->levelPlay.push_back(GameManager::CurrentLevel);
        saveDataLevelChallengen();
        break;
    default:
        // The file is written only when there is a run to reset, so ordinary levels cause no save
        // here.
        if (dataLevelChallenge->countChecking >= 1) {
            dataLevelChallenge->Reset();
            saveDataLevelChallengen();
        }
        break;
    }
}

void DataManager::TrackingLevelPoint(float durationPlay, const DB_LevelConfig& levelConfig) {
    if (!datalevelPoint) datalevelPoint = std::make_shared<Vornic::DataLevelPoint>();
    // Uses the thresholds of the level row itself, whereas TrackingLevelChallenge asks the
    // extractor for them.
    const std::vector<std::int32_t>& periods = levelConfig.PeriodTime;
    float point = 0.0f;
    if (periods.empty()) {
        point = PointOfTimeLeft(durationPlay, levelConfig);
    } else if (periods.size() == 1) {
        point = durationPlay >= static_cast<float>(periods[0]) ? 100.0f : 1.0f;
    } else {
        // The rank is scaled to a percentage so that tables of different lengths can be averaged
        // together: rank 2 of 4 gives 50.
        point = static_cast<float>(RankOnPeriods(periods, durationPlay)) / static_cast<float>(periods.size()) * 100.0f;
    }
    // Needed for a record created just above, which has not been through loadDataLevelPoint.
    if (!datalevelPoint->pointWins) datalevelPoint->pointWins.emplace();
    datalevelPoint->pointWins->push_back(Vornic::DataTimePlayLevel{point, GameManager::CurrentLevel});
    saveDataLevelPoint();
}

float DataManager::GetAveragePointLevel() const {
    // -1 lies below the 0 to 100 range of the scores, so a caller can tell a missing record from a
    // poor average.
    if (!datalevelPoint) return -1.0f;
    const float recent = datalevelPoint->GetAveragePoint(ConfigManager::CF_StepCheckLevelPersonalization());
    const std::string rate = ConfigManager::CF_RatePointLevelPersonalization();
    if (rate.empty()) return recent;
    const std::size_t comma = rate.find(',');
    if (comma == std::string::npos) return recent;
    const std::string_view text(rate);
    // Only the first two numbers are used; anything after a second comma is ignored.
    const std::size_t next = text.find(',', comma + 1);
    bool ok1 = false;
    bool ok2 = false;
    const int w1 = ParseInt(text.substr(0, comma), ok1);
    const int w2 = ParseInt(text.substr(comma + 1, next == std::string_view::npos ? text.npos : next - comma - 1), ok2);
    // If either weight is not a whole number, the recent average is used alone, as it is for an
    // empty text or one without a comma. A space after the comma is enough to make the parse fail.
    if (!ok1 || !ok2) return recent;
    const float all = datalevelPoint->GetAveragePoint(0);
    // The first weight belongs to the overall average, the second to the recent one, and both are
    // percentages. With "40,60", an overall average of 50 and a recent one of 80 give (2000 +
    // 4800) / 100 = 68.
    return (all * static_cast<float>(w1) + recent * static_cast<float>(w2)) / 100.0f;
}

float DataManager::GetLastPointLevel() const {
    // No record, no list and an empty list all answer 0, which is also a possible score.
    if (!datalevelPoint || !datalevelPoint->pointWins || datalevelPoint->pointWins->empty()) return 0.0f;
    return datalevelPoint->pointWins->back().point;
}

bool DataManager::CheckPersonalizationTime(const std::vector<std::int32_t>& personalizationTime,
                                           bool isCheckMinPoint, float& timePersonal) const {
    const float average = GetAveragePointLevel();
    // With the check switched on, an average below the configured minimum means no personalised
    // time: the result is false and timePersonal is set to 0.
    if (isCheckMinPoint && average < static_cast<float>(ConfigManager::CF_MinPointLevelPersonalization())) {
        timePersonal = 0.0f;
        return false;
    }
    if (personalizationTime.empty()) {
        engine::Log::Warning("DataManager: no personalised times to choose from");
        timePersonal = 0.0f;
        return false;
    }
    const int n = static_cast<int>(personalizationTime.size());
    // Turns the average into a position in the list, with the bonus shifting it by that many
    // places. With 4 times, an average of 50 and no bonus, 0.5 * 4 - 1 gives index 1, the second
    // entry.
    const int index = static_cast<int>(average / 100.0f * static_cast<float>(n) - 1.0f +
                                       static_cast<float>(ConfigManager::CF_BonusPointLevelPersonalization()));
    // The clamp covers both ends: an average of -1 or a low score would give a negative index and
    // takes the first time, while a large bonus takes the last.
    timePersonal = static_cast<float>(personalizationTime[static_cast<std::size_t>(std::clamp(index, 0, n - 1))]);
    return true;
}

std::int32_t DataManager::GetPersonalizationTime(float point, const std::vector<std::int32_t>& personalizationTime) {
    if (personalizationTime.empty()) {
        engine::Log::Warning("DataManager: no personalised times to choose from");
        return 0;
    }
    const int n = static_cast<int>(personalizationTime.size());
    // Unlike CheckPersonalizationTime, no 1 is subtracted, so the same input lands one place
    // further on: 50 with 4 times and no bonus gives index 2. A point of 100 gives 4, which the
    // clamp brings back to 3.
    const int index = static_cast<int>(point / 100.0f * static_cast<float>(n) +
                                       static_cast<float>(ConfigManager::CF_BonusPointLevelPersonalization()));
    return personalizationTime[static_cast<std::size_t>(std::clamp(index, 0, n - 1))];
}
