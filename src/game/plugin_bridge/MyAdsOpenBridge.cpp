/*
 * Awake claims the live slot and registers the native receivers; from then on a native message
 * runs from an iOSCB receiver through the matching CB method to a static event. The events belong
 * to the class, so handlers outlast any one component until ResetStatics clears them.
 */
#include "plugin_bridge/MyAdsOpenBridge.h"

#include "engine/core/GameObject.h"

namespace zentrik::sdk {

void MyAdsOpenBridge::Awake() {
    // A second bridge created while one is live stops here. It keeps its own name and registers
    // nothing, so a message isn't delivered twice and its OnDestroy has no tokens to give back.
    if (!instance_.Claim(this)) return;
    gameObject()->set_name(kObjectName);
    using platform::android::NativeMessageRouter;
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBLoaded", &iOSCBLoaded));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBLoadFail", &iOSCBLoadFail));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBOpen", &iOSCBOpen));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBClose", &iOSCBClose));
}

void MyAdsOpenBridge::OnDestroy() {
    // The receivers are static functions that would go on raising events after the component is
    // gone, so each token from Awake is given back.
    for (auto token : receivers_) platform::android::NativeMessageRouter::Unregister(token);
    receivers_.clear();
}

void MyAdsOpenBridge::ResetStatics() {
    instance_.Reset();
    onLoaded.Clear();
    onLoadFail.Clear();
    onOpen.Clear();
    onClose.Clear();
}

void MyAdsOpenBridge::load(const PluginText& path, [[maybe_unused]] bool isCache) {
    // The null test guards the size call. "abcd" (4) raises onLoadFail before load returns;
    // "abcde" (5) passes and raises nothing.
    if (!path || path->size() <= kShortestPath) onLoadFail.Raise(PluginText(kPathNotCorrect));
}

bool MyAdsOpenBridge::show([[maybe_unused]] const PluginText& path, [[maybe_unused]] int flagBtNo,
                           [[maybe_unused]] int isFull) {
    return false;
}

void MyAdsOpenBridge::loadAndShow([[maybe_unused]] const PluginText& path, [[maybe_unused]] bool isCache,
                                  [[maybe_unused]] int flagBtNo, [[maybe_unused]] int isFull) {}

void MyAdsOpenBridge::CBLoaded() { onLoaded.Raise(); }
void MyAdsOpenBridge::CBLoadFail(const PluginText& err) { onLoadFail.Raise(err); }
void MyAdsOpenBridge::CBOpen() { onOpen.Raise(); }
void MyAdsOpenBridge::CBClose() { onClose.Raise(); }

void MyAdsOpenBridge::iOSCBLoaded([[maybe_unused]] const std::string& description) { CBLoaded(); }
// The message is wrapped in a PluginText that always holds a value, so an empty message reaches
// handlers as empty text, not as null.
void MyAdsOpenBridge::iOSCBLoadFail(const std::string& err) { CBLoadFail(PluginText(err)); }
void MyAdsOpenBridge::iOSCBOpen([[maybe_unused]] const std::string& description) { CBOpen(); }
void MyAdsOpenBridge::iOSCBClose([[maybe_unused]] const std::string& description) { CBClose(); }

} // namespace zentrik::sdk
