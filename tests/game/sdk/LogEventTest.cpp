// Resource records of the game's analytics catalogue, and the structured
// event log record they travel in.

#include "sdk/LogEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsHelper.h"
#include "core/DataResource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "sdk/GameRes.h"
#include "sdk/ILogEvent.h"
#include "sdk/LogEventManager.h"
#include "tests/support/Sandbox.h"
#include "tests/support/json_keys.h"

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
    // Keeps a reference to the caller's vector, not a copy, so that vector must outlive the
    // manager that owns this log.
    explicit RecordingLog(std::vector<ObjectLog>& records, bool on = true) : records_(records), on_(on) {}
    bool EnableLog() const override { return on_; }
    void Initialized() override {}
    void AddLogCache(const ObjectLog& log) override { records_.push_back(log); }
    void LogData() override {}

private:
    std::vector<ObjectLog>& records_;
    bool on_;
};

// Each test gets a fixed clock and one shared list of records. Tests call AddManager themselves,
// because some of them need the scene to have no manager at first.
class LogEventTest : public SandboxTest {
protected:
    void SetUp() override { clock.Set(1767657600000); } // 2026-01-06 00:00 UTC, a Tuesday

    LogEventManager* AddManager(bool on = true) {
        auto* manager = engine::GameObject::Create("LogEventManager")->AddComponent<LogEventManager>();
        // Drops whatever logs the component set up for itself, so that the recorder is the only
        // one left to receive records.
        manager->logEvents.clear();
        manager->logEvents.push_back(std::make_unique<RecordingLog>(records, on));
        return manager;
    }

    std::vector<ObjectLog> records;
};

// The sign of the first line alone picks the event name: above zero gives resource_earn, zero or
// below gives resource_sink. The later lines only add entries to the lists.
TEST_F(LogEventTest, EarnOrSinkFollowsTheFirstLine) {
    AddManager();
    struct Case {
        std::vector<DataResource> lines;
        const char* event;
        const char* types;
        const char* names;
        const char* amounts;
    };
    // Amounts are written without their sign. The second case starts with -1, so the whole record
    // is a sink, and its +5 GOLD line appears as [5] beside [1] with nothing to mark it as a gain.
    // The third case pins zero to the sink side.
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
        // The same manager and list serve every case, so the records of the case before must go or
        // the size check below would count them.
        records.clear();
        LogEvent::LogResource(LogEvent::ReasonItem::reward, "win_game_x2", c.lines);
        ASSERT_EQ(records.size(), 1u);
        const auto& log = records[0].log;
        EXPECT_EQ(log["eventName"], c.event);
        // An ordered_json keeps the keys as inserted, and the comparison is made on the dumped
        // text, so a change in the order of the event's fields fails here as well as a change in a
        // value.
        const nlohmann::ordered_json expected = {{"resource_type", c.types},   {"resource_name", c.names},
                                                 {"resource_amount", c.amounts}, {"reason", "reward"},
                                                 {"position", "win_game_x2"}};
        EXPECT_EQ(log["eventData"].dump(), expected.dump());
    }
}

TEST_F(LogEventTest, NothingIsRecordedForNoLinesNoManagerOrSwitchedOffLog) {
    LogEvent::LogResource(LogEvent::ReasonItem::use, "ingame", {});
    {
        // The capture has to exist before the call, since it is what picks up the message about
        // the missing manager.
        engine::LogCapture log;
        const std::vector<DataResource> lines{{RES_type::GOLD, 10}};
        LogEvent::LogResource(LogEvent::ReasonItem::use, "ingame", lines);
        EXPECT_TRUE(log.Contains("no event log in the scene"));
    }
    // This manager's recorder reports EnableLog() as false. It would still store a record handed
    // to it, so the empty list at the end shows that the switch is checked before AddLogCache is
    // called.
    AddManager(false);
    const std::vector<DataResource> lines{{RES_type::GOLD, 10}};
    LogEvent::LogResource(LogEvent::ReasonItem::purchase, "shop", lines);
    // Now a recorder that is switched on is present, but the call has no lines, and therefore no
    // first line to choose between earn and sink.
    AddManager(true);
    LogEvent::LogResource(LogEvent::ReasonItem::purchase, "shop", {});
    EXPECT_TRUE(records.empty());
}

TEST_F(LogEventTest, ResourceKindGroups) {
    EXPECT_EQ(LogEvent::GetResourceType(RES_type::Heart), "heart");
    EXPECT_EQ(LogEvent::GetResourceType(RES_type::BOOSTER), "booster");
    for (RES_type item : {RES_type::ROPE, RES_type::PIN, RES_type::CARD_PACK})
        EXPECT_EQ(LogEvent::GetResourceType(item), "item");
    // The group belongs to the exact enum value and can't be told from the name: BOOSTER is a
    // booster but BOOSTER_Hammer a currency, PIN an item but PIN_49 a currency, Heart a heart but
    // UnlimitedHeart a currency.
    for (RES_type currency : {RES_type::GOLD, RES_type::CRYSTAL, RES_type::Ticket, RES_type::BOOSTER_Hammer,
                              RES_type::UnlimitedHeart, RES_type::PIN_49})
        EXPECT_EQ(LogEvent::GetResourceType(currency), "currency");
}

