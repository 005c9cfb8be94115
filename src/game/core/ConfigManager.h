#pragma once
// The game's tuning. Every tunable number, switch and small list has a
// built-in default; remote configuration overrides it after start-up and the
// override stays on the device, so the next launch starts with it.
//
// Small values live in the preference store under "cf_" keys (each mirrors
// the remote key of the same name) and are read by static accessors that go
// straight to the store, so they work before the component exists. Larger
// values arrive as JSON documents, kept in memory and saved as files; their
// look-ups pick the document's value when it is usable (a non-empty list, a
// positive number, a present part) and the built-in default otherwise, and
// every list index is clamped into its list.
//
// A remote value that does not read is logged in one line and changes
// nothing: the previous value (or the default) stays in force.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigEnableAdsReward.h"
#include "core/ConfigPackShowFrequency.h"
#include "core/DataGameConfig.h"
#include "core/DataLevelChallengeConfig.h"
#include "core/DataLevelStatsConfig.h"
#include "core/DataModePVPChallengeConfig.h"
#include "core/DataNotiPvPChallegenConfig.h"
#include "core/DataSkinConfig.h"
#include "core/DataSpecialEventConfig.h"
#include "core/DataTimeFramePvPChallenge.h"
#include "core/DataTimeLevelPersonalizeConfig.h"
#include "core/EFeature.h"
#include "core/GroupDataTimeLevelPersonalizeConfig.h"
#include "core/PeriodTimeLevelPersonalizeConfig.h"
#include "core/SaveFiles.h"
#include "core/Singleton.h"
#include "level_data/DB_GroupGiftLevelChallenge.h"
#include "level_data/DB_LevelChallenge.h"
#include "level_data/DB_LevelConfig.h"
#include "level_data/DB_LevelOrderPvP.h"
#include "level_data/DataGiftLevelChallenge.h"
#include "meta/DB_BattlePass.h"
#include "modes/DataPvPConfig.h"
#include "shop/DB_PackConfigSO.h"
#include "shop/DataPackConfig.h"
#include "shop/IConfigIAPController.h"

class ConfigManager : public Singleton<ConfigManager>, public IConfigIAPController {
    COMPONENT(, ConfigManager)
public:
    using NotiPvPChallegenConfig = DataNotiPvPChallegenConfig::NotiPvPChallegenConfig;
    // Called when an out-of-table PvP index drew a fresh order:
    // (generated, the new index, the indexes still to play).
    using OnGenerateLevelOrderPvP = std::function<void(bool, int, const std::vector<int>&)>;

    // Number of classic levels (rows of the level order once it is read).
    static inline std::int32_t MAX_LEVEL = 1444;
    // Number of PvP-challenge levels (rows of that order once it is read).
    static inline std::int32_t MAX_LEVEL_PVP_CHALLENGE = 180;
    // The level counts and the report of an unreadable PvP order back at a
    // fresh launch's values.
    static void ResetStatics();
    static constexpr std::int32_t MAX_LEVEL_DAILY_CHALLENGE = 31;

    // --- Document files ----------------------------------------------------
    static constexpr std::string_view FILE_GAME_CONFIG = master::SaveFiles::kGameConfig;
    static constexpr std::string_view FILE_SKIN_CONFIG = master::SaveFiles::kSkinConfig;
    static constexpr std::string_view FILE_LEVEL_STATS_CONFIG = master::SaveFiles::kLevelStats;
    static constexpr std::string_view FILE_PACK_CONFIG = master::SaveFiles::kPackConfig;
    static constexpr std::string_view FILE_PVP_CONFIG = master::SaveFiles::kPvPConfig;
    static constexpr std::string_view FILE_LEVEL_CHALLENGE_CONFIG = master::SaveFiles::kLevelChallengeConfig;
    static constexpr std::string_view FILE_BATTLE_PASS_CONFIG = master::SaveFiles::kBattlePassConfig;
    static constexpr std::string_view FILE_PERSONALIZE_LEVEL = master::SaveFiles::kPersonalizeLevel;
    static constexpr std::string_view FILE_PVP_CHALLENGE_CONFIG = master::SaveFiles::kPvPChallengeModeConfig;
    static constexpr std::string_view FILE_NOTI_PVP_CHALLENGE = master::SaveFiles::kNotiPvPChallenge;
    static constexpr std::string_view FILE_SPECIAL_EVENT_CONFIG = master::SaveFiles::kSpecialEventConfig;

