#include "sdk/LogEventManager.h"

#include <openssl/evp.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string_view>
#include <variant>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/loop/Clock.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/text/Guid.h"
#include "engine/text/JsonParse.h"
#include "online/OnlineSettings.h"
#include "sdk/GameHelper.h"
#include "sdk/GameRes.h"
#include "ads/AdsHelper.h"
#include "sdk/LogQuillbin.h"
#include "sdk/SDKManager.h"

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

// The hour of the device's local clock: UTC moved by the device's offset.
int LocalHour(std::int64_t unixMs) {
    const std::int64_t local = unixMs + engine::SystemInfo::baseUtcOffsetMs();
    const std::int64_t msOfDay = ((local % LogEventManager::kMsPerDay) + LogEventManager::kMsPerDay) %
                                 LogEventManager::kMsPerDay;
    return static_cast<int>(msOfDay / 3'600'000);
}

std::string ConnectionType() {
    switch (engine::Application::internetReachability()) {
    case engine::NetworkReachability::NotReachable: return "offline";
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "mobile_data";
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "wifi";
    }
    return "unknown";
}

std::string DeviceInfo() {
    using engine::SystemInfo;
    return engine::Format("{0},{1},{2},{3},{4},{5}", SystemInfo::deviceModel(), SystemInfo::deviceName(),
                          SystemInfo::systemMemorySize(), SystemInfo::processorType(),
                          SystemInfo::processorCount(), SystemInfo::processorFrequency());
}

std::string Dump(const ordered_json& document) {
    return document.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::string Md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

std::int64_t ParseMs(const char* key) {
    const std::string text = PlayerPrefs::GetString(key, "0");
    try {
        return std::stoll(text);
    } catch (const std::exception&) {
        engine::Log::Warning(std::string("LogEventManager: unreadable time \"") + text + "\" in " + key +
                             "; counted as unset");
        return 0;
    }
}

// The record's common field, unless a user property already holds the key.
void AddField(ordered_json& log, const char* key, ordered_json value) {
    if (!log.contains(key)) log[key] = std::move(value);
}

} // namespace

LogEventManager::LogEventManager() = default;
LogEventManager::~LogEventManager() = default;

LogEventManager* LogEventManager::Instance() {
    if (!instance) instance = engine::FindObjectOfType<LogEventManager>();
    return instance.get();
}

std::int64_t LogEventManager::Now() {
    try {
        return GameHelper::CurrentTimeMilisReal();
    } catch (const std::exception&) {
        // No device clock from the plugin: the engine's clock, which it reads.
        return engine::Clock::Now();
    }
}

void LogEventManager::Awake() {
    SetABTestKey(CF_LogABTestKey());
    if (FirstTimeJoinGame() == 0) {
        PlayerPrefs::SetString(kKeyFirstTimeJoinGame, std::to_string(Now()));
        isFirstOpen = true;
    }
    logEvents.push_back(std::make_unique<LogQuillbin>());
}

void LogEventManager::Start() {
    for (const auto& receiver : logEvents)
        if (receiver) receiver->Initialized();
    const std::int64_t now = Now();
    SessionID = User_ID() + ":" + std::to_string(now);
    sessionStartTime = now;
    PlayerPrefs::SetInt(kKeySessionNumber, SessionNumber() + 1);
    isReady = true;
    CheckNewDay();
    if (isFirstOpen) LogEvent("first_open");
    LogEvent("session_start");
    StartCheckDay();
}

void LogEventManager::NewSession() {
    const std::int64_t now = Now();
    sessionStartTime = now;
    PlayerPrefs::SetInt(kKeySessionNumber, SessionNumber() + 1);
    SessionID = User_ID() + ":" + std::to_string(now);
    LogEvent("session_start");
}

void LogEventManager::OnApplicationPause(bool paused) {
    if (paused) {
        LogData();
        sessionStartTime = Now();
        StopCheckDay();
        return;
    }
    if (sessionStartTime == 0) return;
    CheckNewDay();
    if (Now() - sessionStartTime > SectionTime) NewSession();
    StartCheckDay();
}

void LogEventManager::OnApplicationFocus(bool focused) {
    if (focused) {
        StartCheckDay();
        return;
    }
    LogData();
    StopCheckDay();
}

void LogEventManager::StartCheckDay() {
    if (checkDayRunTime != 0) return;
    checkDayRunTime = StartCoroutine(CheckDayLoop());
}

void LogEventManager::StopCheckDay() {
    if (checkDayRunTime == 0) return;
    StopCoroutine(checkDayRunTime);
    checkDayRunTime = 0;
}

engine::Routine LogEventManager::CheckDayLoop() {
    while (true) {
        co_await engine::WaitForSecondsRealtime(kNewDayCheckSeconds);
        CheckNewDay();
    }
}

