// The game's remote settings of one configuration activation: each key that
// has a text reaches its manager, empty keys leave the managers' values, and
// the remote-data-done announcement always follows.

#include "sdk/FIRParserOtherConfig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/GameEvent.h"
#include "economy/HeartManager.h"
#include "events/ConfigEventController.h"
#include "events/JourneyManager.h"
#include "mechanics/tutorials/UITutorialBoosterPopup.h"
#include "meta/BuildingManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/Sandbox.h"

using zentrik::sdk::FIRParserOtherConfig;

namespace {

// These tests hand a map of key texts to FIRParserOtherConfig::parserInGameConfig and read the
// outcome back through the managers' getters and PlayerPrefs. DataDoneCounter listens to
// OnReceiveFirebaseDataDone for as long as it lives, so a test creates it before the call and
// expects one raise per activation. Where the order matters, a test reads the settings inside an
// event handler rather than after the call. Each test starts with its own Sandbox, which has to
// exist before a manager or preference is touched.
struct DataDoneCounter {
    DataDoneCounter() : token(GameEvent::OnReceiveFirebaseDataDone.Subscribe([this] { ++raised; })) {}
    // The subscribed lambda holds this, so it must be gone before the counter is, or a later raise
    // would write to a dead object.
    ~DataDoneCounter() { GameEvent::OnReceiveFirebaseDataDone.Unsubscribe(token); }
    // Declared before token, so it is already zero when the constructor subscribes.
    int raised = 0;
    engine::EventToken token;
};

TEST(FIRParserOtherConfigTest, WithNoGameKeyOnlyTheDataDoneAnnouncementIsMade) {
    Sandbox sandbox;
    // Stored beforehand, so the unchanged text after the call shows that a missing key writes
    // nothing.
    ConfigManager::Instance()->SetPackShowFrequency("1:2");
    DataDoneCounter done;
    FIRParserOtherConfig::parserInGameConfig({{"cf_packages", ""}, {"cf_enable_heart", ""}, {"other_key", "5"}});
    EXPECT_EQ(done.raised, 1);
    EXPECT_EQ(ConfigManager::CF_PackShowFrequency(), "1:2");
    // HasKey is asked instead of the getter, because only the absence of the key separates unset
    // from a stored 0.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(HeartManager::kKeyEnableHeart));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(HeartManager::kKeyRecoverTimeHeart));
}

TEST(FIRParserOtherConfigTest, KeysWithATextReachTheirManagersBeforeTheAnnouncement) {
    Sandbox sandbox;
    DataDoneCounter done;
    int packsAnnounced = 0;
    bool packsBeforeDone = false;
    // The handler refers to locals of this test, so it is unsubscribed by hand below before they
    // go out of scope.
    const engine::EventToken packs = GameEvent::OnGetPackConfig.Subscribe([&] {
        ++packsAnnounced;
        // True only if no announcement has been counted when the pack event arrives; reading it
        // after the call could not show the order.
        packsBeforeDone = done.raised == 0;
    });
    FIRParserOtherConfig::parserInGameConfig({
        {"cf_packages", R"({"levelStartShowPack": 7})"},
        {"cf_pack_show_frequency", "3:4"},
        {"cf_enable_heart", "0"},
        {"cf_recover_time_heart", "900"},
        {"cf_gold_buy_heart", "not a number"},
        {"cf_all_event", R"({"configAllEvent": {"Event_Golden": {"levelUnlock": 3}}})"},
    });
    GameEvent::OnGetPackConfig.Unsubscribe(packs);
    EXPECT_EQ(done.raised, 1);
    EXPECT_EQ(packsAnnounced, 1);
    EXPECT_TRUE(packsBeforeDone);
    EXPECT_EQ(ConfigManager::Instance()->packConfig.levelStartShowPack, 7);
    EXPECT_EQ(ConfigManager::CF_PackShowFrequency(), "3:4");
    // 0 is a setting of its own (hearts off), unlike an unset key.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(HeartManager::kKeyEnableHeart));
    EXPECT_EQ(HeartManager::CF_EnableHeart(), 0);
    EXPECT_EQ(HeartManager::CF_RecoverTimeHeart(), 900);
    // The fallback of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(HeartManager::kKeyGoldBuyHeart, -1), 0) << "an unreadable integer is 0";
    EXPECT_EQ(ConfigEventController::GetDataEventConfig(EEventConfig::Event_Golden).levelUnlock, 3);
}

// Eleven document keys get the same unclosed object. The simple keys that follow must still be
// read, so one failed document may not end the whole activation.
TEST(FIRParserOtherConfigTest, BrokenDocumentsLeaveTheLaterKeysAndTheAnnouncement) {
    Sandbox sandbox;
    DataDoneCounter done;
    FIRParserOtherConfig::ActivatedValues values;
    for (const char* key : {"cf_game_config", "cf_skin_config", "cf_level_stats", "cf_packages", "cf_level_challenge",
                            "cf_battle_pass", "cf_time_level_personalize", "cf_pvp_challenge", "cf_event_game",
                            "cf_enable_ads_reward", "cf_all_event"})
        values[key] = "{broken";
    values["cf_data_level_version"] = "x";
    values["cf_enable_island"] = "1";
    values["cf_show_banner"] = "2";
    values["cf_x2_value_gold_win"] = "[3, 4, 5]";
    values["cf_level_unlock_bottom_bar_win"] = "7";
    FIRParserOtherConfig::parserInGameConfig(values);
    EXPECT_EQ(done.raised, 1);
    EXPECT_TRUE(ConfigManager::CF_EnableIsland());
    EXPECT_FALSE(ConfigManager::CF_ShowBanner()) << "2 is not the flag's 1";
    // The list is kept as the text that came in, spaces included.
    EXPECT_EQ(engine::PlayerPrefs::GetString("cf_x2_value_gold_win", ""), "[3, 4, 5]");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cf_level_unlock_bottom_bar_win", -1), 7);
}

// For these keys the preference itself is the result: a number is stored under the key's own name,
// and an empty text creates no entry.
TEST(FIRParserOtherConfigTest, KeysWithoutAReaderAreKeptAsPreferences) {
    Sandbox sandbox;
    FIRParserOtherConfig::parserInGameConfig({{"cf_theme", "3"}, {"cf_team_battle", "1"}, {"cf_team_adventure", ""}});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cf_theme", -1), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cf_team_battle", -1), 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("cf_team_adventure"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(ConfigManager::kKeyLevelUnlockPinFreeze)) << "unset: the reader's default";
    FIRParserOtherConfig::parserInGameConfig({{"cf_level_unlock_pin_freeze", "0"}});
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(ConfigManager::kKeyLevelUnlockPinFreeze)) << "0 is a setting of its own";
    EXPECT_EQ(ConfigManager::CF_LevelUnlockPinFreeze(), 0);
}

