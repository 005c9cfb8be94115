// The AdMob bridge and its proxy: the plugin's callbacks reach the bridge's
// events by their ad-type code, on the main thread at the next drain (clicks
// at once on the plugin's thread) and only while an event has a handler; the
// adapter's calls reach the plugin's AdMob object by Java name with their
// Java types; one live bridge at a time, and a bridge without a plugin object
// forwards nothing.

#include "plugin_bridge/AdsAdmobMyBridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/device/Screen.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/PluginAdClasses.h"
#include "plugin_bridge/AdsAdmobMyAndroid.h"
#include "tests/game/plugin_bridge/PluginBridgeWorld.h"

using namespace plugin_bridge_world;
using platform::android::SimulatedAdObject;
using zentrik::sdk::AdsAdmobMyBridge;
using zentrik::sdk::AdsProcessCB;
using zentrik::sdk::PluginText;

namespace {

using B = AdsAdmobMyBridge;

// Drives the bridge from both ends. Going out, a test calls the bridge and reads the calls
// recorded by the simulated Java object. Coming in, Callback runs a listener method on the
// plugin's side, engine_.Step() drains the queue, and the handlers set by HearEveryEvent leave one
// line for each event in heard.
class AdsAdmobMyBridgeTest : public PluginBridgeWorld {
protected:
    // Each call makes a new object, so a test can have several bridges and tell them apart by
    // name. Which of them becomes the live one is settled while the component is added.
    AdsAdmobMyBridge* AddBridge(const std::string& name = "Bridge") {
        return engine::GameObject::Create(name)->AddComponent<AdsAdmobMyBridge>();
    }
    // The plugin's end of the connection: java() keeps the calls received, pluginThread() runs the
    // callbacks and network() scripts how loads turn out.
    SimulatedAdObject& Admob() { return device.adsAdmobMy(); }

