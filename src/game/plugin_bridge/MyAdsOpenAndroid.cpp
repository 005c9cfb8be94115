/*
 * The three operations are empty, while the four callbacks pass on to MyAdsOpenBridge, whose
 * static CB methods raise the class-wide events on the calling thread.
 */
#include "plugin_bridge/MyAdsOpenAndroid.h"

#include "plugin_bridge/MyAdsOpenBridge.h"

namespace zentrik::plugin::Android {

using zentrik::sdk::MyAdsOpenBridge;

// Raises no event, neither loaded nor failed, whatever the path.
void MyAdsOpenAndroid::load([[maybe_unused]] const PluginText& path, [[maybe_unused]] bool isCache) {}

bool MyAdsOpenAndroid::show([[maybe_unused]] const PluginText& path, [[maybe_unused]] int flagBtNo,
                            [[maybe_unused]] int isFull) {
    return false;
}

void MyAdsOpenAndroid::loadAndShow([[maybe_unused]] const PluginText& path, [[maybe_unused]] bool isCache,
                                   [[maybe_unused]] int flagBtNo, [[maybe_unused]] int isFull) {}

void MyAdsOpenAndroid::onLoaded() {
    // CBLoaded is static and would raise its event even without a bridge; this test is what drops
    // the callback then. The other three callbacks follow the same rule.
    if (MyAdsOpenBridge::Live()) MyAdsOpenBridge::CBLoaded();
}

void MyAdsOpenAndroid::onLoadFail(const PluginText& err) {
    if (MyAdsOpenBridge::Live()) MyAdsOpenBridge::CBLoadFail(err);
}

// The start of the ad is reported as the bridge's onOpen event.
void MyAdsOpenAndroid::onStart() {
    if (MyAdsOpenBridge::Live()) MyAdsOpenBridge::CBOpen();
}

void MyAdsOpenAndroid::onClose() {
    if (MyAdsOpenBridge::Live()) MyAdsOpenBridge::CBClose();
}

} // namespace zentrik::plugin::Android
