// Tuning values: built-in defaults when the remote value is missing, empty,
// malformed or out of range; feature unlocks; pack show frequencies; the
// bonus-time popup by difficulty; the tutorial-variant switch; the
// rewarded-ad switch; the level-data versions; the PvP level order.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ConfigManagerFixture.h"
#include "core/DataManager.h"
#include "core/SaveLoadUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

// One look-up of the game document: the member it reads, its answers at
// index -1 and past the end with the built-in table, a remote value and the
// answers at both ends with it.
struct GameLookup {
    const char* name;
    std::function<int(const ConfigManager&, int)> get;
    const char* member;
    int builtInFirst;
    int builtInLast;
    const char* remote;
    int remoteFirst;
    int remoteLast;
};

#define LOOKUP(getter) #getter, [](const ConfigManager& c, int i) { return c.getter(i); }
#define COUNTER(getter) #getter, [](const ConfigManager& c, int) { return c.getter(); }

const std::vector<GameLookup> kGameLookups = {
    {COUNTER(GetCountAdsRewardWin), "countAdsRewardWin", 100, 100, "4", 4, 4},
    {COUNTER(GetCountAdsRewardLose), "countAdsRewardLose", 100, 100, "5", 5, 5},
    {COUNTER(GetCountLevelNoBooster), "countLevelNoBooster", 15, 15, "7", 7, 7},
    {COUNTER(GetCountAdsRewardUnLockSlot), "countAdsRewardUnLockSlot", 100, 100, "1", 1, 1},
    {COUNTER(GetCountAdsBonusTime), "countAdsBonusTime", 100, 100, "9", 9, 9},
    {COUNTER(GetTimeFreeze), "timeFreeze", 25, 25, "12", 12, 12},
    {COUNTER(GetTimeBonusByAds), "timeBonusLevel", 45, 45, "[20, 35]", 20, 20},
    {COUNTER(GetTimeBonusByTicket), "timeBonusLevel", 60, 60, "[20, 35]", 35, 35},
    {LOOKUP(GetGoldRevive), "arrayReviveGold", 800, 3000, "[5, 6, 7]", 5, 7},
    {LOOKUP(GetGoldCompelete), "arrayCompeleteLevelGold", 30, 10, "[1, 2]", 1, 2},
    {LOOKUP(GetUnLockSlotByAds), "unlockSlotByAds", 1, 0, "[3, 4]", 3, 4},
    {LOOKUP(GetUnLockSlotByTicket), "unlockSlotByTicket", 1, 2, "[5]", 5, 5},
    {LOOKUP(GetUnLockSlotByGold), "unlockSlotByGold", 100, 100, "[150, 250]", 150, 250},
    {LOOKUP(GetReviveTimeByAds), "reviveTimeByAds", 30, 0, "[10, 20]", 10, 20},
    {LOOKUP(GetNumberItemReviveByAds), "reviveTimeByAds", 30, 0, "[10, 20]", 10, 20},
    {LOOKUP(GetNumberItemReviveByTicket), "reviveByTicket", 0, 0, "[1, 2]", 1, 2},
    {LOOKUP(GetReviveTimeByTicket), "reviveTimeByTicket", 0, 0, "[15]", 15, 15},
    {LOOKUP(GetReviveByGold), "reviveByGold", 300, 900, "[100, 200]", 100, 200},
    {LOOKUP(GetReviveTimeByGold), "reviveTimeByGold", 30, 60, "[40, 50]", 40, 50},
    {LOOKUP(GetNumberItemBuyBoosterLevelByAds), "buyBoosterByAds", 1, 0, "[2, 3]", 2, 3},
    {LOOKUP(GetNumberItemBuyBoosterLevelByTicket), "buyBoosterByTicket", 0, 0, "[4]", 4, 4},
    {LOOKUP(GetNumberItemBuyBoosterLevelByGold), "buyBoosterByGold", 300, 200, "[9, 8, 7, 6]", 9, 6},
};

#undef LOOKUP
#undef COUNTER

bool IsList(const char* remote) { return remote[0] == '['; }

