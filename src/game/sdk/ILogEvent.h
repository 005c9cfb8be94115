#pragma once
// A receiver of the structured event log's records.

#include "sdk/ObjectLog.h"

namespace zentrik::sdk {

class ILogEvent {
public:
    virtual ~ILogEvent() = default;

    // The receiver's switch: records are kept and sent only while it is on.
    virtual bool EnableLog() const = 0;
    // Loads the receiver's state; called once at start-up.
    virtual void Initialized() = 0;
    // Keeps one record.
    virtual void AddLogCache(const ObjectLog& log) = 0;
    // Sends the records it holds.
    virtual void LogData() = 0;
};

} // namespace zentrik::sdk
