/*
 * Applies the remotely configured game settings. Both public overloads pass ParseGameKeys a
 * reader, one over the remote-config client and one over a map of activated values, so the key
 * list and its rules are written once. Each key is read, skipped if its text is empty, converted
 * and handed to the manager that owns the setting, or stored as a preference. After the last key,
 * one event tells the game that the pass is over.
 */
#include "sdk/FIRParserOtherConfig.h"

#include <cstdint>
#include <exception>
#include <string_view>

#include "core/ConfigManager.h"
#include "core/GameEvent.h"
#include "economy/BarController.h"
#include "economy/HeartManager.h"
#include "economy/StreakTimeManager.h"
#include "engine/core/Log.h"
#include "events/ConfigEventController.h"
#include "events/EventGoldenManager.h"
#include "events/JourneyManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "mechanics/tutorials/UITutorialBoosterPopup.h"
#include "meta/BuildingManager.h"
#include "platform/services/RemoteConfig.h"
#include "sdk/LogQuillbin.h"

namespace zentrik::sdk {

namespace {

using platform::services::ConfigValue;
using ConfigReader = std::function<ConfigValue(std::string_view)>;

// The 64-bit integer form narrowed to 32 bits, as the settings keep it.
std::int32_t Int(const ConfigValue& value) { return static_cast<std::int32_t>(value.LongValue()); }
// Only 1 switches a flag on; 0, 2 and negative numbers all switch it off.
bool Flag(const ConfigValue& value) { return value.LongValue() == 1; }

// The keys are applied one after another, in the order written here, before the function returns.
// That is why the helpers can capture the reader and each other by reference.
void ParseGameKeys(const ConfigReader& read) {
    // Runs the setter of a key with a text; a setter's failure ends only that key.
    auto apply = [&read](std::string_view key, const std::function<void(const ConfigValue&)>& setter) {
        // The read stands outside the try block, so an exception thrown by the reader itself ends
        // the whole pass, not just this key.
        const ConfigValue value = read(key);
        // A key without text leaves its setting as it was; nothing is reset to a default. To
        // switch a flag off, the configuration has to send a value such as 0.
        if (value.StringValue.empty()) return;
        // Conversion happens inside the setter, so its exceptions are caught here too. Only types
        // derived from std::exception are handled; others would leave the function before the
        // final event.
        try {
            setter(value);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("travok: fir parserInGameConfig key=").append(key) + " ex=" +
                               error.what());
        }
    };
    // Stores the integer in the preferences under the key's own name, so renaming such a key also
    // changes where its value is kept.
    auto preference = [&apply](std::string_view key) {
        // The view is captured by value and copied into a string for the call; the keys passed
        // below are literals, so the view stays valid.
        apply(key, [key](const ConfigValue& v) { engine::PlayerPrefs::SetInt(std::string(key), Int(v)); });
    };
    // Fetched once and captured as a plain pointer by the setters that need it, so the manager
    // must stay alive for the whole pass. Other settings go through static functions and do not
    // use it.
    ConfigManager* config = ConfigManager::Instance();