std::string Document(const char* member, const std::string& value) {
    return std::string("{\"") + member + "\":" + value + "}";
}

} // namespace

TEST_F(ConfigManagerTest, GameLookupsFallBackWhenTheRemoteValueIsMissingEmptyOrMalformed) {
    for (const GameLookup& row : kGameLookups) {
        SCOPED_TRACE(row.name);
        Relaunch();
        master::SaveLoadUtil::DeleteFile(ConfigManager::FILE_GAME_CONFIG); // a fresh device for each look-up
        ConfigManager& config = Config();

        // Missing: no document on a fresh device; indexes clamp into the built-in table.
        EXPECT_EQ(row.get(config, -1), row.builtInFirst);
        EXPECT_EQ(row.get(config, 99), row.builtInLast);

        // Empty: an empty list, or a count below 1.
        config.SetGameConfig(Document(row.member, IsList(row.remote) ? "[]" : "0"));
        EXPECT_EQ(row.get(config, 0), row.builtInFirst);
        if (!IsList(row.remote)) {
            config.SetGameConfig(Document(row.member, "-3"));
            EXPECT_EQ(row.get(config, 0), row.builtInFirst);
        }
        config.SetGameConfig(Document(row.member, "null"));
        EXPECT_EQ(row.get(config, 0), row.builtInFirst);

        // Usable: the remote value, indexes clamped into the remote table.
        config.SetGameConfig(Document(row.member, row.remote));
        EXPECT_EQ(row.get(config, -5), row.remoteFirst);
        EXPECT_EQ(row.get(config, 50), row.remoteLast);

        // Malformed: one log line, the previous document stays.
        for (const std::string& bad : {std::string("{\"") + row.member + "\":", Document(row.member, "\"abc\"")}) {
            LogCapture log;
            config.SetGameConfig(bad);
            EXPECT_EQ(Problems(log), 1) << bad;
            EXPECT_EQ(row.get(config, -5), row.remoteFirst);
            EXPECT_EQ(row.get(config, 50), row.remoteLast);
        }
    }
}

TEST_F(ConfigManagerTest, LowFpsThresholdNeedsAPositiveRemoteValue) {
    ConfigManager& config = Config();
    EXPECT_FLOAT_EQ(config.GetLowFPSThreshold(), 40.0f);
    config.SetGameConfig(R"({"lowFPSThreshold": 0})");
    EXPECT_FLOAT_EQ(config.GetLowFPSThreshold(), 40.0f);
    config.SetGameConfig(R"({"lowFPSThreshold": 22.5})");
    EXPECT_FLOAT_EQ(config.GetLowFPSThreshold(), 22.5f);
}

TEST_F(ConfigManagerTest, ADocumentKeepsTheDefaultsOfTheMembersItLeavesOut) {
    ConfigManager& config = Config();
    config.SetGameConfig(R"({"reviveTimeByAds": [5, 0]})");
    EXPECT_EQ(config.GetReviveTimeByAds(0), 5);
    EXPECT_EQ(config.GetReviveTimeByAds(1), 0); // no ad revive offered at the second time-out
    EXPECT_EQ(config.GetCountAdsRewardWin(), 100);
    EXPECT_EQ(config.GetGoldRevive(1), 1200);
    // A remote text with an empty object answers every default.
    config.SetGameConfig("{}");
    EXPECT_EQ(config.GetReviveTimeByAds(3), 0);
    EXPECT_EQ(config.GetReviveTimeByAds(0), 30);
}

// A remote timeBonusLevel with one entry used to read past the end of the
// list for the ticket bonus; the ticket bonus now keeps its built-in seconds.
TEST_F(ConfigManagerTest, AOneEntryTimeBonusListKeepsTheBuiltInTicketBonus) {
    ConfigManager& config = Config();
    LogCapture log;
    config.SetGameConfig(R"({"timeBonusLevel": [50]})");
    EXPECT_EQ(config.GetTimeBonusByAds(), 50);
    EXPECT_EQ(config.GetTimeBonusByTicket(), 60);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("timeBonusLevel"));

    // The same document saved on the device is read back at the next launch.
    Relaunch();
    EXPECT_EQ(Config().GetTimeBonusByAds(), 50);
    EXPECT_EQ(Config().GetTimeBonusByTicket(), 60);
}

