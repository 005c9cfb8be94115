/*
 * Holds the undelivered records in one list in memory and rewrites the cache preference from it
 * after changes. Adding appends; an upload stamps the free records with a new batch number, joins
 * them into one body and posts it; the answer comes back with that number, which picks the records
 * to erase or to free for a later upload. The methods that add, send or save call EnsureLoaded
 * first, because a save made before the load would overwrite what an earlier run stored.
 */
#include "sdk/LogQuillbin.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/JsonParse.h"
#include "online/OnlineSettings.h"
#include "sdk/LogEventManager.h"
#include "sdk/LogPrefs.h"

namespace zentrik::sdk {

namespace {

using nlohmann::ordered_json;

// A cache entry: its "log" map, and "sended" and "sendedServer" only when set.
ordered_json EntryJson(const ObjectLog& record) {
    ordered_json entry = ordered_json::object();
    entry["log"] = record.log;
    if (record.sended) entry["sended"] = true;
    if (record.sendedServer) entry["sendedServer"] = true;
    return entry;
}

} // namespace

// An empty base address gives an empty url rather than a bare "/push", because LogData and
// SendEvent test url.empty() to tell that there is nowhere to post.
LogQuillbin::LogQuillbin()
    : XAPIKEY(OnlineSettings::ingestionApiKey),
      url(OnlineSettings::ingestionServer.empty() ? std::string() : OnlineSettings::ingestionServer + kPushPath) {}

LogQuillbin::~LogQuillbin() = default;

bool LogQuillbin::CF_EnableLogQuillbin() { return LogPrefs::GetInt(kKeyEnableLogQuillbin, 1) == 1; }

void LogQuillbin::CF_EnableLogQuillbin(bool value) { LogPrefs::SetInt(kKeyEnableLogQuillbin, value ? 1 : 0); }

std::string LogQuillbin::CacheText(const std::vector<ObjectLog>& logs) {
    ordered_json list = ordered_json::array();
    for (const ObjectLog& record : logs) list.push_back(EntryJson(record));
    // The replace handler writes U+FFFD for invalid UTF-8, where the default one would throw and
    // the save would fail.
    return list.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::optional<std::vector<ObjectLog>> LogQuillbin::ParseCache(const std::string& text, std::string* problem) {
    const auto fail = [problem](std::string why) -> std::optional<std::vector<ObjectLog>> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    // A list nested too deep is refused here, before any record is copied.
    std::string reason;
    const ordered_json list = engine::ParseJson<ordered_json>(text, &reason);
    if (list.is_discarded()) return fail(reason);
    if (!list.is_array()) return fail("it is not a list");
    std::vector<ObjectLog> logs;
    // One bad entry refuses the whole text, so a caller gets every record or none.
    for (const ordered_json& entry : list) {
        if (!entry.is_object()) return fail("a record is not an object");
        auto log = entry.find("log");
        if (log == entry.end() || !log->is_object()) return fail("a record has no \"log\" map");
        ObjectLog record;
        record.log = *log;
        const auto flag = [&entry](const char* key) {
            auto found = entry.find(key);
            return found != entry.end() && found->is_boolean() && found->get<bool>();
        };
        record.sended = flag("sended");
        record.sendedServer = flag("sendedServer");
        logs.push_back(std::move(record));
    }
    return logs;
}

void LogQuillbin::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    const std::string text = LogPrefs::GetString(kKeyLogsCache, "");
    if (text.empty()) return;
    std::string problem;
    std::optional<std::vector<ObjectLog>> stored = ParseCache(text, &problem);
    if (!stored) {
        engine::Log::Warning("quillbin: the kept records in \"logs_cache\" are unreadable (" + problem +
                             "); starting an empty list");
        return;
    }
    // Stored A, B and in-memory C become A, B, C, which keeps the list oldest first.
    stored->insert(stored->end(), std::make_move_iterator(listObjectLog.begin()),
                   std::make_move_iterator(listObjectLog.end()));
    listObjectLog = std::move(*stored);
}

void LogQuillbin::Initialized() {
    EnsureLoaded();
    // A batch of an earlier run never reported back: its records go again.
    bool freed = false;
    for (ObjectLog& record : listObjectLog) {
        // A record just loaded has batch 0, so its stored mark is what shows that an earlier run
        // had taken it.
        if (record.sended || record.batch != 0) freed = true;
        record.sended = false;
        record.batch = 0;
    }
    if (freed) SaveLogObjs();
}

void LogQuillbin::AddLogCache(const ObjectLog& log) {
    if (!EnableLog()) return;
    EnsureLoaded();
    listObjectLog.push_back(log);
    SaveLogObjs();
}

void LogQuillbin::AddLogCache(const std::vector<ObjectLog>& logs) {
    EnsureLoaded();
    listObjectLog.insert(listObjectLog.end(), logs.begin(), logs.end());
    SaveLogObjs();
}

void LogQuillbin::SaveLogObjs() {
    EnsureLoaded();
    LogPrefs::SetString(kKeyLogsCache, CacheText(listObjectLog));
}

void LogQuillbin::LogData() {
    if (!EnableLog()) return;
    EnsureLoaded();
    // Without an ingestion address nothing leaves the device.
    if (listObjectLog.empty() || url.empty()) return;
    const std::uint64_t batch = ++lastBatch_;
    std::string body;
    for (ObjectLog& record : listObjectLog) {
        // With A and B out in batch 1 and C added since, this call posts C alone as batch 2.
        if (record.sended) continue;
        if (!body.empty()) body += '\n';
        body += LogEventManager::ToQuillbin(record);
        record.sended = true;
        record.batch = batch;
    }
    if (body.empty()) return;
    SaveLogObjs();
    // Comes after the loop and the save because SendEvent may report failure before it returns,
    // and OnBatchDone then reorders and saves the list.
    SendEvent(body, [this, batch](bool success) { OnBatchDone(batch, success); });
}

void LogQuillbin::OnBatchDone(std::uint64_t batch, bool success) {
    auto inBatch = [batch](const ObjectLog& record) { return record.batch == batch; };
    if (success) {
        std::erase_if(listObjectLog, inBatch);
    } else {
        // The failed batch goes after the records kept while it was on its way.
        std::stable_partition(listObjectLog.begin(), listObjectLog.end(),
                              [&inBatch](const ObjectLog& record) { return !inBatch(record); });
        // Clearing the numbers must wait until after the partition, which finds the batch by them.
        // If batch 1 holds A and B and C came later, a failure leaves C, A, B with all three free
        // to send.
        for (ObjectLog& record : listObjectLog) {
            if (!inBatch(record)) continue;
            record.sended = false;
            record.batch = 0;
        }
    }
    SaveLogObjs();
}

void LogQuillbin::SendEvent(const std::string& body, std::function<void(bool)> done) {
    engine::Log::Debug("quillbin: " + body);
    if (url.empty()) {
        engine::Log::Error("Quillbins Request failed: no ingestion address is set");
        if (done) done(false);
        return;
    }
    if (!http_) http_ = std::make_unique<engine::HttpClient>();
    engine::HttpRequest request = engine::HttpRequest::Post(url, body, "application/json");
    request.headers.emplace_back("X-API-KEY", XAPIKEY);
    // The callback takes copies of body and done, since LogData's own body may be gone by the time
    // an answer arrives.
    const engine::HttpRequestId id =
        http_->Send(std::move(request), [body, done](const engine::HttpResponse& response) {
            if (response.succeeded()) {
                engine::Log::Debug("Quillbins Success: " + body);
                if (done) done(true);
            } else {
                engine::Log::Error("Quillbins Request failed: " + response.error);
                if (done) done(false);
            }
        });
    // Without a request id the batch is reported as failed; otherwise its records would stay
    // marked and LogData would pass over them until the next Initialized.
    if (id == engine::kNoHttpRequest && done) done(false);
}

} // namespace zentrik::sdk
