// The whole app with a loopback ingestion service: a new player wins level 1
// by drags on the board and a tap on "continue", and the service receives the
// event log's records in batches on "/push"; the install's conversion data,
// arriving during the splash, puts its media source into the later records.
// The app then starts again 31 minutes later with the service down: the new
// session's records wait in "logs_cache" and go out, in order, once it is back.
// A level left through the settings popup reports the ropes of its built
// board; while the golden event runs, every record carries the point
// multiplier its streak has reached.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/controllers/LevelController.h"
#include "core/ConfigManager.h"
#include "engine/ui/UiTestDriver.h"
#include "events/EventGoldenManager.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/PopUpSetting.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/DataLevelExtractor.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"
#include "engine/core/Find.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameScene.h"
#include "flow/level_screens/UIWinScreen.h"
#include "platform/services/SimulatedAttribution.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/LogQuillbin.h"
#include "tests/support/ingestion_service.h"
#include "tests/support/app_world.h"
#include "tools/autoplay/AutoPlayer.h"

using nlohmann::ordered_json;
using zentrik::sdk::LogQuillbin;

namespace {

constexpr const char* kIngestionKey = "AbCdEf0123456789";

class AnalyticsIngestionRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        server.StartAnswering();
        platform::services::Attribution::Install(&attribution);
    }
    void TearDown() override {
        StopApp();
        server.Shut();
        platform::services::Attribution::Install(nullptr);
    }

    // Starts the app with the ingestion service set, as its options do.
    void StartWithIngestion() {
        server.Trust();
        server.PointGameAt(kIngestionKey);
        StartApp();
    }

    // Every record the service has taken, in arrival order.
    std::vector<ordered_json> Received() {
        std::vector<ordered_json> records;
        for (const auto& request : server.Requests()) {
            if (request.path != "/push") continue;
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.Header("Content-Type"), "application/json");
            EXPECT_EQ(request.Header("X-API-KEY"), kIngestionKey);
            for (auto& record : testnet::IngestionService::BodyRecords(request.body)) records.push_back(record);
        }
        return records;
    }
    static const ordered_json* Find(const std::vector<ordered_json>& records, const std::string& name) {
        for (const auto& record : records)
            if (record["eventName"] == name) return &record;
        return nullptr;
    }
    bool WaitForRecord(const std::string& name) {
        return testnet::StepUntil(engine_, [&] { return Find(Received(), name) != nullptr; }, 600);
    }
    // Every record of that name the service has taken, in arrival order.
    std::vector<ordered_json> All(const std::string& name) {
        std::vector<ordered_json> found;
        for (auto& record : Received())
            if (record["eventName"] == name) found.push_back(record);
        return found;
    }

    // A returning player at level on the menu, the start offers (and the
    // golden event's tutorial, when it opens) closed.
    MainScreenUI* StartOnMenu(int level, bool golden = false) {
        ReturningPlayer(level);
        if (golden) golden_join::Configure();
        // Every win goes back to the menu.
        ConfigManager::CF_BackToMenu(1);
        StartWithIngestion();
        if (!RunThroughSplash()) return nullptr;
        if (golden) golden_join::Close(engine_, kDt, 900);
        MainScreenUI* menu = WaitForMenu();
        engine_.RunFrames(60, kDt);
        pack_offers::CloseAll(engine_, kDt);
        return menu;
    }

    // Taps play on the menu and waits for the board.
    Vornic::LevelController* Play() {
        MainScreenUI* menu = WaitForMenu();
        if (!menu) return nullptr;
        if (!engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt)) return nullptr;
        return ReadyBoard();
    }

    static int RopesOfLevel(int level) {
        std::string bundle;
        const std::shared_ptr<DB_Level> file = DataLevelExtractor::LoadLevel(level, bundle);
        return file ? file->ropesdata_size() : -1;
    }

    static std::vector<std::string> CachedNames() {
        std::vector<std::string> names;
        const auto kept = LogQuillbin::ParseCache(engine::PlayerPrefs::GetString(LogQuillbin::kKeyLogsCache, ""));
        if (kept)
            for (const auto& record : *kept) names.push_back(record.log["eventName"]);
        return names;
    }

    testnet::IngestionService server;
    platform::services::SimulatedAttribution attribution;
};

