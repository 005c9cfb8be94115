#pragma once
// What a calendar value's wall-clock time refers to. The kind is carried
// along and never converts anything by itself.

#include <cstdint>

namespace engine {

enum class DateTimeKind : std::int32_t {
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

} // namespace engine
