/*
 * Holds the game's tunable values and answers look-ups against them, with built-in values standing
 * in where a stored or remote one is missing or unusable. Awake loads the saved documents; the Set
 * methods later take remote text, parse it completely before touching the member, and save what
 * they adopt for the next start. Single switches and numbers bypass the documents and live in
 * PlayerPrefs. Two tables, dicLevelUnlock and dicPackShowFrequency, are derived from text, so a
 * new text has to go through ApplyGameConfig or SetPackShowFrequency to take effect.
 */
#include "core/ConfigManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <limits>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "core/MutilLanguage.h"
#include "core/SaveLoadUtil.h"
#include "engine/core/EnumNames.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "online/OnlineSettings.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/text/JsonParse.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "level_data/CsvReader.h"
#include "level_data/DataLevelExtractor.h"
#include "sdk/GameRes.h"
#include "sdk/Level_type.h"

using engine::Log;
using engine::PlayerPrefs;
using master::SaveLoadUtil;
using master::TypeSave;

namespace {

// A PvP order text of this many characters or fewer holds no table.
constexpr std::size_t kMinLevelOrderPvPLength = 5;
// A level-order text shorter than this holds no table.
constexpr std::size_t kMinLevelOrderLength = 4;

using engine::Split;

// A decimal integer, spaces around it and a sign allowed.
bool ParseInt(std::string_view text, std::int32_t& value) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars reads a leading minus but rejects a plus, so the plus is taken off first:
    // "+7" reads as 7.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    std::int32_t read = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    // The whole text must be used up and fit 32 bits, so "12a" and "3000000000" both fail. The
    // result goes to value only after this test; on failure the caller's value is unchanged.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = read;
    return true;
}

// The "level:frequency" or "feature:level" pair of a piece.
bool ParsePair(std::string_view piece, std::int32_t& first, std::int32_t& second) {
    // The size test has to come first, since it guards both index accesses. On false the outputs
    // are not to be used: "7:x" has already put 7 into first when the second part fails.
    const std::vector<std::string_view> parts = Split(piece, ':');
    return parts.size() == 2 && ParseInt(parts[0], first) && ParseInt(parts[1], second);
}

// The document of a JSON text; nothing for an empty text or "null". False,
// with one log line, when the text does not read as the document.
template <typename T>
bool TryParse(std::string_view json, std::string_view key, std::optional<T>& parsed) {
    // Emptied up front, so parsed holds nothing both after a failure and after an empty text. The
    // return value is what tells the two apart: false for unreadable text, true for nothing sent.
    parsed.reset();
    if (json.empty()) return true;
    try {
        const nlohmann::ordered_json j = engine::ParseJsonOrThrow<nlohmann::ordered_json>(json);
        if (j.is_null()) return true;
        // Filled apart from parsed, so a conversion that throws halfway cannot hand a half-read
        // document to the caller. Parsing and conversion share one try block and therefore one log
        // line.
        T document{};
        j.get_to(document);
        parsed = std::move(document);
        return true;
    } catch (const std::exception& e) {
        Log::Exception(std::string("ConfigManager: remote \"").append(key).append("\" does not read, the current value stays: ").append(e.what()));
        return false;
    }
}

// The document of its file; a new (empty) document when there is no usable
// file. A document that was never set has no file until it is.
template <typename T>
T LoadDocument(std::string_view file, TypeSave type) {
    // The null test spares Awake a check after each load. Fields that such a new document leaves
    // unset are dealt with later, one by one, in the getters.
    std::shared_ptr<T> loaded = SaveLoadUtil::LoadExistingData<T>(file, false, type);
    return loaded ? std::move(*loaded) : T{};
}

// The common remote set: parse (an empty result becomes a new document),
// adopt and save. False when the text does not read; nothing changes then.
template <typename T>
bool SetDocument(std::string_view json, std::string_view key, T& current, std::string_view file) {
    std::optional<T> parsed;
    // Leaves before current is touched. An empty text or "null" passes this test and goes on to
    // reset the document.
    if (!TryParse(json, key, parsed)) return false;
    current = parsed ? std::move(*parsed) : T{};
    // The reset is saved as well, so "null" also wipes the values of the previous file. The file
    // name and the save type have to be the ones Awake loads the same member with, or the next
    // start does not find the document.
    SaveLoadUtil::SaveData(current, file, false, TypeSave::Encryption);
    return true;
}

// Why a battle-pass definition would break the tier arithmetic (which reads
// the second-to-last tier and divides by the spans between tiers), or empty
// when it is sound: at least two tiers, requirements not negative and
// strictly ascending, a duration above 0.
std::string BattlePassFault(const DB_BattlePass& pass) {
    // Run on remote and built-in passes alike before they are adopted. The text it returns is
    // meant for the log; callers test it for emptiness.
    const std::vector<DB_GiftBattlePass>& tiers = pass.Db_Gift();
    if (tiers.size() < 2) return "fewer than two tiers";
    if (pass.TimeActive() <= 0) return "a duration of " + std::to_string(pass.TimeActive()) + " s";
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (tiers[i].require < 0) return "tier " + std::to_string(i) + " requires a negative count";
        // The first tier has no predecessor, hence i > 0. Requirements 0, 10, 25 pass; 0, 10, 10
        // is reported at tier 2, because the span between the last two would be 0 and the tier
        // arithmetic divides by it.
        if (i > 0 && tiers[i].require <= tiers[i - 1].require)
            return "tier " + std::to_string(i) + " does not require more than the one before";
    }
    return {};
}

} // namespace

// --- Built-in documents ---------------------------------------------------------

DataPvPConfig ConfigManager::BuiltInPvPConfig() {
    DataPvPConfig config;
    // Past three wins in a row the player is to lose the next match, past two
    // losses in a row to win it; between, each board is a roll that leans a
    // little more towards the opponent as the match goes on.
    config.maxPlayerWin = 3;
    config.maxPlayerLose = 2;
    // This list must not be empty: GetDataPvPConfig judges a remote document by its win rates
    // alone and turns to the built-in document when they are missing.
    config.winRatePlayer = std::vector<float>{60.0f, 50.0f, 45.0f};
    return config;
}

DataPackConfig ConfigManager::BuiltInPackConfig() {
    using master::PackType;
    DataPackConfig config;
    config.levelStartShowPack = 2;
    // Three level packs of a day each, started at the listed levels.
    PackLevelConfig& levels = config.packLevelConfig.emplace();
    levels.data = std::vector<PackLevelConfig::WrapPackLevelConfig>{
        {PackType::LevelPack1, 24, 8}, {PackType::LevelPack2, 24, 20}, {PackType::LevelPack3, 24, 35}};
    // Contains the three start levels above, 8, 20 and 35, and the further levels 14, 27 and 45.
    levels.levelShowPack = std::vector<std::int32_t>{8, 14, 20, 27, 35, 45};
    // No summer season is built in; Halloween and Christmas 2026 are, with
    // three-day windows.
    config.packSummerConfig.emplace();
    PackHalloweenConfig& halloween = config.packHalloweenConfig.emplace();
    halloween.levelActive = 10;
    halloween.startTime = 1'792'886'400'000; // 2026-10-25 00:00 UTC
    // The last day counts whole, so the end is one millisecond before 3 November: end minus start
    // is 777'599'999 ms, which is nine days less one millisecond.
    halloween.endTime = 1'793'663'999'999;   // 2026-11-02 23:59:59.999 UTC
    // In hours: 72 are the three days of the window, while the season itself lasts nine days.
    halloween.timeActive = 72;
    PackNoelConfig& noel = config.packNoelConfig.emplace();
    noel.levelActive = 12;
    noel.startTime = 1'797'724'800'000; // 2026-12-20 00:00 UTC
    // Here end minus start is 1'209'599'999 ms, fourteen days less one millisecond, so 2 January
    // is still inside.
    noel.endTime = 1'798'934'399'999;   // 2027-01-02 23:59:59.999 UTC
    noel.timeActive = 72;
    return config;
}

DataSpecialEventConfig ConfigManager::BuiltInSpecialEventConfig() {
    DataSpecialEventConfig config;
    // Both sections are present with their default values, so a copy of this document answers for
    // each event when the remote one leaves its section out.
    config.eventHalloweenConfig.emplace();
    config.eventNoelConfig.emplace();
    return config;
}