    // Subscribes to the events of every family, so that a callback routed to the wrong event
    // leaves a wrong line instead of silence. The subscriptions matter in themselves, as a
    // callback whose event has no handler is not queued. The events are reached through the class
    // and not through a bridge, so the handlers outlive the bridge that was alive when they were
    // added.
    void HearEveryEvent() {
        // Each line is the event's own name with its arguments in order. The tests compare these
        // lines whole, so the name in the text must match the event exactly. A null text is
        // written as null.
        B::onOpenAdLoaded.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onOpenAdLoaded(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        // The third text here is what the plugin passes third to onLoadFail, "E" in the table
        // below, where the other three-text events get "N".
        B::onOpenAdLoadFail.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onOpenAdLoadFail(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        // The failed-to-show events take four texts, since onShowFail passes "N" and "E" together.
        B::onOpenAdFailedToShow.Subscribe(
            [this](const PluginText& a, const PluginText& b, const PluginText& c, const PluginText& d) {
                heard.Add("onOpenAdFailedToShow(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + Text(d) + ")");
            });
        B::onOpenAdShowed.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onOpenAdShowed(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        // Click handlers run on the plugin's own thread, unlike the others, so lines reach heard
        // from two threads. It also keeps the thread of each line, which the first test checks.
        B::onOpenAdClick.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onOpenAdClick(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        // The event names of this family are spelled with "Impresstion", those of the banner
        // families with "Impression". The expected kinds in the table follow the same split.
        B::onOpenAdImpresstion.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onOpenAdImpresstion(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onOpenAdDismissed.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onOpenAdDismissed(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        // The paid events add an int, a currency text and a 64-bit amount. The amount is printed
        // in full, so one cut to 32 bits would change the line.
        B::onOpenAdPaid.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c, int p,
                                         const PluginText& cur, std::int64_t v) {
            heard.Add("onOpenAdPaid(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + std::to_string(p) + "," +
                      Text(cur) + "," + std::to_string(v) + ")");
        });
        // Code 0. The banner families have Open and Close where the full-screen ones have Showed
        // and Dismissed, and they have no failed-to-show event, so onShowFail with this code must
        // leave no line.
        B::onBNLoaded.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNLoaded(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNLoadFail.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNLoadFail(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNOpen.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNOpen(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNClick.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNClick(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNImpression.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNImpression(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNClose.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNClose(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNPaid.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c, int p,
                                     const PluginText& cur, std::int64_t v) {
            heard.Add("onBNPaid(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + std::to_string(p) + "," +
                      Text(cur) + "," + std::to_string(v) + ")");
        });
        // Code 1, with the same kinds of event as code 0. The prefix alone tells the two apart, so
        // a callback sent to the neighbouring family is seen by its line.
        B::onBNClLoaded.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNClLoaded(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNClLoadFail.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNClLoadFail(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNClOpen.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNClOpen(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNClClick.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNClClick(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNClImpression.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNClImpression(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNClClose.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNClClose(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNClPaid.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c, int p,
                                       const PluginText& cur, std::int64_t v) {
            heard.Add("onBNClPaid(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + std::to_string(p) + "," +
                      Text(cur) + "," + std::to_string(v) + ")");
        });
        // Code 2, again shaped like a banner: onShowed arrives as Open and onDismissed as Close.
        B::onBNRectLoaded.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNRectLoaded(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNRectLoadFail.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNRectLoadFail(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNRectOpen.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNRectOpen(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNRectClick.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNRectClick(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNRectImpression.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNRectImpression(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNRectClose.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNRectClose(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNRectPaid.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c, int p,
                                         const PluginText& cur, std::int64_t v) {
            heard.Add("onBNRectPaid(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + std::to_string(p) + "," +
                      Text(cur) + "," + std::to_string(v) + ")");
        });
        // Code 10. It is a banner by its kinds of event, although its code stands apart from 0, 1
        // and 2; BannerOr therefore lists it by hand.
        B::onBNNativeLoaded.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNNativeLoaded(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNNativeLoadFail.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNNativeLoadFail(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNNativeOpen.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNNativeOpen(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNNativeClick.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNNativeClick(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNNativeImpression.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNNativeImpression(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNNativeClose.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onBNNativeClose(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onBNNativePaid.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c, int p,
                                           const PluginText& cur, std::int64_t v) {
            heard.Add("onBNNativePaid(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + std::to_string(p) + "," +
                      Text(cur) + "," + std::to_string(v) + ")");
        });
        // Code 6. It has the Showed and Dismissed events of the full-screen families but neither a
        // reward nor a finish-show event.
        B::onNativeClLoaded.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeClLoaded(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeClLoadFail.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeClLoadFail(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        // The table expects onShowFail with code 6 to raise nothing, and this subscription is what
        // would reveal a raise.
        B::onNativeClFailedToShow.Subscribe(
            [this](const PluginText& a, const PluginText& b, const PluginText& c, const PluginText& d) {
                heard.Add("onNativeClFailedToShow(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + Text(d) + ")");
            });
        B::onNativeClShowed.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeClShowed(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeClClick.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeClClick(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeClImpresstion.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeClImpresstion(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeClDismissed.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeClDismissed(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeClPaid.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c, int p,
                                           const PluginText& cur, std::int64_t v) {
            heard.Add("onNativeClPaid(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + std::to_string(p) + "," +
                      Text(cur) + "," + std::to_string(v) + ")");
        });
        // Code 13, the smallest family: loaded, load failed, click, impression and paid. It has no
        // event for being shown or dismissed, so both of those callbacks are dropped for it.
        B::onRectNativeLoaded.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onRectNativeLoaded(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onRectNativeLoadFail.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onRectNativeLoadFail(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onRectNativeClick.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onRectNativeClick(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        // Spelled "Impression" as in the banner families, though BannerOr does not count code 13
        // among them. The table handles this code before it asks BannerOr.
        B::onRectNativeImpression.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onRectNativeImpression(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onRectNativePaid.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c, int p,
                                             const PluginText& cur, std::int64_t v) {
            heard.Add("onRectNativePaid(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + std::to_string(p) + "," +
                      Text(cur) + "," + std::to_string(v) + ")");
        });
        // Code 3. A full-screen family: shown, failed to show and dismissed, with no reward event.
        B::onNativeFullLoaded.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeFullLoaded(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeFullLoadFail.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeFullLoadFail(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeFullFailedToShow.Subscribe(
            [this](const PluginText& a, const PluginText& b, const PluginText& c, const PluginText& d) {
                heard.Add("onNativeFullFailedToShow(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + Text(d) + ")");
            });
        B::onNativeFullShowed.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeFullShowed(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeFullClick.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeFullClick(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeFullImpresstion.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeFullImpresstion(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeFullDismissed.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeFullDismissed(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        // No callback in the table leads to a finish-show event, here or in the other families
        // that have one. Being subscribed, they would leave an extra line if one were raised.
        B::onNativeFullFinishShow.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeFullFinishShow(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeFullPaid.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c, int p,
                                             const PluginText& cur, std::int64_t v) {
            heard.Add("onNativeFullPaid(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + std::to_string(p) + "," +
                      Text(cur) + "," + std::to_string(v) + ")");
        });
        // Code 30, far from the other codes but with the same kinds of event as code 3. Code 31
        // next to it belongs to no family and must stay silent.
        B::onNativeIcFullLoaded.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeIcFullLoaded(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeIcFullLoadFail.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeIcFullLoadFail(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeIcFullFailedToShow.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c,
                                                       const PluginText& d) {
            heard.Add("onNativeIcFullFailedToShow(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + Text(d) + ")");
        });
        B::onNativeIcFullShowed.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeIcFullShowed(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeIcFullClick.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeIcFullClick(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeIcFullImpresstion.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeIcFullImpresstion(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeIcFullDismissed.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeIcFullDismissed(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeIcFullFinishShow.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onNativeIcFullFinishShow(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onNativeIcFullPaid.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c, int p,
                                               const PluginText& cur, std::int64_t v) {
            heard.Add("onNativeIcFullPaid(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + std::to_string(p) + "," +
                      Text(cur) + "," + std::to_string(v) + ")");
        });
        // Code 4, the family most of the later tests use: their callbacks start with JValue(4), so
        // their expected lines begin with onInterstitial.
        B::onInterstitialLoaded.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterstitialLoaded(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterstitialLoadFail.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterstitialLoadFail(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterstitialFailedToShow.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c,
                                                       const PluginText& d) {
            heard.Add("onInterstitialFailedToShow(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + Text(d) + ")");
        });
        B::onInterstitialShowed.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterstitialShowed(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterstitialClick.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterstitialClick(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterstitialImpresstion.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterstitialImpresstion(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterstitialDismissed.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterstitialDismissed(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterstitialFinishShow.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterstitialFinishShow(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        // In the test of whole amounts this prints 3000000123, which does not fit into a signed
        // 32-bit integer.
        B::onInterstitialPaid.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c, int p,
                                               const PluginText& cur, std::int64_t v) {
            heard.Add("onInterstitialPaid(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + std::to_string(p) + "," +
                      Text(cur) + "," + std::to_string(v) + ")");
        });
        // Code 11, the first of the two families that combine the interstitial kinds of event with
        // a reward.
        B::onInterRwInterLoaded.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterRwInterLoaded(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterRwInterLoadFail.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterRwInterLoadFail(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterRwInterFailedToShow.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c,
                                                       const PluginText& d) {
            heard.Add("onInterRwInterFailedToShow(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + Text(d) + ")");
        });
        B::onInterRwInterImpresstion.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterRwInterImpresstion(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterRwInterShowed.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterRwInterShowed(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterRwInterClick.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterRwInterClick(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterRwInterDismissed.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterRwInterDismissed(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterRwInterFinishShow.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterRwInterFinishShow(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        // Raised from onRewarded, which leads to an event for codes 5, 11 and 12 only. For the
        // remaining codes the same callback must leave nothing.
        B::onInterRwInterReward.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterRwInterReward(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterRwInterPaid.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c, int p,
                                               const PluginText& cur, std::int64_t v) {
            heard.Add("onInterRwInterPaid(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + std::to_string(p) + "," +
                      Text(cur) + "," + std::to_string(v) + ")");
        });
        // Code 12. It has the same kinds of event as code 11, and its prefix differs only in the
        // last part, so the exact comparison of lines is what keeps the two apart.
        B::onInterRwRwLoaded.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterRwRwLoaded(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterRwRwLoadFail.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterRwRwLoadFail(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterRwRwFailedToShow.Subscribe(
            [this](const PluginText& a, const PluginText& b, const PluginText& c, const PluginText& d) {
                heard.Add("onInterRwRwFailedToShow(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + Text(d) + ")");
            });
        B::onInterRwRwImpresstion.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterRwRwImpresstion(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterRwRwShowed.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterRwRwShowed(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterRwRwClick.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterRwRwClick(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterRwRwDismissed.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterRwRwDismissed(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterRwRwFinishShow.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterRwRwFinishShow(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        // The reward is a line of its own, separate from the dismissal, so a test can see that the
        // one does not bring the other.
        B::onInterRwRwReward.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onInterRwRwReward(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onInterRwRwPaid.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c, int p,
                                            const PluginText& cur, std::int64_t v) {
            heard.Add("onInterRwRwPaid(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + std::to_string(p) + "," +
                      Text(cur) + "," + std::to_string(v) + ")");
        });
        // Code 5. It has the full set of kinds: shown, failed to show, dismissed, reward and paid.
        B::onRewardLoaded.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onRewardLoaded(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onRewardLoadFail.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onRewardLoadFail(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onRewardFailedToShow.Subscribe(
            [this](const PluginText& a, const PluginText& b, const PluginText& c, const PluginText& d) {
                heard.Add("onRewardFailedToShow(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + Text(d) + ")");
            });
        B::onRewardShowed.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onRewardShowed(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onRewardClick.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onRewardClick(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onRewardImpresstion.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onRewardImpresstion(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onRewardDismissed.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onRewardDismissed(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onRewardFinishShow.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onRewardFinishShow(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        // The doubled word is the prefix onReward followed by the kind Reward, which is just how
        // the first test builds the expected name.
        B::onRewardReward.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c) {
            heard.Add("onRewardReward(" + Text(a) + "," + Text(b) + "," + Text(c) + ")");
        });
        B::onRewardPaid.Subscribe([this](const PluginText& a, const PluginText& b, const PluginText& c, int p,
                                         const PluginText& cur, std::int64_t v) {
            heard.Add("onRewardPaid(" + Text(a) + "," + Text(b) + "," + Text(c) + "," + std::to_string(p) + "," +
                      Text(cur) + "," + std::to_string(v) + ")");
        });
    }

    // Code -> event prefix of the main bridge.
    static std::string EventPrefix(int code) {
        // Codes without a family, such as 8, 9 and 31, give an empty prefix, which the first test
        // takes to mean that nothing may be raised. A new family needs an entry here, its
        // subscriptions above and its code in the lists that choose the kind of event.
        switch (code) {
        case 0: return "onBN";
        case 1: return "onBNCl";
        case 2: return "onBNRect";
        case 3: return "onNativeFull";
        case 4: return "onInterstitial";
        case 5: return "onReward";
        case 6: return "onNativeCl";
        case 7: return "onOpenAd";
        case 10: return "onBNNative";
        case 11: return "onInterRwInter";
        case 12: return "onInterRwRw";
        case 13: return "onRectNative";
        case 30: return "onNativeIcFull";
        default: return "";
        }
    }

    // Calls the listener of the Java object and returns the error text that went back to the
    // plugin, empty when the call went through. The event itself, clicks aside, is still waiting
    // in the queue when this returns. A test with a second Java object picks the listener by index
    // instead.
    std::string Callback(const std::string& method, Args args) {
        return PluginCalls(Admob(), ListenerOf(Admob()), method, std::move(args));
    }
};

// The plugin's callbacks with their arguments after the code, and the event
// kind each one raises by code (none: dropped).
struct JavaCallback {
    // The Java name the plugin calls, spelled as the plugin has it.
    const char* method;
    // The arguments without the ad code, which the test puts in front, so one entry serves for all
    // codes.
    Args tail;
    // The same arguments as a handler writes them into heard, ready to be appended to the event
    // name.
    std::string heardArgs;
    // Gives the last part of the event name for a code, or an empty text when the callback must be
    // dropped. It is a plain function pointer, so the lambdas in the table cannot capture anything
    // and depend on the code alone.
    std::string (*kind)(int code);
};

bool In(int code, std::initializer_list<int> codes) {
    for (int c : codes)
        if (c == code) return true;
    return false;
}

// Picks between the two wordings of the same moment. Code 10 yields the banner word and code 4 the
// other one. Code 13 is in neither list, just like the unknown codes, and yields an empty text:
// the callback raises nothing.
std::string BannerOr(int code, const char* banner, const char* other) {
    if (In(code, {0, 1, 2, 10})) return banner;
    if (In(code, {3, 4, 5, 6, 7, 11, 12, 30})) return other;
    return "";
}

// Runs each of ten callbacks with each of sixteen codes and builds the expected line from three
// parts: the prefix of the code, the kind for the callback and the printed arguments. Where there
// is no prefix or no kind, the callback must still be accepted without an error and leave no line.
TEST_F(AdsAdmobMyBridgeTest, EveryCallbackReachesTheEventOfItsCodeAndNoOther) {
    AddBridge();
    HearEveryEvent();
    const Args p3{JValue("P"), JValue("U"), JValue("N")};
    // The last entry, onDesTroyAd, has no kind for any code. It is there to show that the proxy
    // accepts the method, while no event follows from it.
    const std::vector<JavaCallback> callbacks = {
        {"onLoaded", p3, "(P,U,N)", [](int) { return std::string("Loaded"); }},
        {"onLoadFail", {JValue("P"), JValue("U"), JValue("E")}, "(P,U,E)", [](int) { return std::string("LoadFail"); }},
        {"onShowFail",
         {JValue("P"), JValue("U"), JValue("N"), JValue("E")},
         "(P,U,N,E)",
         [](int c) {
             // Banners are missing here because they have no such event, and code 6 is missing
             // although its family has one.
             return std::string(In(c, {3, 4, 5, 7, 11, 12, 30}) ? "FailedToShow" : "");
         }},
        {"onShowed", p3, "(P,U,N)", [](int c) { return BannerOr(c, "Open", "Showed"); }},
        {"onImpresstion", p3, "(P,U,N)",
         [](int c) { return c == 13 ? std::string("Impression") : BannerOr(c, "Impression", "Impresstion"); }},
        {"onClick", p3, "(P,U,N)", [](int) { return std::string("Click"); }},
        {"onDismissed", p3, "(P,U,N)", [](int c) { return BannerOr(c, "Close", "Dismissed"); }},
        {"onRewarded", p3, "(P,U,N)",
         [](int c) {
             // Only the families with a reward event; for the others the callback is dropped.
             return std::string(In(c, {5, 11, 12}) ? "Reward" : "");
         }},
        {"onPaidEvent",
         {JValue("P"), JValue("U"), JValue("N"), JValue(2), JValue("EUR"), JValue(std::int64_t{5'000'000'000})},
         "(P,U,N,2,EUR,5000000000)",
         [](int) { return std::string("Paid"); }},
        {"onDesTroyAd", {JValue("P"), JValue("U")}, "", [](int) { return std::string(); }},
    };
    // Asks the plugin's thread for its own id by running a task on it. WaitIdle has to come before
    // the return, since the task writes into a local variable by reference.
    const std::thread::id plugin = [this] {
        std::thread::id id;
        Admob().pluginThread().Post([&id] { id = std::this_thread::get_id(); });
        Admob().pluginThread().WaitIdle();
        return id;
    }();
    for (const JavaCallback& cb : callbacks)
        for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 30, 31}) {
            SCOPED_TRACE(std::string(cb.method) + " code " + std::to_string(code));
            // Each combination starts with an empty record, so the number of lines below counts
            // this callback alone.
            heard.Clear();
            // The code always goes first: onLoaded with code 4 is sent as (4, P, U, N).
            Args args{JValue(code)};
            args.insert(args.end(), cb.tail.begin(), cb.tail.end());
            EXPECT_EQ(Callback(cb.method, args), "");
            // An unknown code wins over the kind. With code 8 the entry for onLoaded still says
            // "Loaded", but without a prefix nothing is expected.
            const std::string kind = EventPrefix(code).empty() ? "" : cb.kind(code);
            const bool click = kind == "Click";
            // A click has been heard before the callback returned; the rest wait for the drain.
            EXPECT_EQ(heard.lines().size(), click ? 1u : 0u);
            // One step of the engine drains the queue on this thread, which is where all events
            // but the clicks are raised.
            engine_.Step();
            if (kind.empty()) {
                // front() is evaluated only when the expectation fails, and then there is at least
                // one line.
                EXPECT_TRUE(heard.lines().empty()) << heard.lines().front();
                continue;
            }
            // For onPaidEvent with code 2 this is "onBNRect" + "Paid" +
            // "(P,U,N,2,EUR,5000000000)". Comparing the whole list also rules out a second event.
            // It stops the test on a mismatch, so threads() below has an entry to read.
            ASSERT_EQ(heard.lines(), std::vector<std::string>{EventPrefix(code) + kind + cb.heardArgs});
            // The thread is part of the contract: clicks are raised on the plugin's thread,
            // everything else on the one that steps the engine.
            EXPECT_EQ(heard.threads().front(), click ? plugin : std::this_thread::get_id());
        }
}

TEST_F(AdsAdmobMyBridgeTest, ForwardedCallsReachTheJavaMethodWithTheirJavaTypes) {
    AdsAdmobMyBridge* bridge = AddBridge();
    struct Case {
        // Run later in the loop and not while the table is built, so the screen size a case sets
        // is the one in force during its own call.
        std::function<void()> call;
        // The Java name, which can differ from the bridge's: setCfNtdayClick arrives as setCfNtday
        // and setCfNtFullFbExcluse as setCfAreaExcluseFlicAsFull.
        const char* method;
        // Written in the types Java is to receive, so 2.5f stands for a float, 0 for an int and
        // false for a boolean.
        Args sent;
    };
    // Not every call is passed on one to one. The last number of setCfNtFull becomes a boolean
    // that is true for 1 and false for both 0 and -1. showFull, showFullRwInter and showFullRwRw
    // gain a trailing 0. loadNativeFull and showNativeFull send one argument fewer than they take.
    // A missing text goes out as a null string and not as an empty one.
    const std::vector<Case> cases = {
        {[&] {
             // The boolean in the banner calls is not an argument of the bridge but comes from the
             // screen. At 1080 by 1920 the height is about 1.78 times the width and the flag is
             // false.
             engine::Screen::SetResolution(1080, 1920, true);
             bridge->showBanner("bn", 1, 320, 50, 0, 2.5f);
         },
         "showBanner",
         {JValue("bn"), JValue(1), JValue(320), JValue(50), JValue(0), JValue(false), JValue(2.5f)}},
        {[&] {
             // At 1536 by 2048 the ratio is about 1.33 and the flag is true. Each case that sends
             // the flag sets the size itself, so none depends on the case before it.
             engine::Screen::SetResolution(1536, 2048, true);
             bridge->showBannerCl("cl", 0, 300, 60, 1, 0.0f);
         },
         "showBannerCl",
         {JValue("cl"), JValue(0), JValue(300), JValue(60), JValue(1), JValue(true), JValue(0.0f)}},
        {[&] {
             // Loading sends the flag as well, not only showing.
             engine::Screen::SetResolution(1536, 2048, true);
             bridge->loadBanner("bn", "unit");
         },
         "loadBanner",
         {JValue("bn"), JValue("unit"), JValue(true)}},
        {[&] {
             // A width of 0 allows no ratio; the flag is then false and the call still goes
             // through.
             engine::Screen::SetResolution(0, 2048, true);
             bridge->loadBnNt("nt", "unit");
         },
         "loadBnNt",
         {JValue("nt"), JValue("unit"), JValue(false)}},
        {[&] {
             engine::Screen::SetResolution(1080, 1920, true);
             // Seven arguments go in and nine come out. Besides the screen flag, the bridge puts a
             // 0.0f between the 1.5f and the closing 30.
             bridge->showBnNt("nt", 1, 300, 90, 0, 1.5f, 30);
         },
         "showBnNt",
         {JValue("nt"), JValue(1), JValue(300), JValue(90), JValue(0), JValue(false), JValue(1.5f), JValue(0.0f),
          JValue(30)}},
        {[&] { bridge->showBannerRect("rect", 2, 300.5f, 250, 1.0f, -2.0f); },
         "showBannerRect",
         {JValue("rect"), JValue(2), JValue(300.5f), JValue(250), JValue(1.0f), JValue(-2.0f)}},
        {[&] { bridge->setCfNtFull(30, 105, 70, 2, 10, 0); },
         "setCfNtFull",
         {JValue(30), JValue(105), JValue(70), JValue(2), JValue(10), JValue(false)}},
        {[&] { bridge->setCfNtFull(30, 105, 70, 2, 10, 1); },
         "setCfNtFull",
         {JValue(30), JValue(105), JValue(70), JValue(2), JValue(10), JValue(true)}},
        {[&] { bridge->setCfNtFull(30, 105, 70, 2, 10, -1); },
         "setCfNtFull",
         {JValue(30), JValue(105), JValue(70), JValue(2), JValue(10), JValue(false)}},
        {[&] { bridge->setCfNtdayClick("1,2"); }, "setCfNtday", {JValue("1,2")}},
        {[&] { bridge->setCfNtFullFbExcluse(4, 5, "x"); },
         "setCfAreaExcluseFlicAsFull",
         {JValue(4), JValue(5), JValue("x")}},
        {[&] { bridge->setCfNtClFbExcluse(6, 5, "y", 2); },
         "setCfAreaExcluseFlicAscl",
         {JValue(6), JValue(5), JValue("y"), JValue(2)}},
        {[&] { bridge->showOpenAd("open"); }, "showOpenAd", {JValue("open")}},
        {[&] { bridge->showFull("full"); }, "showFull", {JValue("full"), JValue(0)}},
        {[&] { bridge->showFullRwInter("ri"); }, "showFullRwInter", {JValue("ri"), JValue(0)}},
        {[&] { bridge->showFullRwRw("rr"); }, "showFullRwRw", {JValue("rr"), JValue(0)}},
        {[&] { bridge->showGift("gift"); }, "showGift", {JValue("gift")}},
        {[&] { bridge->loadNativeFull("nf", "unit", 1); }, "loadNativeFull", {JValue("nf"), JValue("unit")}},
        {[&] { bridge->showNativeFull("nf", true, 3, 2, true); },
         "showNativeFull",
         {JValue("nf"), JValue(true), JValue(3), JValue(2)}},
        {[&] { bridge->targetingAdContent(true, false, 3); },
         "targetingAdContent",
         {JValue(true), JValue(false), JValue(3)}},
        {[&] { bridge->loadFull(std::nullopt, "unit"); }, "loadFull", {JValue(PluginText()), JValue("unit")}},
        {[&] { bridge->setTestDevices("dev"); }, "setTestDevices", {JValue("dev")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Without this the calls of earlier cases, and the creation of the Java object, would be
        // counted too.
        Admob().java().ClearCalls();
        c.call();
        const auto calls = Admob().java().Calls();
        // Exactly one Java call for each bridge call. It stops the test otherwise, as the lines
        // below read the first entry.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, c.method);
        EXPECT_EQ(calls[0].args, c.sent);
    }
    // Initialize is an operation like the others, though the game never sends it.
    Admob().java().ClearCalls();
    // Checked by count only, outside the table.
    bridge->Initialize();
    EXPECT_EQ(Admob().java().CallCount("Initialize"), 1);
}

TEST_F(AdsAdmobMyBridgeTest, ACallbackIsQueuedOnlyWithAHandlerAndRaisedToTheHandlersOfTheDrain) {
    AddBridge();
    std::vector<std::string> got;
    // Code 4, so onLoaded leads to onInterstitialLoaded. The same arguments are sent several times
    // while the handlers change around them.
    const Args loaded{JValue(4), JValue("P"), JValue("U"), JValue("admob")};
    // No handler: nothing is queued, and a later subscriber hears nothing.
    EXPECT_EQ(Callback("onLoaded", loaded), "");
    EXPECT_EQ(AdsProcessCB::QueueLength(), 0u);
    // Subscribed after the callback was dropped. The token is kept, to remove exactly this handler
    // later.
    const auto first = B::onInterstitialLoaded.Subscribe([&](auto, auto, auto) { got.push_back("first"); });
    engine_.Step();
    EXPECT_TRUE(got.empty());
    // Queued while one handler listens; the raise reads the handlers again:
    // the one removed before the drain hears nothing, the one added hears it.
    EXPECT_EQ(Callback("onLoaded", loaded), "");
    // What waits in the queue is the event to be raised and not a list of its handlers, as the
    // exchange of handlers below shows.
    EXPECT_EQ(AdsProcessCB::QueueLength(), 1u);
    // Both changes happen between the queueing and the drain. Had the handlers been fixed at
    // queueing, "first" would be heard and "second" would not.
    B::onInterstitialLoaded.Unsubscribe(first);
    B::onInterstitialLoaded.Subscribe([&](auto, auto, auto) { got.push_back("second"); });
    engine_.Step();
    EXPECT_EQ(got, std::vector<std::string>{"second"});
    // Queued, then every handler gone: the raise does nothing.
    got.clear();
    EXPECT_EQ(Callback("onLoaded", loaded), "");
    // The entry is already in the queue and stays there; when the drain reaches it, it finds no
    // handlers and passes without effect.
    B::onInterstitialLoaded.Clear();
    engine_.Step();
    EXPECT_TRUE(got.empty());
    // A handler on one event alone: the other callbacks queue nothing.
    B::onRewardLoaded.Subscribe([&](auto, auto, auto) { got.push_back("reward"); });
    // The check is made for the exact event. A handler on onRewardLoaded does not make
    // onInterstitialLoaded worth queueing, although both come from the same Java method.
    EXPECT_EQ(Callback("onLoaded", loaded), "");
    EXPECT_EQ(Callback("onShowed", loaded), "");
    EXPECT_EQ(AdsProcessCB::QueueLength(), 0u);
    // The same method with code 5 leads to the event that has the handler, so now one entry is
    // queued.
    EXPECT_EQ(Callback("onLoaded", {JValue(5), JValue("P"), JValue("U"), JValue("admob")}), "");
    EXPECT_EQ(AdsProcessCB::QueueLength(), 1u);
}

TEST_F(AdsAdmobMyBridgeTest, AClickIsHeardBeforeTheShowedQueuedInItsFrameAndMicrosStayWhole) {
    AddBridge();
    HearEveryEvent();
    // Sent first but queued, so it is heard only after the click that follows it.
    EXPECT_EQ(Callback("onShowed", {JValue(4), JValue("P"), JValue("U"), JValue("N")}), "");
    EXPECT_EQ(Callback("onClick", {JValue(4), JValue("P"), JValue("U"), JValue("N")}), "");
    // The amount is above 2147483647, the largest signed 32-bit integer, so it comes through whole
    // only if it is carried in 64 bits all the way.
    EXPECT_EQ(Callback("onPaidEvent", {JValue(4), JValue("P"), JValue("U"), JValue("N"), JValue(3), JValue("USD"),
                                       JValue(std::int64_t{3'000'000'123})}),
              "");
    EXPECT_EQ(Callback("onDismissed", {JValue(4), JValue("P"), JValue("U"), JValue("N")}), "");
    // A single step drains all three queued events, in the order in which the plugin sent them.
    engine_.Step();
    EXPECT_EQ(heard.lines(), (std::vector<std::string>{"onInterstitialClick(P,U,N)", "onInterstitialShowed(P,U,N)",
                                                       "onInterstitialPaid(P,U,N,3,USD,3000000123)",
                                                       "onInterstitialDismissed(P,U,N)"}));
}

TEST_F(AdsAdmobMyBridgeTest, BadCallbacksGoBackToThePluginAsJavaWould) {
    AddBridge();
    HearEveryEvent();
    // Null texts pass as null.
    EXPECT_EQ(Callback("onLoadFail", {JValue(4), JValue(PluginText()), JValue("U"), JValue(PluginText())}), "");
    engine_.Step();
    // Both null texts reach the handler as null and not as empty texts, and the text between them
    // keeps its place.
    EXPECT_EQ(heard.lines(), std::vector<std::string>{"onInterstitialLoadFail(null,U,null)"});
    // Arguments of other types, or of another count, match no method.
    EXPECT_NE(Callback("onLoaded", {JValue("4"), JValue("P"), JValue("U"), JValue("N")}).find("NoSuchMethodError"),
              std::string::npos);
    // One text short. The error goes back to the plugin as the result of the call, and no event is
    // queued.
    EXPECT_NE(Callback("onLoaded", {JValue(4), JValue("P"), JValue("U")}).find("NoSuchMethodError"), std::string::npos);
    // An unknown method name gives the same error as arguments that do not fit.
    EXPECT_NE(Callback("onFinish", {JValue(4)}).find("NoSuchMethodError"), std::string::npos);
    // Without a queue object the lookup's error goes back to the plugin; its
    // thread goes on with the next answer.
    engine::Object::DestroyImmediate(queueObject);
    // onInterstitialLoaded has a handler, so the callback does try to queue and fails on the
    // missing object. Without a handler it would have been dropped before that.
    const std::string error = Callback("onLoaded", {JValue(4), JValue("P"), JValue("U"), JValue("N")});
    EXPECT_NE(error.find("AdsProcessCB"), std::string::npos) << error;
    // Clicks are raised directly and do not need the queue, so this one works with the queue
    // object gone. It also shows that the plugin's thread survived the error.
    EXPECT_EQ(Callback("onClick", {JValue(4), JValue("P"), JValue("U"), JValue("N")}), "");
    EXPECT_EQ(heard.lines().back(), "onInterstitialClick(P,U,N)");
}

TEST_F(AdsAdmobMyBridgeTest, OneLiveBridgeAndADestroyedOneIsReplacedWithANewJavaObject) {
    // The first bridge to start becomes the instance, renames its game object and creates the Java
    // object. The second finds the place taken: it keeps its name, has no plugin interface and
    // creates nothing.
    AdsAdmobMyBridge* first = AddBridge("First");
    AdsAdmobMyBridge* second = AddBridge("Second");
    EXPECT_EQ(B::Instance(), first);
    EXPECT_EQ(first->gameObject()->name(), "AdsAdmobMyBridge");
    EXPECT_EQ(second->gameObject()->name(), "Second");
    EXPECT_EQ(second->adsAdmobIF, nullptr);
    // One Java object for two bridges, so the plugin does not report the same ad through two
    // listeners.
    EXPECT_EQ(Admob().ObjectCount(), 1);
    // The Java object was made with the host activity and the proxy.
    const auto made = Admob().java().CallsOf("<init>");
    // The constructor shows up in the record under its JVM name, <init>. The size is checked first
    // because the arguments of the entry are read next.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].args[0], JValue(device.player().activity()));
    ASSERT_NE(made[0].args[1].AsObject(), nullptr);
    // The listener handed to Java wraps the very object the bridge holds, compared by pointer. The
    // cast is needed because the bridge stores it under its interface type.
    EXPECT_EQ(made[0].args[1].AsObject()->proxy(),
              std::dynamic_pointer_cast<zentrik::plugin::Android::AdsAdmobMyAndroid>(first->adsAdmobIF));

    HearEveryEvent();
    // Taken before the bridge dies, because the plugin can go on calling a listener it was given
    // earlier.
    const auto oldListener = ListenerOf(Admob());
    engine::Object::Destroy(first->gameObject());
    // Destroy does not act on the spot; the step completes it, and only then is the instance gone.
    engine_.Step();
    EXPECT_EQ(B::Instance(), nullptr);
    // The dead bridge's callbacks are dropped, clicks too.
    EXPECT_EQ(PluginCalls(Admob(), oldListener, "onClick", {JValue(4), JValue("P"), JValue("U"), JValue("N")}), "");
    // No error goes back to the plugin. The handlers are still subscribed, so the silence after
    // the step comes from the dead bridge and not from a lack of listeners.
    EXPECT_EQ(PluginCalls(Admob(), oldListener, "onLoaded", {JValue(4), JValue("P"), JValue("U"), JValue("N")}), "");
    engine_.Step();
    EXPECT_TRUE(heard.lines().empty());

    // With the place free again, a new bridge goes through the same start as the first, including
    // the change of name.
    AdsAdmobMyBridge* third = AddBridge("Third");
    EXPECT_EQ(B::Instance(), third);
    EXPECT_EQ(third->gameObject()->name(), "AdsAdmobMyBridge");
    // Counts the Java objects created so far, so the one made for the dead bridge is included.
    EXPECT_EQ(Admob().ObjectCount(), 2);
    // Index 1 is the listener of the second Java object, the one that belongs to the live bridge.
    EXPECT_EQ(
        PluginCalls(Admob(), ListenerOf(Admob(), 1), "onClick", {JValue(4), JValue("P"), JValue("U"), JValue("N")}),
        "");
    // The handlers were added while the first bridge was alive and hear the third one without
    // subscribing again.
    EXPECT_EQ(heard.lines(), std::vector<std::string>{"onInterstitialClick(P,U,N)"});
}

TEST_F(AdsAdmobMyBridgeTest, WithoutAPluginObjectTheBridgeLogsOnceForwardsNothingAndShowsNothing) {
    // Must come before the bridge is added, since the bridge creates its Java object on starting.
    // With the class unregistered, that creation fails.
    platform::android::JavaClassRegistry::Unregister(platform::android::plugin_ads::kAdmobClass);
    std::vector<std::string> errors;
    // Listens only while the bridge starts and is removed right after, so the count below holds
    // the errors of the start alone. The sink writes into a local vector and must not outlive it.
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Error) errors.emplace_back(line);
    });
    AdsAdmobMyBridge* bridge = AddBridge();
    engine::Log::RemoveSink(sink);
    // One error and no more. Stops the test if there is none, as the next line reads the first
    // entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("travok: AdsAdmobMyBridge"), std::string::npos) << errors[0];
    // The bridge becomes the instance and takes its name even without a plugin; only the interface
    // stays null. Callers can therefore use the instance as usual.
    EXPECT_EQ(B::Instance(), bridge);
    EXPECT_EQ(bridge->gameObject()->name(), "AdsAdmobMyBridge");
    EXPECT_EQ(bridge->adsAdmobIF, nullptr);
    EXPECT_NO_THROW(bridge->loadFull("P", "U"));
    // A show that cannot be forwarded returns false, so the caller learns that no ad is coming.
    // The load above returns quietly.
    EXPECT_FALSE(bridge->showFull("P"));
    EXPECT_FALSE(bridge->showBanner("bn", 0, 320, 50, 0, 0.0f));
    EXPECT_TRUE(Admob().java().Calls().empty());
}

TEST_F(AdsAdmobMyBridgeTest, ALoadOfThePluginObjectComesBackWhenTheClockReachesItsTime) {
    AdsAdmobMyBridge* bridge = AddBridge();
    HearEveryEvent();
    platform::ads::SimulatedAdNetwork::Script script;
    script.loadSeconds = 2.0f;
    // The script is chosen by ad format and unit id. The "win_game" passed to loadFull plays no
    // part in that and simply comes back in the event.
    Admob().network().SetScript("full", "unit-1", script);
    bridge->loadFull("win_game", "unit-1");
    // Lets the plugin's side finish what it can at the present time. The clock has not moved, so
    // the answer is not due and the step finds nothing to raise.
    Admob().Settle();
    engine_.Step();
    EXPECT_TRUE(heard.lines().empty());
    // 2000 milliseconds, exactly the 2.0 seconds of the script.
    clock.Advance(2000);
    // The order matters: Settle lets the plugin deliver its answer into the queue, and the step
    // then raises it. The other way round, the event would wait for another step.
    Admob().Settle();
    engine_.Step();
    EXPECT_EQ(heard.lines(), std::vector<std::string>{"onInterstitialLoaded(win_game,unit-1,admob)"});
}

TEST_F(AdsAdmobMyBridgeTest, HandlersComeAndGoOnTheMainThreadWhileThePluginClicksAndLoads) {
    AddBridge();
    const auto listener = ListenerOf(Admob());
    // Atomic because click handlers run on the plugin's thread while the test reads the counter
    // here. The count of loads can be a plain int, as its handler runs inside Step on this thread.
    std::atomic<int> clicks{0};
    int loads = 0;
    B::onInterstitialLoaded.Subscribe([&](auto, auto, auto) { ++loads; });
    constexpr int kCallbacks = 400;
    // Posted up front, so the plugin's thread works through its clicks and loads while the loop
    // below changes the handlers.
    for (int i = 0; i < kCallbacks; ++i)
        Admob().pluginThread().Post([listener] {
            // The listener is captured by value, so the task depends on nothing local to this
            // test.
            listener->Call("onClick", {JValue(4), JValue("P"), JValue("U"), JValue("N")});
            listener->Call("onLoaded", {JValue(4), JValue("P"), JValue("U"), JValue("N")});
        });
    std::vector<engine::EventToken> tokens;
    for (int i = 0; i < kCallbacks; ++i) {
        tokens.push_back(B::onInterstitialClick.Subscribe([&](auto, auto, auto) { ++clicks; }));
        // Removes the oldest handler on each third round, starting with round 0, where the one
        // just added is removed again. Over 400 rounds that makes 134 removals, so the list grows
        // and shrinks while clicks may be running through it.
        if (i % 3 == 0) {
            B::onInterstitialClick.Unsubscribe(tokens.front());
            tokens.erase(tokens.begin());
        }
        // Stepping in each round drains the queue while the plugin is still adding to it.
        engine_.Step();
    }
    Admob().pluginThread().WaitIdle();
    // After WaitIdle nothing more can be queued, so one last step raises whatever was left over.
    engine_.Step();
    // This can be exact because the one load handler stays subscribed throughout: no load may be
    // lost or raised twice.
    EXPECT_EQ(loads, kCallbacks) << "every load reached the main thread once";
    // Only a lower bound, since the number of handlers a click meets depends on how the two
    // threads interleave.
    EXPECT_GT(clicks.load(), 0);
}

} // namespace