    // --- Preference keys ---------------------------------------------------
    static constexpr const char* kKeyShowBanner = "cf_show_banner";
    static constexpr const char* kKeyLevelActiveAdsWin = "cf_level_active_ads_win";
    static constexpr const char* kKeyTimeBonusByAds = "cf_time_bonus_ads";
    static constexpr const char* kKeyStepCheckLevelPersonalization = "cf_step_check_level_personalization";
    static constexpr const char* kKeyBonusPointLevelPersonalization = "cf_bonus_point_level_personalization";
    static constexpr const char* kKeyMinPointLevelPersonalization = "cf_min_point_level_personalization";
    static constexpr const char* kKeyRatePointLevelPersonalization = "cf_rate_point_level_personalization";
    static constexpr const char* kKeyMinLevelPersonalization = "cf_min_level_personalization";
    static constexpr const char* kKeyLevelShowPackAds = "cf_level_show_pack_ads";
    static constexpr const char* kKeyDomainServer = "cf_domain_server";
    static constexpr const char* kKeyPackShowFrequency = "cf_pack_show_frequency";
    static constexpr const char* kKeyBackToMenu = "cf_back_to_menu_2";
    static constexpr const char* kKeyLevelActiveBonusTime = "cf_level_active_bonus_time";
    static constexpr const char* kKeyLevelActiveBattlePass = "cf_level_active_battlepass";
    static constexpr const char* kKeyLevelOrderPvP = "cf_level_order_pvp";
    static constexpr const char* kKeyLevelTutorialUse = "cf_level_tut_use";
    static constexpr const char* kKeyUsePackReplaceNativeAds = "cf_use_pack_replace_native_ads";
    static constexpr const char* kKeyLevelUnlockDailyChallenge = "cf_level_unlock_daily_challenge";
    static constexpr const char* kKeyLevelUnlockModePVPChallenge = "cf_level_unlock_mode_pvp_challenge";
    static constexpr const char* kKeyLevelUnlockPinFreeze = "cf_level_unlock_pin_freeze";
    static constexpr const char* kKeyLevelUnlockPinBomb = "cf_level_unlock_pin_bomb";
    static constexpr const char* kKeyLevelUnlockRollingDoor = "cf_level_unlock_rolling_door";
    static constexpr const char* kKeyLevelUnlockGlassHolder = "cf_level_unlock_glass_holder";
    static constexpr const char* kKeyLevelUnlockHolderLayer = "cf_level_unlock_holder_layer";
    static constexpr const char* kKeyLevelUnlockModeBuiding = "cf_level_unlock_mode_building";
    static constexpr const char* kKeyEnableIsland = "cf_enable_island";
    static constexpr const char* kKeyEnableSynchData = "cf_enable_synch_data";
    static constexpr const char* kKeyABTestMaterialRope = "cf_ab_test_material_quendra";
    static constexpr const char* kKeyGoldStartGame = "cf_gold_start_game_hh";
    static constexpr const char* kKeyCheckStartGame = "check_first_start_game";
    static constexpr const char* kKeyGoldBuyBonusTime = "cf_gold_buy_time_popup_bonustime";
    static constexpr const char* kKeyGoldFreeGoldPackage = "cf_gold_free_gold_package_shop";
    static constexpr const char* kKeyActivePopupBonusTimeInLevelNormal = "cf_active_popup_bonus_time_in_level_normal";
    static constexpr const char* kKeyActiveShowPopupUnlockSlot = "cf_active_show_popup_unlock_slot";
    static constexpr const char* kKeyHoldToSeeWholeGame = "cf_hold_to_see_whole_game";
    static constexpr const char* kKeyEnableAdsReward = "cf_enable_ads_reward";
    static constexpr const char* kKeyRefreshDataLevelStatsCf = "rf_data_level_stats_cf";

