#pragma once
// One pending entry of the main-thread callback queue: the work, how long
// after its making it becomes due, and when it was made (UTC milliseconds of
// the device clock).

#include <cstdint>
#include <functional>

namespace zentrik::sdk {

struct AdsCBPro {
    std::function<void()> cb;      // may be empty: the entry is then dropped when due
    std::int64_t timeDelay = 0;    // ms after tAddCb; 0 = due at the next drain whatever the clock says
    std::int64_t tAddCb = 0;       // UTC ms since 1970-01-01 when the entry was made

    AdsCBPro() = default;
    // Makes an entry on the calling thread, stamped with the device clock now.
    AdsCBPro(std::function<void()> callback, float seconds);

    // Seconds to milliseconds: the product is taken in single precision and
    // truncated toward zero. NaN gives 0, +infinity the smallest 64-bit value,
    // other products beyond the 64-bit range the nearest end of the range.
    static std::int64_t DelayMs(float seconds);

    // Due at `now` (UTC ms): no delay, or at least timeDelay ms have passed
    // since tAddCb, compared as signed 64-bit values.
    bool IsDue(std::int64_t now) const;
};

} // namespace zentrik::sdk