TEST(FIRParserOtherConfigTest, BuildingJourneyAndBoosterTutorialKeysAreInBeforeTheAnnouncement) {
    Sandbox sandbox;
    // The values before any activation, so that the later readings can only come from the
    // documents.
    EXPECT_EQ(UITutorialBoosterPopup::NumberBoosterAddTutorial(), 1) << "unset: one booster per tutorial";
    EXPECT_EQ(UITutorialBoosterPopup::ValueBooster(), UITutorialBoosterPopup::kDefaultValueBooster);
    EXPECT_EQ(EventJourney::JourneyManager::CF_EventJourney(), "");

    struct Seen {
        std::vector<std::int32_t> chapters;
        std::string journey;
        // Starts at -1, so the 0 expected below also proves that the handler ran.
        int boosters = -1;
        std::string boosterTable;
    } seen;
    // Copies the settings at the moment of the announcement. A key applied after it would show
    // here as its old value, though a check after the call would miss that.
    const engine::EventToken token = GameEvent::OnReceiveFirebaseDataDone.Subscribe([&seen] {
        seen.chapters = BuildingManager::Instance()->GetBuildingConfig().listIDChapterActive;
        seen.journey = EventJourney::JourneyManager::CF_EventJourney();
        seen.boosters = UITutorialBoosterPopup::NumberBoosterAddTutorial();
        seen.boosterTable = UITutorialBoosterPopup::ValueBooster();
    });
    const std::string journey = R"({"DataReward": {"LevelUnlock": 4}})";
    FIRParserOtherConfig::parserInGameConfig({
        {"cf_building_event", R"({"listIDChapterActive": [5]})"},
        {"cf_journey", journey},
        {"cf_number_booster_add_tutorial", "0"},
        {"cf_key_value_booster_tutorial", "0:-1:5,1:20:10,2:50:40:1:8,3:50:40:0:2"},
    });
    // Ends the listening before the second activation, which would otherwise overwrite seen, and
    // before seen goes out of scope.
    GameEvent::OnReceiveFirebaseDataDone.Unsubscribe(token);
    // The document lists only 5, yet chapter 1 is active as well: [5] is read back as {1, 5}.
    EXPECT_EQ(seen.chapters, (std::vector<std::int32_t>{1, 5}));
    EXPECT_EQ(seen.journey, journey);
    EXPECT_EQ(seen.boosters, 0) << "0 is a setting of its own";
    EXPECT_EQ(seen.boosterTable, "0:-1:5,1:20:10,2:50:40:1:8,3:50:40:0:2");

    // Empty keys leave every one of them as it was.
    FIRParserOtherConfig::parserInGameConfig({{"cf_building_event", ""},
                                              {"cf_journey", ""},
                                              {"cf_number_booster_add_tutorial", ""},
                                              {"cf_key_value_booster_tutorial", ""}});
    // An empty text is no request to clear: the chapters, the journey text and the stored 0 all
    // survive it.
    EXPECT_EQ(BuildingManager::Instance()->GetBuildingConfig().listIDChapterActive, (std::vector<std::int32_t>{1, 5}));
    EXPECT_EQ(EventJourney::JourneyManager::CF_EventJourney(), journey);
    EXPECT_EQ(UITutorialBoosterPopup::NumberBoosterAddTutorial(), 0);
}

TEST(FIRParserOtherConfigTest, ABrokenBuildingWindowKeepsTheLastOneAndTheLaterKeysStillApply) {
    Sandbox sandbox;
    FIRParserOtherConfig::parserInGameConfig({{"cf_building_event", R"({"listIDChapterActive": [2]})"}});
    // Held by value, so it stays the window of the good document whatever the later calls do to
    // the manager.
    const DataBuildingConfig before = BuildingManager::Instance()->GetBuildingConfig();
    // Four ways to fail: an unclosed object, a JSON null, an end time that is no date, and an
    // array in place of an object.
    for (const char* text : {"{broken", "null", R"({"endTime": "later"})", "[2]"}) {
        // A fresh counter in each pass, so the expected count is 1 every time.
        DataDoneCounter done;
        FIRParserOtherConfig::parserInGameConfig(
            {{"cf_building_event", text}, {"cf_journey", text}, {"cf_number_booster_add_tutorial", "2"}});
        EXPECT_EQ(done.raised, 1) << text;
        EXPECT_EQ(BuildingManager::Instance()->GetBuildingConfig(), before) << text;
        EXPECT_EQ(EventJourney::JourneyManager::CF_EventJourney(), text) << "the journey track is kept as text";
        EXPECT_EQ(UITutorialBoosterPopup::NumberBoosterAddTutorial(), 2) << text;
    }
}

} // namespace