    // --- Built-in texts of the preference values ----------------------------
    static constexpr const char* kDefaultRatePointLevelPersonalization = "10,90";
    static constexpr const char* kDefaultLevelShowPackAds = "6,11,16,30,40,50,";
    static constexpr const char* kDefaultPackShowFrequency = "1:6|35:15,1:17,1:13";
    static constexpr const char* kDefaultLevelTutorialUse = "1|0,2|0,3|0,4|0,5|0";
    static constexpr const char* kDefaultActivePopupBonusTimeInLevelNormal = "0:0,1:0,2:0,3:0";
    static constexpr const char* kDefaultEnableAdsReward = "{\"position\":{\"level_complete\":{\"Item1\":5}}}";
    // The level-stats format this build reads; a device whose marker lacks it
    // drops its saved level-stats document once.
    static constexpr const char* kLevelStatsFormatMarker = "5,";

    // Pack show frequencies of groups 0 (ads packs), 1 (packs) and 2 (booster
    // packs) when the group has no step for the player's level.
    static constexpr std::int32_t kPackAdsShowFrequencyDefault = 9;
    static constexpr std::int32_t kPackShowFrequencyDefault = 17;
    static constexpr std::int32_t kPackBoosterShowFrequencyDefault = 13;

    // --- Built-in defaults (set at construction, never changed) -------------
    // The pack configurations, one per pack kind (authored with the game's data).
    std::shared_ptr<DB_PackConfigSO> db_packConfig;
    std::string df_LevelUnlockBooster = "0:3,1:5,2:7,3:9";
    // Home building's unlock level when the feature-unlock list names none.
    static constexpr std::int32_t kDefaultLevelUnlockBuilding = 8;
    std::int32_t df_CountAdsRewardWin = 100;
    std::int32_t df_CountAdsRewardLose = 100;
    std::int32_t df_CountLevelNoBosster = 15;
    std::vector<std::int32_t> df_ArrayReviveGold{800, 1200, 1600, 2000, 3000};
    std::int32_t df_CountAdsRewardUnLockSlot = 100;
    std::int32_t df_CountAdsBonusTime = 100;
    std::vector<std::int32_t> df_ArrayCompeleteLevelGold{30, 40, 50, 10};
    float df_LowFPSThreshold = 40.0f;
    // The built-in battle pass (authored with the game's data, loaded at
    // creation when the scene set none).
    static constexpr const char* kBuiltInBattlePass = "BattlePass/DB_BattlePass";
    DB_BattlePass df_battlePass;
    std::int32_t df_timeFreeze = 25; // seconds
    std::vector<std::int32_t> df_timeBonusLevel{45, 60};
    std::vector<std::int32_t> df_unlockSlotByAds{1, 0};
    std::vector<std::int32_t> df_unlockSlotByTicket{1, 2};
    std::vector<std::int32_t> df_unlockSlotByGold{100};
    std::vector<std::int32_t> df_reviveTimeByAds{30, 45, 60, 0};
    std::vector<std::int32_t> df_reviveByTicket{0};
    std::vector<std::int32_t> df_reviveTimeByTicket{0};
    std::vector<std::int32_t> df_reviveByGold{300, 500, 900};
    std::vector<std::int32_t> df_reviveTimeByGold{30, 45, 60};
    std::vector<std::int32_t> df_buyBoosterByAds{1, 0};
    std::vector<std::int32_t> df_buyBoosterByTicket{0};
    std::vector<std::int32_t> df_buyBoosterByGold{300, 200, 200, 200};
    std::vector<std::int32_t> df_skinRope{14, 10, 12, 13, 11};
    std::vector<std::int32_t> df_skinPin{2, 4, 3, 1, 7};
    std::vector<std::int32_t> df_levelTrailRope{20, 40, 60, 80};
    std::vector<std::int32_t> df_levelTrailPin{10, 30, 50, 70};
    // Built-in documents (authored with the game's data); every part of the
    // pack and seasonal documents is present, so their look-ups always answer.
    DataPackConfig df_packConfig = BuiltInPackConfig();
    DataPvPConfig df_pvpConfig = BuiltInPvPConfig();
    DataSpecialEventConfig df_speicalEventConfig = BuiltInSpecialEventConfig();
    std::int32_t df_levelCheckLevelChallenge = 10;
    Vornic::DataGiftLevelChallenge df_giftLevelChallenge = BuiltInGiftLevelChallenge();
    std::vector<PeriodTimeLevelPersonalizeConfig> df_TimeLevelPersonalize;
    std::vector<NotiPvPChallegenConfig> db_NotiPvPChallenge = BuiltInNotiPvPChallenge();

