/*
 * Keeps the identifier under a mutex and the memory size and UTC offset in atomics, so reading the
 * two numbers never waits on the store. The identifier is taken from memory, then from the
 * preference store, and is made new only when both are empty.
 */
#include "engine/device/SystemInfo.h"

#include <atomic>
#include <mutex>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Guid.h"

namespace engine {

namespace {

struct SystemInfoState {
    std::mutex idMutex;
    std::string deviceId;  // guarded by idMutex; empty until first asked
    std::atomic<int> memoryMb{SystemInfo::kDefaultSystemMemorySizeMb};
    std::atomic<std::int64_t> utcOffsetMs{SystemInfo::kDefaultBaseUtcOffsetMs};
};

SystemInfoState& State() {
    static SystemInfoState state;
    return state;
}

} // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    SystemInfoState& s = State();
    // Held across lookup and creation, so two threads asking first cannot each make a GUID.
    std::lock_guard<std::mutex> lock(s.idMutex);
    if (s.deviceId.empty()) {
        s.deviceId = PlayerPrefs::GetString(kKeyDeviceUniqueIdentifier, "");
        if (s.deviceId.empty()) s.deviceId = NewGuid();
    }
    if (!PlayerPrefs::HasKey(kKeyDeviceUniqueIdentifier))
        PlayerPrefs::SetString(kKeyDeviceUniqueIdentifier, s.deviceId);
    return s.deviceId;
}

int SystemInfo::systemMemorySize() { return State().memoryMb.load(); }

void SystemInfo::SetSystemMemorySize(int megabytes) { State().memoryMb.store(megabytes); }

std::int64_t SystemInfo::baseUtcOffsetMs() { return State().utcOffsetMs.load(); }

void SystemInfo::SetBaseUtcOffsetMs(std::int64_t offsetMs) { State().utcOffsetMs.store(offsetMs); }

// Clears only the copy in memory, so a stored identifier survives. The values are reset one after
// another, so a concurrent reader may see a mix.
void SystemInfo::Reset() {
    SystemInfoState& s = State();
    {
        std::lock_guard<std::mutex> lock(s.idMutex);
        s.deviceId.clear();
    }
    s.memoryMb.store(kDefaultSystemMemorySizeMb);
    s.utcOffsetMs.store(kDefaultBaseUtcOffsetMs);
}

} // namespace engine