TEST_F(AnalyticsIngestionRoadTest, ALevelWonReachesTheServiceAndAnOfflineRestartCatchesUp) {
    FreshDevice();
    attribution.ScriptConversionData(R"({"af_status":"Non-organic","media_source":"googleadwords_int",)"
                                     R"("campaign":"Spring_Ropes"})",
                                     0.5f);
    StartWithIngestion();
    ASSERT_TRUE(RunThroughSplash());

    // Level 1, played by drags on the board until it is won.
    ASSERT_EQ(PlayLevelByDrags(), autoplay::Outcome::Won);
    UIWinScreen* win = nullptr;
    ASSERT_TRUE(engine_.RunUntil(
        [&win] {
            win = engine::FindObjectOfType<UIWinScreen>();
            return win && win->gameObject()->activeInHierarchy();
        },
        600, kDt));
    engine_.RunFrames(120, kDt);
    ASSERT_TRUE(engine::ui::Click(win->continueButton->gameObject(), kDt));
    ASSERT_TRUE(WaitForRecord("resource_earn"));
    testnet::StepUntil(engine_, [] { return false; }, 60);

    const std::vector<ordered_json> first = Received();
    std::vector<std::string> names;
    for (const auto& record : first) names.push_back(record["eventName"]);
    ASSERT_GE(first.size(), 5u);
    EXPECT_EQ(names[0], "first_open");
    EXPECT_EQ(names[1], "session_start");
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(first[i]["sequenceId"], static_cast<int>(i) + 1);
        EXPECT_EQ(first[i]["session_number"], 1);
        EXPECT_EQ(first[i]["active_day"], 0);
        EXPECT_EQ(first[i]["platform"], "Android");
        // The new player's first-run clean-up keeps the event log's own keys.
        EXPECT_EQ(first[i]["user_id"], first[0]["user_id"]);
    }
    EXPECT_EQ(first[0]["media_source"], "unknow") << "the conversion data comes after the first records";

    const ordered_json* play = Find(first, "level_play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ((*play)["eventData"]["level"], 1);
    EXPECT_EQ((*play)["current_level"], 1);
    const ordered_json* end = Find(first, "level_end");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ((*end)["eventData"]["result"], "win");
    EXPECT_TRUE((*end)["eventData"]["play_time"].is_number_integer());
    // The conversion data came while level 1 was played.
    EXPECT_EQ((*end)["media_source"], "googleadwords_int");
    EXPECT_EQ((*end)["campaign"], "spring_ropes");
    const ordered_json* earn = Find(first, "resource_earn");
    ASSERT_NE(earn, nullptr);
    EXPECT_EQ((*earn)["eventData"]["resource_type"], "[currency]");
    EXPECT_EQ((*earn)["eventData"]["resource_name"], "[GOLD]");
    EXPECT_EQ((*earn)["eventData"]["resource_amount"].get<std::string>().front(), '[');
    EXPECT_TRUE(CachedNames().empty());

    // 31 minutes later the app starts again while the service is down.
    StopApp();
    server.Fail("/generate_204");
    server.Fail("/push");
    server.Clear();
    clock.Advance(31LL * 60 * 1000);
    StartWithIngestion();
    ASSERT_TRUE(RunThroughSplash());
    engine_.RunFrames(120, kDt);
    const std::vector<std::string> waiting = CachedNames();
    ASSERT_FALSE(waiting.empty());
    EXPECT_EQ(waiting[0], "session_start");
    EXPECT_TRUE(Received().empty());

    // Back up: the next upload (the app going to the background) sends them
    // all, in the order they were made.
    server.Heal("/generate_204");
    server.Heal("/push");
    engine_.SendApplicationPause(true);
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return Received().size() >= waiting.size(); }, 600));
    testnet::StepUntil(engine_, [] { return false; }, 40);
    const std::vector<ordered_json> second = Received();
    ASSERT_EQ(second.size(), waiting.size());
    for (std::size_t i = 0; i < second.size(); ++i) {
        EXPECT_EQ(second[i]["eventName"], waiting[i]);
        EXPECT_EQ(second[i]["sequenceId"], static_cast<int>(first.size() + i) + 1);
        EXPECT_EQ(second[i]["session_number"], 2);
    }
    EXPECT_EQ(second[0]["media_source"], "googleadwords_int");
    EXPECT_TRUE(CachedNames().empty());
}

