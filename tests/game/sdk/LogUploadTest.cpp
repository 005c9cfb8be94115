// The structured event log on its own: the record's fields in their order,
// sessions and active days, and the upload to a loopback ingestion service
// through the "logs_cache" preference.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/LogEventManager.h"
#include "sdk/LogQuillbin.h"
#include "tests/support/ingestion_service.h"
#include "tests/support/Sandbox.h"
#include "tests/support/json_keys.h"

using engine::PlayerPrefs;
using nlohmann::ordered_json;
using zentrik::sdk::LogEventManager;
using zentrik::sdk::LogQuillbin;
using zentrik::sdk::ObjectLog;

namespace {

// The game is configured with this key, and each pushed batch has to bring it back in its
// X-API-KEY header.
constexpr const char* kApiKey = "k3yK3yk3y";
// 2026-01-06 23:30 UTC, a Tuesday.
constexpr std::int64_t kLateTuesday = 1767742200000;

// Compared as a whole list, so a field that is added, dropped, renamed or moved fails the order
// test. When user properties are given, a field they already hold is left out of this part and
// stands at the front.
const std::vector<std::string> kCommonFields = {
    "eventName",      "sequenceId",    "_ts",          "timestamp",     "user_id",       "app_name",
    "app_version",    "language",      "country",      "device_info",   "event_date",    "session_number",
    "session_id",     "install_day",   "retention_day", "active_day",   "local_hour",    "local_weekday",
    "allow_tracking", "connection_type", "media_source", "campaign",     "af_adset",      "af_ad",
    "af_ad_id",       "ab_test",       "current_level", "platform"};

// Runs the log against a service on the same machine. Some tests start a whole manager with
// StartManager, others drive a LogQuillbin sink by itself; both meet in the stored cache and in
// the requests the service records.
class LogUploadTest : public SandboxTest {
protected:
    void SetUp() override {
        clock.Set(kLateTuesday);
        server.StartAnswering();
        server.Trust();
        Configure();
    }
    void TearDown() override {
        // The manager goes before the service does, so that it is no longer there to send when the
        // service shuts. The pointer is null when a test never called StartManager.
        if (host_) engine::Object::DestroyImmediate(host_);
        server.Shut();
    }

    void Configure() { server.PointGameAt(kApiKey); }

    // The manager placed in a scene and started (its first frame).
    LogEventManager* StartManager() {
        // Kept in the fixture so that TearDown can destroy it. Tests that create a host of their
        // own destroy it themselves.
        host_ = engine::GameObject::Create("LogEventManager");
        auto* manager = host_->AddComponent<LogEventManager>();
        engine_.Step();
        return manager;
    }

    // The app ends and starts again on the same device.
    void Restart() {
        // Forgets the object of the run that is ending, so TearDown only destroys what a later
        // StartManager creates.
        host_ = nullptr;
        sandbox.Quit();
        sandbox.Launch();
        Configure();
    }

    // Picks the uploads out of everything the service has recorded, since requests for other paths
    // would upset the counts. The result is a copy, and a later call may return more.
    std::vector<testnet::RecordedRequest> Pushes() {
        std::vector<testnet::RecordedRequest> pushes;
        for (auto& request : server.Requests())
            if (request.path == "/push") pushes.push_back(request);
        return pushes;
    }
    // Only tells that the service has received the requests. The game may not have handled the
    // answers yet, which is why callers settle or wait for the sink's list to empty before they
    // look at the cache.
    bool WaitForPushes(std::size_t count) {
        return testnet::StepUntil(engine_, [&] { return Pushes().size() >= count; });
    }
    // Lets every request on its way come back.
    void Settle() { testnet::StepUntil(engine_, [] { return false; }, 40); }

