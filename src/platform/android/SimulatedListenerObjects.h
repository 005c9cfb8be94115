#pragma once
// The maker's two utility objects that report to a listener, as the
// simulated device has them: zentrik.plugin.util.DeviceUtil (country,
// language and advertising id; the country also comes later to the
// listener's ongetCountry) and zentrik.plugin.util.MyAdsFb (a native ad shown
// in a rectangle; its load is reported to onNativeLoaded or
// onNativeLoadFail). Both are made with (activity, listener), answer on a
// plugin thread of their own and record every call (java()).

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/android/PluginThread.h"
#include "platform/android/SimulatedJavaClass.h"

namespace platform::android {

class SimulatedListenerObjects {
public:
    static constexpr const char* kDeviceUtilClass = "zentrik.plugin.util.DeviceUtil";
    static constexpr const char* kMyAdsFbClass = "zentrik.plugin.util.MyAdsFb";
    static constexpr const char* kDefaultCountry = "us";
    static constexpr const char* kDefaultLanguage = "en";
    static constexpr const char* kNativeLoadError = "No fill";

    SimulatedListenerObjects();
    ~SimulatedListenerObjects();
    SimulatedListenerObjects(const SimulatedListenerObjects&) = delete;
    SimulatedListenerObjects& operator=(const SimulatedListenerObjects&) = delete;

    void Register();
    void Unregister();

    SimulatedJavaClass& deviceUtil() { return *deviceUtil_; }
    SimulatedJavaClass& myAdsFb() { return *myAdsFb_; }
    PluginThread& pluginThread() { return thread_; }

    // The country the device reports; whether a native ad fills.
    void SetCountry(std::string country);
    void SetNativeFills(bool fills) { nativeFills_ = fills; }

private:
    // Each object's listener, kept here (not in the object, which the
    // listener's owner holds) so that they go with the device.
    void KeepListener(JavaInstance& self, const std::vector<JValue>& args);
    std::shared_ptr<JavaInstance> ListenerOf(JavaInstance* self);

    std::shared_ptr<SimulatedJavaClass> deviceUtil_;
    std::shared_ptr<SimulatedJavaClass> myAdsFb_;
    PluginThread thread_;
    std::mutex mutex_;
    std::string country_ = kDefaultCountry;                  // guarded by mutex_
    std::map<int, std::shared_ptr<JavaInstance>> listeners_; // guarded by mutex_
    std::atomic<bool> nativeFills_{true};
};

} // namespace platform::android