TEST_F(AnalyticsIngestionRoadTest, ALevelLeftFromTheSettingsReportsTheRopesOfItsBuiltBoard) {
    constexpr int kLevel = 5;
    ASSERT_NE(StartOnMenu(kLevel), nullptr);
    Vornic::LevelController* controller = Play();
    ASSERT_NE(controller, nullptr);
    const int ropes = RopesOfLevel(kLevel);
    ASSERT_GT(ropes, 1);

    // The pause button opens the settings; back to menu leaves the level.
    UIIngameScreen* screen = engine::FindObjectOfType<UIIngameScreen>();
    ASSERT_TRUE(screen && screen->pauseButton);
    ASSERT_TRUE(engine::ui::Click(screen->pauseButton->gameObject(), kDt));
    engine_.RunFrames(40, kDt);
    PopUpSetting* settings = engine::FindObjectOfType<PopUpSetting>();
    ASSERT_TRUE(settings && settings->isShowing());
    ASSERT_TRUE(engine::ui::Click(settings->btnBackToMenu->gameObject(), kDt));
    ASSERT_NE(WaitForMenu(), nullptr);

    ASSERT_TRUE(WaitForRecord("level_exit"));
    const std::vector<ordered_json> exits = All("level_exit");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0]["eventData"]["level"], kLevel);
    EXPECT_EQ(exits[0]["eventData"]["play_type"], "home");
    EXPECT_EQ(exits[0]["eventData"]["total_items"], ropes);
    EXPECT_EQ(exits[0]["eventData"]["cleared_items"], 0);
}

TEST_F(AnalyticsIngestionRoadTest, WhileTheGoldenEventRunsTheRecordsCarryItsStreakMultiplier) {
    // The golden event starts at level 3 with the multipliers 1, 2 and 3.
    ASSERT_NE(StartOnMenu(3, true), nullptr);
    ASSERT_TRUE(EventGoldenManager::Current() && EventGoldenManager::Current()->goldenData);
    ASSERT_TRUE(EventGoldenManager::Current()->IsEventActive());

    // Level 3 is played at the first step and won; level 4 starts at the second.
    WinAndContinue(Play());
    ASSERT_NE(WaitForMenu(), nullptr);
    engine_.RunFrames(8 * 60, kDt);
    pack_offers::CloseAll(engine_, kDt);
    ASSERT_NE(Play(), nullptr);
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return All("level_play").size() == 2; }, 600));

    const std::vector<ordered_json> plays = All("level_play");
    EXPECT_EQ(plays[0]["eventData"]["level"], 3);
    EXPECT_EQ(plays[0]["streak_event_golden"], 1);
    const std::vector<ordered_json> ends = All("level_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["eventData"]["result"], "win");
    EXPECT_EQ(ends[0]["streak_event_golden"], 1) << "the win moves the streak on after its record";
    EXPECT_EQ(plays[1]["eventData"]["level"], 4);
    EXPECT_EQ(plays[1]["streak_event_golden"], 2);
}

} // namespace