TEST_F(ConfigManagerTest, PreferenceValuesAnswerTheirDefaultsUntilWritten) {
    struct Value {
        const char* name;
        std::function<int()> get;
        int builtIn;
    };
    const std::vector<Value> values = {
        {"CF_ShowBanner", [] { return ConfigManager::CF_ShowBanner(); }, 1},
        {"CF_LevelActiveAdsWin", [] { return ConfigManager::CF_LevelActiveAdsWin(); }, 6},
        {"CF_TimeBonusByAds", [] { return ConfigManager::CF_TimeBonusByAds(); }, 30},
        {"CF_StepCheckLevelPersonalization", [] { return ConfigManager::CF_StepCheckLevelPersonalization(); }, 10},
        {"CF_BonusPointLevelPersonalization", [] { return ConfigManager::CF_BonusPointLevelPersonalization(); }, 10},
        {"CF_MinPointLevelPersonalization", [] { return ConfigManager::CF_MinPointLevelPersonalization(); }, 200},
        {"CF_MinLevelPersonalization", [] { return ConfigManager::CF_MinLevelPersonalization(); }, 100000},
        {"CF_BackToMenu", [] { return ConfigManager::CF_BackToMenu(); }, 9},
        {"CF_LevelActiveBonusTime", [] { return ConfigManager::CF_LevelActiveBonusTime(); }, 0},
        {"CF_LevelActiveBattlePass", [] { return ConfigManager::CF_LevelActiveBattlePass(); }, 0},
        {"CF_UsePackReplaceNativeAds", [] { return ConfigManager::CF_UsePackReplaceNativeAds(); }, 1},
        {"CF_LevelUnlockDailyChallenge", [] { return ConfigManager::CF_LevelUnlockDailyChallenge(); }, -1},
        {"CF_LevelUnlockModePVPChallenge", [] { return ConfigManager::CF_LevelUnlockModePVPChallenge(); }, 0},
        {"CF_LevelUnlockGlassHolder", [] { return ConfigManager::CF_LevelUnlockGlassHolder(); }, 51},
        {"CF_LevelUnlockHolderLayer", [] { return ConfigManager::CF_LevelUnlockHolderLayer(); }, 16},
        {"CF_EnableSynchData", [] { return ConfigManager::CF_EnableSynchData(); }, 0},
        {"CF_ABTestMaterialRope", [] { return ConfigManager::CF_ABTestMaterialRope(); }, 0},
        {"CF_GoldStartGame", [] { return ConfigManager::CF_GoldStartGame(); }, 1000},
        {"CheckStartGame", [] { return ConfigManager::CheckStartGame(); }, 1},
        {"CF_GoldBuyBonusTime", [] { return ConfigManager::CF_GoldBuyBonusTime(); }, 900},
        {"CF_GoldFreeGoldPackage", [] { return ConfigManager::CF_GoldFreeGoldPackage(); }, 50},
        {"CF_ActiveShowPopupUnlockSlot", [] { return ConfigManager::CF_ActiveShowPopupUnlockSlot(); }, 0},
        {"CF_HoldToSeeWholeGame", [] { return ConfigManager::CF_HoldToSeeWholeGame(); }, 1},
    };
    for (const Value& value : values) EXPECT_EQ(value.get(), value.builtIn) << value.name;

    EXPECT_EQ(ConfigManager::CF_RatePointLevelPersonalization(), "10,90");
    EXPECT_EQ(ConfigManager::CF_LevelShowPackAds(), "6,11,16,30,40,50,");
    EXPECT_EQ(ConfigManager::CF_PackShowFrequency(), "1:6|35:15,1:17,1:13");
    EXPECT_EQ(ConfigManager::CF_LevelTutorialUse(), "1|0,2|0,3|0,4|0,5|0");
    EXPECT_EQ(ConfigManager::CF_ActivePopupBonusTimeInLevelNormal(), "0:0,1:0,2:0,3:0");
    EXPECT_EQ(ConfigManager::CF_LevelOrderPvP(), "");
    EXPECT_EQ(ConfigManager::CF_DomainServer(), ""); // no game server unless one is given
    EXPECT_EQ(Config().cf_enableAdsReward(), R"({"position":{"level_complete":{"Item1":5}}})");
    EXPECT_EQ(Config().refreshDataLevelStatsCf(), "5,"); // stamped at creation
}

