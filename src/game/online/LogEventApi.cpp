/*
 * Turns game events into a URL and a JSON body, posts them to the log service and keeps refused
 * ones for another try. The typed log methods build the body and pass it to LogEvent, which posts
 * it; a refused record goes to the retry file and to listQueueLog. An accepted record starts
 * pushMemLog, which resends the front of the queue, and each accepted resend starts the next.
 * Instance loads the file on first use, so records outlive a restart.
 */
#include "online/LogEventApi.h"

#include <charconv>
#include <filesystem>
#include <memory>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/device/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/net/QueryEncode.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "online/ApiManager.h"
#include "online/DataUser.h"
#include "online/OnlineSettings.h"
#include "sdk/GameHelper.h"
#include "sdk/GameRes.h"

namespace Myapi {

namespace {

// Largest retry file read, in bytes: records are some hundred bytes each.
constexpr std::size_t kMaxFileBytes = std::size_t{8} * 1024 * 1024;

// The function-local static is built on first use, and holding a pointer lets ResetInstance empty
// it and Instance fill it again.
std::unique_ptr<LogEventApi>& Slot() {
    static std::unique_ptr<LogEventApi> instance;
    return instance;
}

std::int64_t DeviceNow() { return zentrik::sdk::GameHelper::CurrentTimeMilisReal(); }

std::string Country() {
    zentrik::sdk::GameHelper* helper = zentrik::sdk::GameHelper::Instance.get();
    return helper ? helper->countryCode() : std::string();
}

// A record's JSON text: keys in the order added, no spaces, texts escaped by
// the JSON writer, numbers bare.
class Body {
public:
    // The dump escapes line breaks as well as quotes, which keeps a body on one line as the retry
    // file requires. Bytes that are not valid UTF-8 are replaced; the default handler would throw.
    Body& Text(const char* key, const std::string& value) {
        return Raw(key, nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    Body& Number(const char* key, std::int64_t value) { return Raw(key, std::to_string(value)); }
    // to_chars writes the shortest digits that read back as the same float, with a point in every
    // locale: 4.99f gives 4.99, where widening to double first would expose the rounding error.
    Body& Number(const char* key, float value) {
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        return Raw(key, ec == std::errc() ? std::string(buffer, end) : std::string("0"));
    }
    // The closing brace goes on a copy, so text_ stays open for more members; a Body without
    // members gives {}.
    std::string str() const { return text_ + "}"; }

private:
    // The value is inserted as it stands and must already be valid JSON. The opening brace alone
    // has size 1, so the first member gets no comma: level 5 and then mode "a" give
    // {"level":5,"mode":"a"}.
    Body& Raw(const char* key, const std::string& value) {
        text_ += text_.size() > 1 ? "," : "";
        text_ += nlohmann::json(key).dump() + ":" + value;
        return *this;
    }
    std::string text_ = "{";
};

// The whole text must be one number in range: "12" passes, while "", "+12" and "12x" fail. After a
// failure out may still have changed, as "12x" leaves 12 in it.
bool ParseInt(std::string_view text, std::int64_t& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

// The name becomes the path segment of the request URL, so changing a text here changes the
// address the record is posted to.
std::string_view NameOf(MyEventLog kind) {
    switch (kind) {
    case MyEventLog::login: return "login";
    case MyEventLog::logLevel: return "logLevel";
    case MyEventLog::logInApp: return "logInApp";
    case MyEventLog::logResource: return "logResource";
    case MyEventLog::logSessionMode: return "logSessionMode";
    case MyEventLog::logAd: return "logAd";
    case MyEventLog::logDie: return "logDie";
    case MyEventLog::AdsMaxConversionData: return "AdsMaxConversionData";
    }
    return "login";
}

std::string_view NameOf(TypeDif difficulty) {
    switch (difficulty) {
    case TypeDif::Easy: return "Easy";
    case TypeDif::Normal: return "Normal";
    case TypeDif::Hard: return "Hard";
    }
    return "Easy";
}

std::string_view NameOf(LevelPassStatus status) {
    static constexpr std::string_view kNames[] = {"Play", "PlayRe", "PlayAgain", "Win", "WinAgain",
                                                  "Lose", "LoseAgain", "Skip", "End4Re", "EndOther"};
    // The table is indexed by the enum's value, so both must keep the same order. A negative value
    // turns into a huge index and, like one past the end, gives "Play".
    const auto index = static_cast<std::size_t>(status);
    return index < std::size(kNames) ? kNames[index] : kNames[0];
}

std::string_view NameOf(AdsTypeLog type) { return type == AdsTypeLog::Reward ? "Reward" : "Interstitial"; }

LogEventApi& LogEventApi::Instance() {
    std::unique_ptr<LogEventApi>& slot = Slot();
    if (!slot) {
        slot.reset(new LogEventApi());
        slot->readFile();
    }
    return *slot;
}

// Drops the queue in memory but leaves the file, which the next Instance call reads again.
void LogEventApi::ResetInstance() { Slot().reset(); }

LogEventApi::LogEventApi() = default;

std::string LogEventApi::FilePath() { return engine::Application::persistentDataPath() + "/" + kFileName; }

std::string LogEventApi::LogServer() {
    // A stored address takes precedence over the built-in one and passes through RemoteAddress
    // first.
    if (engine::PlayerPrefs::HasKey(kKeyUrlLog))
        return OnlineSettings::RemoteAddress(kKeyUrlLog, engine::PlayerPrefs::GetString(kKeyUrlLog, ""));
    return OnlineSettings::logServer;
}

// An empty result means that no log server is set, and LogEvent then stops. The device time is cut
// from milliseconds to seconds: 1700000000123 goes out as 1700000000.
std::string LogEventApi::getbaseParam(MyEventLog kind) const {
    const std::string base = LogServer();
    if (base.empty()) return {};
    return base + "/" + std::string(NameOf(kind)) + "?" + engine::Format("gameid={0}", kGameId) +
           "&deviceid=" + engine::QueryEncode(DataUser::DeviceIdentity()) + engine::Format("&version={0}", kVersion) +
           "&platform=" + engine::QueryEncode(platform) + "&country=" + engine::QueryEncode(Country()) +
           "&createTime=" + std::to_string(DeviceNow() / 1000);
}

// The JSON comes last because ParseLine cuts at the first three separators and takes the rest
// whole, so a body may contain the separator. The url may not.
std::string LogEventApi::FormatLine(const ObjectLog& log) {
    return std::to_string(log.logId) + std::string(kSeparator) + std::to_string(log.tryCount) +
           std::string(kSeparator) + log.url + std::string(kSeparator) + log.jsonData;
}

std::optional<ObjectLog> LogEventApi::ParseLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    std::string_view parts[3];
    // Takes id, try count and url in turn, each time cutting the part and its separator off the
    // front; what remains in line afterwards is the JSON. Fewer than three separators make the
    // line invalid.
    for (std::string_view& part : parts) {
        const std::size_t at = line.find(kSeparator);
        if (at == std::string_view::npos) return std::nullopt;
        part = line.substr(0, at);
        line.remove_prefix(at + kSeparator.size());
    }
    ObjectLog log;
    std::int64_t tries = 0;
    // The count is parsed as 64 bits and checked against the 32-bit range, so the cast below
    // cannot change its value.
    if (!ParseInt(parts[0], log.logId) || !ParseInt(parts[1], tries) || tries < INT32_MIN || tries > INT32_MAX)
        return std::nullopt;
    log.tryCount = static_cast<std::int32_t>(tries);
    log.url = std::string(parts[2]);
    log.jsonData = std::string(line);
    return log;
}

// Rebuilds the queue from the file, skipping lines that do not parse. A record is dropped only
// when it has more than kMaxTries tries and is also older than kMaxAgeMs; either alone keeps it.
// The file itself is not touched, so skipped lines stay there until the next rewriteFile.
void LogEventApi::readFile() {
    const std::string path = FilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    listQueueLog.clear();
    const std::int64_t now = DeviceNow();
    const std::optional<std::vector<std::uint8_t>> bytes = engine::ReadFile(path, kMaxFileBytes);
    if (!bytes) {
        engine::Log::Info("travok: ex=cannot read " + path);
        return;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a line break still counts; start then lands past the end and the
        // loop stops.
        if (end == std::string_view::npos) end = text.size();
        const std::optional<ObjectLog> log = ParseLine(text.substr(start, end - start));
        start = end + 1;
        if (!log) continue;
        // The id is the record's time; a stored one may be any number.
        if (log->tryCount > kMaxTries && engine::SaturatingSub(now, log->logId) > kMaxAgeMs) continue;
        listQueueLog.push_back(*log);
    }
}

bool LogEventApi::appendFile(const ObjectLog& log) {
    const std::string path = FilePath();
    std::vector<std::uint8_t> content = engine::ReadFile(path, kMaxFileBytes).value_or(std::vector<std::uint8_t>{});
    // Without this break the new record would run on from an unfinished last line, and the two
    // would be parsed as one.
    if (!content.empty() && content.back() != '\n') content.push_back('\n');
    const std::string line = FormatLine(log) + "\n";
    content.insert(content.end(), line.begin(), line.end());
    if (engine::WriteFileAtomic(path, std::span<const std::uint8_t>(content))) return true;
    engine::Log::Info("travok: ex=cannot append to " + path);
    return false;
}

// The queue becomes the entire content of the file, so anything not in listQueueLog disappears
// from it; an empty queue leaves an empty file.
bool LogEventApi::rewriteFile() {
    std::string text;
    for (const ObjectLog& log : listQueueLog) text += FormatLine(log) + "\n";
    const std::string path = FilePath();
    if (engine::WriteFileAtomic(path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()),
                                                                    text.size())))
        return true;
    engine::Log::Info("travok: ex=cannot rewrite " + path);
    return false;
}

// Reports through accepted, which must not be empty. With no runner it is called before post
// returns, otherwise when the answer comes. A successful request is not enough: the answer must
// also contain kAccepted.
void LogEventApi::post(const std::string& url, const std::string& json, std::function<void(bool)> accepted) {
    ApiManager* runner = ApiManager::Instance.get();
    if (!runner) {
        engine::Log::Info("travok: ex=no request runner; the log record is not sent");
        accepted(false);
        return;
    }
    runner->postRequest(url, json, [accepted = std::move(accepted)](bool ok, const std::string& answer) {
        accepted(ok && answer.find(kAccepted) != std::string::npos);
    });
}

void LogEventApi::LogEvent(MyEventLog kind, const std::string& json, bool) {
    const std::string url = getbaseParam(kind);
    if (url.empty()) {
        engine::Log::Info("travok: no log service set; the " + std::string(NameOf(kind)) + " record is not sent");
        return;
    }
    // The flag counts as 1 when it was never stored; with any other value the record is discarded,
    // not queued.
    if (engine::PlayerPrefs::GetInt(kKeyFlagLog, 1) != 1) return;
    // The callback looks the instance up again instead of capturing this, because ResetInstance
    // may have destroyed the sender before the answer comes.
    post(url, json, [url, json](bool accepted) {
        LogEventApi& api = Instance();
        if (accepted) {
            api.pushMemLog();
            return;
        }
        // The url is stored complete, so a resend still carries the createTime of the original
        // event; the id is the time of the refusal.
        ObjectLog log{DeviceNow(), url, json, 0};
        // Queued only once it is on disk, so a record that could not be stored is not retried.
        if (api.appendFile(log)) api.listQueueLog.push_back(std::move(log));
    });
}

void LogEventApi::LogEvent(const ObjectLog& log) {
    // Must be set before post: without a runner the callback runs inside that call and clears the
    // flag, and setting it afterwards would leave it true and block further retries.
    retryInFlight_ = true;
    post(log.url, log.jsonData, [log](bool accepted) {
        LogEventApi& api = Instance();
        api.retryInFlight_ = false;
        if (!accepted) return;
        // Ids are times in milliseconds, so two records may share one; url and body are compared
        // as well. tryCount is left out, as it does not identify a record.
        std::erase_if(api.listQueueLog, [&log](const ObjectLog& queued) {
            return queued.logId == log.logId && queued.url == log.url && queued.jsonData == log.jsonData;
        });
        // The file is brought up to date before the next record goes out. A refused resend
        // returned above, so the chain stops there and the record waits at the front until another
        // event is accepted.
        api.rewriteFile();
        api.pushMemLog();
    });
}

void LogEventApi::pushMemLog() {
    if (listQueueLog.empty() || retryInFlight_) return;
    ObjectLog& head = listQueueLog.front();
    // The try is counted and saved before sending, so it counts even if the game ends before the
    // answer: a new record goes from 0 to 1 here.
    ++head.tryCount;
    rewriteFile();
    // Sends a copy, since an accepted answer erases the entry that head refers to.
    LogEvent(ObjectLog(head));
}

void LogEventApi::logLogin() { LogEvent(MyEventLog::login, Body().Text("country", Country()).str()); }

// Duration goes out as text, so 30 becomes "30", whereas logSessionMode sends it as a bare number.
void LogEventApi::logLevel(int level, const std::string& mode, TypeDif difficulty, LevelPassStatus status,
                           int duration, const std::string& where) {
    LogEvent(MyEventLog::logLevel, Body()
                                       .Number("level", std::int64_t{level})
                                       .Text("mode", mode)
                                       .Text("levelDifficulty", std::string(NameOf(difficulty)))
                                       .Text("duration", std::to_string(duration))
                                       .Text("passLevelStatus", std::string(NameOf(status)))
                                       .Text("where", where)
                                       .str());
}

// The level comes from GameRes, not from the caller, and the price is written in the short float
// form of Body.
void LogEventApi::logInApp(const std::string& productId, const std::string& transactionId, const std::string&,
                           const std::string& currencyCode, float price, const std::string& where) {
    // The purchase token stays on the device: the record carries a fixed text.
    LogEvent(MyEventLog::logInApp, Body()
                                       .Number("level", std::int64_t{zentrik::sdk::GameRes::LevelCommon()})
                                       .Text("productId", productId)
                                       .Text("transactionId", transactionId)
                                       .Text("purchaseToken", "purchaseToken")
                                       .Text("currencyCode", currencyCode)
                                       .Number("price", price)
                                       .Text("where", where)
                                       .str());
}

// The detail is sent as one string even when it holds JSON itself: {"a":1} arrives with its quotes
// escaped, not as a nested object.
void LogEventApi::logResource(int level, const std::string& flowType, const std::string& itemType, int itemId,
                              const std::string& currency, int amount, int valueBefore, int valueAfter,
                              const std::string& detail) {
    LogEvent(MyEventLog::logResource, Body()
                                          .Number("level", std::int64_t{level})
                                          .Text("flowType", flowType)
                                          .Text("itemType", itemType)
                                          .Number("itemId", std::int64_t{itemId})
                                          .Text("currency", currency)
                                          .Number("amount", std::int64_t{amount})
                                          .Number("valueBefore", std::int64_t{valueBefore})
                                          .Number("valueAfter", std::int64_t{valueAfter})
                                          .Text("dictionaryDetail", detail)
                                          .str());
}

// Both times and the duration are passed on exactly as given, with no conversion and no check that
// they agree.
void LogEventApi::logSessionMode(int level, const std::string& mode, std::int64_t startTime, std::int64_t endTime,
                                 int duration) {
    LogEvent(MyEventLog::logSessionMode, Body()
                                             .Number("level", std::int64_t{level})
                                             .Text("mode", mode)
                                             .Number("startTime", startTime)
                                             .Number("endTime", endTime)
                                             .Number("duration", std::int64_t{duration})
                                             .str());
}

void LogEventApi::LogAds(AdsTypeLog type, const std::string& where) {
    // One stored counter serves both ad types. It starts at 1, so the first ad reports 1 and
    // leaves 2 for the next.
    const int count = engine::PlayerPrefs::GetInt(kKeyCountAds, 1);
    LogEvent(MyEventLog::logAd, Body()
                                    .Number("level", std::int64_t{zentrik::sdk::GameRes::LevelCommon()})
                                    .Text("typeAd", std::string(NameOf(type)))
                                    .Text("where", where)
                                    .Number("count", std::int64_t{count})
                                    .str());
    // Raised whether or not the record was sent or accepted.
    engine::PlayerPrefs::SetInt(kKeyCountAds, count + 1);
}

} // namespace Myapi
