/*
 * Passes the Meta adapter's calls to a proxy and raises class-wide events from the static
 * functions that the proxy's listener lambdas call. A load travels from the adapter through this
 * object and the proxy to Java; its answer returns through a lambda to an onNt function and from
 * there to the event's handlers. The native full-screen and native-icon families run side by side
 * with the same shapes but separate events. Awake must have run before a call can reach the
 * plugin.
 */
#include "plugin_bridge/AdsFbMyBridge.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "plugin_bridge/AdsFbMyAndroid.h"

namespace zentrik::sdk {

void AdsFbMyBridge::Awake() {
    // A bridge that fails to claim leaves here with adsFbIF still null, so its later calls do
    // nothing and its shows answer false.
    if (!instance_.Claim(this)) return;
    gameObject()->set_name(kObjectName);
    // A plugin object that cannot be made leaves the bridge live without a
    // proxy: the start of the scene goes on.
    try {
        // The member holds the proxy as its interface type and shares ownership of it. When Create
        // throws, the assignment does not happen and the member stays null.
        adsFbIF = zentrik::plugin::Android::AdsFbMyAndroid::Create();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("travok: AdsFbMyBridge has no plugin object: ") + e.what());
    }
}

// Clears both event families and the claim, but not adsFbIF, which belongs to the bridge object. A
// handler left in a static event would otherwise still be called after a restart of the game's
// state.
void AdsFbMyBridge::ResetStatics() {
    instance_.Reset();
    onNativeFullLoaded.Clear();
    onNativeFullLoadFail.Clear();
    onNativeFullFailedToShow.Clear();
    onNativeFullShowed.Clear();
    onNativeFullClick.Clear();
    onNativeFullImpresstion.Clear();
    onNativeFullDismissed.Clear();
    onNativeFullFinishShow.Clear();
    onNativeFullPaid.Clear();
    onNativeIcFullLoaded.Clear();
    onNativeIcFullLoadFail.Clear();
    onNativeIcFullFailedToShow.Clear();
    onNativeIcFullShowed.Clear();
    onNativeIcFullClick.Clear();
    onNativeIcFullImpresstion.Clear();
    onNativeIcFullDismissed.Clear();
    onNativeIcFullFinishShow.Clear();
    onNativeIcFullPaid.Clear();
}

void AdsFbMyBridge::Initialize() {
    if (adsFbIF) adsFbIF->Initialize();
}
void AdsFbMyBridge::setLog(bool isLog) {
    if (adsFbIF) adsFbIF->setLog(isLog);
}
// The six values pass through unchanged; the Android proxy is what turns v6 into a bool.
void AdsFbMyBridge::setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) {
    if (adsFbIF) adsFbIF->setCfNtFull(v1, v2, v3, v4, v5, v6);
}
void AdsFbMyBridge::setCfNtFullFbExcluse(int rows, int columns, const PluginText& areaExcluse) {
    if (adsFbIF) adsFbIF->setCfNtFullFbExcluse(rows, columns, areaExcluse);
}
// The orient value is handed on even though the Android proxy ignores it, because the interface
// includes it.
void AdsFbMyBridge::loadNativeFull(const PluginText& placement, const PluginText& adsId, int orient) {
    if (adsFbIF) adsFbIF->loadNativeFull(placement, adsId, orient);
}
// With no proxy the answer is false at once, the same value a refused show gives, so false does
// not prove that the plugin was asked.
bool AdsFbMyBridge::showNativeFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                   bool isAutoCloseWhenClick) {
    return adsFbIF ? adsFbIF->showNativeFull(placement, isNham, timeShowBtClose, timeDelay, isAutoCloseWhenClick)
                   : false;
}
void AdsFbMyBridge::loadNativeIcFull(const PluginText& placement, const PluginText& adsId, int orient) {
    if (adsFbIF) adsFbIF->loadNativeIcFull(placement, adsId, orient);
}
bool AdsFbMyBridge::showNativeIcFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                     bool isAutoCloseWhenClick) {
    return adsFbIF ? adsFbIF->showNativeIcFull(placement, isNham, timeShowBtClose, timeDelay, isAutoCloseWhenClick)
                   : false;
}
void AdsFbMyBridge::setTestDevices(const PluginText& testDevices) {
    // A dynamic_cast of a null pointer gives null, so this one test covers both a missing proxy
    // and a proxy of another class. In either case the devices are not set and nothing is
    // reported.
    if (auto* android = dynamic_cast<zentrik::plugin::Android::AdsFbMyAndroid*>(adsFbIF.get()))
        android->setTestDevices(testDevices);
}

