/*
 * Builds two simulated classes whose methods answer the caller directly and then notify a listener
 * on the plugin thread. Constructing either object stores its listener in a shared table and
 * writes the table's key into the object. Later calls read that key back to find the listener and
 * post the callback with values taken at the time of the call. The bodies capture this, so they
 * must not run after this object is destroyed.
 */
#include "platform/android/SimulatedListenerObjects.h"

#include <vector>

#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaInstance.h"

namespace platform::android {
namespace {

using Args = std::vector<JValue>;
constexpr JType O = JType::Object;
constexpr JType S = JType::String;
constexpr JType Z = JType::Boolean;
constexpr JType F = JType::Float;
constexpr JType V = JType::Void;
constexpr const char* kObjectIdField = "objectId";

} // namespace

SimulatedListenerObjects::SimulatedListenerObjects()
    : deviceUtil_(std::make_shared<SimulatedJavaClass>(kDeviceUtilClass)),
      myAdsFb_(std::make_shared<SimulatedJavaClass>(kMyAdsFbClass)),
      thread_("DeviceUtil") {
    const auto keep = [this](JavaInstance& self, const Args& args) { KeepListener(self, args); };
    deviceUtil_->AddConstructor({O, O}, keep);
    deviceUtil_->AddMethod("getCountryCode", {Z}, S, [this](JavaInstance* self, const Args&) {
        std::string country;
        {
            // Copied once, so the returned country and the one sent to the listener agree even if
            // SetCountry runs in between.
            std::lock_guard<std::mutex> lock(mutex_);
            country = country_;
        }
        // Without a listener the callback is skipped and the country is still returned. The posted
        // task holds its own shared_ptr to the listener.
        if (auto listener = ListenerOf(self))
            thread_.Post([listener, country] { listener->Call("ongetCountry", {JValue(country)}); });
        return JValue(country);
    });
    deviceUtil_->AddMethod("getLanguageCode", {}, S,
                           [](JavaInstance*, const Args&) { return JValue(std::string(kDefaultLanguage)); });
    deviceUtil_->AddMethod("getAdsIdentify", {}, V, {});

    myAdsFb_->AddConstructor({O, O}, keep);
    myAdsFb_->AddMethod("showNative", {S, F, F, F, F}, V, [this](JavaInstance* self, const Args&) {
        if (auto listener = ListenerOf(self)) {
            // Read at the time of the call, so a later SetNativeFills does not change an answer
            // already posted.
            const bool fills = nativeFills_.load();
            thread_.Post([listener, fills] {
                if (fills)
                    listener->Call("onNativeLoaded", {});
                else
                    listener->Call("onNativeLoadFail", {JValue(std::string(kNativeLoadError))});
            });
        }
        return JValue();
    });
    myAdsFb_->AddMethod("hideNative", {}, V, {});
}

SimulatedListenerObjects::~SimulatedListenerObjects() {
    // Members are destroyed in reverse order of declaration, so without this explicit stop thread_
    // would outlast mutex_ and listeners_.
    thread_.Stop();
    Unregister();
}

void SimulatedListenerObjects::KeepListener(JavaInstance& self, const std::vector<JValue>& args) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Entries are never removed, so size + 1 is always a new key: 1, 2, 3 and so on, across both
    // classes.
    const int id = static_cast<int>(listeners_.size()) + 1;
    self.SetField(kObjectIdField, JValue(id));
    // Both constructors are declared as {O, O}, so a second argument is always present here.
    listeners_[id] = args[1].AsObject();
}

std::shared_ptr<JavaInstance> SimulatedListenerObjects::ListenerOf(JavaInstance* self) {
    if (!self) return nullptr;
    const int id = self->GetField(kObjectIdField).AsInt();
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = listeners_.find(id);
    return it == listeners_.end() ? nullptr : it->second;
}

void SimulatedListenerObjects::Register() {
    JavaClassRegistry::Register(deviceUtil_);
    JavaClassRegistry::Register(myAdsFb_);
}

void SimulatedListenerObjects::Unregister() {
    // Removes the name only while it still maps to this object's class, leaving a class registered
    // later by another owner in place.
    if (JavaClassRegistry::Find(kDeviceUtilClass) == deviceUtil_) JavaClassRegistry::Unregister(kDeviceUtilClass);
    if (JavaClassRegistry::Find(kMyAdsFbClass) == myAdsFb_) JavaClassRegistry::Unregister(kMyAdsFbClass);
}

void SimulatedListenerObjects::SetCountry(std::string country) {
    std::lock_guard<std::mutex> lock(mutex_);
    country_ = std::move(country);
}

} // namespace platform::android