Vornic::DataGiftLevelChallenge ConfigManager::BuiltInGiftLevelChallenge() {
    using zentrik::sdk::RES_type;
    Vornic::DataGiftLevelChallenge table;
    table.groupGifts = std::vector<Vornic::DB_GroupGiftLevelChallenge>{
        {2, std::vector<DataResource>{{RES_type::BOOSTER_Scissor, 1}, {RES_type::BOOSTER_FreezeTime, 1},
                                      {RES_type::Ticket, 5}}},
        {3, std::vector<DataResource>{{RES_type::BOOSTER_Scissor, 1}, {RES_type::BOOSTER_FreezeTime, 1},
                                      {RES_type::BOOSTER_FlipBoard, 1}, {RES_type::BOOSTER_Hammer, 1},
                                      {RES_type::Ticket, 10}}},
    };
    return table;
}

// Each entry holds {0} once, in the title for some and in the body for others, so whoever fills in
// the name has to format both strings.
std::vector<ConfigManager::NotiPvPChallegenConfig> ConfigManager::BuiltInNotiPvPChallenge() {
    // Apostrophes U+2019, dashes U+2014; each crossed-swords sign carries U+FE0F.
    return {
        {"🌟 PvP Challenge Alert! 🌟",
         "{0} awaits you in PvP challenge! Show your skills and compete for amazing rewards!"},
        {"🚨 {0} just called you out! 🚨",
         "Don’t let them take the win—accept and crush the challenge now!"},
        {"🧨 {0} thinks they’ve got you! 🧨",
         "Prove them wrong! Jump in and dominate the challenge!"},
        {"💥 Time to settle the score! ⚔️",
         "{0} just threw down the gauntlet. Can you rise to the occasion?"},
        {"🔥 Your turn to strike! 🔥",
         "{0} thinks they can win. It’s time to shut them down!"},
        {"⚡ Don’t let {0} get ahead! ⚡",
         "They’ve challenged you—accept and snatch the victory!"},
        {"💥 {0} dares you! 💥",
         "Show them you’re the real champion. Accept the challenge now!"},
        {"💥 {0} has you in their sights! 🎯",
         "Show them who’s the real threat! Accept the challenge now!"},
        {"⚡ {0} is coming for your title! 🏆",
         "Defend your spot or lose it—jump into the PVP challenge!"},
        {"🔥 {0} is taunting you! 💪",
         "Can you handle the heat? Accept and take them down!"},
        {"🔥 A new challenge awaits! ⚔️",
         "{0} has sent you a challenge. Join PVP Challenge Now!"},
    };
}

// --- Creation ---------------------------------------------------------------------

void ConfigManager::Awake() {
    // Feeds the stored text through the setter, which builds configEnableAdsReward and then stores
    // the same text again. Text that does not read leaves the member as it was.
    SetConfigEnableAdsReward(cf_enableAdsReward());

    // Goes through ApplyGameConfig and not a plain assignment, because the feature-unlock table
    // has to be built from the same document.
    ApplyGameConfig(LoadDocument<DataGameConfig>(FILE_GAME_CONFIG, TypeSave::Encryption));
    skinConfig = LoadDocument<DataSkinConfig>(FILE_SKIN_CONFIG, TypeSave::Encryption);
    // False marks the document as loaded from disk: it is written back only when the format marker
    // is still missing.
    ApplyLevelStatsConfig(LoadDocument<DataLevelStatsConfig>(FILE_LEVEL_STATS_CONFIG, TypeSave::Encryption), false);
    packConfig = LoadDocument<DataPackConfig>(FILE_PACK_CONFIG, TypeSave::Encryption);
    pvpConfig = LoadDocument<DataPvPConfig>(FILE_PVP_CONFIG, TypeSave::Encryption);
    levelChallengeConfig = LoadDocument<DataLevelChallengeConfig>(FILE_LEVEL_CHALLENGE_CONFIG, TypeSave::Encryption);
    battlePassConfig = LoadDocument<DB_BattlePass>(FILE_BATTLE_PASS_CONFIG, TypeSave::Encryption);
    // The resource is read only while the fallback pass has no tiers, so a pass already present in
    // df_battlePass is kept.
    if (df_battlePass.Db_Gift().empty()) df_battlePass = BuiltInBattlePass();
    levelPersonalizeConfigs =
        LoadDocument<GroupDataTimeLevelPersonalizeConfig>(FILE_PERSONALIZE_LEVEL, TypeSave::Encryption);
    pvpChallengeConfig = LoadDocument<DataModePVPChallengeConfig>(FILE_PVP_CHALLENGE_CONFIG, TypeSave::Encryption);
    // The one document here that is loaded with TypeSave::None. Loading and saving must agree on
    // the type, so a writer of this file needs None too.
    notiPvPChallegenConfig = LoadDocument<DataNotiPvPChallegenConfig>(FILE_NOTI_PVP_CHALLENGE, TypeSave::None);
    specialEventConfig = LoadDocument<DataSpecialEventConfig>(FILE_SPECIAL_EVENT_CONFIG, TypeSave::Encryption);
    // A table that is already set is kept. GetPackConfig copes with a null table by reporting zero
    // entries.
    if (!db_packConfig) db_packConfig = DB_PackConfigSO::Load();

    // The stored text is parsed into dicPackShowFrequency here; until then the frequency getters
    // answer their defaults.
    SetPackShowFrequency(CF_PackShowFrequency());
    // Comes after the loads above because the level order is part of levelStatsConfig, which is
    // not filled earlier.
    DataLevelExtractor::SetListLevelOrderCache();
}

// --- Preference values --------------------------------------------------------------

