#pragma once
// Facts of the device the game runs on: its unique identifier, its memory,
// and its standard offset from UTC.
//
// The unique identifier is a GUID made the first time it is asked for and
// kept in the preference store (key kKeyDeviceUniqueIdentifier); it stays
// the same for the rest of the process even if the store is cleared, and is
// written back to the store when a read finds it gone.
//
// Safe to call from any thread.

#include <cstdint>
#include <string>

namespace engine {

class SystemInfo {
public:
    static constexpr const char* kKeyDeviceUniqueIdentifier = "engine_device_unique_identifier";
    // What the simulated phone reports until told otherwise.
    static constexpr int kDefaultSystemMemorySizeMb = 4096;
    static constexpr std::int64_t kDefaultBaseUtcOffsetMs = 0;

    static std::string deviceUniqueIdentifier();

    // System memory in megabytes.
    static int systemMemorySize();
    static void SetSystemMemorySize(int megabytes);

    // The device's standard offset from UTC in milliseconds (its time zone
    // without daylight saving); positive east of Greenwich.
    static std::int64_t baseUtcOffsetMs();
    static void SetBaseUtcOffsetMs(std::int64_t offsetMs);

    // Back to the defaults; the identifier is read from the store again.
    static void Reset();
};

} // namespace engine
