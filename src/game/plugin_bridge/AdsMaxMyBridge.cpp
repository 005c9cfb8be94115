/*
 * Turns ad callbacks into class-wide events, while the outgoing operations are stubs. A callback
 * enters through a static method, which hands its arguments unchanged to the matching event,
 * through plugin_events::Queue or, for clicks, plugin_events::Direct. The entry points do not
 * check for a live bridge themselves; AdsMaxMyAndroid does that before calling them. The events
 * and the instance record are static, so they outlast any one component until ResetStatics clears
 * them.
 */
#include "plugin_bridge/AdsMaxMyBridge.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace zentrik::sdk {

void AdsMaxMyBridge::Awake() {
    // A bridge that fails to claim the slot returns before the rename, so its object keeps the
    // name it had.
    if (!instance_.Claim(this)) return;
    gameObject()->set_name(kObjectName);
}

// The events are static, so handlers stay attached until cleared here, even after the bridge
// component is gone. An event added to the class needs its own line in this list, or its old
// handlers would survive the reset.
void AdsMaxMyBridge::ResetStatics() {
    instance_.Reset();
    onOpenAdLoaded.Clear();
    onOpenAdLoadFail.Clear();
    onOpenAdFailedToShow.Clear();
    onOpenAdShowed.Clear();
    onOpenAdClick.Clear();
    onOpenAdImpresstion.Clear();
    onOpenAdDismissed.Clear();
    onOpenAdPaid.Clear();
    onNativeFullLoaded.Clear();
    onNativeFullLoadFail.Clear();
    onNativeFullFailedToShow.Clear();
    onNativeFullShowed.Clear();
    onNativeFullClick.Clear();
    onNativeFullImpresstion.Clear();
    onNativeFullDismissed.Clear();
    onNativeFullFinishShow.Clear();
    onNativeFullPaid.Clear();
}

void AdsMaxMyBridge::Initialize() {
    // The plugin object stands ready; nothing is sent.
}
void AdsMaxMyBridge::setCfNtFull([[maybe_unused]] int v1, [[maybe_unused]] int v2, [[maybe_unused]] int v3,
                                 [[maybe_unused]] int v4, [[maybe_unused]] int v5, [[maybe_unused]] int v6) {
    // The plugin object stands ready; nothing is sent.
}
// No load starts, so this call leads to neither onOpenAdLoaded nor onOpenAdLoadFail; a caller must
// not wait for one of them.
void AdsMaxMyBridge::loadOpenAd([[maybe_unused]] const PluginText& placement,
                                [[maybe_unused]] const PluginText& adsId) {
    // The plugin object stands ready; nothing is sent.
}
void AdsMaxMyBridge::loadNativeFull([[maybe_unused]] const PluginText& placement,
                                    [[maybe_unused]] const PluginText& adsId, [[maybe_unused]] int orient) {
    // The plugin object stands ready; nothing is sent.
}
// The answer is false for every placement, so callers have to handle the case where no ad appears.
bool AdsMaxMyBridge::showOpenAd([[maybe_unused]] const PluginText& placement) { return false; }
bool AdsMaxMyBridge::showNativeFull([[maybe_unused]] const PluginText& placement, [[maybe_unused]] int timeClose,
                                    [[maybe_unused]] int timeDelay, [[maybe_unused]] bool isAutoCloseWhenClick) {
    // None of the arguments affects the result, and no showed, failed or dismissed event follows
    // from this call.
    return false;
}
void AdsMaxMyBridge::setTestDevices([[maybe_unused]] const PluginText& testDevices) {
    // Nothing is sent.
}