TEST_F(LogEventTest, RecordPutsUserPropertiesFirstAndTheyWin) {
    LogEventManager* manager = AddManager();
    // This stored level 12 competes with the 40 from the properties below. It must lose while a
    // provider is set and show up once the provider is removed.
    PlayerPrefs::SetInt(GameRes::kKeyLevelCommon, 12);
    // The join time is stored as text in Unix milliseconds. Three days of 86400000 ms before
    // 2026-01-06 gives 2026-01-03, from which install_day 20260103 and retention_day 3 follow.
    PlayerPrefs::SetString(LogEventManager::kKeyFirstTimeJoinGame, std::to_string(clock.NowUnixMs() - 3 * 86400000LL));
    // The provider is a static member shared by all managers, so it stays in place until something
    // resets it, as this test does further down.
    LogEventManager::OnProvideProperties = [] {
        return platform::services::AnalyticsParams{{"current_level", std::int32_t{40}},
                                                   {"player_name", std::string("Ann")}};
    };
    manager->LogEvent("level_play", {{"level", std::int32_t{40}}, {"require_time", 12.9f}});
    manager->LogEvent("session_start");

    ASSERT_EQ(records.size(), 2u);
    const auto& first = records[0].log;
    // The order of the keys is part of the contract, so they are collected by iteration; lookups
    // by name would not notice a moved field.
    std::vector<std::string> keys;
    for (auto it = first.begin(); it != first.end(); ++it) keys.push_back(it.key());
    ASSERT_GE(keys.size(), 5u);
    EXPECT_EQ(keys[0], "current_level");
    EXPECT_EQ(keys[1], "player_name");
    EXPECT_EQ(keys[2], "eventData");
    EXPECT_EQ(keys[3], "eventName");
    EXPECT_EQ(first["current_level"], 40);
    // The float 12.9f must come out as 12.9, without the extra digits that widening it to double
    // would bring.
    EXPECT_EQ(first["eventData"].dump(), R"({"level":40,"require_time":12.9})");
    EXPECT_EQ(first["sequenceId"], 1);
    EXPECT_EQ(first["_ts"], clock.NowUnixMs());
    EXPECT_EQ(first["event_date"], 20260106);
    // The weekday carries its number in front, counted so that Tuesday is 3.
    EXPECT_EQ(first["local_weekday"], "3 - Tuesday");
    EXPECT_EQ(first["retention_day"], 3);
    EXPECT_EQ(first["install_day"], 20260103);
    EXPECT_TRUE(first["session_id"].is_null());
    EXPECT_EQ(first["ab_test"], "default");
    // The id's value isn't set by the test, so only its length is checked here, and further down
    // that the second record repeats it.
    EXPECT_EQ(first["user_id"].get<std::string>().size(), 36u);

    const auto& second = records[1].log;
    // An event logged without parameters has no eventData key at all, rather than an empty object.
    EXPECT_FALSE(second.contains("eventData"));
    EXPECT_EQ(second["sequenceId"], 2);
    EXPECT_EQ(second["user_id"], first["user_id"]);

    LogEventManager::OnProvideProperties = nullptr;
    // Clearing ends the life of the records that first and second refer to, so neither may be used
    // from here on.
    records.clear();
    manager->LogEvent("first_open");
    EXPECT_EQ(records.at(0).log["current_level"], 12);
}

TEST_F(LogEventTest, SequenceNumbersContinueAndWrap) {
    // The preference holds the next number to hand out, not the last one used. With kSequenceWrap
    // - 1 stored, the first call returns exactly that, the second wraps to 1 (0 is never handed
    // out here), and 2 is left in store.
    PlayerPrefs::SetInt(LogEventManager::kKeySequenceId, LogEventManager::kSequenceWrap - 1);
    EXPECT_EQ(LogEventManager::NextLogSequenceID(), LogEventManager::kSequenceWrap - 1);
    EXPECT_EQ(LogEventManager::NextLogSequenceID(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(LogEventManager::kKeySequenceId, 0), 2);
    LogEventManager::logSequenceID = 0; // a restart reads the stored number
    EXPECT_EQ(LogEventManager::NextLogSequenceID(), 2);
}

TEST_F(LogEventTest, AbTestFieldJoinsTheNamedValues) {
    // Four keys, two results: ab_b is dropped because its value is "default", and ab_missing
    // because nothing is stored for it. The others are joined by a comma in the order of the key
    // list.
    LogEventManager::ABTestKeys = std::vector<std::string>{"ab_a", "ab_b", "ab_c", "ab_missing"};
    PlayerPrefs::SetString("ab_a", "red");
    PlayerPrefs::SetString("ab_b", "default");
    PlayerPrefs::SetString("ab_c", "fast");
    EXPECT_EQ(LogEventManager::GetLogABTest(), "red,fast");
    // With the only value dropped, the field falls back to the word "default" instead of being
    // left blank.
    LogEventManager::ABTestKeys = std::vector<std::string>{"ab_b"};
    EXPECT_EQ(LogEventManager::GetLogABTest(), "default");
}

} // namespace

