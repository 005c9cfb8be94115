#pragma once
// The in-house event log: one small JSON record per event, posted to the log
// service at one address per event kind. A record whose first upload is not
// accepted is appended to the retry file "log.dat" and queued; queued
// records are retried oldest first, one at a time, after every accepted
// upload and when the SDK layer asks.
//
// Nothing is sent (or kept) while no log service is set: its address is the
// preference "mem_url_log" (from the remote configuration, https:// only),
// else the log-server setting.
//
// A plain object that lives for the process. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/AppConfig.h"

namespace Myapi {

// The event kinds; the name of each is the last segment of its upload path.
enum class MyEventLog {
    login = 0,
    logLevel = 1,
    logInApp = 2,
    logResource = 3,
    logSessionMode = 4,
    logAd = 5,
    logDie = 6,
    AdsMaxConversionData = 7,
};

enum class TypeDif { Easy, Normal, Hard };
enum class LevelPassStatus { Play, PlayRe, PlayAgain, Win, WinAgain, Lose, LoseAgain, Skip, End4Re, EndOther };
enum class AdsTypeLog { Interstitial = 0, Reward = 1 };

std::string_view NameOf(MyEventLog kind);
std::string_view NameOf(TypeDif difficulty);
std::string_view NameOf(LevelPassStatus status);
std::string_view NameOf(AdsTypeLog type);

// One queued upload.
struct ObjectLog {
    // The device clock (Unix ms) when the record was first queued.
    std::int64_t logId = 0;
    // The full upload address with its query, as built for the first attempt.
    std::string url;
    std::string jsonData;
    // Retries made.
    std::int32_t tryCount = 0;
};

class LogEventApi {
public:
    static constexpr const char* kFileName = "log.dat";
    static constexpr std::string_view kSeparator = ";s;";
    static constexpr const char* kKeyUrlLog = "mem_url_log";
    static constexpr const char* kKeyFlagLog = "mem_flag_log";
    static constexpr const char* kKeyCountAds = "gameResCountAds";
    // The text in an answer that accepts an upload.
    static constexpr std::string_view kAccepted = "\"status\":1";
    // A queued record is dropped at start when retried more than this many
    // times and older than kMaxAgeMs.
    static constexpr std::int32_t kMaxTries = 3;
    static constexpr std::int64_t kMaxAgeMs = 259'200'000;
    static constexpr int kGameId = zentrik::sdk::AppConfig::gameID;
    static constexpr int kVersion = zentrik::sdk::AppConfig::verapp;
    static constexpr bool isLogMysv = true;

    // The uploader; made on first use, when it reads the retry file.
    static LogEventApi& Instance();
    static void ResetInstance();

    std::string platform = "ANDROID";
    std::vector<ObjectLog> listQueueLog;

    // Sends a new record of the kind (isForce has no effect).
    void LogEvent(MyEventLog kind, const std::string& json, bool isForce = false);
    // Retries one queued record.
    void LogEvent(const ObjectLog& log);
    // Retries the head of the queue, unless a retry is already in flight.
    void pushMemLog();

    void logLogin();
    void logLevel(int level, const std::string& mode, TypeDif difficulty, LevelPassStatus status, int duration,
                  const std::string& where);
    void logInApp(const std::string& productId, const std::string& transactionId, const std::string& purchaseToken,
                  const std::string& currencyCode, float price, const std::string& where);
    void logResource(int level, const std::string& flowType, const std::string& itemType, int itemId,
                     const std::string& currency, int amount, int valueBefore, int valueAfter,
                     const std::string& detail);
    void logSessionMode(int level, const std::string& mode, std::int64_t startTime, std::int64_t endTime,
                        int duration);
    void LogAds(AdsTypeLog type, const std::string& where);

    // The upload address of a new record of the kind; empty when no log
    // service is set.
    std::string getbaseParam(MyEventLog kind) const;
    // The log service's base address in use.
    static std::string LogServer();

    // A line of the retry file, and back. A line is a record when it holds
    // at least four parts and its first two are decimal integers; the JSON
    // is everything after the third separator.
    static std::string FormatLine(const ObjectLog& log);
    static std::optional<ObjectLog> ParseLine(std::string_view line);
    static std::string FilePath();

private:
    LogEventApi();
    void readFile();
    bool appendFile(const ObjectLog& log);
    bool rewriteFile();
    void post(const std::string& url, const std::string& json, std::function<void(bool)> accepted);

    bool retryInFlight_ = false;
};

} // namespace Myapi
