#pragma once
// The double-reward window: a time, kept in the preference store, until
// which rewards count double. It is measured on the device clock.

#include <cstdint>

#include "engine/event/Event.h"

class DoubleRewardManager {
public:
    static constexpr const char* kKeyEndTime = "double_reward_end_time";
    static constexpr std::int64_t kMsPerSecond = 1000;

    // Raised after the window was lengthened.
    static inline engine::Event<> OnAddTimeUnlimited;
    // Read by the golden event's fly effect.
    static inline bool IsActive = false;

    // The end of the window in Unix milliseconds; 0 when none is stored or
    // the stored text is not a number.
    static std::int64_t GetEndTimeUnlimited();
    static bool isActiveTime();
    // Milliseconds left (negative once the window has ended).
    static std::int64_t timeDuration();
    // Lengthens the window by `seconds` from its end, or from now when it
    // has ended.
    static void AddTimeUnlimited(int seconds);
};