namespace {

TEST_F(LogEventTest, AdShowSkipsQuietFormatsAndInterstitialsWhileAdsAreRemoved) {
    LogEventManager* manager = AddManager();
    // Of these seven formats the first four leave no record; full, gift and openad leave one each.
    for (const char* format : {"banner", "cl", "rect", "native", "full", "gift", "openad"})
        manager->LogAdsShow("full_default", format, "", "admob", 1, "", 2.5f);
    // Set only after the loop, so that the first "full" is still recorded. From here "full" is
    // skipped while "gift" is not, which makes the fourth and last entry of the expected list.
    PlayerPrefs::SetInt(zentrik::sdk::AdsHelper::kKeyRemoveAds, 1);
    manager->LogAdsShow("full_default", "full", "max", "admob", 1, "", 0.0f);
    manager->LogAdsShow("gift_default", "gift", "max", "admob", 0, "no_fill", 0.0f);

    std::vector<std::string> formats;
    for (const ObjectLog& record : records) formats.push_back(record.log["eventData"]["ad_format"]);
    EXPECT_EQ(formats, (std::vector<std::string>{"full", "gift", "openad", "gift"}));
    EXPECT_EQ(records[0].log["eventData"].dump(),
              R"({"position":"full_default","ad_format":"full","ad_network":"admob","ad_platform":"none",)"
              R"("is_show":1,"reason":"","duration":2.5})");

    records.clear();
    // Take care with the argument order when adding calls: the revenue call takes the network
    // before the platform, whereas the load call has the platform second, right after the format.
    manager->LogAdsRevenue("", "bn_default", "meta", "max", 0.002);
    manager->LogAdLoad("full", "max", "", "full_default", true, 1.5f);
    manager->LogAdClick("gift", "", "admob", "gift_default");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].log["eventData"].dump(),
              R"({"position":"bn_default","ad_format":"none","ad_network":"meta","ad_platform":"max","value":0.002})");
    // The bool true is written as the number 1, in line with is_show above.
    EXPECT_EQ(records[1].log["eventData"].dump(),
              R"({"ad_format":"full","ad_platform":"max","ad_network":"none","position":"full_default",)"
              R"("load_time":1.5,"is_load":1})");
    EXPECT_EQ(records[2].log["eventName"], "ad_click");
}

TEST_F(LogEventTest, UserPropertiesAndTheRemoteConfigAndQuitRecords) {
    AddManager();
    // The stored counter says 5 and the running game 7, so the value in a record tells which
    // source was used.
    PlayerPrefs::SetInt(GameRes::kKeyLevelCommon, 5);
    LogEvent::Initialized();
    // Initialising twice must leave one set of properties; the key count below would show a second
    // set under other names.
    LogEvent::Initialized();
    GameManager::CurrentLevel = 7;
    LogEvent::LogServerRemoteConfig("start_game", 120.5f, "Success", std::string("test_campaign,test_media_source"),
                                    std::string("a,b"), "");
    LogEvent::LogLevelEnd(7, 7, 0, 12.9f, "play", 1, "Classic", "win", "", 60.0f, 0.0f, 0.0f, "0, 1");
    ASSERT_EQ(records.size(), 2u);
    const std::vector<std::string> keys = JsonKeys(records[0].log);
    // 14 user properties, then eventData, then 27 common fields: current_level is already among
    // the properties and isn't written a second time. The assertion also guards the iterator range
    // taken next.
    ASSERT_EQ(keys.size(), 14u + 1u + 27u);
    const std::vector<std::string> head(keys.begin(), keys.begin() + 15);
    EXPECT_EQ(head, (std::vector<std::string>{"current_level", "current_mode", "player_name", "win_streak",
                                              "lose_streak", "balance_coin", "balance_ticket", "balance_scissor",
                                              "balance_shuffle", "balance_freezetime", "balance_hammer",
                                              "balance_heart", "streak_time", "streak_event_golden", "eventData"}));
    EXPECT_EQ(records[0].log["current_level"], 7);
    EXPECT_EQ(records[0].log["eventData"].dump(),
              R"({"where":"start_game","request_time":120.5,"status":"Success",)"
              R"("key_config":"test_campaign,test_media_source","value_config":"a,b","error_cause":""})");
    // The play time of 12.9 s is cut to whole seconds, not rounded to 13.
    EXPECT_EQ(records[1].log["eventData"]["play_time"], 12);

    // Dispose takes the provider away again, so the record that follows gets its current_level
    // from the stored counter.
    LogEvent::Dispose();
    EXPECT_FALSE(static_cast<bool>(LogEventManager::OnProvideProperties));
    records.clear();
    LogEvent::LogQuitGame("UIWinScreen", 3.0f);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].log["eventName"], "screen_exit");
    EXPECT_EQ(records[0].log["current_level"], 5) << "without properties, the common level counter";
}

} // namespace
