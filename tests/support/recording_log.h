#pragma once
// An analytics sink for tests: keeps every record it is given.

#include <vector>

#include "sdk/ILogEvent.h"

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
