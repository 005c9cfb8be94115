#pragma once
// The player's local state: the record PlayerData (inventory, avatar, login
// times, a string map) kept as JSON in the preference "user_data"; the
// balances of gold, tickets, hearts and PvP cups (preference balances through
// GameRes, never cached here); the level counter; the in-use item of each
// item kind; and the level-data versions the configuration announces.
//
// Every reward, purchase and cost of the game reaches the balances and the
// inventory here, from GameEvent::OnReceiveResource, as resource lines (a
// negative amount spends). A balance never goes below 0; an inventory
// quantity is not clamped. Changes are announced through the four static
// events, whose new value is already clamped at 0.
//
// First start of this data layout ("newdataflag1" is 0): the game's own
// preferences of an older layout are deleted before a fresh record is
// written. The start scene runs this clean-up before any of its objects
// writes a preference (ClearOldLayoutOnFirstRun), so nothing the start
// itself writes is lost. What belongs to the device and the SDK rather than
// to the game's layout is kept: every key starting with one of
// kKeptPrefixesOnFirstRun and every key in kKeptKeysOnFirstRun.
//
// Main thread only.

#include "core/SaveFiles.h"
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataResource.h"
#include "core/EBoosterType.h"
#include "core/ItemData.h"
#include "core/ItemObjectContainerSO.h"
#include "core/ItemType.h"
#include "core/PlayerData.h"
#include "core/Singleton.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/event/Event.h"
#include "engine/loop/Routine.h"
#include "level_data/DataLevelChallenge.h"
#include "level_data/DataLevelPoint.h"
#include "sdk/LogEvent.h"

namespace master {
class DataUserManager;
}
class DataUser;
class DB_LevelConfig;
class CollectionItemContainerSO;

class DataManager : public Singleton<DataManager> {
    COMPONENT(, DataManager)
public:
    static constexpr const char* kKeyDataLevelVersion = "data_level_version";
    static constexpr const char* kKeyUserData = "user_data";
    static constexpr const char* kKeyNewDataFlag = "newdataflag1";
    static constexpr const char* kPrefixItemUsing = "ID_ITEM_USING_";
    static constexpr const char* kKeyCountChangeRope = "count_change_rope";
    static constexpr const char* kKeyShowTutorialModeBuilding = "res_show_tutorial_mode_bulding";
    static constexpr const char* kWhereWinGameX2 = "win_game_x2";
    static constexpr const char* kFolderDataLevel = "/DataLevel";
    static constexpr int kDefaultTicket = 2;
    static constexpr std::string_view FILE_DATA_LEVEL_CHALLENGE = master::SaveFiles::kLevelChallenge;
    static constexpr std::string_view FILE_DATA_LEVEL_POINT = master::SaveFiles::kLevelPoint;
    // Level time limit used when a level row has none (seconds).
    static constexpr float kDefaultTimeLimit = 100.0f;
    static constexpr int kDefaultRatioWinPVP = 90;
    // Kept by the first-run clean-up: the SDK's memory ("mem_", consent
    // included), the mirrors of remote settings ("cf_") and the structured
    // event log ("log_").
    static constexpr std::array<std::string_view, 3> kKeptPrefixesOnFirstRun{"mem_", "cf_", "log_"};
    // Kept by the first-run clean-up: the engine's device id, the format
    // marker of the configuration's level-stats document (whose file stays),
    // the event log's counters and unsent records, and the player's answer
    // on ad tracking.
    static constexpr std::array<std::string_view, 6> kKeptKeysOnFirstRun{
        "engine_device_unique_identifier", "rf_data_level_stats_cf", "active_day", "logsequenceid", "logs_cache",
        "user_allow_track_ads"};

