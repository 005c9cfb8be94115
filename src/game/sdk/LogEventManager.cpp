#include "sdk/LogEventManager.h"

#include <chrono>
#include <ctime>
#include <string_view>
#include <variant>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/loop/Clock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Guid.h"
#include "sdk/GameRes.h"

namespace zentrik::sdk {

namespace {

using engine::PlayerPrefs;
using nlohmann::ordered_json;
using platform::services::AnalyticsParams;
using platform::services::AnalyticsValue;

engine::Ref<LogEventManager> instance;

// A float goes into the record as the double of its shortest text, so 12.9f
// is written 12.9 rather than 12.899999618530273.
double FloatForRecord(float value) { return std::stod(platform::services::ToText(value)); }

ordered_json ToJson(const AnalyticsValue& value) {
    struct Visitor {
        ordered_json operator()(std::monostate) const { return nullptr; }
        ordered_json operator()(bool flag) const { return flag; }
        ordered_json operator()(std::int32_t number) const { return number; }
        ordered_json operator()(std::int64_t number) const { return number; }
        ordered_json operator()(float number) const { return FloatForRecord(number); }
        ordered_json operator()(double number) const { return number; }
        ordered_json operator()(const std::string& text) const { return text; }
    };
    return std::visit(Visitor{}, value);
}

ordered_json ToJson(const AnalyticsParams& params) {
    ordered_json map = ordered_json::object();
    for (const auto& [key, value] : params) map[key] = ToJson(value);
    return map;
}

std::chrono::sys_days UtcDay(std::int64_t unixMs) {
    return std::chrono::floor<std::chrono::days>(std::chrono::sys_time<std::chrono::milliseconds>(
        std::chrono::milliseconds(unixMs)));
}

// The UTC calendar date of a time as the integer yyyyMMdd.
int UtcDateNumber(std::int64_t unixMs) {
    const std::chrono::year_month_day date{UtcDay(unixMs)};
    return static_cast<int>(date.year()) * 10000 + static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

// "{number} - {name}" of the UTC weekday, Sunday 1 to Saturday 7.
std::string UtcWeekday(std::int64_t unixMs) {
    static constexpr const char* kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
    const unsigned day = std::chrono::weekday{UtcDay(unixMs)}.c_encoding();
    return std::to_string(day + 1) + " - " + kNames[day];
}

int LocalHour(std::int64_t unixMs) {
    std::time_t seconds = static_cast<std::time_t>(unixMs / 1000);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return local.tm_hour;
}

// The record's common field, unless a user property already holds the key.
void AddField(ordered_json& log, const char* key, ordered_json value) {
    if (!log.contains(key)) log[key] = std::move(value);
}

} // namespace

LogEventManager* LogEventManager::Instance() {
    if (!instance) instance = engine::FindObjectOfType<LogEventManager>();
    return instance.get();
}

void LogEventManager::LogEvent(std::string_view eventName, const AnalyticsParams& parameters) {
    bool anyOn = false;
    for (const auto& receiver : logEvents) anyOn = anyOn || (receiver && receiver->EnableLog());
    if (!anyOn) return;
    const ObjectLog record = BuildObjectLog(eventName, parameters);
    for (const auto& receiver : logEvents)
        if (receiver) receiver->AddLogCache(record);
}

ObjectLog LogEventManager::BuildObjectLog(std::string_view eventName, const AnalyticsParams& parameters) {
    const std::int64_t t = engine::Clock::Now();
    ObjectLog record;
    ordered_json& log = record.log;
    if (OnProvideProperties) log = ToJson(OnProvideProperties());
    if (!parameters.empty()) log["eventData"] = ToJson(parameters);

    AddField(log, "eventName", std::string(eventName));
    AddField(log, "sequenceId", NextLogSequenceID());
    AddField(log, "_ts", t);
    AddField(log, "timestamp", t);
    AddField(log, "user_id", User_ID());
    AddField(log, "event_date", UtcDateNumber(t));
    AddField(log, "session_number", SessionNumber());
    AddField(log, "session_id", SessionID ? ordered_json(*SessionID) : ordered_json(nullptr));
    AddField(log, "install_day", InstallDay());
    AddField(log, "retention_day", RetentionDay());
    AddField(log, "active_day", ActiveDay());
    AddField(log, "local_hour", LocalHour(t));
    AddField(log, "local_weekday", UtcWeekday(t));
    AddField(log, "allow_tracking", IsAllowTracking());
    AddField(log, "ab_test", GetLogABTest());
    AddField(log, "current_level", GameRes::LevelCommon());
    return record;
}

std::int32_t LogEventManager::NextLogSequenceID() {
    if (logSequenceID == 0) logSequenceID = PlayerPrefs::GetInt(kKeySequenceId, 1);
    const std::int32_t current = logSequenceID;
    logSequenceID = current + 1 >= kSequenceWrap ? 1 : current + 1;
    PlayerPrefs::SetInt(kKeySequenceId, logSequenceID);
    return current;
}

std::string LogEventManager::GetLogABTest() {
    if (!ABTestKeys) return "default";
    std::string joined;
    for (const std::string& key : *ABTestKeys) {
        const std::string value = PlayerPrefs::GetString(key, "");
        if (value.empty() || value == "default") continue;
        if (!joined.empty()) joined += ',';
        joined += value;
    }
    return joined.empty() ? "default" : joined;
}

std::string LogEventManager::User_ID() {
    std::string id = PlayerPrefs::GetString(kKeyUserId, "");
    if (id.empty()) {
        id = engine::NewGuid();
        PlayerPrefs::SetString(kKeyUserId, id);
    }
    return id;
}

int LogEventManager::SessionNumber() { return PlayerPrefs::GetInt(kKeySessionNumber, 0); }

int LogEventManager::ActiveDay() { return PlayerPrefs::GetInt(kKeyActiveDay, -1); }

int LogEventManager::IsAllowTracking() { return PlayerPrefs::GetInt(kKeyAllowTrackAds, 0); }

std::int64_t LogEventManager::FirstTimeJoinGame() {
    const std::string text = PlayerPrefs::GetString(kKeyFirstTimeJoinGame, "0");
    try {
        return std::stoll(text);
    } catch (const std::exception&) {
        engine::Log::Warning(std::string("LogEventManager: unreadable first-start time \"") + text + "\" in " +
                             kKeyFirstTimeJoinGame + "; counted as unset");
        return 0;
    }
}

int LogEventManager::InstallDay() {
    const std::int64_t first = FirstTimeJoinGame();
    return UtcDateNumber(first != 0 ? first : engine::Clock::Now());
}

int LogEventManager::RetentionDay() {
    const std::int64_t first = FirstTimeJoinGame();
    if (first == 0) return 0;
    return static_cast<int>((engine::Clock::Now() - first) / kMsPerDay);
}

} // namespace zentrik::sdk