namespace {

// The default counts only while the key is missing. Once a number is stored, 1 alone means on: a
// stored 2 or -1 reads as off even for a switch whose default is on.
bool GetSwitch(const char* key, bool defaultValue) { return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1; }
void SetSwitch(const char* key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

} // namespace

// In this group the overload without an argument reads the preference and the one with a value
// stores it. The class keeps no copy, so a stored value shows in the next read.
bool ConfigManager::CF_ShowBanner() { return GetSwitch(kKeyShowBanner, true); }
void ConfigManager::CF_ShowBanner(bool value) { SetSwitch(kKeyShowBanner, value); }
std::int32_t ConfigManager::CF_LevelActiveAdsWin() { return PlayerPrefs::GetInt(kKeyLevelActiveAdsWin, 6); }
std::int32_t ConfigManager::CF_TimeBonusByAds() { return PlayerPrefs::GetInt(kKeyTimeBonusByAds, 30); }

std::int32_t ConfigManager::CF_StepCheckLevelPersonalization() {
    return PlayerPrefs::GetInt(kKeyStepCheckLevelPersonalization, 10);
}
void ConfigManager::CF_StepCheckLevelPersonalization(std::int32_t value) {
    PlayerPrefs::SetInt(kKeyStepCheckLevelPersonalization, value);
}
std::int32_t ConfigManager::CF_BonusPointLevelPersonalization() {
    return PlayerPrefs::GetInt(kKeyBonusPointLevelPersonalization, 10);
}
void ConfigManager::CF_BonusPointLevelPersonalization(std::int32_t value) {
    PlayerPrefs::SetInt(kKeyBonusPointLevelPersonalization, value);
}
std::int32_t ConfigManager::CF_MinPointLevelPersonalization() {
    return PlayerPrefs::GetInt(kKeyMinPointLevelPersonalization, 200);
}
void ConfigManager::CF_MinPointLevelPersonalization(std::int32_t value) {
    PlayerPrefs::SetInt(kKeyMinPointLevelPersonalization, value);
}
std::string ConfigManager::CF_RatePointLevelPersonalization() {
    return PlayerPrefs::GetString(kKeyRatePointLevelPersonalization, kDefaultRatePointLevelPersonalization);
}
void ConfigManager::CF_RatePointLevelPersonalization(std::string_view value) {
    PlayerPrefs::SetString(kKeyRatePointLevelPersonalization, value);
}
std::int32_t ConfigManager::CF_MinLevelPersonalization() {
    return PlayerPrefs::GetInt(kKeyMinLevelPersonalization, 100000);
}
void ConfigManager::CF_MinLevelPersonalization(std::int32_t value) {
    PlayerPrefs::SetInt(kKeyMinLevelPersonalization, value);
}
std::string ConfigManager::CF_LevelShowPackAds() {
    return PlayerPrefs::GetString(kKeyLevelShowPackAds, kDefaultLevelShowPackAds);
}
void ConfigManager::CF_LevelShowPackAds(std::string_view value) { PlayerPrefs::SetString(kKeyLevelShowPackAds, value); }
// The key is tested first, because a preference that was never stored has to answer the built-in
// server address. A stored text, even an empty one, is not returned raw but handed to
// RemoteAddress on each read.
std::string ConfigManager::CF_DomainServer() {
    if (!PlayerPrefs::HasKey(kKeyDomainServer)) return OnlineSettings::gameServer;
    return OnlineSettings::RemoteAddress(kKeyDomainServer, PlayerPrefs::GetString(kKeyDomainServer, ""));
}
void ConfigManager::CF_DomainServer(std::string_view value) { PlayerPrefs::SetString(kKeyDomainServer, value); }
std::string ConfigManager::CF_PackShowFrequency() {
    return PlayerPrefs::GetString(kKeyPackShowFrequency, kDefaultPackShowFrequency);
}
// Stores the text and nothing more; dicPackShowFrequency keeps its old steps. A new text belongs
// in SetPackShowFrequency, which parses it first and calls this once it has read completely.
void ConfigManager::CF_PackShowFrequency(std::string_view value) {
    PlayerPrefs::SetString(kKeyPackShowFrequency, value);
}
std::int32_t ConfigManager::CF_BackToMenu() { return PlayerPrefs::GetInt(kKeyBackToMenu, 9); }
void ConfigManager::CF_BackToMenu(std::int32_t value) { PlayerPrefs::SetInt(kKeyBackToMenu, value); }
// The default 0 keeps bonus time off, since IsLevelActiveBonusTime asks for a level above 0.
std::int32_t ConfigManager::CF_LevelActiveBonusTime() { return PlayerPrefs::GetInt(kKeyLevelActiveBonusTime, 0); }
void ConfigManager::CF_LevelActiveBonusTime(std::int32_t value) { PlayerPrefs::SetInt(kKeyLevelActiveBonusTime, value); }
std::int32_t ConfigManager::CF_LevelActiveBattlePass() { return PlayerPrefs::GetInt(kKeyLevelActiveBattlePass, 0); }
void ConfigManager::CF_LevelActiveBattlePass(std::int32_t value) {
    PlayerPrefs::SetInt(kKeyLevelActiveBattlePass, value);
}
// Empty by default, which GetLevelOrderPvP takes as no order at all.
std::string ConfigManager::CF_LevelOrderPvP() { return PlayerPrefs::GetString(kKeyLevelOrderPvP, ""); }
std::string ConfigManager::CF_LevelTutorialUse() {
    return PlayerPrefs::GetString(kKeyLevelTutorialUse, kDefaultLevelTutorialUse);
}
void ConfigManager::CF_LevelTutorialUse(std::string_view value) { PlayerPrefs::SetString(kKeyLevelTutorialUse, value); }
bool ConfigManager::CF_UsePackReplaceNativeAds() { return GetSwitch(kKeyUsePackReplaceNativeAds, true); }
void ConfigManager::CF_UsePackReplaceNativeAds(bool value) { SetSwitch(kKeyUsePackReplaceNativeAds, value); }
// The default -1 is a locked state: IsActiveFeature refuses levels of 0 and below, so the feature
// stays closed until a positive level is stored.
std::int32_t ConfigManager::CF_LevelUnlockDailyChallenge() {
    return PlayerPrefs::GetInt(kKeyLevelUnlockDailyChallenge, -1);
}
void ConfigManager::CF_LevelUnlockDailyChallenge(std::int32_t value) {
    PlayerPrefs::SetInt(kKeyLevelUnlockDailyChallenge, value);
}
// 0 means locked here as well; ISActiveModePVPChallenge tests for it before it looks at the
// player's level.
std::int32_t ConfigManager::CF_LevelUnlockModePVPChallenge() {
    return PlayerPrefs::GetInt(kKeyLevelUnlockModePVPChallenge, 0);
}
void ConfigManager::CF_LevelUnlockModePVPChallenge(std::int32_t value) {
    PlayerPrefs::SetInt(kKeyLevelUnlockModePVPChallenge, value);
}
std::int32_t ConfigManager::CF_LevelUnlockPinFreeze() { return PlayerPrefs::GetInt(kKeyLevelUnlockPinFreeze, 12); }
void ConfigManager::CF_LevelUnlockPinFreeze(std::int32_t value) { PlayerPrefs::SetInt(kKeyLevelUnlockPinFreeze, value); }
std::int32_t ConfigManager::CF_LevelUnlockPinBomb() { return PlayerPrefs::GetInt(kKeyLevelUnlockPinBomb, 20); }
void ConfigManager::CF_LevelUnlockPinBomb(std::int32_t value) { PlayerPrefs::SetInt(kKeyLevelUnlockPinBomb, value); }
std::int32_t ConfigManager::CF_LevelUnlockRollingDoor() { return PlayerPrefs::GetInt(kKeyLevelUnlockRollingDoor, 36); }
void ConfigManager::CF_LevelUnlockRollingDoor(std::int32_t value) {
    PlayerPrefs::SetInt(kKeyLevelUnlockRollingDoor, value);
}
std::int32_t ConfigManager::CF_LevelUnlockGlassHolder() { return PlayerPrefs::GetInt(kKeyLevelUnlockGlassHolder, 51); }
void ConfigManager::CF_LevelUnlockGlassHolder(std::int32_t value) {
    PlayerPrefs::SetInt(kKeyLevelUnlockGlassHolder, value);
}
std::int32_t ConfigManager::CF_LevelUnlockHolderLayer() { return PlayerPrefs::GetInt(kKeyLevelUnlockHolderLayer, 16); }
void ConfigManager::CF_LevelUnlockHolderLayer(std::int32_t value) {
    PlayerPrefs::SetInt(kKeyLevelUnlockHolderLayer, value);
}
std::int32_t ConfigManager::CF_LevelUnlockModeBuiding() { return PlayerPrefs::GetInt(kKeyLevelUnlockModeBuiding, 0); }
void ConfigManager::CF_LevelUnlockModeBuiding(std::int32_t value) {
    PlayerPrefs::SetInt(kKeyLevelUnlockModeBuiding, value);
}
bool ConfigManager::CF_EnableIsland() { return GetSwitch(kKeyEnableIsland, false); }
void ConfigManager::CF_EnableIsland(bool value) { SetSwitch(kKeyEnableIsland, value); }
bool ConfigManager::CF_EnableSynchData() { return GetSwitch(kKeyEnableSynchData, false); }
void ConfigManager::CF_EnableSynchData(bool value) { SetSwitch(kKeyEnableSynchData, value); }
bool ConfigManager::CF_ABTestMaterialRope() { return GetSwitch(kKeyABTestMaterialRope, false); }
void ConfigManager::CF_ABTestMaterialRope(bool value) { SetSwitch(kKeyABTestMaterialRope, value); }
std::int32_t ConfigManager::CF_GoldStartGame() { return PlayerPrefs::GetInt(kKeyGoldStartGame, 1000); }
// Stored inverted: 1 once the first-start gold was granted.
bool ConfigManager::CheckStartGame() { return PlayerPrefs::GetInt(kKeyCheckStartGame, 0) != 1; }
// Passing false stores 1, the granted state, and passing true stores 0, which makes the next check
// answer true again. A missing key reads as 0 and so as a first start.
void ConfigManager::CheckStartGame(bool value) { PlayerPrefs::SetInt(kKeyCheckStartGame, value ? 0 : 1); }
std::int32_t ConfigManager::CF_GoldBuyBonusTime() { return PlayerPrefs::GetInt(kKeyGoldBuyBonusTime, 900); }
void ConfigManager::CF_GoldBuyBonusTime(std::int32_t value) { PlayerPrefs::SetInt(kKeyGoldBuyBonusTime, value); }
std::int32_t ConfigManager::CF_GoldFreeGoldPackage() { return PlayerPrefs::GetInt(kKeyGoldFreeGoldPackage, 50); }
void ConfigManager::CF_GoldFreeGoldPackage(std::int32_t value) { PlayerPrefs::SetInt(kKeyGoldFreeGoldPackage, value); }
std::string ConfigManager::CF_ActivePopupBonusTimeInLevelNormal() {
    return PlayerPrefs::GetString(kKeyActivePopupBonusTimeInLevelNormal, kDefaultActivePopupBonusTimeInLevelNormal);
}
void ConfigManager::CF_ActivePopupBonusTimeInLevelNormal(std::string_view value) {
    PlayerPrefs::SetString(kKeyActivePopupBonusTimeInLevelNormal, value);
}
bool ConfigManager::CF_ActiveShowPopupUnlockSlot() { return GetSwitch(kKeyActiveShowPopupUnlockSlot, false); }
bool ConfigManager::CF_HoldToSeeWholeGame() { return GetSwitch(kKeyHoldToSeeWholeGame, true); }

std::string ConfigManager::cf_enableAdsReward() const {
    return PlayerPrefs::GetString(kKeyEnableAdsReward, kDefaultEnableAdsReward);
}
// Writes the text alone. SetConfigEnableAdsReward calls it after a successful parse, which keeps
// the stored text and configEnableAdsReward in step; calling it directly changes the switch only
// from the next Awake on.
void ConfigManager::cf_enableAdsReward(std::string_view value) { PlayerPrefs::SetString(kKeyEnableAdsReward, value); }
// An empty answer means that no marker was ever stored. ApplyLevelStatsConfig needs that to tell a
// first run from a document in an older format.
std::string ConfigManager::refreshDataLevelStatsCf() const {
    return PlayerPrefs::GetString(kKeyRefreshDataLevelStatsCf, "");
}
void ConfigManager::refreshDataLevelStatsCf(std::string_view value) {
    PlayerPrefs::SetString(kKeyRefreshDataLevelStatsCf, value);
}

// --- Derived tests --------------------------------------------------------------------

int ConfigManager::PlayerLevel() { return zentrik::sdk::GameRes::GetLevel(zentrik::sdk::Level_type::Normal); }

// A level of 0 or below switches the feature off for everybody. With 5 stored, level 4 answers
// false and level 5 true.
bool ConfigManager::IsLevelActiveBonusTime() {
    const std::int32_t from = CF_LevelActiveBonusTime();
    return from > 0 && PlayerLevel() >= from;
}

// Judges the level the caller passes in, not the player's saved one. With the default 9, level 8
// answers false and level 9 true; a stored value below 1 switches it off.
bool ConfigManager::IsBackToMenu(int level) const {
    const std::int32_t from = CF_BackToMenu();
    return from >= 1 && level >= from;
}

bool ConfigManager::IsActivePopupBonusTimeDiff(int difficulty) {
    // (difficulty, flag) pairs in text order, each pair once; a part that does
    // not read counts as 0.
    const std::string text = CF_ActivePopupBonusTimeInLevelNormal();
    // For "1:1,2:0,1:0" the list becomes (1,1), (2,0), (1,0). Difficulty 1 is on because its first
    // pair decides, 2 is off by its flag, and 3 is off because it is not listed.
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    for (std::string_view piece : Split(text, ',')) {
        const std::vector<std::string_view> parts = Split(piece, ':');
        // A piece without exactly one colon is skipped and the rest still counts, unlike the
        // unlock and frequency texts, where reading stops at the first bad piece.
        if (parts.size() != 2) continue;
        std::pair<std::int32_t, std::int32_t> pair{0, 0};
        if (!ParseInt(parts[0], pair.first)) pair.first = 0;
        if (!ParseInt(parts[1], pair.second)) pair.second = 0;
        // Drops exact repeats only. Two pairs with the same difficulty and different flags both
        // stay, and their order in the text settles the answer.
        if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
    }
    for (const auto& [diff, flag] : pairs)
        if (diff == difficulty) return flag == 1;
    return false;
}

bool ConfigManager::IsUseNewLevelTut(int tut) const {
    const std::string text = CF_LevelTutorialUse();
    if (text.empty()) return false;
    // The bar belongs to the prefix so that tutorial 1 does not match a piece such as "12|1". The
    // text is compared as it stands: a space before the number prevents a match.
    const std::string prefix = std::to_string(tut) + "|";
    for (std::string_view piece : Split(text, ','))
        if (piece.starts_with(prefix)) return piece.find("|1") != std::string_view::npos;
    return false;
}

// --- Game document ----------------------------------------------------------------------

const std::vector<std::int32_t>& ConfigManager::Usable(const std::optional<std::vector<std::int32_t>>& remote,
                                                       const std::vector<std::int32_t>& fallback) {
    // An empty remote list counts as not set. The result refers to one of the two arguments, so
    // both have to outlive its use; the callers pass members.
    return remote && !remote->empty() ? *remote : fallback;
}

// Lets callers pass a running count without a range check: for a table 10, 20, 30 the index -1
// gives 10, 1 gives 20 and 7 gives 30.
std::int32_t ConfigManager::Clamped(const std::vector<std::int32_t>& table, int index) {
    // Has to precede the clamp: with an empty table the last index would be -1, and std::clamp is
    // undefined when the upper bound lies below the lower one.
    if (table.empty()) return 0;
    const int last = static_cast<int>(table.size()) - 1;
    return table[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// Values below 1 mean not set, here and in the count getters that follow. A remote 0 therefore
// selects the built-in count and cannot be used to turn a reward off.
std::int32_t ConfigManager::GetCountAdsRewardWin() const {
    return gameConfig.countAdsRewardWin >= 1 ? gameConfig.countAdsRewardWin : df_CountAdsRewardWin;
}
std::int32_t ConfigManager::GetCountAdsRewardLose() const {
    return gameConfig.countAdsRewardLose >= 1 ? gameConfig.countAdsRewardLose : df_CountAdsRewardLose;
}
std::int32_t ConfigManager::GetCountLevelNoBooster() const {
    return gameConfig.countLevelNoBooster >= 1 ? gameConfig.countLevelNoBooster : df_CountLevelNoBosster;
}
std::int32_t ConfigManager::GetCountAdsRewardUnLockSlot() const {
    return gameConfig.countAdsRewardUnLockSlot >= 1 ? gameConfig.countAdsRewardUnLockSlot
                                                    : df_CountAdsRewardUnLockSlot;
}
std::int32_t ConfigManager::GetCountAdsBonusTime() const {
    return gameConfig.countAdsBonusTime >= 1 ? gameConfig.countAdsBonusTime : df_CountAdsBonusTime;
}
// Compares against 0 and not 1, so fractions are accepted. A NaN fails the comparison and gives
// the built-in threshold too.
float ConfigManager::GetLowFPSThreshold() const {
    return gameConfig.lowFPSThreshold > 0.0f ? gameConfig.lowFPSThreshold : df_LowFPSThreshold;
}
std::int32_t ConfigManager::GetTimeFreeze() const {
    return gameConfig.timeFreeze >= 1 ? gameConfig.timeFreeze : df_timeFreeze;
}

// A remote list shorter than the built-in one answers the built-in entry for
// the seconds it lacks.
std::int32_t ConfigManager::GetTimeBonusByAds() const {
    // Entry 0 exists in either case: Usable passes over an empty remote list, and the built-in one
    // has to hold at least two entries, as the ticket getter reads its second.
    const std::vector<std::int32_t>& table = Usable(gameConfig.timeBonusLevel, df_timeBonusLevel);
    return table[0];
}
std::int32_t ConfigManager::GetTimeBonusByTicket() const {
    const std::vector<std::int32_t>& table = Usable(gameConfig.timeBonusLevel, df_timeBonusLevel);
    return table.size() > 1 ? table[1] : df_timeBonusLevel[1];
}

// More losses than the table has entries keep the price of the last entry, because the index is
// clamped.
std::int32_t ConfigManager::GetGoldRevive(int loseCount) const {
    return Clamped(Usable(gameConfig.arrayReviveGold, df_ArrayReviveGold), loseCount);
}
std::int32_t ConfigManager::GetGoldCompelete(int typeLevel) const {
    return Clamped(Usable(gameConfig.arrayCompeleteLevelGold, df_ArrayCompeleteLevelGold), typeLevel);
}
// The getters with an index share one scheme: Usable picks the remote or the built-in list as a
// whole, then Clamped picks the entry. A remote list that is shorter than the built-in one
// therefore repeats its own last entry and does not fall through to the built-in values.
std::int32_t ConfigManager::GetUnLockSlotByAds(int index) const {
    return Clamped(Usable(gameConfig.unlockSlotByAds, df_unlockSlotByAds), index);
}
std::int32_t ConfigManager::GetUnLockSlotByTicket(int index) const {
    return Clamped(Usable(gameConfig.unlockSlotByTicket, df_unlockSlotByTicket), index);
}
std::int32_t ConfigManager::GetUnLockSlotByGold(int index) const {
    return Clamped(Usable(gameConfig.unlockSlotByGold, df_unlockSlotByGold), index);
}
std::int32_t ConfigManager::GetReviveTimeByAds(int index) const {
    return Clamped(Usable(gameConfig.reviveTimeByAds, df_reviveTimeByAds), index);
}
std::int32_t ConfigManager::GetNumberItemReviveByAds(int index) const {
    return Clamped(Usable(gameConfig.reviveTimeByAds, df_reviveTimeByAds), index);
}
std::int32_t ConfigManager::GetNumberItemReviveByTicket(int index) const {
    return Clamped(Usable(gameConfig.reviveByTicket, df_reviveByTicket), index);
}
std::int32_t ConfigManager::GetReviveTimeByTicket(int index) const {
    return Clamped(Usable(gameConfig.reviveTimeByTicket, df_reviveTimeByTicket), index);
}
std::int32_t ConfigManager::GetReviveByGold(int index) const {
    return Clamped(Usable(gameConfig.reviveByGold, df_reviveByGold), index);
}
std::int32_t ConfigManager::GetReviveTimeByGold(int index) const {
    return Clamped(Usable(gameConfig.reviveTimeByGold, df_reviveTimeByGold), index);
}
// The three booster getters read separate lists for ads, tickets and gold, so a remote document
// can replace one of them and leave the others built in.
std::int32_t ConfigManager::GetNumberItemBuyBoosterLevelByAds(int index) const {
    return Clamped(Usable(gameConfig.buyBoosterByAds, df_buyBoosterByAds), index);
}
std::int32_t ConfigManager::GetNumberItemBuyBoosterLevelByTicket(int index) const {
    return Clamped(Usable(gameConfig.buyBoosterByTicket, df_buyBoosterByTicket), index);
}
std::int32_t ConfigManager::GetNumberItemBuyBoosterLevelByGold(int index) const {
    return Clamped(Usable(gameConfig.buyBoosterByGold, df_buyBoosterByGold), index);
}

// The single way for a game document to take effect, from disk in Awake and from remote in
// SetGameConfig. Assigning gameConfig directly would leave dicLevelUnlock on the previous text.
void ConfigManager::ApplyGameConfig(DataGameConfig config) {
    gameConfig = std::move(config);
    // One entry is the only length worth a warning: a missing or empty list is replaced as a
    // whole, and two or more entries serve both getters.
    if (gameConfig.timeBonusLevel && gameConfig.timeBonusLevel->size() == 1)
        Log::Warning("ConfigManager: timeBonusLevel holds one entry; the ticket bonus keeps its built-in " +
                     std::to_string(df_timeBonusLevel[1]) + " s");
    // Must follow the assignment, since the table is read from gameConfig.levelUnlockFeature.
    BuildLevelUnlock();
}

void ConfigManager::BuildLevelUnlock() {
    // Cleared first, so a feature that the new text no longer names does not keep its old level.
    dicLevelUnlock.clear();
    // A reference and not a copy, because the pieces below are views into this string. The choice
    // is made per text: a remote text that names two features hides the built-in levels of all
    // others.
    const std::string& text =
        gameConfig.levelUnlockFeature.empty() ? df_LevelUnlockBooster : gameConfig.levelUnlockFeature;
    for (std::string_view piece : Split(text, ',')) {
        std::int32_t feature = 0;
        std::int32_t level = 0;
        if (!ParsePair(piece, feature, level)) {
            Log::Warning("ConfigManager: the feature unlocks stop at \"" + std::string(piece) + "\" in \"" + text +
                         "\"");
            // Pairs read before the bad piece stay in force. "1:5,2:x,3:9" keeps feature 1 at
            // level 5 and drops 2 and 3.
            return;
        }
        dicLevelUnlock.emplace(static_cast<EFeature>(feature), level); // the first pair of a feature wins
    }
}

// --- Feature unlocks --------------------------------------------------------------------

std::int32_t ConfigManager::GetLevelUnLockFeature(EFeature feature) const {
    // These features have preferences of their own, which win over the table; a pair for one of
    // them in the unlock text has no effect on this answer.
    switch (feature) {
    case EFeature::DailyChallenge: return CF_LevelUnlockDailyChallenge();
    case EFeature::PVPChallenge: return CF_LevelUnlockModePVPChallenge();
    case EFeature::PinFreeze: return CF_LevelUnlockPinFreeze();
    case EFeature::PinBomb: return CF_LevelUnlockPinBomb();
    case EFeature::RollingDoor: return CF_LevelUnlockRollingDoor();
    case EFeature::GlassHolder: return CF_LevelUnlockGlassHolder();
    case EFeature::HolderLayer: return CF_LevelUnlockHolderLayer();
    default: break;
    }
    auto found = dicLevelUnlock.find(feature);
    // Building alone has a default level when the text does not name it. Any other feature that is
    // missing answers 0, which IsActiveFeature treats as locked.
    if (found == dicLevelUnlock.end()) return feature == EFeature::Building ? kDefaultLevelUnlockBuilding : 0;
    return found->second;
}

bool ConfigManager::IsActiveFeature(int levelUnlock, bool isCheckOne) const {
    // Without this test a locked feature at level 0 or -1 would pass the comparison below for any
    // positive player level.
    if (levelUnlock <= 0) return false;
    const int level = PlayerLevel();
    // With an unlock level of 12, a player at 12 passes both forms. At 13 only the plain form
    // passes, because isCheckOne asks for the exact level.
    return isCheckOne ? level == levelUnlock : level >= levelUnlock;
}

std::int32_t ConfigManager::GetLevelUnLockModePVPChallenge() const { return CF_LevelUnlockModePVPChallenge(); }

bool ConfigManager::ISActiveModePVPChallenge() const {
    const std::int32_t from = CF_LevelUnlockModePVPChallenge();
    if (from <= 0) return false;
    // The flag works the other way round from what its name suggests: 0 leaves the mode on, and
    // any other value closes it even for players who have reached the level.
    return PlayerLevel() >= from && pvpChallengeConfig.activeModePVP == 0;
}

// --- Pack show frequencies ----------------------------------------------------------------

void ConfigManager::SetPackShowFrequency(std::string_view text) {
    // Cleared before the test for an empty text, so an empty text sends the three getters back to
    // their defaults. The stored preference is not erased in that case.
    dicPackShowFrequency.clear();
    if (text.empty()) return;
    const std::vector<std::string_view> groups = Split(text, ',');
    // The place between the commas is the group number. "1:3|10:2,5:4" gives group 0 the steps
    // (1,3) and (10,2), group 1 the step (5,4), and group 2 none, so that one answers its default.
    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (std::string_view step : Split(groups[group], '|')) {
            ConfigPackShowFrequency entry;
            if (!ParsePair(step, entry.level, entry.frequency)) {
                Log::Warning("ConfigManager: the pack show frequencies stop at \"" + std::string(step) + "\" in \"" +
                             std::string(text) + "\"; the text is not kept");
                // Steps read so far remain in the table for this session, while the preference
                // keeps the last text that read completely.
                return;
            }
            dicPackShowFrequency[static_cast<std::int32_t>(group)].push_back(entry);
        }
    }
    // Reached only after the last piece has read, so a text that reaches the preference from here
    // is one that parses.
    CF_PackShowFrequency(text);
}

// Expects the steps in ascending order of level, as nothing sorts them. With (1,3) and (10,2),
// level 5 gives 3, level 10 gives 2, and level 0 gives the fallback because it lies before the
// first step.
std::int32_t ConfigManager::ShowFrequency(std::int32_t group, std::int32_t fallback) const {
    auto found = dicPackShowFrequency.find(group);
    if (found == dicPackShowFrequency.end() || found->second.empty()) return fallback;
    const std::vector<ConfigPackShowFrequency>& steps = found->second;
    const int level = PlayerLevel();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The last step has no upper end. Testing it first also keeps steps[i + 1] from being read
        // past the end of the list.
        const bool last = i + 1 == steps.size();
        if (level >= steps[i].level && (last || level < steps[i + 1].level)) return steps[i].frequency;
    }
    return fallback;
}

// The group numbers 0, 1 and 2 follow the order of the groups in the text, so reordering that text
// swaps the meaning of the three getters.
std::int32_t ConfigManager::GetPackAdsShowFrequency() const { return ShowFrequency(0, kPackAdsShowFrequencyDefault); }
std::int32_t ConfigManager::GetPackShowFrequency() const { return ShowFrequency(1, kPackShowFrequencyDefault); }
std::int32_t ConfigManager::GetPackBoosterShowFrequency() const {
    return ShowFrequency(2, kPackBoosterShowFrequencyDefault);
}

// --- Rewarded-ad switch --------------------------------------------------------------------

void ConfigManager::SetConfigEnableAdsReward(std::string_view text) {
    // Empty text means nothing was sent and leaves the current switch. The text "null" does parse,
    // and it empties the switch.
    if (text.empty()) return;
    std::optional<ConfigEnableAdsReward> parsed;
    if (!TryParse(text, kKeyEnableAdsReward, parsed)) return;
    // With nothing in parsed the member becomes empty, and EnableAdsReward then answers true for
    // each placement and level.
    configEnableAdsReward = std::move(parsed);
    cf_enableAdsReward(text);
}

bool ConfigManager::EnableAdsReward(std::string_view where) const {
    // No document means no restriction, so ads are offered.
    if (!configEnableAdsReward) return true;
    std::int32_t start = configEnableAdsReward->levelStart;
    std::int32_t end = configEnableAdsReward->levelEnd;
    if (configEnableAdsReward->position) {
        auto found = configEnableAdsReward->position->find(std::string(where));
        // The pair replaces both bounds and is not merged with the general range. With a general
        // range of 5 to 20 and (10, 0) for one placement, level 25 is allowed there and refused
        // elsewhere, while level 7 is refused there and allowed elsewhere.
        if (found != configEnableAdsReward->position->end()) std::tie(start, end) = found->second;
    }
    // Goes by the level being played according to GameManager, not by PlayerLevel as the unlock
    // tests do.
    const int level = GameManager::CurrentLevel;
    if (level < start) return false;
    return end < 1 || level <= end;
}

// --- Level-data versions --------------------------------------------------------------------

void ConfigManager::SetConfigDataLevel(std::string_view text) {
    std::int32_t update = 0;
    std::int32_t version = 0;
    const std::vector<std::string_view> parts = Split(text, ',');
    // The size test guards both index accesses. Further parts are ignored: "3,7,9" reads as update
    // 3 and version 7.
    if (parts.size() < 2 || !ParseInt(parts[0], update) || !ParseInt(parts[1], version)) {
        if (!text.empty())
            Log::Warning("ConfigManager: remote \"cf_data_level_version\" is not two integers: \"" +
                         std::string(text) + "\"; both versions become 0");
        // Both are set back, because a text such as "4,x" has already put 4 into update when the
        // version fails. The two numbers take effect together or not at all.
        update = 0;
        version = 0;
    }
    DataManager::DataLevelVersionUpdateCache = update;
    DataManager::DataLevelVersion(version);
}

// --- PvP level order ---------------------------------------------------------------------------

void ConfigManager::ResetStatics() {
    MAX_LEVEL = 1444;
    MAX_LEVEL_PVP_CHALLENGE = 180;
    // Forgetting the reported text allows the warning about an unreadable order to appear once
    // more.
    reportedLevelOrderPvP_.clear();
}

std::optional<Vornic::DB_LevelOrderPvP> ConfigManager::GetLevelOrderPvP(int level,
                                                                       const OnGenerateLevelOrderPvP& onGenerate) {
    const std::string text = CF_LevelOrderPvP();
    if (text.size() <= kMinLevelOrderPvPLength) return std::nullopt;
    std::optional<std::vector<Vornic::DB_LevelOrderPvP>> rows = CsvReader::Read<Vornic::DB_LevelOrderPvP>(text);
    if (!rows) {
        // The look-up parses the stored text on each call, so the text last complained about is
        // remembered and the warning appears once for it. A different unreadable text is reported
        // again.
        if (reportedLevelOrderPvP_ != text) Log::Warning("ConfigManager: the stored PvP level order does not read");
        reportedLevelOrderPvP_ = text;
        return std::nullopt;
    }
    if (rows->empty()) return std::nullopt;
    const int count = static_cast<int>(rows->size());
    // The level serves as a zero-based row index, so with 50 rows the levels 0 to 49 are answered
    // directly. Negative and higher levels go on to the shuffled order.
    if (level >= 0 && level < count) return (*rows)[static_cast<std::size_t>(level)];

    // A fresh order of every row, shuffled as it grows.
    std::vector<int> order;
    order.reserve(rows->size());
    for (int i = 0; i < count; ++i) {
        order.push_back(i);
        if (i >= 2) std::swap(order[static_cast<std::size_t>(i)],
                              order[static_cast<std::size_t>(engine::Random::Range(0, i))]);
    }
    // There is at least one row here, so front() is valid. The index is taken off the list, and
    // the callback gets the remaining ones: four when there are five rows.
    const int next = order.front();
    order.erase(order.begin());
    // Nothing in this method stores the new order, and another call past the end shuffles again.
    // The callback is therefore the caller's chance to keep next and the rest; an empty callback
    // is allowed.
    if (onGenerate) onGenerate(true, next, order);
    return (*rows)[static_cast<std::size_t>(next)];
}

// --- Remote documents ------------------------------------------------------------------------------

void ConfigManager::SetGameConfig(std::string_view json) {
    std::optional<DataGameConfig> parsed;
    if (!TryParse(json, "cf_game_config", parsed)) return;
    // Does the work of SetDocument by hand, because adoption has to pass through ApplyGameConfig
    // to rebuild the unlock table.
    ApplyGameConfig(parsed ? std::move(*parsed) : DataGameConfig{});
    SaveLoadUtil::SaveData(gameConfig, FILE_GAME_CONFIG, false, TypeSave::Encryption);
}

// The result of SetDocument is not needed: a text that does not read has been logged there and
// leaves the skins unchanged.
void ConfigManager::SetSkinConfig(std::string_view json) {
    SetDocument(json, "cf_skin_config", skinConfig, FILE_SKIN_CONFIG);
}

void ConfigManager::SetLevelStatsConfig(std::string_view json) {
    std::optional<DataLevelStatsConfig> parsed;
    if (!TryParse(json, "cf_level_stats", parsed)) return;
    // Has to run before the document is applied, since afterwards both versions would be equal. A
    // document with the same version is still adopted and saved, but the cached order stays, so a
    // changed order needs a new version to be seen.
    if (parsed && parsed->version != levelStatsConfig.version) {
        // A new level order: the next order look-up reads it.
        DataLevelExtractor::ListLevelOrderCache.clear();
        DataLevelExtractor::dB_LevelOrder.reset();
    }
    // True forces the save, whatever the marker says.
    ApplyLevelStatsConfig(parsed ? std::move(*parsed) : DataLevelStatsConfig{}, true);
}

// Shared by loading and remote updates, and it settles the saved format on the way. It expects
// Awake to come first: that call stores the marker, so later remote documents pass straight to the
// assignment.
void ConfigManager::ApplyLevelStatsConfig(DataLevelStatsConfig config, bool fromRemote) {
    const std::string marker = refreshDataLevelStatsCf();
    bool save = fromRemote;
    if (marker.find(kLevelStatsFormatMarker) == std::string::npos) {
        // An empty marker is a first run, whose document is kept. A marker without the current
        // format sign means older data, which is replaced by a new document.
        if (!marker.empty()) config = DataLevelStatsConfig{}; // saved in an older format
        // Appended and not overwritten, so earlier signs remain in the text. The next call finds
        // the sign, which makes this branch run once for each format.
        refreshDataLevelStatsCf(marker + kLevelStatsFormatMarker);
        save = true;
    }
    levelStatsConfig = std::move(config);
    if (save) SaveLoadUtil::SaveData(levelStatsConfig, FILE_LEVEL_STATS_CONFIG, false, TypeSave::Encryption);
}

// The event is raised only for a text that was read, and after packConfig is replaced and saved,
// so a listener that calls the pack getters sees the new values.
void ConfigManager::SetPackConfig(std::string_view json) {
    if (SetDocument(json, "cf_packages", packConfig, FILE_PACK_CONFIG)) GameEvent::OnGetPackConfig.Raise();
}

// The second argument only names the document in the log; here the file name serves for it.
void ConfigManager::SetPvPConfig(std::string_view json) { SetDocument(json, FILE_PVP_CONFIG, pvpConfig, FILE_PVP_CONFIG); }

void ConfigManager::SetDataLevelChallengeConfig(std::string_view json) {
    SetDocument(json, "cf_level_challenge", levelChallengeConfig, FILE_LEVEL_CHALLENGE_CONFIG);
}

void ConfigManager::SetBattlePassConfig(std::string_view json) {
    std::optional<DB_BattlePass> parsed;
    if (!TryParse(json, "cf_battle_pass", parsed)) return;
    // An empty text or "null" has nothing to check and goes on to clear the remote pass, after
    // which GetDbBattlePass answers the built-in one.
    if (parsed) {
        if (const std::string fault = BattlePassFault(*parsed); !fault.empty()) {
            Log::Error("ConfigManager: remote \"cf_battle_pass\" is refused (" + fault + "); the current pass stays");
            return;
        }
    }
    // Assigned only after the check. A pass with faulty tiers thus reaches neither the member nor
    // the file, where the next Awake would load it without checking.
    battlePassConfig = parsed ? std::move(*parsed) : DB_BattlePass{};
    SaveLoadUtil::SaveData(battlePassConfig, FILE_BATTLE_PASS_CONFIG, false, TypeSave::Encryption);
}

DB_BattlePass ConfigManager::BuiltInBattlePass() {
    std::optional<DB_BattlePass> pass;
    if (std::optional<std::string> text = engine::Resources::LoadText(kBuiltInBattlePass))
        TryParse(*text, kBuiltInBattlePass, pass);
    // Covers both a missing resource and a text that did not read; in the second case TryParse has
    // already logged the reason.
    if (!pass) {
        Log::Error(std::string("ConfigManager: no built-in battle pass at ") + kBuiltInBattlePass);
        return {};
    }
    if (const std::string fault = BattlePassFault(*pass); !fault.empty()) {
        Log::Error(std::string("ConfigManager: the built-in battle pass is not used (") + fault + ")");
        // Awake puts this empty pass into df_battlePass. If there is no remote pass either,
        // GetDbBattlePass answers one without tiers.
        return {};
    }
    return *pass;
}

void ConfigManager::SetTimeLevelPersonalizeConfig(std::string_view json) {
    std::optional<GroupDataTimeLevelPersonalizeConfig> parsed;
    if (!TryParse(json, "cf_time_level_personalize", parsed)) return;
    // Only a new version replaces the personalised times.
    if (!parsed || parsed->version == levelPersonalizeConfigs.version) return;
    // Versions are compared for equality and not for order, so a lower number replaces the times
    // as well. An empty text leaves them alone here, whereas SetDocument would reset them.
    levelPersonalizeConfigs = std::move(*parsed);
    SaveLoadUtil::SaveData(levelPersonalizeConfigs, FILE_PERSONALIZE_LEVEL, false, TypeSave::Encryption);
}

void ConfigManager::SetPvPChallengeModeConfig(std::string_view json) {
    SetDocument(json, "cf_pvp_challenge", pvpChallengeConfig, FILE_PVP_CHALLENGE_CONFIG);
}

void ConfigManager::SetSpeicalEventConfig(std::string_view json) {
    std::optional<DataSpecialEventConfig> parsed;
    // Nothing sent also leaves the current events in place, so this remote text can replace the
    // event settings but not clear them.
    if (!TryParse(json, "cf_event_game", parsed) || !parsed) return;
    specialEventConfig = std::move(*parsed);
    SaveLoadUtil::SaveData(specialEventConfig, FILE_SPECIAL_EVENT_CONFIG, false, TypeSave::Encryption);
}

// --- Document look-ups ---------------------------------------------------------------------------------

const std::string& ConfigManager::CF_LevelOrder() const { return levelStatsConfig.LevelOrder; }

// The checked form of CF_LevelOrder, which returns the text at any length. "1,2" has three
// characters and counts as no order, "1,2,3" is returned.
std::optional<std::string> ConfigManager::GetConfigLevelOrder() const {
    if (levelStatsConfig.LevelOrder.size() < kMinLevelOrderLength) return std::nullopt;
    return levelStatsConfig.LevelOrder;
}

// Types other than 0 and 1 give an empty text, which GetLevelStats turns into no row.
std::string ConfigManager::GetConfigLevelStats(int levelType) const {
    switch (levelType) {
    case 0: return levelStatsConfig.LevelDefault;
    case 1: return levelStatsConfig.LevelSpecial;
    default: return {};
    }
}

std::optional<DB_LevelConfig> ConfigManager::GetLevelStats(int levelType, int levelUse) const {
    const std::string text = GetConfigLevelStats(levelType);
    if (text.empty()) return std::nullopt;
    // The whole table is parsed on each call and nothing is cached, so a caller that needs the row
    // repeatedly should hold on to it. The row is returned as a copy, because the table ends with
    // the call.
    std::optional<std::vector<DB_LevelConfig>> rows = CsvReader::Read<DB_LevelConfig>(text);
    if (!rows) return std::nullopt;
    for (const DB_LevelConfig& row : *rows)
        if (row.Level == levelUse) return row;
    return std::nullopt;
}

std::int32_t ConfigManager::GetLevelStartShowPack() const {
    return packConfig.levelStartShowPack > 0 ? packConfig.levelStartShowPack : df_packConfig.levelStartShowPack;
}

// A section is taken whole from one document. A remote section that is present hides the built-in
// one even where its own fields are empty. The season getters below work in the same way.
PackLevelConfig ConfigManager::GetPackLevelConfig() const {
    if (packConfig.packLevelConfig) return *packConfig.packLevelConfig;
    return df_packConfig.packLevelConfig.value_or(PackLevelConfig{});
}
PackSummerConfig ConfigManager::GetPackSummerConfig() const {
    if (packConfig.packSummerConfig) return *packConfig.packSummerConfig;
    return df_packConfig.packSummerConfig.value_or(PackSummerConfig{});
}
PackHalloweenConfig ConfigManager::GetPackHalloweenConfig() const {
    if (packConfig.packHalloweenConfig) return *packConfig.packHalloweenConfig;
    return df_packConfig.packHalloweenConfig.value_or(PackHalloweenConfig{});
}
PackNoelConfig ConfigManager::GetPackNoelConfig() const {
    if (packConfig.packNoelConfig) return *packConfig.packNoelConfig;
    return df_packConfig.packNoelConfig.value_or(PackNoelConfig{});
}

// The pointer leads into db_packConfig->data and is good only as long as that table is neither
// replaced nor resized.
const master::DB_PackConfig* ConfigManager::GetPackConfig(master::PackType type) {
    const master::DB_PackConfig* found = nullptr;
    int count = 0;
    if (db_packConfig) {
        for (const master::DB_PackConfig& config : db_packConfig->data) {
            if (config.type != type) continue;
            if (!found) found = &config;
            // Counting goes on after the first hit so that duplicates are noticed. A type that is
            // listed twice is refused just as one that is missing, since neither tells which entry
            // is meant.
            ++count;
        }
    }
    if (count != 1) {
        Log::Error("ConfigManager: the pack configurations hold " + std::to_string(count) + " entries for " +
                   engine::EnumToString(type) + ", one expected");
        return nullptr;
    }
    return found;
}

// Chooses between two whole documents. A remote one without win rates is passed over completely,
// including the streak limits it may set.
const DataPvPConfig& ConfigManager::GetDataPvPConfig() const {
    return pvpConfig.winRatePlayer && !pvpConfig.winRatePlayer->empty() ? pvpConfig : df_pvpConfig;
}

// Both outputs are set on each path. No row together with useDefault true points the caller to the
// built-in table; no row with useDefault false means that the remote rows have nothing near this
// level.
std::optional<Vornic::DB_LevelChallenge> ConfigManager::GetDBLevelChallenge(int level, int& levelCheck,
                                                                            bool& useDefault) const {
    const DataLevelChallengeConfig& document = levelChallengeConfig;
    if (document.config.empty()) {
        levelCheck = df_levelCheckLevelChallenge;
        // Without row text the document itself decides whether the built-in table applies.
        useDefault = document.isUseDefaultConfig;
        return std::nullopt;
    }
    std::optional<std::vector<Vornic::DB_LevelChallenge>> rows =
        CsvReader::Read<Vornic::DB_LevelChallenge>(document.config);
    if (!rows) {
        // Said once per document text: the look-up runs at every level start.
        if (reportedChallengeText_ != document.config)
            Log::Warning("ConfigManager: the level-challenge rows do not read; the built-in table is used");
        reportedChallengeText_ = document.config;
        levelCheck = df_levelCheckLevelChallenge;
        useDefault = true;
        return std::nullopt;
    }
    // Readable rows rule out the built-in table even if none of them matches. With level 10 and a
    // levelCheck of 5, rows for levels 10 to 15 qualify, and the first one in the text wins, not
    // the nearest.
    levelCheck = document.levelCheck;
    useDefault = false;
    for (const Vornic::DB_LevelChallenge& row : *rows)
        if (row.Level >= level && row.Level <= level + levelCheck) return row;
    return std::nullopt;
}

const DataLevelChallengeConfig& ConfigManager::GetConfigLevelChallenge() const { return levelChallengeConfig; }

// Answers from the built-in gifts alone; no remote document is consulted.
Vornic::DB_GroupGiftLevelChallenge ConfigManager::GetGiftLevelChallenge(int index) const {
    return df_giftLevelChallenge.GetGroupGift(index);
}

// A missing and an empty tier list both select the built-in pass. The reference leads to a member
// whose content changes with the next SetBattlePassConfig, so it is not to be kept across one.
const DB_BattlePass& ConfigManager::GetDbBattlePass() const {
    return battlePassConfig.db_Gift && !battlePassConfig.db_Gift->empty() ? battlePassConfig : df_battlePass;
}

std::optional<DataTimeLevelPersonalizeConfig> ConfigManager::GetTimeLevelPersonalizeConfig(
    int level, std::vector<PeriodTimeLevelPersonalizeConfig>& periods) const {
    const GroupDataTimeLevelPersonalizeConfig& document = levelPersonalizeConfigs;
    // Each entry points to a period set by index, so the entries are of no use without at least
    // one set. This test also keeps lastSet at 0 or above for the clamp.
    if (document.data && document.defaultData && !document.defaultData->empty()) {
        const int lastSet = static_cast<int>(document.defaultData->size()) - 1;
        for (const DataTimeLevelPersonalizeConfig& entry : *document.data) {
            // An entry needs its level and the index of its period set.
            if (!entry.cf || entry.cf->size() < 2 || (*entry.cf)[0] != level) continue;
            periods = (*document.defaultData)[static_cast<std::size_t>(std::clamp((*entry.cf)[1], 0, lastSet))];
            return entry;
        }
    }
    // The periods are filled in even when no entry matches; the empty result only says that they
    // are the built-in ones.
    periods = df_TimeLevelPersonalize;
    return std::nullopt;
}

std::int32_t ConfigManager::GetLevelWinFirstPVPChallenge() const {
    return NonZero(pvpChallengeConfig.levelWinFirstPVPChallenge, df_levelWinFirstPVPChallenge);
}
std::int32_t ConfigManager::GetRatioWinPVPChallenge() const {
    return NonZero(pvpChallengeConfig.ratioWinPVPChallenge, df_ratioWinPVPChallenge);
}
std::int32_t ConfigManager::GetMaxWinPVPChallenge() const {
    return NonZero(pvpChallengeConfig.maxWinPVPChallenge, df_maxWinPVPChallenge);
}
std::int32_t ConfigManager::GetMaxLosePVPChallenge() const {
    return NonZero(pvpChallengeConfig.maxLosePVPChallenge, df_maxLosePVPChallenge);
}
std::int32_t ConfigManager::GetMaxNumberOfPlaysPerDay() const {
    return NonZero(pvpChallengeConfig.maxNumberOfPlaysPerDay, df_maxNumberOfPlaysPerDay);
}
std::int32_t ConfigManager::GetTimeReturnResultPVPChallenge() const {
    return NonZero(pvpChallengeConfig.timeReturnResult, df_timeReturnResult);
}
std::int32_t ConfigManager::GetTimeShowNotifyBotPVPChallenge() const {
    return NonZero(pvpChallengeConfig.timeShowPopupNotifyBot, df_timeShowNotifyBot);
}
std::int32_t ConfigManager::GetCountNotifyIn3Day() const { return NonZero(pvpChallengeConfig.dayNoti1, df_dayNoti1); }
std::int32_t ConfigManager::GetCountNotifyIn7DayNext() const {
    return NonZero(pvpChallengeConfig.dayNoti2, df_dayNoti2);
}
std::int32_t ConfigManager::GetCountNotifyIn30Day() const { return NonZero(pvpChallengeConfig.dayNoti3, df_dayNoti3); }
// Gold and cups for a win are fixed values with no remote counterpart here.
std::int32_t ConfigManager::GetGoldWinPVPChallenge() const { return df_countGoldWinPVPChallenge; }
std::int32_t ConfigManager::GetCupWinPVPChallenge() const { return df_countCupWinPVPChallenge; }

// The result may refer to a list inside pvpChallengeConfig, which SetPvPChallengeModeConfig
// replaces, so it must not be held across that call.
const std::vector<DataTimeFramePvPChallenge>& ConfigManager::GetDataTimeFrameInDay() const {
    const auto& frames = pvpChallengeConfig.timeNotiInDay;
    return frames && !frames->empty() ? *frames : df_dataTimeFramePvPChallenge;
}

const std::string& ConfigManager::CF_LevelPVPChallenge() const { return pvpChallengeConfig.cfLevelOrderPVPChallenge; }

// Applies the same minimum length as the normal level order.
std::optional<std::string> ConfigManager::GetConfigLevelPVPChallengeModeOrder() const {
    if (pvpChallengeConfig.cfLevelOrderPVPChallenge.size() < kMinLevelOrderLength) return std::nullopt;
    return pvpChallengeConfig.cfLevelOrderPVPChallenge;
}

const std::vector<ConfigManager::NotiPvPChallegenConfig>& ConfigManager::GetDataNotiPvPChallenge() const {
    // Three sources in turn: the localised list if its language code equals the game's, then the
    // default list, then the built-in texts. The code must not be empty, so a document without one
    // cannot match a game whose language is not set yet.
    const DataNotiPvPChallegenConfig& document = notiPvPChallegenConfig;
    if (!document.localizeCode.empty() && document.localizeCode == MutilLanguage::Instance().languageCode4mutil &&
        document.localizeNoti && !document.localizeNoti->empty())
        return *document.localizeNoti;
    // Also reached when the language matches but the localised list is empty.
    if (document.defaultNoti && !document.defaultNoti->empty()) return *document.defaultNoti;
    return db_NotiPvPChallenge;
}

// Returned by value, so the result stays usable after SetSpeicalEventConfig replaces the document.
EventHalloweenConfig ConfigManager::GetDataHalloweenEventConfig() const {
    if (specialEventConfig.eventHalloweenConfig) return *specialEventConfig.eventHalloweenConfig;
    return df_speicalEventConfig.eventHalloweenConfig.value_or(EventHalloweenConfig{});
}

EventNoelConfig ConfigManager::GetDataNoelEventConfig() const {
    if (specialEventConfig.eventNoelConfig) return *specialEventConfig.eventNoelConfig;
    return df_speicalEventConfig.eventNoelConfig.value_or(EventNoelConfig{});
}

const std::vector<std::int32_t>& ConfigManager::GetSkinRopeTrail() const {
    return Usable(skinConfig.skinRope, df_skinRope);
}
const std::vector<std::int32_t>& ConfigManager::GetSkinPinTrail() const { return Usable(skinConfig.skinPin, df_skinPin); }

// Tests for membership, not for a starting level: with 5 and 10 listed, level 6 answers false. A
// remote list replaces the built-in levels entirely.
bool ConfigManager::IsTrailRope(int level) const {
    const std::vector<std::int32_t>& levels = Usable(skinConfig.levelTrailRope, df_levelTrailRope);
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Uses its own list, so rope and pin trails can appear on different levels.
bool ConfigManager::IsTrailPin(int level) const {
    const std::vector<std::int32_t>& levels = Usable(skinConfig.levelTrailPin, df_levelTrailPin);
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}