void LogEventManager::CheckNewDay() {
    const std::int64_t now = Now();
    if (UtcDay(now) <= UtcDay(lastDayLogin())) return;
    PlayerPrefs::SetString(kKeyLastDayLogin, std::to_string(now));
    PlayerPrefs::SetInt(kKeyActiveDay, ActiveDay() + 1);
}

void LogEventManager::LogEvent(std::string_view eventName, const AnalyticsParams& parameters) {
    bool anyOn = false;
    for (const auto& receiver : logEvents) anyOn = anyOn || (receiver && receiver->EnableLog());
    if (!anyOn) return;
    const ObjectLog record = BuildObjectLog(eventName, parameters);
    for (const auto& receiver : logEvents)
        if (receiver) receiver->AddLogCache(record);
    LogData();
}

void LogEventManager::LogData() {
    if (!isReady) return;
    CheckInternetConnection([this](bool online) {
        if (!online) return;
        for (const auto& receiver : logEvents)
            if (receiver) receiver->LogData();
    });
}

void LogEventManager::CheckInternetConnection(std::function<void(bool)> done) {
    if (OnlineSettings::probePage.empty()) {
        if (done) done(false);
        return;
    }
    if (!http_) http_ = std::make_unique<engine::HttpClient>();
    engine::HttpRequest request = engine::HttpRequest::Get(OnlineSettings::probePage);
    request.timeoutSeconds = kProbeTimeoutSeconds;
    const engine::HttpRequestId id = http_->Send(std::move(request), [done](const engine::HttpResponse& response) {
        if (done) done(response.succeeded());
    });
    if (id == engine::kNoHttpRequest && done) done(false);
}

void LogEventManager::SetABTestKey(const std::string& text) {
    if (text.empty()) return;
    const ordered_json parsed = engine::ParseJson<ordered_json>(text);
    bool readable = parsed.is_array();
    std::vector<std::string> keys;
    if (readable) {
        for (const ordered_json& key : parsed) {
            if (!key.is_string()) {
                readable = false;
                break;
            }
            keys.push_back(key.get<std::string>());
        }
    }
    if (!readable) {
        engine::Log::Warning("LogEventManager: the A/B key list is no list of names; \"ab_test\" stays \"default\"");
        ABTestKeys.reset();
        return;
    }
    ABTestKeys = std::move(keys);
    PlayerPrefs::SetString(kKeyLogABTestKey, text);
}

std::string LogEventManager::CF_LogABTestKey() { return PlayerPrefs::GetString(kKeyLogABTestKey, ""); }

std::string LogEventManager::ToQuillbin(const ObjectLog& record) { return Dump(record.log); }

bool LogEventManager::IsDuplicate(const ObjectLog& record) {
    ordered_json copy = record.log;
    for (const char* key : {"sequenceId", "_ts", "balance_hearttime"}) copy.erase(key);
    const std::string hash = Md5Hex(Dump(copy));
    const bool same = !hash.empty() && hash == lastHash_;
    lastHash_ = hash;
    return same;
}

namespace {

std::string OrNone(const std::string& text) { return text.empty() ? "none" : text; }

} // namespace

void LogEventManager::LogAdsShow(const std::string& position, const std::string& ad_format,
                                 const std::string& ad_platform, const std::string& ad_network, int is_show,
                                 const std::string& reason, float duration) {
    for (const char* quiet : {"banner", "cl", "rect", "native"})
        if (ad_format == quiet) return;
    if (ad_format == "full" && AdsHelper::isRemoveAds(0)) return;
    AnalyticsParams params;
    params.Set("position", OrNone(position));
    params.Set("ad_format", OrNone(ad_format));
    params.Set("ad_network", OrNone(ad_network));
    params.Set("ad_platform", OrNone(ad_platform));
    params.Set("is_show", is_show);
    params.Set("reason", reason);
    params.Set("duration", duration);
    LogEvent("ad_show", params);
}

void LogEventManager::LogAdsRevenue(const std::string& ad_format, const std::string& position,
                                    const std::string& ad_network, const std::string& ad_platform, double ad_value) {
    AnalyticsParams params;
    params.Set("position", OrNone(position));
    params.Set("ad_format", OrNone(ad_format));
    params.Set("ad_network", OrNone(ad_network));
    params.Set("ad_platform", OrNone(ad_platform));
    params.Set("value", ad_value);
    LogEvent("ad_revenue", params);
}

void LogEventManager::LogAdLoad(const std::string& ad_format, const std::string& ad_platform,
                                const std::string& ad_network, const std::string& position, bool is_load,
                                float load_time) {
    AnalyticsParams params;
    params.Set("ad_format", OrNone(ad_format));
    params.Set("ad_platform", OrNone(ad_platform));
    params.Set("ad_network", OrNone(ad_network));
    params.Set("position", OrNone(position));
    params.Set("load_time", load_time);
    params.Set("is_load", is_load ? 1 : 0);
    LogEvent("ad_load", params);
}

