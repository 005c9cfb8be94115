#pragma once
// The structured event log's one receiver: it keeps the unsent records in the
// preference "logs_cache" and posts them, in one batch of newline-separated
// JSON objects, to the event-ingestion service's "/push" with the service's
// API key. A batch's records stay in the cache, marked as taken, until its
// POST has succeeded, so quitting while it is on its way loses nothing; a
// failed batch goes back, unmarked, after the records kept meanwhile.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ILogEvent.h"
#include "sdk/ObjectLog.h"

namespace engine {
class HttpClient;
}

namespace zentrik::sdk {

class LogQuillbin final : public ILogEvent {
public:
    static constexpr const char* kKeyLogsCache = "logs_cache";
    static constexpr const char* kKeyEnableLogQuillbin = "cf_enable_log_quill_bin";
    static constexpr const char* kPushPath = "/push";

    // The service's address (its base with "/push") and API key, from the
    // game's settings.
    LogQuillbin();
    ~LogQuillbin() override;

    // The service's API key and its ingestion address.
    std::string XAPIKEY;
    std::string url;
    // The records not yet delivered, oldest first.
    std::vector<ObjectLog> listObjectLog;

    // The switch: "cf_enable_log_quill_bin" is 1 (the default).
    static bool CF_EnableLogQuillbin();
    static void CF_EnableLogQuillbin(bool value);

    bool EnableLog() const override { return CF_EnableLogQuillbin(); }
    // Loads the cache and frees every record of it from the batch of an
    // earlier run.
    void Initialized() override;
    // Keeps one record (while the switch is on) and saves the cache.
    void AddLogCache(const ObjectLog& log) override;
    // Keeps every record, switch or not, and saves the cache.
    void AddLogCache(const std::vector<ObjectLog>& logs);
    // Posts every record not on its way yet in one batch.
    void LogData() override;
    // Writes the kept records to "logs_cache".
    void SaveLogObjs();
    // Posts the body; done gets whether the service took it.
    void SendEvent(const std::string& body, std::function<void(bool)> done);

    // The cache text of a list of records, and the records of a cache text
    // (nullopt when the text is no list of records; *problem then says why).
    static std::string CacheText(const std::vector<ObjectLog>& logs);
    static std::optional<std::vector<ObjectLog>> ParseCache(const std::string& text, std::string* problem = nullptr);

private:
    // Reads "logs_cache" once, before anything writes it; records kept
    // before that go after the loaded ones.
    void EnsureLoaded();
    void OnBatchDone(std::uint64_t batch, bool success);

    bool loaded_ = false;
    std::uint64_t lastBatch_ = 0;
    std::unique_ptr<engine::HttpClient> http_;
};

} // namespace zentrik::sdk