    // --- editor-set references ---
    std::shared_ptr<Vornic::ItemObjectContainerSO> itemObjectContainer;
    std::shared_ptr<Vornic::ItemObjectContainerSO> avatarContainer;
    std::shared_ptr<Vornic::ItemObjectContainerSO> pinObjectContainer;
    std::shared_ptr<Vornic::ItemObjectContainerSO> ropeMaterialContainer;
    std::shared_ptr<Vornic::ItemObjectContainerSO> backGroundContainer;
    // The collection cards and topics.
    std::shared_ptr<CollectionItemContainerSO> collectionItemContainer;
    // The lock model a locked knot shows.
    engine::Prefab PinLock;
    std::vector<engine::Sprite> avaBGs;
    // Templates loaded on demand and kept across levels: the bomb knot, the
    // ice knot and the frozen-rope sleeve. The game flow loads them into the
    // handles and gives them back on its way to the menu.
    engine::AssetReference PinBomb;
    engine::AssetReference PinFreeze;
    engine::AssetReference RopeFreeze;
    engine::AddressablesHandle HandlePinBomb;
    engine::AddressablesHandle HandlePinFreeze;
    engine::AddressablesHandle HandleRopeFreeze;
    // Loaded skin and background sprites by item id (nothing loads into
    // them, so those items show no icon).
    std::map<int, engine::AddressablesHandle> handlesSpriteBackground;
    std::map<int, engine::AddressablesHandle> handlesSpritePin;
    std::map<int, engine::AddressablesHandle> handlesSpriteRope;
    // Loaded journey background images by table position.
    std::map<int, engine::AddressablesHandle> handlesBGJourney;

    master::DataUserManager* DataUserManager = nullptr;
    std::shared_ptr<PlayerData> userData;
    bool hasRegisterEvent = false;
    // How fast the player finishes levels: the challenge scores and the
    // per-level points (each in its own file, saved after every change).
    std::shared_ptr<Vornic::DataLevelChallenge> dataLevelChallenge;
    std::shared_ptr<Vornic::DataLevelPoint> datalevelPoint;
    std::string skuSkin = "premium_item";

    // --- class-wide state ---
    // The string map kept inside the record.
    static inline std::map<std::string, std::string> userDicDataPref;
    static inline bool hasUserDicDataPref = false;
    // Old value, new value, display delay in seconds.
    static inline engine::Event<int, int, float> OnAddGold;
    static inline engine::Event<int, int, float> OnAddTicket;
    // The cup balance changed: (old, new, display delay in seconds).
    static inline engine::Event<int, int, float> OnAddCupPVP;
    // Old value, new value, whether the counter animates.
    static inline engine::Event<int, int, bool> OnAddHeart;
    static inline engine::Event<const ItemData&> OnItemDataModified;
    static inline bool PushNewDataOnStart = false;
    static inline std::string PathDataLevel;
    // Boosters bought in the current level, by kind.
    static inline std::map<EBoosterType, int> CountBuyBooster;
    static inline int NumberOutTimeLevel = 0;
    static inline int UnLockSlot = 0;
    static inline std::int32_t DataLevelVersionUpdateCache = -1;
    static inline int StateTutorialModeBuidingCache = 2;

    static std::int32_t DataLevelVersion();
    static void DataLevelVersion(std::int32_t value);

    // --- record and map ---
    // The first-run clean-up: when "newdataflag1" is 0, deletes the game's
    // preferences of an older layout and sets the flag to 1; true when it
    // did. The start scene calls it before building anything; LoadData calls
    // it for a data manager made without the start scene.
    static bool ClearOldLayoutOnFirstRun();
    void LoadData();
    void CreateNewData();
    void SaveData();
    void ReloadPref();
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static int GetInt(const std::string& key, int defaultValue);
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    static std::string userDataPref();
    static void userDataPref(std::string_view value);
    static int newDataFlag();
    static void newDataFlag(int value);