void LogEventManager::LogAdClick(const std::string& ad_format, const std::string& ad_platform,
                                 const std::string& ad_network, const std::string& position) {
    AnalyticsParams params;
    params.Set("ad_format", OrNone(ad_format));
    params.Set("ad_platform", OrNone(ad_platform));
    params.Set("ad_network", OrNone(ad_network));
    params.Set("position", OrNone(position));
    LogEvent("ad_click", params);
}

void LogEventManager::LogLevelPlay(int level, const std::string& play_type, int play_index, const std::string& mode) {
    AnalyticsParams params;
    params.Set("level", level);
    params.Set("play_type", play_type);
    params.Set("play_index", play_index);
    params.Set("mode", mode);
    LogEvent("level_play", params);
}

void LogEventManager::LogLevelEnd(int level, float play_time, const std::string& play_type, int play_index,
                                  const std::string& mode, const std::string& result) {
    AnalyticsParams params;
    params.Set("level", level);
    params.Set("play_time", play_time);
    params.Set("play_type", play_type);
    params.Set("play_index", play_index);
    params.Set("mode", mode);
    params.Set("result", result);
    LogEvent("level_end", params);
}

void LogEventManager::LogLevelSecondChance(int level, const std::string& bonus_type, int bonus_amount) {
    AnalyticsParams params;
    params.Set("level", level);
    params.Set("bonus_type", bonus_type);
    params.Set("bonus_amount", bonus_amount);
    LogEvent("level_second_chance", params);
}

ObjectLog LogEventManager::BuildObjectLog(std::string_view eventName, const AnalyticsParams& parameters) {
    const std::int64_t t = Now();
    const GameHelper* device = GameHelper::Instance.get();
    const SDKManager* sdk = SDKManager::Instance.get();
    const auto attribution = [sdk](std::string SDKManager::*field) {
        return sdk ? sdk->*field : std::string(SDKManager::kUnknown);
    };
    ObjectLog record;
    ordered_json& log = record.log;
    if (OnProvideProperties) log = ToJson(OnProvideProperties());
    if (!parameters.empty()) log["eventData"] = ToJson(parameters);

    AddField(log, "eventName", std::string(eventName));
    AddField(log, "sequenceId", NextLogSequenceID());
    AddField(log, "_ts", t);
    AddField(log, "timestamp", t);
    AddField(log, "user_id", User_ID());
    AddField(log, "app_name", engine::Application::productName());
    AddField(log, "app_version", engine::Application::version());
    AddField(log, "language", device ? device->languageCode : std::string(GameHelper::CountryDefault));
    AddField(log, "country", device ? device->countryCode() : std::string());
    AddField(log, "device_info", DeviceInfo());
    AddField(log, "event_date", UtcDateNumber(t));
    AddField(log, "session_number", SessionNumber());
    AddField(log, "session_id", SessionID ? ordered_json(*SessionID) : ordered_json(nullptr));
    AddField(log, "install_day", InstallDay());
    AddField(log, "retention_day", RetentionDay());
    AddField(log, "active_day", ActiveDay());
    AddField(log, "local_hour", LocalHour(t));
    AddField(log, "local_weekday", UtcWeekday(t));
    AddField(log, "allow_tracking", IsAllowTracking());
    AddField(log, "connection_type", ConnectionType());
    AddField(log, "media_source", attribution(&SDKManager::mediaSource));
    AddField(log, "campaign", attribution(&SDKManager::mediaCampain));
    AddField(log, "af_adset", attribution(&SDKManager::afAdset));
    AddField(log, "af_ad", attribution(&SDKManager::afAd));
    AddField(log, "af_ad_id", attribution(&SDKManager::afAdId));
    AddField(log, "ab_test", GetLogABTest());
    AddField(log, "current_level", GameRes::LevelCommon());
    AddField(log, "platform", engine::Application::platform());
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

std::int64_t LogEventManager::FirstTimeJoinGame() { return ParseMs(kKeyFirstTimeJoinGame); }

std::int64_t LogEventManager::lastDayLogin() { return ParseMs(kKeyLastDayLogin); }

int LogEventManager::InstallDay() {
    const std::int64_t first = FirstTimeJoinGame();
    return UtcDateNumber(first != 0 ? first : Now());
}

int LogEventManager::RetentionDay() {
    const std::int64_t first = FirstTimeJoinGame();
    if (first == 0) return 0;
    return static_cast<int>((Now() - first) / kMsPerDay);
}

} // namespace zentrik::sdk