void AdsFbMyBridge::onNtFullLoaded(const PluginText& placement, const PluginText& adsId) {
    plugin_events::Queue(onNativeFullLoaded, placement, adsId);
}
// The third text is the error, and the failed-to-show event has the same type, so the compiler
// would not notice the two events being swapped.
void AdsFbMyBridge::onNtFullLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onNativeFullLoadFail, placement, adsId, err);
}
void AdsFbMyBridge::onNtFullFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onNativeFullFailedToShow, placement, adsId, err);
}
void AdsFbMyBridge::onNtFullShowed(const PluginText& placement, const PluginText& adsId) {
    plugin_events::Queue(onNativeFullShowed, placement, adsId);
}
// Direct skips the queue, so handlers must not count on the showed event having been delivered
// first.
void AdsFbMyBridge::onNtFullClick(const PluginText& placement, const PluginText& adsId) {
    plugin_events::Direct(onNativeFullClick, placement, adsId);
}
void AdsFbMyBridge::onNtFullImpresstion(const PluginText& placement, const PluginText& adsId) {
    plugin_events::Queue(onNativeFullImpresstion, placement, adsId);
}
void AdsFbMyBridge::onNtFullDismissed(const PluginText& placement, const PluginText& adsId) {
    plugin_events::Queue(onNativeFullDismissed, placement, adsId);
}
// The arguments must follow the event's type list: three texts, an int, a text, a 64-bit integer.
// The amount stays 64-bit throughout, so 3000000000 arrives whole. The three leading texts share a
// type, so a wrong order among them would still compile.
void AdsFbMyBridge::onNtFullPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                 int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onNativeFullPaid, placement, adsId, adNet, precisionType, currencyCode, valueMicros);
}
// From here on the functions serve code 30. Their signatures equal those of the first family, so
// raising an onNativeFull event here by mistake would compile and reach the wrong handlers.
void AdsFbMyBridge::onNtIcFullLoaded(const PluginText& placement, const PluginText& adsId) {
    plugin_events::Queue(onNativeIcFullLoaded, placement, adsId);
}
void AdsFbMyBridge::onNtIcFullLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onNativeIcFullLoadFail, placement, adsId, err);
}
void AdsFbMyBridge::onNtIcFullFailedToShow(const PluginText& placement, const PluginText& adsId,
                                           const PluginText& err) {
    plugin_events::Queue(onNativeIcFullFailedToShow, placement, adsId, err);
}
void AdsFbMyBridge::onNtIcFullShowed(const PluginText& placement, const PluginText& adsId) {
    plugin_events::Queue(onNativeIcFullShowed, placement, adsId);
}
// Like the other click, this runs its handlers before the listener's onClick returns, so a slow
// handler holds up the plugin's thread.
void AdsFbMyBridge::onNtIcFullClick(const PluginText& placement, const PluginText& adsId) {
    plugin_events::Direct(onNativeIcFullClick, placement, adsId);
}
void AdsFbMyBridge::onNtIcFullImpresstion(const PluginText& placement, const PluginText& adsId) {
    plugin_events::Queue(onNativeIcFullImpresstion, placement, adsId);
}
void AdsFbMyBridge::onNtIcFullDismissed(const PluginText& placement, const PluginText& adsId) {
    plugin_events::Queue(onNativeIcFullDismissed, placement, adsId);
}
// For onPaidEvent with code 30, a[1] to a[6] arrive here in order, so a[4] is precisionType and
// a[6] is valueMicros.
void AdsFbMyBridge::onNtIcFullPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                   int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onNativeIcFullPaid, placement, adsId, adNet, precisionType, currencyCode, valueMicros);
}

} // namespace zentrik::sdk