TEST_F(ConfigManagerTest, RemoteWritesLandUnderTheirKeysWithTheReadersTypes) {
    ConfigManager::CF_BackToMenu(12);
    ConfigManager::CF_MinLevelPersonalization(40);
    ConfigManager::CF_RatePointLevelPersonalization("30,70");
    ConfigManager::CF_DomainServer("https://game.example.net");
    ConfigManager::CF_ShowBanner(false);
    ConfigManager::CF_EnableSynchData(true);
    ConfigManager::CF_LevelUnlockModeBuiding(8);
    ConfigManager::CF_EnableIsland(true);
    EXPECT_EQ(PlayerPrefs::GetInt("cf_back_to_menu_2", -9), 12);
    EXPECT_EQ(PlayerPrefs::GetInt("cf_min_level_personalization", -9), 40);
    EXPECT_EQ(PlayerPrefs::GetString("cf_rate_point_level_personalization", "?"), "30,70");
    EXPECT_EQ(PlayerPrefs::GetString("cf_domain_server", "?"), "https://game.example.net");
    EXPECT_EQ(PlayerPrefs::GetInt("cf_show_banner", -9), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("cf_enable_synch_data", -9), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("cf_level_unlock_mode_building", -9), 8);
    EXPECT_EQ(PlayerPrefs::GetInt("cf_enable_island", -9), 1);

    // A switch is on only when it holds exactly 1.
    PlayerPrefs::SetInt("cf_show_banner", 2);
    EXPECT_FALSE(ConfigManager::CF_ShowBanner());
    PlayerPrefs::SetInt("cf_use_pack_replace_native_ads", 1);
    EXPECT_TRUE(ConfigManager::CF_UsePackReplaceNativeAds());

    // The first-start flag is stored inverted.
    ConfigManager::CheckStartGame(false);
    EXPECT_EQ(PlayerPrefs::GetInt("check_first_start_game", -9), 1);
    EXPECT_FALSE(ConfigManager::CheckStartGame());
    ConfigManager::CheckStartGame(true);
    EXPECT_EQ(PlayerPrefs::GetInt("check_first_start_game", -9), 0);
    EXPECT_TRUE(ConfigManager::CheckStartGame());
}

TEST_F(ConfigManagerTest, LevelGatesCompareWithThePlayersLevel) {
    ConfigManager& config = Config();
    SetPlayerLevel(20);
    EXPECT_FALSE(ConfigManager::IsLevelActiveBonusTime()); // 0 is off
    ConfigManager::CF_LevelActiveBonusTime(20);
    EXPECT_TRUE(ConfigManager::IsLevelActiveBonusTime());
    ConfigManager::CF_LevelActiveBonusTime(21);
    EXPECT_FALSE(ConfigManager::IsLevelActiveBonusTime());

    EXPECT_FALSE(config.IsBackToMenu(8));
    EXPECT_TRUE(config.IsBackToMenu(9));
    ConfigManager::CF_BackToMenu(0);
    EXPECT_FALSE(config.IsBackToMenu(500));
}

// --- Feature unlocks ----------------------------------------------------------------