    // --- balances ---
    static int Gold();
    static int Ticket();
    static int Heart();
    static int CUP_PVP();
    void AddGold(int amount, const std::string& where, float delayUpdateDisplay = 0.f, bool isLog = false);
    void AddTicket(int amount, const std::string& where, float delayUpdateDisplay = 0.f, bool isLog = false);
    void AddHeart(int amount, const std::string& where, bool hasAnimation = false, int typeHeart = 0,
                  bool isLog = false, const std::string& reason = "");
    void AddCupPVP(int amount, const std::string& where, float delayUpdateDisplay = 0.f);
    void AddBooster(LogEvent::ReasonItem reason, const std::string& position, EBoosterType type, int amount);
    void receiveResource(LogEvent::ReasonItem reason, const std::string& where,
                         const std::vector<DataResource>& resources);

    // --- inventory and items ---
    ItemData GetItemData(ItemType type, int id) const;
    void ModifyItemData(const ItemData& newData);
    int BoosterScissor() const;
    int BoosterFreezeTime() const;
    int BoosterShuffle() const;
    int BoosterHammer() const;
    template <typename T>
    std::shared_ptr<T> GetItemObject(int id, ItemType type) const {
        return itemObjectContainer ? itemObjectContainer->GetItemObject<T>(id, type) : nullptr;
    }
    static int GET_ID_ITEM_USING(ItemType type, int defaultID);
    void SET_ID_ITEM_USING(ItemType type, int id);
    // The equipped board background (0 unless the player equipped another).
    int CurrentBackGroundID() const { return GET_ID_ITEM_USING(ItemType::BackGround, 0); }
    void CurrentBackGroundID(int value) { SET_ID_ITEM_USING(ItemType::BackGround, value); }
    // The loaded sprite of a rope, background or pin item (any other kind
    // reads the pin table); an empty sprite when none is loaded.
    engine::Sprite GetIcon(const Vornic::ItemObjectSO& item) const;
    // The loaded sprite of skin `id` in a table; empty when none is loaded.
    static engine::Sprite LoadedSprite(const std::map<int, engine::AddressablesHandle>& handles, int id);
    engine::Sprite GetAvatarBG(int id) const;
    const std::string& GetSkuSkin() const { return skuSkin; }

    // --- level and profile ---
    static int Level();
    static void Level(int value);
    // A won level: counts a first-try win when this level was not tried
    // before, then moves the player to the next level.
    static void IncreaseLevel();
    std::shared_ptr<DataUser> GetMyInfo();
    void ChangeUserName(const std::string& name);
    int DayInstall() const;
    int DayLogin() const;
    int SectionLogin() const;
    void Initialize() {}
    void LoadHandleOnMain() {}

    // --- journey backgrounds ---
    // Loads the image of every journey background, in table order, and tells
    // the journey manager once all loads have finished.
    engine::Routine LoadAllBackGroudJourneyAsync();
    // Gives every loaded journey background back and empties the table.
    void ReleaseAllBGJourneyHandles();
    void OnReceivedDataToServer(const std::shared_ptr<DataUser>&) {}
    void OnSendDataToServer(const std::shared_ptr<DataUser>&) {}