    // PvP-challenge defaults.
    std::int32_t df_levelWinFirstPVPChallenge = 3;
    std::int32_t df_ratioWinPVPChallenge = 10;
    std::int32_t df_maxWinPVPChallenge = 3;
    std::int32_t df_maxLosePVPChallenge = 3;
    std::int32_t df_maxNumberOfPlaysPerDay = 3;
    std::int32_t df_levelUnlockModePVPChallenge = 50;
    // Gold and cups of a won PvP challenge.
    std::int32_t df_countGoldWinPVPChallenge = 100;
    std::int32_t df_countCupWinPVPChallenge = 10;
    std::int32_t df_levelPlayShowChallenge = 3;
    std::vector<DataTimeFramePvPChallenge> df_dataTimeFramePvPChallenge{{8, 9}, {13, 15}, {19, 22}};
    std::int32_t df_dayNoti1 = 3;
    std::int32_t df_dayNoti2 = 1;
    std::int32_t df_dayNoti3 = 1;
    std::int32_t df_timeReturnResult = 180;  // seconds
    std::int32_t df_timeShowNotifyBot = 900; // seconds

    // --- Current documents (never absent after creation) --------------------
    DataGameConfig gameConfig;
    DataSkinConfig skinConfig;
    DataLevelStatsConfig levelStatsConfig;
    DataPackConfig packConfig;
    DataPvPConfig pvpConfig;
    DataLevelChallengeConfig levelChallengeConfig;
    DB_BattlePass battlePassConfig;
    GroupDataTimeLevelPersonalizeConfig levelPersonalizeConfigs;
    DataNotiPvPChallegenConfig notiPvPChallegenConfig;
    DataSpecialEventConfig specialEventConfig;
    DataModePVPChallengeConfig pvpChallengeConfig;

    // Unlock level of each feature of the game document's unlock text.
    std::map<EFeature, std::int32_t> dicLevelUnlock;
    // Pack show-frequency steps by group, in text order.
    std::map<std::int32_t, std::vector<ConfigPackShowFrequency>> dicPackShowFrequency;
    // The rewarded-ad switch; absent after a switch text of "null".
    std::optional<ConfigEnableAdsReward> configEnableAdsReward = ConfigEnableAdsReward{};