void AdsMaxMyBridge::onOpenLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& netName) {
    plugin_events::Queue(onOpenAdLoaded, placement, adsId, netName);
}
// The third text is the error, though the event has the same three-text type as onOpenAdLoaded.
// The compiler cannot catch a handler attached to the wrong one of the two.
void AdsMaxMyBridge::onOpenLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onOpenAdLoadFail, placement, adsId, err);
}
void AdsMaxMyBridge::onOpenFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& netName,
                                        const PluginText& err) {
    // The error comes fourth, after the network name, whereas the load failure event carries it
    // third.
    plugin_events::Queue(onOpenAdFailedToShow, placement, adsId, netName, err);
}
void AdsMaxMyBridge::onOpenShowed(const PluginText& placement, const PluginText& adsId, const PluginText& netName) {
    plugin_events::Queue(onOpenAdShowed, placement, adsId, netName);
}
void AdsMaxMyBridge::onOpenClick(const PluginText& placement, const PluginText& adsId, const PluginText& netName) {
    // Direct runs the handlers inside this call, on the calling thread. A handler must therefore
    // not assume the main thread, and it can run before a showed event that was queued earlier.
    plugin_events::Direct(onOpenAdClick, placement, adsId, netName);
}
void AdsMaxMyBridge::onOpenImpresstion(const PluginText& placement, const PluginText& adsId,
                                       const PluginText& netName) {
    plugin_events::Queue(onOpenAdImpresstion, placement, adsId, netName);
}
void AdsMaxMyBridge::onOpenDismissed(const PluginText& placement, const PluginText& adsId, const PluginText& netName) {
    plugin_events::Queue(onOpenAdDismissed, placement, adsId, netName);
}
// The six texts share one type, so swapping two of them would still compile; keep this order equal
// to the order handlers expect.
void AdsMaxMyBridge::onOpenPaid(const PluginText& placement, const PluginText& adsId, const PluginText& netName,
                                const PluginText& format, const PluginText& adPlacement, const PluginText& netPlacement,
                                double value) {
    // The value stays a double with no scaling, unlike the paid events of AdsMyNetworkBridge,
    // which carry a 64-bit integer named valueMicros.
    plugin_events::Queue(onOpenAdPaid, placement, adsId, netName, format, adPlacement, netPlacement, value);
}
// From here on the entry points mirror the app-open ones but raise the onNativeFull events, so
// handlers of one format do not hear the other.
void AdsMaxMyBridge::onNtFullLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& netName) {
    plugin_events::Queue(onNativeFullLoaded, placement, adsId, netName);
}
void AdsMaxMyBridge::onNtFullLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onNativeFullLoadFail, placement, adsId, err);
}
void AdsMaxMyBridge::onNtFullFailedToShow(const PluginText& placement, const PluginText& adsId,
                                          const PluginText& netName, const PluginText& err) {
    plugin_events::Queue(onNativeFullFailedToShow, placement, adsId, netName, err);
}
void AdsMaxMyBridge::onNtFullShowed(const PluginText& placement, const PluginText& adsId, const PluginText& netName) {
    plugin_events::Queue(onNativeFullShowed, placement, adsId, netName);
}
void AdsMaxMyBridge::onNtFullClick(const PluginText& placement, const PluginText& adsId, const PluginText& netName) {
    // As with the app-open click, the handlers finish before this returns, so slow work in one
    // holds up the calling thread.
    plugin_events::Direct(onNativeFullClick, placement, adsId, netName);
}
void AdsMaxMyBridge::onNtFullImpresstion(const PluginText& placement, const PluginText& adsId,
                                         const PluginText& netName) {
    plugin_events::Queue(onNativeFullImpresstion, placement, adsId, netName);
}
void AdsMaxMyBridge::onNtFullDismissed(const PluginText& placement, const PluginText& adsId,
                                       const PluginText& netName) {
    // Dismissal is the last display event raised for this format; onNativeFullFinishShow has no
    // entry point here, so cleanup cannot depend on it.
    plugin_events::Queue(onNativeFullDismissed, placement, adsId, netName);
}
void AdsMaxMyBridge::onNtFullPaid(const PluginText& placement, const PluginText& adsId, const PluginText& netName,
                                  const PluginText& format, const PluginText& adPlacement,
                                  const PluginText& netPlacement, double value) {
    plugin_events::Queue(onNativeFullPaid, placement, adsId, netName, format, adPlacement, netPlacement, value);
}

} // namespace zentrik::sdk