TEST_F(ConfigManagerTest, AFreshInstallUnlocksFeaturesAtTheBuiltInLevels) {
    ConfigManager& config = Config();
    EXPECT_EQ(config.GetLevelUnLockFeature(EFeature::Scissor), 3);
    EXPECT_EQ(config.GetLevelUnLockFeature(EFeature::FreezeTime), 5);
    EXPECT_EQ(config.GetLevelUnLockFeature(EFeature::FlipBoard), 7);
    EXPECT_EQ(config.GetLevelUnLockFeature(EFeature::Hammer), 9);
    EXPECT_EQ(config.GetLevelUnLockFeature(EFeature::EventRace), 0);
    EXPECT_EQ(config.GetLevelUnLockFeature(EFeature::DailyChallenge), -1);
    EXPECT_EQ(config.GetLevelUnLockFeature(EFeature::PVPChallenge), 0);
    EXPECT_EQ(config.GetLevelUnLockFeature(EFeature::GlassHolder), 51);
    EXPECT_EQ(config.GetLevelUnLockFeature(EFeature::HolderLayer), 16);

    // The mechanics and modes follow their own remote values, not the text.
    ConfigManager::CF_LevelUnlockPinBomb(33);
    ConfigManager::CF_LevelUnlockDailyChallenge(12);
    config.SetGameConfig(R"({"levelUnlockFeature": "14:2,10:3"})");
    EXPECT_EQ(config.GetLevelUnLockFeature(EFeature::PinBomb), 33);
    EXPECT_EQ(config.GetLevelUnLockFeature(EFeature::DailyChallenge), 12);
}