    // --- Preference values ----------------------------------------------------
    static bool CF_ShowBanner();
    static void CF_ShowBanner(bool value);
    static std::int32_t CF_LevelActiveAdsWin();
    static std::int32_t CF_TimeBonusByAds();
    static std::int32_t CF_StepCheckLevelPersonalization();
    static void CF_StepCheckLevelPersonalization(std::int32_t value);
    static std::int32_t CF_BonusPointLevelPersonalization();
    static void CF_BonusPointLevelPersonalization(std::int32_t value);
    static std::int32_t CF_MinPointLevelPersonalization();
    static void CF_MinPointLevelPersonalization(std::int32_t value);
    static std::string CF_RatePointLevelPersonalization();
    static void CF_RatePointLevelPersonalization(std::string_view value);
    static std::int32_t CF_MinLevelPersonalization();
    static void CF_MinLevelPersonalization(std::int32_t value);
    static std::string CF_LevelShowPackAds();
    static void CF_LevelShowPackAds(std::string_view value);
    // The game server's base address: the remote configuration's value when
    // it is an https:// address (empty when it is another one), else the
    // address the app was given (OnlineSettings::gameServer, empty unless set).
    static std::string CF_DomainServer();
    static void CF_DomainServer(std::string_view value);
    static std::string CF_PackShowFrequency();
    static void CF_PackShowFrequency(std::string_view value);
    static std::int32_t CF_BackToMenu();
    static void CF_BackToMenu(std::int32_t value);
    static std::int32_t CF_LevelActiveBonusTime();
    static void CF_LevelActiveBonusTime(std::int32_t value);
    static std::int32_t CF_LevelActiveBattlePass();
    static void CF_LevelActiveBattlePass(std::int32_t value);
    static std::string CF_LevelOrderPvP();
    static std::string CF_LevelTutorialUse();
    static void CF_LevelTutorialUse(std::string_view value);
    static bool CF_UsePackReplaceNativeAds();
    static void CF_UsePackReplaceNativeAds(bool value);
    static std::int32_t CF_LevelUnlockDailyChallenge();
    static void CF_LevelUnlockDailyChallenge(std::int32_t value);
    static std::int32_t CF_LevelUnlockModePVPChallenge();
    static void CF_LevelUnlockModePVPChallenge(std::int32_t value);
    static std::int32_t CF_LevelUnlockPinFreeze();
    static void CF_LevelUnlockPinFreeze(std::int32_t value);
    static std::int32_t CF_LevelUnlockPinBomb();
    static void CF_LevelUnlockPinBomb(std::int32_t value);
    static std::int32_t CF_LevelUnlockRollingDoor();
    static void CF_LevelUnlockRollingDoor(std::int32_t value);
    static std::int32_t CF_LevelUnlockGlassHolder();
    static void CF_LevelUnlockGlassHolder(std::int32_t value);
    static std::int32_t CF_LevelUnlockHolderLayer();
    static void CF_LevelUnlockHolderLayer(std::int32_t value);
    // Kept for remote configuration; nothing in the game reads them.
    static std::int32_t CF_LevelUnlockModeBuiding();
    static void CF_LevelUnlockModeBuiding(std::int32_t value);
    static bool CF_EnableIsland();
    static void CF_EnableIsland(bool value);
    static bool CF_EnableSynchData();
    static void CF_EnableSynchData(bool value);
    static bool CF_ABTestMaterialRope();
    static void CF_ABTestMaterialRope(bool value);
    static std::int32_t CF_GoldStartGame();
    // True until the first-start gold was granted.
    static bool CheckStartGame();
    static void CheckStartGame(bool value);
    static std::int32_t CF_GoldBuyBonusTime();
    static void CF_GoldBuyBonusTime(std::int32_t value);
    static std::int32_t CF_GoldFreeGoldPackage();
    static void CF_GoldFreeGoldPackage(std::int32_t value);
    static std::string CF_ActivePopupBonusTimeInLevelNormal();
    static void CF_ActivePopupBonusTimeInLevelNormal(std::string_view value);
    static bool CF_ActiveShowPopupUnlockSlot();
    static bool CF_HoldToSeeWholeGame();
    // The stored rewarded-ad switch text, or its default.
    std::string cf_enableAdsReward() const;
    void cf_enableAdsReward(std::string_view value);
    // Migration markers of the level-stats document.
    std::string refreshDataLevelStatsCf() const;
    void refreshDataLevelStatsCf(std::string_view value);

    // --- Derived tests ------------------------------------------------------
    // Bonus-time offers are on (CF_LevelActiveBonusTime > 0) and the player
    // has reached their level.
    static bool IsLevelActiveBonusTime();
    // A won level returns to the menu from CF_BackToMenu (at least 1) on.
    bool IsBackToMenu(int level) const;
    // Whether the bonus-time popup opens at the start of a level of this
    // difficulty (CF_ActivePopupBonusTimeInLevelNormal).
    static bool IsActivePopupBonusTimeDiff(int difficulty);
    // Whether tutorial level `tut` uses its new variant (CF_LevelTutorialUse).
    bool IsUseNewLevelTut(int tut) const;

    // --- Game document ------------------------------------------------------
    // Caps on the player's own counts of rewarded ads.
    std::int32_t GetCountAdsRewardWin() const;
    std::int32_t GetCountAdsRewardLose() const;
    std::int32_t GetCountLevelNoBooster() const;
    std::int32_t GetCountAdsRewardUnLockSlot() const;
    std::int32_t GetCountAdsBonusTime() const;
    // Frames per second below which the level's rope count is too many.
    float GetLowFPSThreshold() const;
    // Seconds of the freeze-time booster.
    std::int32_t GetTimeFreeze() const;
    // Seconds added by an ad / by a ticket in the bonus-time popups.
    std::int32_t GetTimeBonusByAds() const;
    std::int32_t GetTimeBonusByTicket() const;
    // Table look-ups; the index is clamped into the table.
    std::int32_t GetGoldRevive(int loseCount) const;
    std::int32_t GetGoldCompelete(int typeLevel) const;
    std::int32_t GetUnLockSlotByAds(int index) const;
    std::int32_t GetUnLockSlotByTicket(int index) const;
    std::int32_t GetUnLockSlotByGold(int index) const;
    // 0: no ad revive is offered at this time-out.
    std::int32_t GetReviveTimeByAds(int index) const;
    std::int32_t GetNumberItemReviveByAds(int index) const;
    std::int32_t GetNumberItemReviveByTicket(int index) const;
    std::int32_t GetReviveTimeByTicket(int index) const;
    std::int32_t GetReviveByGold(int index) const;
    std::int32_t GetReviveTimeByGold(int index) const;
    std::int32_t GetNumberItemBuyBoosterLevelByAds(int index) const;
    std::int32_t GetNumberItemBuyBoosterLevelByTicket(int index) const;
    // Indexed by the booster kind (EBoosterType).
    std::int32_t GetNumberItemBuyBoosterLevelByGold(int index) const;