    // --- counters and flags (preferences, written at once) ---
#define DATAMANAGER_PREF(Type, Name) \
    static Type Name();              \
    static void Name(Type value);
    DATAMANAGER_PREF(int, ConsecutiveWin)
    DATAMANAGER_PREF(int, ConsecutiveLose)
    DATAMANAGER_PREF(int, ConsecutiveLevel)
    DATAMANAGER_PREF(int, ConsectiveLevelCache)
    DATAMANAGER_PREF(int, ConsecutiveExit)
    DATAMANAGER_PREF(int, FirstTryWins)
    DATAMANAGER_PREF(int, LevelFirstTry)
    DATAMANAGER_PREF(int, CountAdsRewardWin)
    DATAMANAGER_PREF(int, CountAdsRewardLose)
    DATAMANAGER_PREF(int, CountLevelNoBooster)
    DATAMANAGER_PREF(int, CountAdsBonusTime)
    DATAMANAGER_PREF(int, CountAdsRewardUnLockSlot)
    DATAMANAGER_PREF(int, CountAdsFreeTicket)
    DATAMANAGER_PREF(int, DataLevelVersionUpdate)
    DATAMANAGER_PREF(bool, IsClaimFreeTicket)
    DATAMANAGER_PREF(bool, IsRecommentUseScissor)
    DATAMANAGER_PREF(bool, HasSynchData)
    DATAMANAGER_PREF(int, CountChangeRope)
    DATAMANAGER_PREF(std::string, KnotTrail)
    DATAMANAGER_PREF(std::string, RopeTrail)
    DATAMANAGER_PREF(std::int64_t, LastTimeWatchAdsHeart)
    DATAMANAGER_PREF(int, StateTutorialModeBuiding)
    DATAMANAGER_PREF(int, LevelPVPChallenge)
    DATAMANAGER_PREF(int, CountTurnPlayPVPChallengeInDay)
    DATAMANAGER_PREF(int, CountTurnBotPVPChallengeInDay)
    DATAMANAGER_PREF(int, CountShowPopupNotifyPVPChallengeInDay)
    DATAMANAGER_PREF(int, CountUserPlayModePVPChallengeFirst)
    DATAMANAGER_PREF(int, ConsecutiveWinStreakModePVPChallenge)
    DATAMANAGER_PREF(int, ConsecutiveLoseStreakModePVPChallenge)
    DATAMANAGER_PREF(int, RatioWinLevelInModePVPChallenge)
#undef DATAMANAGER_PREF
    int lastLeagueScoreDisplay() const;
    void lastLeagueScoreDisplay(int value);
    int ScoreLeagues() const;
    void ScoreLeagues(int value);
    std::int64_t LastTimePlayGame() const;
    void LastTimePlayGame(std::int64_t value);

    static void UpdateStreakLevel(bool isWin);
    // Counts plays in a row of the same level (called when a level loads).
    static void UpdateConsetiveLevel();
    static void IncreaseLevelPVP();
    // Moves the PvP-challenge win chance by the configured step.
    static void SetRatioWinInPVP(bool up);
    // Zeroes the daily counters.
    static void OnNewDay();

    // --- level speed records ---
    void loadDataLevelChallenge();
    void loadDataLevelPoint();
    void saveDataLevelChallengen();
    void saveDataLevelPoint();
    bool HasPlayLevelChallenge(int level) const;
    void SkipLevelChallenge();
    float GetPeriodTimePoint() const;
    // Scores a won level for the challenge ahead, by GameManager::StateLevelChallenge.
    void TrackingLevelChallenge(const DB_LevelConfig& levelConfig, float timePlay);
    // Records the point of a won level.
    void TrackingLevelPoint(float durationPlay, const DB_LevelConfig& levelConfig);
    bool CheckPersonalizationTime(const std::vector<std::int32_t>& personalizationTime, bool isCheckMinPoint,
                                  float& timePersonal) const;
    static std::int32_t GetPersonalizationTime(float point, const std::vector<std::int32_t>& personalizationTime);
    float GetAveragePointLevel() const;
    float GetLastPointLevel() const;

    // True when the first-run clean-up keeps the key.
    static bool IsKeptOnFirstRun(std::string_view key);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RegisterEvent();
    void RemoveEvent();
    // Adds the amount to an inventory entry (no lower bound) and writes it.
    void AddItemQuantity(ItemType type, int id, int amount);
    // Deletes the game's preferences of an older layout (see the top).
    static void ClearOldLayout();

    engine::EventToken tokenReceiveResource_ = engine::kNoEventToken;
    engine::EventToken tokenShowFullGift_ = engine::kNoEventToken;
    engine::EventToken tokenSendData_ = engine::kNoEventToken;
    engine::EventToken tokenReceivedData_ = engine::kNoEventToken;
    // The logged-in listener.
    engine::EventToken subLogged = engine::kNoEventToken;
    engine::EventToken tokenNewDay_ = engine::kNoEventToken;
};