TEST_F(ConfigManagerTest, ARemoteUnlockTextReplacesTheBuiltInPairs) {
    ConfigManager& config = Config();
    config.SetGameConfig(R"({"levelUnlockFeature": "6:12,6:20,7:15"})");
    EXPECT_EQ(config.GetLevelUnLockFeature(EFeature::EventRace), 12); // the first pair wins
    EXPECT_EQ(config.GetLevelUnLockFeature(EFeature::BattlePass), 15);
    EXPECT_EQ(config.GetLevelUnLockFeature(EFeature::Scissor), 0); // not merged with the defaults

    // The saved document rebuilds the same map at the next launch.
    Relaunch();
    EXPECT_EQ(Config().GetLevelUnLockFeature(EFeature::EventRace), 12);
    EXPECT_EQ(Config().GetLevelUnLockFeature(EFeature::Scissor), 0);

    // A piece that does not read drops itself and the rest, with one log line.
    LogCapture log;
    Config().SetGameConfig(R"({"levelUnlockFeature": "0:4,x:9,2:8"})");
    EXPECT_EQ(Config().GetLevelUnLockFeature(EFeature::Scissor), 4);
    EXPECT_EQ(Config().GetLevelUnLockFeature(EFeature::FlipBoard), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    // An empty text brings the built-in pairs back.
    Config().SetGameConfig(R"({"levelUnlockFeature": ""})");
    EXPECT_EQ(Config().GetLevelUnLockFeature(EFeature::FlipBoard), 7);
}

TEST_F(ConfigManagerTest, AFeatureIsActiveFromItsLevelOrOnlyAtItWithTheOneLevelCheck) {
    ConfigManager& config = Config();
    struct Case {
        int playerLevel;
        int unlock;
        bool isCheckOne;
        bool active;
    };
    const std::vector<Case> cases = {
        {4, 5, true, false}, {5, 5, true, true},  {6, 5, true, false},
        {4, 5, false, false}, {5, 5, false, true}, {60, 5, false, true},
        {1, 0, false, false}, {0, 0, true, false}, {7, -1, false, false},
    };
    for (const Case& c : cases) {
        SetPlayerLevel(c.playerLevel);
        EXPECT_EQ(config.IsActiveFeature(c.unlock, c.isCheckOne), c.active)
            << "level " << c.playerLevel << " unlock " << c.unlock << " one " << c.isCheckOne;
    }
}

TEST_F(ConfigManagerTest, ThePvPChallengeModeNeedsItsLevelAndNoRemoteSwitchOff) {
    ConfigManager& config = Config();
    SetPlayerLevel(60);
    EXPECT_FALSE(config.ISActiveModePVPChallenge()); // unlock level 0: off
    ConfigManager::CF_LevelUnlockModePVPChallenge(50);
    EXPECT_EQ(config.GetLevelUnLockModePVPChallenge(), 50);
    EXPECT_TRUE(config.ISActiveModePVPChallenge());
    SetPlayerLevel(49);
    EXPECT_FALSE(config.ISActiveModePVPChallenge());
    SetPlayerLevel(50);
    config.SetPvPChallengeModeConfig(R"({"activeModePVP": 1})");
    EXPECT_FALSE(config.ISActiveModePVPChallenge());
}

// --- Pack show frequencies -----------------------------------------------------------

TEST_F(ConfigManagerTest, PackFrequenciesFollowTheLevelBands) {
    ConfigManager& config = Config();
    struct Band {
        int level;
        int ads;
        int packs;
        int boosters;
    };
    for (const Band& band : std::vector<Band>{{1, 6, 17, 13}, {34, 6, 17, 13}, {35, 15, 17, 13}, {900, 15, 17, 13}}) {
        SetPlayerLevel(band.level);
        EXPECT_EQ(config.GetPackAdsShowFrequency(), band.ads) << band.level;
        EXPECT_EQ(config.GetPackShowFrequency(), band.packs) << band.level;
        EXPECT_EQ(config.GetPackBoosterShowFrequency(), band.boosters) << band.level;
    }

    // Below the first step, and for a missing group, the group's default.
    config.SetPackShowFrequency("10:6");
    SetPlayerLevel(3);
    EXPECT_EQ(config.GetPackAdsShowFrequency(), 9);
    EXPECT_EQ(config.GetPackShowFrequency(), 17);
    EXPECT_EQ(config.GetPackBoosterShowFrequency(), 13);
    SetPlayerLevel(10);
    EXPECT_EQ(config.GetPackAdsShowFrequency(), 6);
    EXPECT_EQ(ConfigManager::CF_PackShowFrequency(), "10:6");

    // Steps walk in text order: the first step reached that is last or followed by a higher one.
    config.SetPackShowFrequency("1:4|20:8|40:12,5:3,2:2|3:30");
    for (const Band& band : std::vector<Band>{{19, 4, 3, 30}, {20, 8, 3, 30}, {45, 12, 3, 30}, {4, 4, 17, 30}}) {
        SetPlayerLevel(band.level);
        EXPECT_EQ(config.GetPackAdsShowFrequency(), band.ads) << band.level;
        EXPECT_EQ(config.GetPackShowFrequency(), band.packs) << band.level;
        EXPECT_EQ(config.GetPackBoosterShowFrequency(), band.boosters) << band.level;
    }

    // The stored text rebuilds the steps at the next launch.
    Relaunch();
    SetPlayerLevel(20);
    EXPECT_EQ(Config().GetPackAdsShowFrequency(), 8);
}

TEST_F(ConfigManagerTest, AMalformedFrequencyTextKeepsTheStepsReadSoFarAndIsNotStored) {
    ConfigManager& config = Config();
    SetPlayerLevel(40);
    LogCapture log;
    config.SetPackShowFrequency("1:6|35:22,1:x,1:5");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(config.GetPackAdsShowFrequency(), 22);
    EXPECT_EQ(config.GetPackShowFrequency(), 17);
    EXPECT_EQ(config.GetPackBoosterShowFrequency(), 13);
    EXPECT_EQ(ConfigManager::CF_PackShowFrequency(), "1:6|35:15,1:17,1:13");

    // An empty text clears the steps: every group answers its default.
    config.SetPackShowFrequency("");
    EXPECT_EQ(config.GetPackAdsShowFrequency(), 9);
}

// --- Bonus-time popup by difficulty and tutorial variants --------------------------------

TEST_F(ConfigManagerTest, TheBonusTimePopupOpensForTheDifficultiesSwitchedOn) {
    struct Case {
        const char* text;
        int difficulty;
        bool active;
    };
    const std::vector<Case> cases = {
        {"0:0,1:0,2:0,3:0", 0, false}, {"0:0,1:0,2:0,3:0", 3, false},
        {"0:1,1:0,2:1", 0, true},      {"0:1,1:0,2:1", 1, false},
        {"0:1,1:0,2:1", 2, true},      {"0:1,1:0,2:1", 3, false},
        {"2:1", 2, true},              {"2:1", 0, false},
        {"0:0,0:1", 0, false},          // the first pair of a difficulty decides
        {"1:1:1,1:1", 1, true},         // a piece without exactly two parts is skipped
        {"x:1", 0, true},               // a part that does not read counts as 0
        {"1:2", 1, false},              // only a flag of 1 is on
        {"", 0, false},
    };
    for (const Case& c : cases) {
        ConfigManager::CF_ActivePopupBonusTimeInLevelNormal(c.text);
        EXPECT_EQ(ConfigManager::IsActivePopupBonusTimeDiff(c.difficulty), c.active)
            << "\"" << c.text << "\" difficulty " << c.difficulty;
    }
}

TEST_F(ConfigManagerTest, TutorialLevelsUseTheirNewVariantWhenSwitchedOn) {
    ConfigManager& config = Config();
    for (int tut = 0; tut <= 6; ++tut) EXPECT_FALSE(config.IsUseNewLevelTut(tut)) << tut;

    ConfigManager::CF_LevelTutorialUse("1|1,2|0,10|1,3|0");
    EXPECT_TRUE(config.IsUseNewLevelTut(1));
    EXPECT_FALSE(config.IsUseNewLevelTut(2));
    EXPECT_FALSE(config.IsUseNewLevelTut(3));
    EXPECT_TRUE(config.IsUseNewLevelTut(10));
    EXPECT_FALSE(config.IsUseNewLevelTut(4));

    ConfigManager::CF_LevelTutorialUse("");
    EXPECT_FALSE(config.IsUseNewLevelTut(1));
}

// --- Rewarded-ad switch ----------------------------------------------------------------------

TEST_F(ConfigManagerTest, TheDefaultAdSwitchOpensLevelCompleteFromLevelFive) {
    ConfigManager& config = Config();
    GameManager::CurrentLevel = 4;
    EXPECT_FALSE(config.EnableAdsReward("level_complete"));
    GameManager::CurrentLevel = 5;
    EXPECT_TRUE(config.EnableAdsReward("level_complete"));
    GameManager::CurrentLevel = 0;
    EXPECT_TRUE(config.EnableAdsReward("revive"));

    config.SetConfigEnableAdsReward(R"({"levelStart": 3, "levelEnd": 7, "position": {"win": {"Item1": 2, "Item2": 0}}})");
    EXPECT_EQ(config.cf_enableAdsReward(), R"({"levelStart": 3, "levelEnd": 7, "position": {"win": {"Item1": 2, "Item2": 0}}})");
    for (auto [level, open] : std::vector<std::pair<int, bool>>{{2, false}, {3, true}, {7, true}, {8, false}}) {
        GameManager::CurrentLevel = level;
        EXPECT_EQ(config.EnableAdsReward("revive"), open) << level;
    }
    GameManager::CurrentLevel = 900;
    EXPECT_TRUE(config.EnableAdsReward("win")); // no end

    // "null" leaves no switch: every placement is open.
    config.SetConfigEnableAdsReward("null");
    GameManager::CurrentLevel = 0;
    EXPECT_TRUE(config.EnableAdsReward("level_complete"));
}

// A malformed "cf_enable_ads_reward" used to throw out of its setter and so
// abort the remote parser before the keys after it. Each value parse is now
// isolated: one log line, and the switch and its stored text stay.
TEST_F(ConfigManagerTest, AMalformedAdSwitchIsLoggedOnceAndTheLaterKeysStillApply) {
    ConfigManager& config = Config();
    LogCapture log;
    EXPECT_NO_THROW(config.SetConfigEnableAdsReward(R"({"position": {"level_complete": )"));
    EXPECT_NO_THROW(config.SetConfigEnableAdsReward(R"({"position": [1, 2]})"));
    EXPECT_EQ(Problems(log), 2);
    EXPECT_TRUE(log.Contains("cf_enable_ads_reward"));
    EXPECT_EQ(config.cf_enableAdsReward(), ConfigManager::kDefaultEnableAdsReward);
    GameManager::CurrentLevel = 4;
    EXPECT_FALSE(config.EnableAdsReward("level_complete"));

    // What the remote parser applies next still takes effect.
    config.SetPackShowFrequency("1:3,1:4,1:5");
    ConfigManager::CF_ShowBanner(false);
    SetPlayerLevel(1);
    EXPECT_EQ(config.GetPackAdsShowFrequency(), 3);
    EXPECT_FALSE(ConfigManager::CF_ShowBanner());
}

TEST_F(ConfigManagerTest, AMalformedStoredAdSwitchDoesNotStopTheCreation) {
    PlayerPrefs::SetString("cf_enable_ads_reward", "{broken");
    PlayerPrefs::SetString("cf_pack_show_frequency", "1:4,1:5,1:6");
    LogCapture log;
    ConfigManager& config = Config();
    EXPECT_EQ(Problems(log), 1);
    SetPlayerLevel(1);
    EXPECT_EQ(config.GetPackAdsShowFrequency(), 4); // the steps after it still load
    EXPECT_EQ(config.GetLevelUnLockFeature(EFeature::Scissor), 3);
    EXPECT_EQ(config.refreshDataLevelStatsCf(), "5,");
    GameManager::CurrentLevel = 0;
    EXPECT_TRUE(config.EnableAdsReward("level_complete")); // the empty switch of the construction
}

// --- Level-data versions -----------------------------------------------------------------------

TEST_F(ConfigManagerTest, TheLevelDataVersionsComeAsTwoIntegers) {
    ConfigManager::SetConfigDataLevel("3,17");
    EXPECT_EQ(DataManager::DataLevelVersionUpdateCache, 3);
    EXPECT_EQ(DataManager::DataLevelVersion(), 17);
    EXPECT_EQ(PlayerPrefs::GetInt("data_level_version", -9), 17);

    for (const char* bad : {"abc", "4", "4,x", ""}) {
        ConfigManager::SetConfigDataLevel("3,17");
        ConfigManager::SetConfigDataLevel(bad);
        EXPECT_EQ(DataManager::DataLevelVersionUpdateCache, 0) << bad;
        EXPECT_EQ(DataManager::DataLevelVersion(), 0) << bad;
    }
    DataManager::DataLevelVersionUpdateCache = -1;
}

// --- PvP level order -----------------------------------------------------------------------------

TEST_F(ConfigManagerTest, ThePvPOrderAnswersItsRowOrAFreshShuffledOrder) {
    int calls = 0;
    int drawn = -1;
    std::vector<int> remaining;
    auto onGenerate = [&](bool generated, int index, const std::vector<int>& rest) {
        EXPECT_TRUE(generated);
        ++calls;
        drawn = index;
        remaining = rest;
    };

    // Nothing is stored: no row, the caller uses its own table.
    EXPECT_FALSE(ConfigManager::GetLevelOrderPvP(0, onGenerate));
    PlayerPrefs::SetString("cf_level_order_pvp", "Level");
    EXPECT_FALSE(ConfigManager::GetLevelOrderPvP(0, onGenerate)); // 5 characters or fewer

    PlayerPrefs::SetString("cf_level_order_pvp", "LevelState\n1|2|3\n4|5|6\n7|8|9\n10|11|12\n");
    auto row = ConfigManager::GetLevelOrderPvP(1, onGenerate);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->LevelState, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(calls, 0);

    engine::Random::InitState(7);
    row = ConfigManager::GetLevelOrderPvP(4, onGenerate);
    ASSERT_TRUE(row);
    EXPECT_EQ(calls, 1);
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, 4);
    EXPECT_EQ(row->LevelState[0], 1 + 3 * drawn);
    std::vector<int> all = remaining;
    all.push_back(drawn);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3}));

    // A one-row table: index -1 plays row 0 and reports an empty rest.
    PlayerPrefs::SetString("cf_level_order_pvp", "LevelState\n3|1|2\n");
    row = ConfigManager::GetLevelOrderPvP(-1, onGenerate);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->LevelState, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(drawn, 0);
    EXPECT_TRUE(remaining.empty());

    // A text that does not read, or a table without rows: nothing.
    PlayerPrefs::SetString("cf_level_order_pvp", "LevelState\n1|x|3\n");
    EXPECT_FALSE(ConfigManager::GetLevelOrderPvP(0, nullptr));
    PlayerPrefs::SetString("cf_level_order_pvp", "LevelState\n");
    EXPECT_FALSE(ConfigManager::GetLevelOrderPvP(-1, nullptr));
}