    // --- Feature unlocks ----------------------------------------------------
    // The feature's unlock level; 0 or less: off.
    std::int32_t GetLevelUnLockFeature(EFeature feature) const;
    // Whether a feature of this unlock level is on for the player: from that
    // level on, or with isCheckOne only at exactly that level.
    bool IsActiveFeature(int levelUnlock, bool isCheckOne) const;
    std::int32_t GetLevelUnLockModePVPChallenge() const;
    bool ISActiveModePVPChallenge() const;

    // --- Pack show frequencies ----------------------------------------------
    void SetPackShowFrequency(std::string_view text);
    // The period of the show counters at the player's level.
    std::int32_t GetPackAdsShowFrequency() const;
    std::int32_t GetPackShowFrequency() const;
    std::int32_t GetPackBoosterShowFrequency() const;

    // --- Rewarded-ad switch -------------------------------------------------
    // A text that does not read is logged and changes nothing.
    void SetConfigEnableAdsReward(std::string_view text);
    bool EnableAdsReward(std::string_view where) const;

    // --- Level-data versions ------------------------------------------------
    // "u,v": u becomes DataManager::DataLevelVersionUpdateCache and v the
    // stored DataManager::DataLevelVersion; anything else sets both to 0.
    static void SetConfigDataLevel(std::string_view text);

    // --- PvP level order ----------------------------------------------------
    // The row at `level` of the stored PvP order (CF_LevelOrderPvP); an
    // index outside the table plays the first index of a fresh shuffled
    // order, reported through onGenerate. Nothing when the stored text is
    // too short or does not read.
    static std::optional<Vornic::DB_LevelOrderPvP> GetLevelOrderPvP(int level,
                                                                   const OnGenerateLevelOrderPvP& onGenerate);

    // --- Remote documents -----------------------------------------------------
    void SetGameConfig(std::string_view json);
    void SetSkinConfig(std::string_view json);
    void SetLevelStatsConfig(std::string_view json);
    void SetPackConfig(std::string_view json);
    void SetPvPConfig(std::string_view json);
    void SetDataLevelChallengeConfig(std::string_view json);
    // Refuses, with one log line, a definition that would break the tier
    // arithmetic (fewer than two tiers, requirements negative or not
    // strictly ascending, a duration of 0 or less); the kept one stays.
    void SetBattlePassConfig(std::string_view json);
    void SetTimeLevelPersonalizeConfig(std::string_view json);
    void SetPvPChallengeModeConfig(std::string_view json);
    void SetSpeicalEventConfig(std::string_view json);