    // Splits a body into one JSON value per line. For a body of two records, the first turn ends
    // at the line break and the second finds none, takes the rest and stops. A trailing line break
    // or an empty body would leave an empty piece, on which parse throws.
    static std::vector<ordered_json> Lines(const std::string& body) {
        std::vector<ordered_json> lines;
        std::size_t start = 0;
        while (start <= body.size()) {
            const std::size_t end = body.find('\n', start);
            // On the last line end is npos, so the length is far too large; substr cuts it at the
            // end of the body.
            lines.push_back(ordered_json::parse(body.substr(start, end - start)));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return lines;
    }
    static std::vector<std::string> Names(const std::vector<ordered_json>& records) {
        std::vector<std::string> names;
        for (const auto& record : records) names.push_back(record["eventName"]);
        return names;
    }
    // A record with nothing but its name, for tests that feed a sink directly and only follow
    // which records go where.
    static ObjectLog Named(const char* name) {
        ObjectLog record;
        record.log = {{"eventName", name}};
        return record;
    }
    static std::vector<std::string> CachedNames() {
        std::vector<std::string> names;
        for (const ObjectLog& record : Cache()) names.push_back(record.log["eventName"]);
        return names;
    }
    // Reads the stored preference, not the sink's memory, so it shows what would survive the end
    // of the app. Text that ParseCache refuses also gives an empty list, so an empty result alone
    // doesn't prove that the cache was cleared.
    static std::vector<ObjectLog> Cache() {
        return LogQuillbin::ParseCache(PlayerPrefs::GetString(LogQuillbin::kKeyLogsCache, "")).value_or(
            std::vector<ObjectLog>{});
    }

    testnet::IngestionService server;
    engine::GameObject* host_ = nullptr;
};

TEST_F(LogUploadTest, RecordFieldsComeInTheirOrderWithAndWithoutPropertiesAndParameters) {
    // No frame is run here: a record can be built before the manager has started.
    auto* host = engine::GameObject::Create("LogEventManager");
    auto* manager = host->AddComponent<LogEventManager>();
    const ObjectLog bare = manager->BuildObjectLog("session_start", {});
    EXPECT_EQ(JsonKeys(bare.log), kCommonFields);

    LogEventManager::OnProvideProperties = [] {
        return platform::services::AnalyticsParams{{"current_level", std::int32_t{40}}, {"win_streak", 2}};
    };
    // The second parameter has no value. It must stay in eventData as null instead of
    // disappearing, as the text check below shows.
    const ObjectLog full = manager->BuildObjectLog("level_play", {{"level", std::int32_t{40}}, {"gone", platform::services::AnalyticsValue{}}});
    std::vector<std::string> expected = {"current_level", "win_streak", "eventData"};
    for (const std::string& key : kCommonFields)
        if (key != "current_level") expected.push_back(key);
    EXPECT_EQ(JsonKeys(full.log), expected);
    const std::string text = LogEventManager::ToQuillbin(full);
    EXPECT_NE(text.find(R"("eventData":{"level":40,"gone":null})"), std::string::npos) << text;
    EXPECT_EQ(full.log["device_info"], "Simulated Phone,simulated-phone,4096,ARM64 FP ASIMD AES,8,2000");
    EXPECT_EQ(full.log["platform"], "Android");
    EXPECT_EQ(full.log["connection_type"], "wifi");
    EXPECT_EQ(full.log["media_source"], "unknow");
    engine::Object::DestroyImmediate(host);
}

TEST_F(LogUploadTest, LocalHourFollowsTheDeviceClockWhileDatesAndActiveDaysFollowUtc) {
    // Nine hours ahead of UTC, so 23:30 on Tuesday is already Wednesday on the device. The record
    // below therefore mixes both: hour 8 is local, while the date and weekday are still those of
    // UTC.
    engine::SystemInfo::SetBaseUtcOffsetMs(9 * 3'600'000LL); // 08:30 on Wednesday, local
    LogEventManager* manager = StartManager();
    EXPECT_EQ(LogEventManager::ActiveDay(), 0);
    const ObjectLog record = manager->BuildObjectLog("x", {});
    EXPECT_EQ(record.log["local_hour"], 8);
    EXPECT_EQ(record.log["event_date"], 20260106);
    EXPECT_EQ(record.log["local_weekday"], "3 - Tuesday");

    // Half an hour later the local date is unchanged, the UTC date is new:
    // the 10-s check counts one more active day.
    clock.Advance(29 * 60'000);
    // 11 s of frames, enough for the 10-s check to fall due at least once. The clock stands at
    // 23:59 UTC when they begin, so the check must find the same date.
    engine_.RunFrames(11 * 60, 1.0f / 60.0f);
    EXPECT_EQ(LogEventManager::ActiveDay(), 0);
    // The last minute takes the clock over midnight UTC, and the next check counts the day.
    clock.Advance(60'000);
    engine_.RunFrames(11 * 60, 1.0f / 60.0f);
    EXPECT_EQ(LogEventManager::ActiveDay(), 1);
}

TEST_F(LogUploadTest, AResumeOpensANewSessionOnlyAfterMoreThanThirtyMinutesAway) {
    LogEventManager* manager = StartManager();
    EXPECT_EQ(LogEventManager::SessionNumber(), 1);
    // A copy of the text, because the static id it is compared with is replaced when a new session
    // opens.
    const std::string firstSession = *LogEventManager::SessionID;
    std::vector<std::string> starts;
    auto background = [&](std::int64_t ms) {
        engine_.SendApplicationPause(true);
        clock.Advance(ms);
        engine_.SendApplicationPause(false);
    };
    // Exactly the limit still belongs to the old session; one millisecond more, in the next call,
    // opens a new one.
    background(LogEventManager::SectionTime);
    EXPECT_EQ(LogEventManager::SessionNumber(), 1);
    EXPECT_EQ(*LogEventManager::SessionID, firstSession);
    background(LogEventManager::SectionTime + 1);
    EXPECT_EQ(LogEventManager::SessionNumber(), 2);
    EXPECT_NE(*LogEventManager::SessionID, firstSession);
    EXPECT_EQ(manager->sessionStartTime, clock.NowUnixMs());

    ASSERT_TRUE(WaitForPushes(1));
    Settle();
    std::vector<std::string> names;
    // Gathers the lines of all pushes, so the test doesn't depend on how the three records are
    // split into batches.
    for (const auto& push : Pushes())
        for (const auto& line : Lines(push.body)) names.push_back(line["eventName"]);
    // first_open comes once, while each of the two sessions has its own session_start.
    EXPECT_EQ(names, (std::vector<std::string>{"first_open", "session_start", "session_start"}));
}

TEST_F(LogUploadTest, ABatchIsPostedWithItsHeadersAndLeavesTheCacheOnlyOnSuccess) {
    StartManager();
    ASSERT_TRUE(WaitForPushes(1));
    Settle();
    const auto pushes = Pushes();
    ASSERT_EQ(pushes.size(), 1u) << "the second probe finds nothing left to send";
    EXPECT_EQ(pushes[0].method, "POST");
    EXPECT_EQ(pushes[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(pushes[0].Header("X-API-KEY"), kApiKey);
    const auto lines = Lines(pushes[0].body);
    EXPECT_EQ(Names(lines), (std::vector<std::string>{"first_open", "session_start"}));
    EXPECT_EQ(lines[0]["session_number"], 1);
    EXPECT_EQ(lines[0]["active_day"], 0);
    EXPECT_EQ(lines[1]["sequenceId"], lines[0]["sequenceId"].get<int>() + 1);
    // Settle has let the answer arrive, and only that successful answer empties the stored cache.
    EXPECT_TRUE(Cache().empty());
}

TEST_F(LogUploadTest, AFailedBatchGoesBackUnmarkedAfterTheRecordsKeptMeanwhile) {
    server.Fail("/push");
    LogQuillbin sink;
    sink.Initialized();
    for (const char* name : {"a", "b", "c"}) sink.AddLogCache(Named(name));
    // Takes a, b and c as one batch. They are marked as taken but not removed, so they aren't lost
    // if no answer ever comes.
    sink.LogData();
    // The answer comes in a later frame: a record logged now is kept while
    // the batch is on its way, which stays in the cache marked as taken.
    sink.AddLogCache(Named("d"));
    std::vector<ObjectLog> kept = Cache();
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_TRUE(kept[0].sended);
    EXPECT_FALSE(kept[3].sended);
    // At first the front record is a, which is marked. Once the failure is handled, the batch
    // moves behind d, so an unmarked record at the front means the answer has been dealt with.
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return !sink.listObjectLog.front().sended; }));
    EXPECT_EQ(CachedNames(), (std::vector<std::string>{"d", "a", "b", "c"}));
    for (const ObjectLog& record : Cache()) EXPECT_FALSE(record.sended);

    server.Heal("/push");
    // Forgets the failed attempt, so that the first push found below is the repeated one.
    server.Clear();
    sink.LogData();
    ASSERT_TRUE(WaitForPushes(1));
    // The records leave the list when the answer is handled, some frames after the service has
    // seen the request, so waiting for the push alone would be too early.
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return sink.listObjectLog.empty(); }));
    EXPECT_EQ(Names(Lines(Pushes().at(0).body)), (std::vector<std::string>{"d", "a", "b", "c"}));
    EXPECT_EQ(Cache().size(), 0u);
}

