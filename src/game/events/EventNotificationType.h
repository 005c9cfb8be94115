#pragma once
// What an event notification announces.

#include <cstdint>

enum class EventNotificationType : std::int32_t {
    StartEvent = 0,
    EndEvent = 1,
    Custom = 2,
};
