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
// written. Keys that other components of the same start already wrote are
// kept: every key starting with one of kKeptPrefixesOnFirstRun and every key
// in kKeptKeysOnFirstRun.
//
// Main thread only.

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
#include "engine/assets/Sprite.h"
#include "engine/event/Event.h"
#include "sdk/LogEvent.h"

namespace master {
class DataUserManager;
}
class DataUser;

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
    // Kept by the first-run clean-up: the SDK's memory ("mem_", consent
    // included) and the mirrors of remote settings ("cf_").
    static constexpr std::array<std::string_view, 2> kKeptPrefixesOnFirstRun{"mem_", "cf_"};
    // Kept by the first-run clean-up: the engine's device id and the format
    // marker the configuration writes for its level-stats document when it is
    // created (before this manager).
    static constexpr std::array<std::string_view, 2> kKeptKeysOnFirstRun{"engine_device_unique_identifier",
                                                                         "rf_data_level_stats_cf"};

    // --- editor-set references ---
    std::shared_ptr<Vornic::ItemObjectContainerSO> itemObjectContainer;
    std::shared_ptr<Vornic::ItemObjectContainerSO> avatarContainer;
    std::shared_ptr<Vornic::ItemObjectContainerSO> pinObjectContainer;
    std::shared_ptr<Vornic::ItemObjectContainerSO> ropeMaterialContainer;
    std::shared_ptr<Vornic::ItemObjectContainerSO> backGroundContainer;
    std::vector<engine::Sprite> avaBGs;

    master::DataUserManager* DataUserManager = nullptr;
    std::shared_ptr<PlayerData> userData;
    bool hasRegisterEvent = false;
    std::string skuSkin = "premium_item";

    // --- class-wide state ---
    // The string map kept inside the record.
    static inline std::map<std::string, std::string> userDicDataPref;
    static inline bool hasUserDicDataPref = false;
    // Old value, new value, display delay in seconds.
    static inline engine::Event<int, int, float> OnAddGold;
    static inline engine::Event<int, int, float> OnAddTicket;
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
    int CurrentBackGroundID() const { return 0; }
    void CurrentBackGroundID(int value) { SET_ID_ITEM_USING(ItemType::BackGround, value); }
    engine::Sprite GetAvatarBG(int id) const;
    const std::string& GetSkuSkin() const { return skuSkin; }

    // --- level and profile ---
    static int Level();
    static void Level(int value);
    std::shared_ptr<DataUser> GetMyInfo();
    void ChangeUserName(const std::string& name);
    int DayInstall() const;
    int DayLogin() const;
    int SectionLogin() const;
    void Initialize() {}
    void LoadHandleOnMain() {}
    void OnReceivedDataToServer(const std::shared_ptr<DataUser>&) {}
    void OnSendDataToServer(const std::shared_ptr<DataUser>&) {}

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
};
