// Resource records of the game's analytics catalogue, and the structured
// event log record they travel in.

#include "sdk/LogEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataResource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/GameRes.h"
#include "sdk/ILogEvent.h"
#include "sdk/LogEventManager.h"
#include "tests/support/Sandbox.h"

using engine::PlayerPrefs;
using zentrik::sdk::GameRes;
using zentrik::sdk::ILogEvent;
using zentrik::sdk::LogEventManager;
using zentrik::sdk::ObjectLog;
using zentrik::sdk::RES_type;

namespace {

// Keeps every record it is given.
class RecordingLog final : public ILogEvent {
public:
    explicit RecordingLog(std::vector<ObjectLog>& records, bool on = true) : records_(records), on_(on) {}
    bool EnableLog() const override { return on_; }
    void Initialized() override {}
    void AddLogCache(const ObjectLog& log) override { records_.push_back(log); }
    void LogData() override {}

private:
    std::vector<ObjectLog>& records_;
    bool on_;
};

class LogEventTest : public SandboxTest {
protected:
    void SetUp() override { clock.Set(1767657600000); } // 2026-01-06 00:00 UTC, a Tuesday

    LogEventManager* AddManager(bool on = true) {
        auto* manager = engine::GameObject::Create("LogEventManager")->AddComponent<LogEventManager>();
        manager->logEvents.clear();
        manager->logEvents.push_back(std::make_unique<RecordingLog>(records, on));
        return manager;
    }