    // --- Document look-ups ----------------------------------------------------
    const std::string& CF_LevelOrder() const;
    // The level order text; nothing when it is shorter than 4 characters.
    std::optional<std::string> GetConfigLevelOrder() const;
    // LevelDefault for type 0, LevelSpecial for type 1, else empty.
    std::string GetConfigLevelStats(int levelType) const;
    std::optional<DB_LevelConfig> GetLevelStats(int levelType, int levelUse) const;
    std::int32_t GetLevelStartShowPack() const;
    PackLevelConfig GetPackLevelConfig() const;
    PackSummerConfig GetPackSummerConfig() const;
    PackHalloweenConfig GetPackHalloweenConfig() const;
    PackNoelConfig GetPackNoelConfig() const;
    // The one configuration of the kind in db_packConfig; null, with an
    // error line, when it holds none or more than one.
    const master::DB_PackConfig* GetPackConfig(master::PackType type) override;
    const DataPvPConfig& GetDataPvPConfig() const;
    // The built-in PvP tuning: the opponent's streak caps and the player's
    // win chance on each of the three boards.
    static DataPvPConfig BuiltInPvPConfig();
    // The first challenge row within [level, level + range] and the range
    // and use-default switch to apply.
    std::optional<Vornic::DB_LevelChallenge> GetDBLevelChallenge(int level, int& levelCheck, bool& useDefault) const;
    const DataLevelChallengeConfig& GetConfigLevelChallenge() const;
    Vornic::DB_GroupGiftLevelChallenge GetGiftLevelChallenge(int index) const;
    const DB_BattlePass& GetDbBattlePass() const;
    // The personalisation entry of the level with its period set, or nothing
    // and the built-in period set.
    std::optional<DataTimeLevelPersonalizeConfig> GetTimeLevelPersonalizeConfig(
        int level, std::vector<PeriodTimeLevelPersonalizeConfig>& periods) const;
    std::int32_t GetLevelWinFirstPVPChallenge() const;
    std::int32_t GetRatioWinPVPChallenge() const;
    std::int32_t GetMaxWinPVPChallenge() const;
    std::int32_t GetMaxLosePVPChallenge() const;
    std::int32_t GetMaxNumberOfPlaysPerDay() const;
    std::int32_t GetTimeReturnResultPVPChallenge() const;
    std::int32_t GetTimeShowNotifyBotPVPChallenge() const;
    std::int32_t GetCountNotifyIn3Day() const;
    std::int32_t GetCountNotifyIn7DayNext() const;
    std::int32_t GetCountNotifyIn30Day() const;
    std::int32_t GetGoldWinPVPChallenge() const;
    std::int32_t GetCupWinPVPChallenge() const;
    const std::vector<DataTimeFramePvPChallenge>& GetDataTimeFrameInDay() const;
    const std::string& CF_LevelPVPChallenge() const;
    std::optional<std::string> GetConfigLevelPVPChallengeModeOrder() const;
    const std::vector<NotiPvPChallegenConfig>& GetDataNotiPvPChallenge() const;
    EventHalloweenConfig GetDataHalloweenEventConfig() const;
    EventNoelConfig GetDataNoelEventConfig() const;
    const std::vector<std::int32_t>& GetSkinRopeTrail() const;
    const std::vector<std::int32_t>& GetSkinPinTrail() const;
    bool IsTrailRope(int level) const;
    bool IsTrailPin(int level) const;

protected:
    void Awake() override;

private:
    static DataPackConfig BuiltInPackConfig();
    // The battle pass of kBuiltInBattlePass; an empty one, logged, when it
    // is missing or unsound.
    static DB_BattlePass BuiltInBattlePass();
    static DataSpecialEventConfig BuiltInSpecialEventConfig();
    static std::vector<NotiPvPChallegenConfig> BuiltInNotiPvPChallenge();
    // The gifts of won level challenges, by the rows' gift index.
    static Vornic::DataGiftLevelChallenge BuiltInGiftLevelChallenge();

    // The player's level on the normal track.
    static int PlayerLevel();

    // The document's list when present and non-empty, else the default.
    static const std::vector<std::int32_t>& Usable(const std::optional<std::vector<std::int32_t>>& remote,
                                                   const std::vector<std::int32_t>& fallback);
    // Entry `index` of the list, clamped into it.
    static std::int32_t Clamped(const std::vector<std::int32_t>& table, int index);
    // The PvP-challenge value when it is not 0, else the default.
    static std::int32_t NonZero(std::int32_t value, std::int32_t fallback) { return value != 0 ? value : fallback; }

    // Adopts a game document and rebuilds the feature-unlock map.
    void ApplyGameConfig(DataGameConfig config);
    void BuildLevelUnlock();
    // Adopts a level-stats document after the format-marker check; saves it
    // when the marker was stamped now or the document came from remote.
    void ApplyLevelStatsConfig(DataLevelStatsConfig config, bool fromRemote);
    std::int32_t ShowFrequency(std::int32_t group, std::int32_t fallback) const;

    // The level-challenge text last reported as unreadable.
    mutable std::string reportedChallengeText_;
    // The stored PvP level order last reported as unreadable (the look-up
    // runs at every PvP level, so each text is reported once).
    static inline std::string reportedLevelOrderPvP_;
};
