#pragma once
// The structured event log: the game's own analytics pipe. Every event of
// the game's catalogue goes through LogEvent, which turns it into one flat
// record (user properties, the event's parameters under "eventData", then
// the common fields) and hands the record to every receiver that is on. The
// receivers keep the records until an upload sends them.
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
#include "platform/services/AnalyticsParams.h"
#include "sdk/ILogEvent.h"
#include "sdk/ObjectLog.h"

namespace zentrik::sdk {

class LogEventManager : public engine::Component {
    COMPONENT(zentrik::sdk, LogEventManager)
public:
    using ProvidePropertiesDelegate = std::function<platform::services::AnalyticsParams()>;

    static constexpr const char* kKeyUserId = "log_user_id";
    static constexpr const char* kKeySessionNumber = "log_session_number";
    static constexpr const char* kKeyFirstTimeJoinGame = "log_first_time_join_game";
    static constexpr const char* kKeyActiveDay = "active_day";
    static constexpr const char* kKeySequenceId = "logsequenceid";
    static constexpr const char* kKeyAllowTrackAds = "user_allow_track_ads";
    // Sequence numbers run 1 .. kSequenceWrap - 1 and then start again at 1.
    static constexpr std::int32_t kSequenceWrap = 2147483646;
    static constexpr std::int64_t kMsPerDay = 86400000;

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

    // Logs one event (an empty map: no parameters). Nothing happens while
    // every receiver is off.
    void LogEvent(std::string_view eventName, const platform::services::AnalyticsParams& parameters = {});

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
    // The first-start day (today when unset) in UTC as yyyyMMdd.
    static int InstallDay();
    // Whole days since the first start; 0 when unset.
    static int RetentionDay();
};

} // namespace zentrik::sdk
