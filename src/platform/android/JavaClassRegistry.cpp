/*
 * Keeps one process-wide table of simulated classes, found by name, with a counter of live
 * references and an optional log of released ones. The table and the log are read and changed
 * under one mutex, while the counter is atomic and needs no lock. Lookups hand out shared
 * pointers, so a class that was found before its removal stays alive for its holder.
 */
#include "platform/android/JavaClassRegistry.h"

#include <map>
#include <mutex>

#include "platform/android/AndroidJavaException.h"
#include "platform/android/SimulatedJavaClass.h"

namespace platform::android {
namespace {

struct RegistryState {
    std::mutex mutex;
    // The transparent comparator lets a string_view be looked up without building a std::string.
    std::map<std::string, std::shared_ptr<SimulatedJavaClass>, std::less<>> classes;
    bool recordReleases = false;
    std::vector<std::string> releases;
    std::atomic<int> liveReferences{0};
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

} // namespace

void JavaClassRegistry::Register(std::shared_ptr<SimulatedJavaClass> javaClass) {
    if (!javaClass) return;
    RegistryState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The name is copied out first because the next line gives the pointer away.
    const std::string name = javaClass->name();
    s.classes[name] = std::move(javaClass);
}

void JavaClassRegistry::Unregister(std::string_view className) {
    RegistryState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (auto it = s.classes.find(className); it != s.classes.end()) s.classes.erase(it);
}

void JavaClassRegistry::Clear() {
    RegistryState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.classes.clear();
}

std::shared_ptr<SimulatedJavaClass> JavaClassRegistry::Find(std::string_view className) {
    RegistryState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.classes.find(className);
    return it == s.classes.end() ? nullptr : it->second;
}

std::shared_ptr<SimulatedJavaClass> JavaClassRegistry::Require(std::string_view className) {
    if (auto found = Find(className)) return found;
    throw AndroidJavaException("java.lang.ClassNotFoundException", std::string(className), "",
                               std::string(className));
}

int JavaClassRegistry::LiveReferences() { return State().liveReferences.load(); }

void JavaClassRegistry::RecordReleases(bool on) {
    RegistryState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.recordReleases = on;
    // Switching off empties the log just as switching on does, so Releases must be read before
    // recording is turned off.
    s.releases.clear();
}

std::vector<std::string> JavaClassRegistry::Releases() {
    RegistryState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.releases;
}

void JavaClassRegistry::Acquired() { State().liveReferences.fetch_add(1); }

void JavaClassRegistry::Released(const std::string& className) {
    RegistryState& s = State();
    // The count falls whether or not releases are being recorded.
    s.liveReferences.fetch_sub(1);
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.recordReleases) s.releases.push_back(className);
}

} // namespace platform::android
