#pragma once
// The second attribution helper; this build sends nothing through it.

#include <cstdint>
#include <map>
#include <string>

namespace zentrik::sdk {

enum class AdjustEventName : std::int32_t {
    AdsFull = 0,
    AdsGift = 1,
    AdsTotal = 2,
    Inapp = 3,
    LevelFail = 4,
    LevelPass = 5,
    ResGet = 6,
    ResSpend = 7,
    Retention = 8,
    LevelPlay = 9,
};

class AdjustHelper {
public:
    AdjustHelper() = delete;

    // Sends nothing.
    static void LogEvent(AdjustEventName event, const std::map<std::string, std::string>& parameters) {
        (void)event;
        (void)parameters;
    }
};

} // namespace zentrik::sdk
