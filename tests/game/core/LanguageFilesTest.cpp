// The game's own language files: every key the screens ask for has an
// English text, and each translation is a JSON object of texts over keys of
// the default file with the same placeholders.

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "core/MutilLanguage.h"
#include "engine/assets/Resources.h"
#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "tests/support/Sandbox.h"

namespace {

// The keys the game's screens and notices look up.
const char* const kGameKeys[] = {
    "_loading", "_complete", "_completed", "_finish", "_level_x", "_day_x", "time_remain_x", "time_left_x",
    "full", "des_no_ads_ave", "_des_unlock_mode_", "_unlock_lv_x", "desc_unlock_at_level_x", "area_x",
    "retry", "quit", "give_up", "des_replay_level", "des_quit_level", "des_unlimited_heart",
    "des_exit_lose_heart", "_title_backtohome_battlepass", "_title_retry_battlepass", "win_x_streak_time",
    "_claim_x", "add_gold_x", "continue_with_x", "_freetimegiftdecs", "_ticket_decs", "_purchase", "_owned",
    "_use", "_used", "limited", "special_deal", "_join", "_continue", "_morvel_race_decs",
    "_morvel_race2_decs", "congra_event_1", "congra_event_2", "congra_event_3", "desc_have_finished_event",
    "desc_event_has_ended", "desc_collect_more_gold_hat", "desc_collect_more_gold_watch", "beat_levels_x",
    "_des_buiding_new_chapter_1", "_comming_soon", "_battle_pvp", "_des_pvp_c_main_1_x",
    "_des_pvp_c_main_2_x", "_des_pvp_c_main_3", "_wait_for_opponent_to_complete", "_des_pvp_c_lose_1",
    "_des_pvp_c_lose_2", "_x_notify_des_pvp", "_you", "_you_win", "_waiting_your_opponent", "end_league_noti",
    "tab_shop", "tab_pvp", "tab_home", "tab_journey", "tab_settings", "hard_level", "very_hard_level", "special_level",
    "level_completed",
};

// Texts filled with one argument carry "{0}".
const char* const kOneArgumentKeys[] = {
    "_level_x", "_day_x", "time_remain_x", "time_left_x", "_des_unlock_mode_", "_unlock_lv_x",
    "desc_unlock_at_level_x", "area_x", "win_x_streak_time", "_claim_x", "add_gold_x", "continue_with_x",
    "_freetimegiftdecs", "_morvel_race_decs", "_morvel_race2_decs", "beat_levels_x", "_des_pvp_c_main_1_x",
    "_des_pvp_c_main_2_x", "_x_notify_des_pvp",
};

// The format items of a text: "{" digits, anything up to the next "}".
std::set<std::string> Placeholders(const std::string& text) {
    // A set, so a translation may reorder or repeat its placeholders and still match.
    std::set<std::string> found;
    // The search resumes one character after the last opening brace, not after its close, so
    // "{{0}" still yields "{0}" from the second brace.
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        std::size_t close = text.find('}', open);
        // With no "}" after this brace, there is none after a later one either.
        if (close == std::string::npos) break;
        // The first condition rules out "{}" and the second "{name}"; "{0:D2}" would be kept
        // whole, format part included. The cast matters because isdigit is undefined for negative
        // char values, such as the bytes of accented UTF-8 letters where char is signed.
        if (open + 1 < close && std::isdigit(static_cast<unsigned char>(text[open + 1])))
            found.insert(text.substr(open, close - open + 1));
    }
    return found;
}

nlohmann::json LoadLanguage(const std::string& code) {
    auto json = engine::Resources::LoadJson("Langs/" + code);
    // EXPECT and not ASSERT, since ASSERT needs a function returning void. After a failed load the
    // caller gets a null JSON value, which is not an object and contains no keys.
    EXPECT_TRUE(json.has_value()) << code;
    return json.value_or(nlohmann::json());
}

TEST(LanguageFiles, DefaultFileHasAnEnglishTextForEveryKeyTheGameUses) {
    const nlohmann::json english = LoadLanguage("default");
    ASSERT_TRUE(english.is_object());
    for (const char* key : kGameKeys) {
        // Has to stop the test: operator[] on a const JSON object is undefined for an absent key.
        ASSERT_TRUE(english.contains(key)) << key;
        EXPECT_TRUE(english[key].is_string()) << key;
        EXPECT_FALSE(english[key].get<std::string>().empty()) << key;
    }
    // These keys are all listed in kGameKeys too, so the loop above has already proved them
    // present; a key added here alone would be read unchecked.
    for (const char* key : kOneArgumentKeys)
        EXPECT_EQ(Placeholders(english[key].get<std::string>()), std::set<std::string>{"{0}"}) << key;
}

TEST(LanguageFiles, TranslationsCoverOnlyDefaultKeysWithTheSamePlaceholders) {
    const nlohmann::json english = LoadLanguage("default");
    for (const char* code : {"fr"}) {
        SCOPED_TRACE(code);
        const nlohmann::json translation = LoadLanguage(code);
        ASSERT_TRUE(translation.is_object());
        // An empty object would pass the loop below without a single check.
        EXPECT_FALSE(translation.empty());
        for (auto it = translation.begin(); it != translation.end(); ++it) {
            // Keys may be missing from a translation but not added to it; stopping here also
            // protects the const lookup in english below.
            ASSERT_TRUE(english.contains(it.key())) << it.key();
            ASSERT_TRUE(it.value().is_string()) << it.key();
            EXPECT_EQ(Placeholders(it.value().get<std::string>()), Placeholders(english[it.key()].get<std::string>()))
                << it.key();
        }
    }
}

TEST(LanguageFiles, FrenchDeviceGetsFrenchTextsAndEnglishForTheRest) {
    Sandbox sandbox;
    MutilLanguage& table = MutilLanguage::Instance();
    // Set before initRes, so that loading already knows which language to lay over the default
    // one.
    table.setDeviceLanguageCode("fr");
    engine::LogCapture log;
    table.initRes();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The argument carries its own leading space, and AllCap gives the upper-case NIVEAU.
    EXPECT_EQ(MutilLanguage::getStringWithKey("_level_x", zentrik::sdk::StateCapText::AllCap,
                                              zentrik::sdk::FormatText::F_String, engine::FormatArg(" 12"), ""),
              "NIVEAU 12");
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("_battle_pvp", ""), "Battle");
    // The French keys are a subset of the default ones, so equal sizes mean the table kept English
    // texts for the keys French lacks.
    EXPECT_EQ(table.dicStringCurr.size(), LoadLanguage("default").size());
}

} // namespace
