#pragma once
// An analytics sink for tests: keeps every record it is given.

#include <memory>
#include <vector>

#include "sdk/ILogEvent.h"
#include "sdk/LogEventManager.h"

class RecordingLog final : public zentrik::sdk::ILogEvent {
public:
    explicit RecordingLog(std::vector<zentrik::sdk::ObjectLog>& records) : records_(records) {}
    bool EnableLog() const override { return true; }
    void Initialized() override {}
    void AddLogCache(const zentrik::sdk::ObjectLog& log) override { records_.push_back(log); }
    void LogData() override {}

private:
    std::vector<zentrik::sdk::ObjectLog>& records_;
};

// Makes the log manager hand its records to records only, and keeps it from
// its own start-up (no session records, no uploads): the test sees just the
// records of the events it causes.
inline void KeepRecordsOnly(zentrik::sdk::LogEventManager& manager, std::vector<zentrik::sdk::ObjectLog>& records) {
    manager.logEvents.clear();
    manager.logEvents.push_back(std::make_unique<RecordingLog>(records));
    manager.set_enabled(false);
}
