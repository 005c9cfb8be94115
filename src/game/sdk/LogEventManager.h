#pragma once
// The structured event log: the game's own analytics pipe. Every event of
// the game's catalogue goes through LogEvent, which turns it into one flat
// record (user properties, the event's parameters under "eventData", then
// the common fields) and hands the record to every receiver that is on. The
// receivers keep the records until an upload sends them.
//
// The manager also counts what the records carry: the player's id, the
// sessions (a new one after more than 30 minutes away), the first start, the
// active days (one more on each new UTC date, checked every 10 s) and the
// record sequence number. Each event starts an upload: a connectivity check,
// then every receiver sends what it holds.
//
// The manager is a component placed in a scene; Instance() finds the first
// live one and keeps it. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/loop/Routine.h"
#include "platform/services/AnalyticsParams.h"
#include "sdk/ILogEvent.h"
#include "sdk/ObjectLog.h"

namespace engine {
class HttpClient;
}

namespace zentrik::sdk {

class LogEventManager : public engine::Component {
    COMPONENT(zentrik::sdk, LogEventManager)
public:
    using ProvidePropertiesDelegate = std::function<platform::services::AnalyticsParams()>;

    static constexpr const char* kKeyUserId = "log_user_id";
    static constexpr const char* kKeySessionNumber = "log_session_number";
    static constexpr const char* kKeyFirstTimeJoinGame = "log_first_time_join_game";
    static constexpr const char* kKeyLastDayLogin = "log_last_day_login";
    static constexpr const char* kKeyActiveDay = "active_day";
    static constexpr const char* kKeyLogABTestKey = "cf_log_ab_test_key";
    static constexpr const char* kKeySequenceId = "logsequenceid";
    static constexpr const char* kKeyAllowTrackAds = "user_allow_track_ads";
    // Sequence numbers run 1 .. kSequenceWrap - 1 and then start again at 1.
    static constexpr std::int32_t kSequenceWrap = 2147483646;
    static constexpr std::int64_t kMsPerDay = 86400000;
    // Time away (ms) after which coming back opens a new session.
    static constexpr std::int64_t SectionTime = 1800000;
    // Real seconds between two new-day checks while the app is in front.
    static constexpr float kNewDayCheckSeconds = 10.0f;
    // Seconds the connectivity check may take.
    static constexpr float kProbeTimeoutSeconds = 10.0f;

    LogEventManager();
    ~LogEventManager() override;

    // The first live manager in the loaded scenes; null when there is none.
    static LogEventManager* Instance();

    // Supplies the user properties that head every record; unset: none.
    static inline ProvidePropertiesDelegate OnProvideProperties;
    // Names of the preferences whose values make the "ab_test" field.
    static inline std::optional<std::vector<std::string>> ABTestKeys;
    // The current session id; unset until start-up.
    static inline std::optional<std::string> SessionID;
    // The next record sequence number; 0 until loaded from the preferences.
    static inline std::int32_t logSequenceID = 0;

    // The receivers of the records.
    std::vector<std::unique_ptr<ILogEvent>> logEvents;
    // Start-up is done: uploads may run.
    bool isReady = false;
    // This run stored the first-start time.
    bool isFirstOpen = false;
    // Start-up time, then the moment the app last went to the background, or
    // the start of the session a return opened (Unix ms; 0: unset).
    std::int64_t sessionStartTime = 0;
    // The running new-day loop (0: none).
    engine::RoutineId checkDayRunTime = 0;

    // Logs one event (an empty map: no parameters) and starts an upload.
    // Nothing happens while every receiver is off.
    void LogEvent(std::string_view eventName, const platform::services::AnalyticsParams& parameters = {});
    // After start-up: a connectivity check, then every receiver sends what
    // it holds; nothing is sent when the check fails.
    void LogData();
    // A GET of the connectivity-check page; done gets whether it answered
    // with success within the time limit.
    void CheckInternetConnection(std::function<void(bool)> done);

    // Applies an A/B key list (a JSON array of preference names) and stores
    // it; an unreadable one leaves no key list. Empty text changes nothing.
    static void SetABTestKey(const std::string& text);
    static std::string CF_LogABTestKey();
    // The record's map as the JSON text that is posted.
    static std::string ToQuillbin(const ObjectLog& record);
    // Whether the record (without its sequence number and times) is the same
    // as the one before it; only the latest is remembered.
    bool IsDuplicate(const ObjectLog& record);
    // On a UTC date later than the last counted one: one more active day.
    static void CheckNewDay();

    // Ad events. A null or empty position, format, network or platform is
    // written "none". "ad_show" is not sent for banner, collapsible, rect and
    // native ads, nor for interstitials while ads are removed.
    void LogAdsShow(const std::string& position, const std::string& ad_format, const std::string& ad_platform,
                    const std::string& ad_network, int is_show, const std::string& reason, float duration);
    void LogAdsRevenue(const std::string& ad_format, const std::string& position, const std::string& ad_network,
                       const std::string& ad_platform, double ad_value);
    void LogAdLoad(const std::string& ad_format, const std::string& ad_platform, const std::string& ad_network,
                   const std::string& position, bool is_load, float load_time);
    void LogAdClick(const std::string& ad_format, const std::string& ad_platform, const std::string& ad_network,
                    const std::string& position);
    // The short level events.
    void LogLevelPlay(int level, const std::string& play_type, int play_index, const std::string& mode);
    void LogLevelEnd(int level, float play_time, const std::string& play_type, int play_index,
                     const std::string& mode, const std::string& result);
    void LogLevelSecondChance(int level, const std::string& bonus_type, int bonus_amount);

    // The record of one event, as LogEvent hands it to the receivers.
    ObjectLog BuildObjectLog(std::string_view eventName, const platform::services::AnalyticsParams& parameters);
    // Takes the next sequence number and stores the one after it.
    static std::int32_t NextLogSequenceID();
    // The "ab_test" field: the non-empty, non-"default" values of the named
    // preferences joined with ","; "default" when none remains.
    static std::string GetLogABTest();

    // The persistent user id; a new GUID is stored on first use.
    static std::string User_ID();
    static int SessionNumber();
    static int ActiveDay();
    static int IsAllowTracking();
    // The device time of the first start in Unix ms; 0 when unset.
    static std::int64_t FirstTimeJoinGame();
    // The device time of the last counted day in Unix ms; 0 when unset.
    static std::int64_t lastDayLogin();
    // The first-start day (today when unset) in UTC as yyyyMMdd.
    static int InstallDay();
    // Whole days since the first start; 0 when unset.
    static int RetentionDay();
    // The device clock in Unix ms.
    static std::int64_t Now();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void NewSession();
    void StartCheckDay();
    void StopCheckDay();
    engine::Routine CheckDayLoop();

    std::unique_ptr<engine::HttpClient> http_;
    std::string lastHash_;
};

} // namespace zentrik::sdk
