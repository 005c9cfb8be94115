#pragma once
// Facts of the device the game runs on: its unique identifier, its model
// and name, its memory and processor, and its standard offset from UTC.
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
    static constexpr const char* kSimulatedDeviceModel = "Simulated Phone";
    static constexpr const char* kSimulatedDeviceName = "simulated-phone";
    static constexpr const char* kSimulatedProcessorType = "ARM64 FP ASIMD AES";
    static constexpr int kSimulatedProcessorCount = 8;
    static constexpr int kSimulatedProcessorFrequencyMhz = 2000;

    static std::string deviceUniqueIdentifier();

    // The device's model and the name its owner gave it.
    static std::string deviceModel() { return kSimulatedDeviceModel; }
    static std::string deviceName() { return kSimulatedDeviceName; }
    // The processor's type, its core count and its frequency in MHz.
    static std::string processorType() { return kSimulatedProcessorType; }
    static int processorCount() { return kSimulatedProcessorCount; }
    static int processorFrequency() { return kSimulatedProcessorFrequencyMhz; }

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