    std::vector<ObjectLog> records;
};

TEST_F(LogEventTest, EarnOrSinkFollowsTheFirstLine) {
    AddManager();
    struct Case {
        std::vector<DataResource> lines;
        const char* event;
        const char* types;
        const char* names;
        const char* amounts;
    };
    const Case cases[] = {
        {{{RES_type::GOLD, 50}, {RES_type::Heart, 2}}, "resource_earn", "[currency],[heart]", "[GOLD],[Heart]",
         "[50],[2]"},
        {{{RES_type::BOOSTER_Scissor, -1}, {RES_type::GOLD, 5}}, "resource_sink", "[currency],[currency]",
         "[BOOSTER_Scissor],[GOLD]", "[1],[5]"},
        {{{RES_type::Ticket, 0}}, "resource_sink", "[currency]", "[Ticket]", "[0]"},
        {{{RES_type::ROPE_7, 1}, {RES_type::CARD_PACK, -3}, {RES_type::BOOSTER, 2}}, "resource_earn",
         "[currency],[item],[booster]", "[ROPE_7],[CARD_PACK],[BOOSTER]", "[1],[3],[2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        records.clear();
        LogEvent::LogResource(LogEvent::ReasonItem::reward, "win_game_x2", c.lines);
        ASSERT_EQ(records.size(), 1u);
        const auto& log = records[0].log;
        EXPECT_EQ(log["eventName"], c.event);
        const nlohmann::ordered_json expected = {{"resource_type", c.types},   {"resource_name", c.names},
                                                 {"resource_amount", c.amounts}, {"reason", "reward"},
                                                 {"position", "win_game_x2"}};
        EXPECT_EQ(log["eventData"].dump(), expected.dump());
    }
}

TEST_F(LogEventTest, NothingIsRecordedForNoLinesNoManagerOrSwitchedOffLog) {
    LogEvent::LogResource(LogEvent::ReasonItem::use, "ingame", {});
    {
        engine::LogCapture log;
        const std::vector<DataResource> lines{{RES_type::GOLD, 10}};
        LogEvent::LogResource(LogEvent::ReasonItem::use, "ingame", lines);
        EXPECT_TRUE(log.Contains("no event log in the scene"));
    }
    AddManager(false);
    const std::vector<DataResource> lines{{RES_type::GOLD, 10}};
    LogEvent::LogResource(LogEvent::ReasonItem::purchase, "shop", lines);
    AddManager(true);
    LogEvent::LogResource(LogEvent::ReasonItem::purchase, "shop", {});
    EXPECT_TRUE(records.empty());
}

TEST_F(LogEventTest, ResourceKindGroups) {
    EXPECT_EQ(LogEvent::GetResourceType(RES_type::Heart), "heart");
    EXPECT_EQ(LogEvent::GetResourceType(RES_type::BOOSTER), "booster");
    for (RES_type item : {RES_type::ROPE, RES_type::PIN, RES_type::CARD_PACK})
        EXPECT_EQ(LogEvent::GetResourceType(item), "item");
    for (RES_type currency : {RES_type::GOLD, RES_type::CRYSTAL, RES_type::Ticket, RES_type::BOOSTER_Hammer,
                              RES_type::UnlimitedHeart, RES_type::PIN_49})
        EXPECT_EQ(LogEvent::GetResourceType(currency), "currency");
}

TEST_F(LogEventTest, RecordPutsUserPropertiesFirstAndTheyWin) {
    LogEventManager* manager = AddManager();
    PlayerPrefs::SetInt(GameRes::kKeyLevelCommon, 12);
    PlayerPrefs::SetString(LogEventManager::kKeyFirstTimeJoinGame, std::to_string(clock.NowUnixMs() - 3 * 86400000LL));
    LogEventManager::OnProvideProperties = [] {
        return platform::services::AnalyticsParams{{"current_level", std::int32_t{40}},
                                                   {"player_name", std::string("Ann")}};
    };
    manager->LogEvent("level_play", {{"level", std::int32_t{40}}, {"require_time", 12.9f}});
    manager->LogEvent("session_start");

    ASSERT_EQ(records.size(), 2u);
    const auto& first = records[0].log;
    std::vector<std::string> keys;
    for (auto it = first.begin(); it != first.end(); ++it) keys.push_back(it.key());
    ASSERT_GE(keys.size(), 5u);
    EXPECT_EQ(keys[0], "current_level");
    EXPECT_EQ(keys[1], "player_name");
    EXPECT_EQ(keys[2], "eventData");
    EXPECT_EQ(keys[3], "eventName");
    EXPECT_EQ(first["current_level"], 40);
    EXPECT_EQ(first["eventData"].dump(), R"({"level":40,"require_time":12.9})");
    EXPECT_EQ(first["sequenceId"], 1);
    EXPECT_EQ(first["_ts"], clock.NowUnixMs());
    EXPECT_EQ(first["event_date"], 20260106);
    EXPECT_EQ(first["local_weekday"], "3 - Tuesday");
    EXPECT_EQ(first["retention_day"], 3);
    EXPECT_EQ(first["install_day"], 20260103);
    EXPECT_TRUE(first["session_id"].is_null());
    EXPECT_EQ(first["ab_test"], "default");
    EXPECT_EQ(first["user_id"].get<std::string>().size(), 36u);

    const auto& second = records[1].log;
    EXPECT_FALSE(second.contains("eventData"));
    EXPECT_EQ(second["sequenceId"], 2);
    EXPECT_EQ(second["user_id"], first["user_id"]);

    LogEventManager::OnProvideProperties = nullptr;
    records.clear();
    manager->LogEvent("first_open");
    EXPECT_EQ(records.at(0).log["current_level"], 12);
}

TEST_F(LogEventTest, SequenceNumbersContinueAndWrap) {
    PlayerPrefs::SetInt(LogEventManager::kKeySequenceId, LogEventManager::kSequenceWrap - 1);
    EXPECT_EQ(LogEventManager::NextLogSequenceID(), LogEventManager::kSequenceWrap - 1);
    EXPECT_EQ(LogEventManager::NextLogSequenceID(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(LogEventManager::kKeySequenceId, 0), 2);
    LogEventManager::logSequenceID = 0; // a restart reads the stored number
    EXPECT_EQ(LogEventManager::NextLogSequenceID(), 2);
}

TEST_F(LogEventTest, AbTestFieldJoinsTheNamedValues) {
    LogEventManager::ABTestKeys = std::vector<std::string>{"ab_a", "ab_b", "ab_c", "ab_missing"};
    PlayerPrefs::SetString("ab_a", "red");
    PlayerPrefs::SetString("ab_b", "default");
    PlayerPrefs::SetString("ab_c", "fast");
    EXPECT_EQ(LogEventManager::GetLogABTest(), "red,fast");
    LogEventManager::ABTestKeys = std::vector<std::string>{"ab_b"};
    EXPECT_EQ(LogEventManager::GetLogABTest(), "default");
}

} // namespace