TEST_F(LogUploadTest, ABatchOnItsWayWhenTheAppEndsIsKeptAndGoesAgain) {
    {
        LogQuillbin sink;
        sink.Initialized();
        sink.AddLogCache(Named("a"));
        sink.AddLogCache(Named("b"));
        sink.LogData();
        // The app ends before the answer.
    }
    const std::vector<ObjectLog> kept = Cache();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(kept[0].sended && kept[1].sended);
    // Lets the answer to the first batch come back although its sink is gone; then the old request
    // is cleared, so that only the new sink's push is counted.
    Settle();
    server.Clear();

    LogQuillbin next;
    // Loading takes the marks off, in the stored text too. A record left marked would look as if
    // it were still on its way, with nobody waiting for the answer.
    next.Initialized();
    for (const ObjectLog& record : Cache()) EXPECT_FALSE(record.sended);
    next.LogData();
    ASSERT_TRUE(WaitForPushes(1));
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return next.listObjectLog.empty(); }));
    EXPECT_EQ(Names(Lines(Pushes().at(0).body)), (std::vector<std::string>{"a", "b"}));
}

TEST_F(LogUploadTest, SequenceAndSessionGoOnAtTheNextStart) {
    StartManager();
    ASSERT_TRUE(WaitForPushes(1));
    Settle();
    Restart();
    server.Clear();
    // 31 minutes do two things at once: they pass the 30-minute limit for a session and cross
    // midnight UTC.
    clock.Advance(31 * 60'000);
    StartManager();
    ASSERT_TRUE(WaitForPushes(1));
    Settle();
    const auto lines = Lines(Pushes().at(0).body);
    EXPECT_EQ(Names(lines), (std::vector<std::string>{"session_start"}));
    EXPECT_EQ(lines[0]["session_number"], 2);
    // The first run used 1 for first_open and 2 for session_start, so the count goes on from the
    // stored number.
    EXPECT_EQ(lines[0]["sequenceId"], 3);
    // 23:30 + 31 minutes is the next UTC date.
    EXPECT_EQ(lines[0]["active_day"], 1);
}

TEST_F(LogUploadTest, TheCacheIsReadBeforeItIsWrittenAndAnUnreadableOneStartsEmpty) {
    LogQuillbin stored;
    ObjectLog old;
    old.log = {{"eventName", "old"}, {"gone", nullptr}};
    old.sended = true;
    // A null value is kept as written, and the mark is only written when it is set: the second,
    // empty record comes out without it.
    PlayerPrefs::SetString(LogQuillbin::kKeyLogsCache, LogQuillbin::CacheText({old, ObjectLog{}}));
    EXPECT_EQ(PlayerPrefs::GetString(LogQuillbin::kKeyLogsCache, ""),
              R"([{"log":{"eventName":"old","gone":null},"sended":true},{"log":{}}])");

    // A record kept before start-up goes after the stored ones.
    LogQuillbin sink;
    ObjectLog early;
    early.log = {{"eventName", "early"}};
    sink.AddLogCache(early);
    sink.Initialized();
    // Two stored records and the early one. Had the early record been written over the cache
    // before it was read, the stored ones would be lost.
    ASSERT_EQ(sink.listObjectLog.size(), 3u);
    EXPECT_EQ(sink.listObjectLog[0].log["eventName"], "old");
    EXPECT_FALSE(sink.listObjectLog[0].sended);
    EXPECT_EQ(sink.listObjectLog[2].log["eventName"], "early");

    // Four ways to be unreadable: text that isn't JSON, an object where a list is expected, a log
    // that isn't an object, and a list entry that isn't an object. Each must give an empty list
    // and a logged message, without throwing.
    for (const char* bad : {"{not json", R"({"log":{}})", R"([{"log":3}])", "[1]"}) {
        SCOPED_TRACE(bad);
        PlayerPrefs::SetString(LogQuillbin::kKeyLogsCache, bad);
        engine::LogCapture log;
        LogQuillbin fresh;
        fresh.Initialized();
        EXPECT_TRUE(fresh.listObjectLog.empty());
        EXPECT_TRUE(log.Contains("unreadable"));
    }

    // Switched off, a sink keeps nothing new; its cache waits.
    PlayerPrefs::SetInt(LogQuillbin::kKeyEnableLogQuillbin, 0);
    LogQuillbin off;
    off.AddLogCache(early);
    EXPECT_TRUE(off.listObjectLog.empty());
}

TEST_F(LogUploadTest, AbKeyListAndDuplicateTest) {
    LogEventManager::SetABTestKey(R"(["ab_color","ab_speed"])");
    EXPECT_EQ(PlayerPrefs::GetString(LogEventManager::kKeyLogABTestKey, ""), R"(["ab_color","ab_speed"])");
    PlayerPrefs::SetString("ab_color", "red");
    EXPECT_EQ(LogEventManager::GetLogABTest(), "red");
    LogEventManager::SetABTestKey("");
    EXPECT_TRUE(LogEventManager::ABTestKeys.has_value());
    // One entry that isn't a string makes the whole list invalid. The keys in memory are dropped,
    // so the field reads "default", but the stored list stays as it was.
    LogEventManager::SetABTestKey(R"(["ab_color",7])");
    EXPECT_FALSE(LogEventManager::ABTestKeys.has_value());
    EXPECT_EQ(LogEventManager::GetLogABTest(), "default");
    EXPECT_EQ(PlayerPrefs::GetString(LogEventManager::kKeyLogABTestKey, ""), R"(["ab_color","ab_speed"])");

    auto* host = engine::GameObject::Create("LogEventManager");
    auto* manager = host->AddComponent<LogEventManager>();
    // Only the sequence number differs.
    ObjectLog a = manager->BuildObjectLog("same", {});
    ObjectLog b = manager->BuildObjectLog("same", {});
    // The first call finds nothing equal and remembers the record; the second meets the same
    // content and reports it. The clock isn't moved in between, so the time fields agree.
    EXPECT_FALSE(manager->IsDuplicate(a));
    EXPECT_TRUE(manager->IsDuplicate(b));
    EXPECT_FALSE(manager->IsDuplicate(manager->BuildObjectLog("other", {})));
    engine::Object::DestroyImmediate(host);
}

} // namespace