    preference("cf_theme");
    // Text settings are passed on unparsed. Whatever the setter makes of the text, an exception it
    // throws costs only this key.
    apply("cf_game_config", [config](const ConfigValue& v) { config->SetGameConfig(v.StringValue); });
    apply("cf_data_level_version", [](const ConfigValue& v) { ConfigManager::SetConfigDataLevel(v.StringValue); });
    apply("cf_pack_show_frequency", [config](const ConfigValue& v) { config->SetPackShowFrequency(v.StringValue); });
    apply("cf_skin_config", [config](const ConfigValue& v) { config->SetSkinConfig(v.StringValue); });
    // Int keeps the low 32 bits, so a long value of 4294967297 would arrive as 1. No range is
    // checked here; a limit on the level has to be kept by the setter.
    apply("cf_back_to_menu_2", [](const ConfigValue& v) { ConfigManager::CF_BackToMenu(Int(v)); });
    apply("cf_level_active_bonus_time", [](const ConfigValue& v) { ConfigManager::CF_LevelActiveBonusTime(Int(v)); });
    apply("cf_level_active_battlepass", [](const ConfigValue& v) { ConfigManager::CF_LevelActiveBattlePass(Int(v)); });
    apply("cf_level_stats", [config](const ConfigValue& v) { config->SetLevelStatsConfig(v.StringValue); });
    apply("cf_packages", [config](const ConfigValue& v) { config->SetPackConfig(v.StringValue); });
    apply("cf_level_tut_use", [](const ConfigValue& v) { ConfigManager::CF_LevelTutorialUse(v.StringValue); });
    apply("cf_level_challenge", [config](const ConfigValue& v) { config->SetDataLevelChallengeConfig(v.StringValue); });
    // Goes through Flag, so the setter receives a bool and cannot tell a sent 0 from a sent 2.
    apply("cf_use_pack_replace_native_ads",
          [](const ConfigValue& v) { ConfigManager::CF_UsePackReplaceNativeAds(Flag(v)); });
    apply("cf_battle_pass", [config](const ConfigValue& v) { config->SetBattlePassConfig(v.StringValue); });
    apply("cf_step_check_level_personalization",
          [](const ConfigValue& v) { ConfigManager::CF_StepCheckLevelPersonalization(Int(v)); });
    apply("cf_bonus_point_level_personalization",
          [](const ConfigValue& v) { ConfigManager::CF_BonusPointLevelPersonalization(Int(v)); });
    apply("cf_min_point_level_personalization",
          [](const ConfigValue& v) { ConfigManager::CF_MinPointLevelPersonalization(Int(v)); });
    apply("cf_rate_point_level_personalization",
          [](const ConfigValue& v) { ConfigManager::CF_RatePointLevelPersonalization(v.StringValue); });
    apply("cf_domain_server", [](const ConfigValue& v) { ConfigManager::CF_DomainServer(v.StringValue); });
    apply("cf_min_level_personalization",
          [](const ConfigValue& v) { ConfigManager::CF_MinLevelPersonalization(Int(v)); });
    apply("cf_level_unlock_daily_challenge",
          [](const ConfigValue& v) { ConfigManager::CF_LevelUnlockDailyChallenge(Int(v)); });
    apply("cf_time_level_personalize",
          [config](const ConfigValue& v) { config->SetTimeLevelPersonalizeConfig(v.StringValue); });
    apply("cf_level_unlock_mode_pvp_challenge",
          [](const ConfigValue& v) { ConfigManager::CF_LevelUnlockModePVPChallenge(Int(v)); });
    apply("cf_pvp_challenge", [config](const ConfigValue& v) { config->SetPvPChallengeModeConfig(v.StringValue); });
    apply("cf_level_unlock_mode_building",
          [](const ConfigValue& v) { ConfigManager::CF_LevelUnlockModeBuiding(Int(v)); });
    apply("cf_enable_island", [](const ConfigValue& v) { ConfigManager::CF_EnableIsland(Flag(v)); });
    apply("cf_event_game", [config](const ConfigValue& v) { config->SetSpeicalEventConfig(v.StringValue); });
    // The instance is looked up inside the setter, so BuildingManager is touched only when the key
    // has text.
    apply("cf_building_event",
          [](const ConfigValue& v) { BuildingManager::Instance()->SetDataBuildingConfig(v.StringValue); });
    // Passed as an integer, not through Flag, so a sent 2 reaches HeartManager as 2 and not as
    // false.
    apply("cf_enable_heart", [](const ConfigValue& v) { HeartManager::CF_EnableHeart(Int(v)); });
    apply("cf_recover_time_heart", [](const ConfigValue& v) { HeartManager::CF_RecoverTimeHeart(Int(v)); });
    apply("cf_gold_buy_heart", [](const ConfigValue& v) { HeartManager::CF_GoldBuyHeart(Int(v)); });
    apply("cf_enable_synch_data", [](const ConfigValue& v) { ConfigManager::CF_EnableSynchData(Flag(v)); });
    // No manager is told about this value; code that wants it has to read the preference.
    preference("cf_team_battle");
    apply("cf_enable_log_quill_bin", [](const ConfigValue& v) { LogQuillbin::CF_EnableLogQuillbin(Flag(v)); });
    apply("cf_level_unlock_pin_freeze", [](const ConfigValue& v) { ConfigManager::CF_LevelUnlockPinFreeze(Int(v)); });
    apply("cf_level_unlock_pin_bomb", [](const ConfigValue& v) { ConfigManager::CF_LevelUnlockPinBomb(Int(v)); });
    // This key and the next are stored separately. If only one of them is sent, the other
    // preference keeps its earlier value.
    preference("cf_team_adventure");
    preference("cf_level_download_team_adventure");
    apply("cf_level_unlock_rolling_door",
          [](const ConfigValue& v) { ConfigManager::CF_LevelUnlockRollingDoor(Int(v)); });
    apply("cf_level_unlock_glass_holder",
          [](const ConfigValue& v) { ConfigManager::CF_LevelUnlockGlassHolder(Int(v)); });
    apply("cf_level_unlock_holder_layer",
          [](const ConfigValue& v) { ConfigManager::CF_LevelUnlockHolderLayer(Int(v)); });
    apply("cf_streak_time", [](const ConfigValue& v) { StreakTimeManager::CF_StreakTime(v.StringValue); });
    apply("cf_all_event", [](const ConfigValue& v) { ConfigEventController::SetDataEventConfig(v.StringValue); });
    // The two golden-event texts go to separate setters, and a failure in the first does not keep
    // the second from running.
    apply("cf_event_golden", [](const ConfigValue& v) { EventGoldenManager::SetConfig(v.StringValue); });
    apply("cf_event_golden_2", [](const ConfigValue& v) { EventGoldenManager::SetConfig2(v.StringValue); });
    apply("cf_level_show_pack_ads", [](const ConfigValue& v) { ConfigManager::CF_LevelShowPackAds(v.StringValue); });
    apply("cf_journey", [](const ConfigValue& v) { EventJourney::JourneyManager::CF_EventJourney(v.StringValue); });
    // The key and the setter use different words, and this line alone ties them together. The key
    // must match the configured name exactly, or the setting is silently skipped.
    apply("cf_ab_test_material_quendra", [](const ConfigValue& v) { ConfigManager::CF_ABTestMaterialRope(Flag(v)); });
    apply("cf_x2_value_gold_win", [](const ConfigValue& v) { BarController::CF_X2ValueGoldWin(v.StringValue); });
    apply("cf_level_unlock_bottom_bar_win",
          [](const ConfigValue& v) { BarController::CF_LevelUnlockBottomBar(Int(v)); });
    apply("cf_number_booster_add_tutorial",
          [](const ConfigValue& v) { UITutorialBoosterPopup::NumberBoosterAddTutorial(Int(v)); });
    apply("cf_key_value_booster_tutorial",
          [](const ConfigValue& v) { UITutorialBoosterPopup::ValueBooster(v.StringValue); });
    apply("cf_gold_buy_time_popup_bonustime", [](const ConfigValue& v) { ConfigManager::CF_GoldBuyBonusTime(Int(v)); });
    apply("cf_gold_free_gold_package_shop",
          [](const ConfigValue& v) { ConfigManager::CF_GoldFreeGoldPackage(Int(v)); });
    // The name reads like a switch, but the setter receives the whole text, not a flag.
    apply("cf_active_popup_bonus_time_in_level_normal",
          [](const ConfigValue& v) { ConfigManager::CF_ActivePopupBonusTimeInLevelNormal(v.StringValue); });
    apply("cf_show_banner", [](const ConfigValue& v) { ConfigManager::CF_ShowBanner(Flag(v)); });
    apply("cf_enable_ads_reward", [config](const ConfigValue& v) { config->SetConfigEnableAdsReward(v.StringValue); });
    // Must stay last, so that listeners find the settings already applied. It is raised even if no
    // key had text or some setters failed, so it does not prove that anything changed.
    GameEvent::OnReceiveFirebaseDataDone.Raise();
}

} // namespace

void FIRParserOtherConfig::parserInGameConfig() {
    const platform::services::RemoteConfig& client = platform::services::RemoteConfig::Current();
    // The client is asked for each key as its turn comes. The reader holds it by reference, which
    // is enough because the reader is not used after this call.
    ParseGameKeys([&client](std::string_view key) { return client.GetValue(key); });
}

void FIRParserOtherConfig::parserInGameConfig(const ActivatedValues& values) {
    ParseGameKeys([&values](std::string_view key) {
        const auto it = values.find(key);
        // A key missing from the map becomes an empty text, which the shared code skips. With only
        // "cf_enable_heart" set to "1", HeartManager gets 1, the other settings stay untouched and
        // the final event is still raised.
        return ConfigValue{it == values.end() ? std::string() : it->second};
    });
}

} // namespace zentrik::sdk
