/*
 * Sends the low-floor interstitial calls to the plugin through the proxy made in Awake, and raises
 * class-wide events from the static callbacks below. Outgoing calls need a bridge object, because
 * the proxy is its member. Incoming ones touch no bridge object, only the static events. A call
 * made before Awake has run finds no proxy and ends there.
 */
#include "plugin_bridge/AdsAdmobMyLowBridge.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "plugin_bridge/AdsAdmobMyLowAndroid.h"

namespace zentrik::sdk {

void AdsAdmobMyLowBridge::Awake() {
    // The claim comes first so that a bridge that loses it keeps its object's name and a null
    // proxy, and makes no second plugin object.
    if (!instance_.Claim(this)) return;
    gameObject()->set_name(kObjectName);
    // A plugin object that cannot be made leaves the bridge live without a
    // proxy: the start of the scene goes on.
    try {
        adsAdmobIF = zentrik::plugin::Android::AdsAdmobMyLowAndroid::Create();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("travok: AdsAdmobMyLowBridge has no plugin object: ") + e.what());
    }
}

// The events are static, so handlers outlast the bridge object until they are cleared here. An
// event added to the class needs its own Clear in this list.
void AdsAdmobMyLowBridge::ResetStatics() {
    instance_.Reset();
    onInterstitialLoaded.Clear();
    onInterstitialLoadFail.Clear();
    onInterstitialFailedToShow.Clear();
    onInterstitialShowed.Clear();
    onInterstitialClick.Clear();
    onInterstitialImpresstion.Clear();
    onInterstitialDismissed.Clear();
    onInterstitialFinishShow.Clear();
    onInterstitialPaid.Clear();
}

void AdsAdmobMyLowBridge::Initialize() {
    if (adsAdmobIF) adsAdmobIF->Initialize();
}
void AdsAdmobMyLowBridge::setLog(bool isLog) {
    if (adsAdmobIF) adsAdmobIF->setLog(isLog);
}
void AdsAdmobMyLowBridge::clearCurrFull(const PluginText& placement) {
    if (adsAdmobIF) adsAdmobIF->clearCurrFull(placement);
}
void AdsAdmobMyLowBridge::loadFull(const PluginText& placement, const PluginText& adsId) {
    if (adsAdmobIF) adsAdmobIF->loadFull(placement, adsId);
}
// False has two sources, a missing proxy or the proxy's own answer, and the caller cannot tell
// them apart.
bool AdsAdmobMyLowBridge::showFull(const PluginText& placement, int timeDelay) {
    return adsAdmobIF ? adsAdmobIF->showFull(placement, timeDelay) : false;
}

void AdsAdmobMyLowBridge::onFullLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onInterstitialLoaded, placement, adsId, adnet);
}
// The event has the same type as the loaded one, but its third text is the error where the other
// carries adnet.
void AdsAdmobMyLowBridge::onFullLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onInterstitialLoadFail, placement, adsId, err);
}
void AdsAdmobMyLowBridge::onFullFailedToShow(const PluginText& placement, const PluginText& adsId,
                                             const PluginText& adnet, const PluginText& err) {
    plugin_events::Queue(onInterstitialFailedToShow, placement, adsId, adnet, err);
}
void AdsAdmobMyLowBridge::onFullShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onInterstitialShowed, placement, adsId, adnet);
}
void AdsAdmobMyLowBridge::onFullClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    // The handlers finish before this returns, so a click can overtake a showed event that is
    // still waiting in the queue.
    plugin_events::Direct(onInterstitialClick, placement, adsId, adnet);
}
void AdsAdmobMyLowBridge::onFullImpresstion(const PluginText& placement, const PluginText& adsId,
                                            const PluginText& adnet) {
    plugin_events::Queue(onInterstitialImpresstion, placement, adsId, adnet);
}
void AdsAdmobMyLowBridge::onFullDismissed(const PluginText& placement, const PluginText& adsId,
                                          const PluginText& adnet) {
    plugin_events::Queue(onInterstitialDismissed, placement, adsId, adnet);
}
void AdsAdmobMyLowBridge::onFullPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                     int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onInterstitialPaid, placement, adsId, adNet, precisionType, currencyCode, valueMicros);
}

} // namespace zentrik::sdk
