/*
 * Builds a simulated Java class whose methods return a plain value, do nothing, or answer the game
 * with named messages. Those messages are handed to one PluginThread, which calls
 * NativeMessageRouter::Send, so the handler does not run inside the Java call. Strings shared
 * between test setters and method bodies are guarded by mutex_, while the app-open flags are
 * atomics. An app-open ad goes from load to show to CloseAppOpenAd, and the flags decide whether
 * each step takes effect.
 */
#include "platform/android/SimulatedGameUtil.h"

#include "platform/android/DeviceLocale.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/NativeMessageRouter.h"

namespace platform::android {
namespace {

using Args = std::vector<JValue>;
constexpr JType O = JType::Object;
constexpr JType S = JType::String;
constexpr JType I = JType::Int;
constexpr JType Z = JType::Boolean;
constexpr JType V = JType::Void;

// The value is captured once, when the class is built, and each call returns a copy of it whatever
// the arguments are.
SimulatedJavaClass::Body Answer(JValue value) {
    return [value](JavaInstance*, const Args&) { return value; };
}

} // namespace

SimulatedGameUtil::SimulatedGameUtil()
    : class_(std::make_shared<SimulatedJavaClass>(kClassName)), thread_("GameUtil") {
    SimulatedJavaClass& c = *class_;
    c.AddConstructor({});
    // The device's language is the desktop's, as its locale names it now.
    c.AddStaticMethod("getLanguageCode", {O}, S,
                      [](JavaInstance*, const Args&) { return JValue(ProcessLanguage()); });
    c.AddStaticMethod("getDetectedCountryCode", {O}, S, Answer(JValue(kDefaultCountryCode)));
    c.AddStaticMethod("getCountryCode", {O, Z}, S, Answer(JValue(kDefaultCountryCode)));
    c.AddStaticMethod("isVn", {O}, I, Answer(JValue(0)));
    c.AddStaticMethod("getAdsIdentify", {O}, V, [this](JavaInstance*, const Args&) {
        AnswerAdsIdentify();
        return JValue();
    });
    c.AddStaticMethod("vibrate", {O, I, I}, V, {});
    c.AddStaticMethod("configAppOpenAd", {I}, V, {});
    c.AddStaticMethod("loadAppOpenAd", {S}, V, [this](JavaInstance*, const Args& args) {
        const std::string unit = args.empty() ? std::string() : args[0].AsString().value_or("");
        {
            std::lock_guard<std::mutex> lock(mutex_);
            appOpenUnit_ = unit;
        }
        PostToBridge("onAppOpenAdLoad", unit);
        // A load asked for while an ad is on screen does not fill, even when fills are scripted.
        // One that does not fill leaves appOpenLoaded_ as it was.
        const bool fills = appOpenFills_.load() && !appOpenShowing_.load();
        if (fills) appOpenLoaded_ = true;
        // For unit "u1" the message is "1;u1;admob" when the load fills and "0;u1;admob" when it
        // does not.
        PostToBridge("onAppOpenAdLoadResult", std::string(fills ? "1" : "0") + ";" + unit + ";" + kAppOpenSource);
        return JValue();
    });
    c.AddStaticMethod("isAppOpenAdLoaded", {}, Z,
                      [this](JavaInstance*, const Args&) { return JValue(appOpenLoaded_.load()); });
    c.AddStaticMethod("showAppOpenAd", {}, Z, [this](JavaInstance*, const Args&) {
        // The exchange tests and takes the loaded ad in one step, so of two simultaneous calls
        // only one shows it, and another show needs a new load. With nothing loaded the call
        // answers false and posts no message.
        if (!appOpenLoaded_.exchange(false)) return JValue(false);
        appOpenShowing_ = true;
        std::string unit;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            unit = appOpenUnit_;
        }
        PostToBridge("onAppOpenAdImpression", unit);
        // With unit "u1" and a scripted revenue of 5000 the message reads "u1;admob;1;USD;5000";
        // the revenue is sent as scripted, without conversion.
        PostToBridge("onAppOpenAdPaidEvent", unit + ";" + kAppOpenSource + ";1;" + kAppOpenCurrency + ";" +
                                                 std::to_string(appOpenRevenue_.load()));
        return JValue(true);
    });
    c.AddStaticMethod("appReview", {O}, V, {});
    c.AddStaticMethod("ShowconsentCMP", {O, Z}, V, [this](JavaInstance*, const Args&) {
        std::string answer;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            answer = consentAnswer_;
        }
        // The report that the form showed is posted ahead of the answer. The answer was copied
        // during this call, so a later SetConsentAnswer affects only the next form.
        PostToBridge("AndroidCBOnShowCMP", "1");
        PostToBridge("AndroidCBCMP", answer);
        return JValue();
    });
    c.AddStaticMethod("setupEnviromentNotify", {O, S, S}, V, {});
    c.AddStaticMethod("setupPushNotify", {O, S}, V, {});
    // fetch_add returns the value before the increment, so ids run 1, 2, 3 and concurrent calls
    // never share one.
    c.AddStaticMethod("pushNoti", {O, S, S, I}, I,
                      [this](JavaInstance*, const Args&) { return JValue(nextNotificationId_.fetch_add(1)); });
    c.AddStaticMethod("cancelNoti", {O, S}, V, {});
    c.AddStaticMethod("cbCheckAdErr", {}, V, {});
    c.AddStaticMethod("cfCheckAdErr", {Z}, V, {});
    c.AddStaticMethod("getFreeMem", {O}, I, Answer(JValue(kDefaultFreeMemMb)));
    c.AddStaticMethod("switchFlash", {O, Z}, V, {});
    c.AddStaticMethod("isContainDeviceId", {S}, Z, Answer(JValue(false)));
    c.AddStaticMethod("fixBannerBug", {}, V, {});
    c.AddStaticMethod("ScreenInfo", {O}, V, {});
}

// Stopping first drops unsent messages and joins the thread. Unregister goes by name, so it is
// called only if the registry still holds this very class; another object's class registered under
// that name stays.
SimulatedGameUtil::~SimulatedGameUtil() {
    thread_.Stop();
    // The class's methods refer to this object: never leave them reachable.
    if (JavaClassRegistry::Find(class_->name()) == class_) Unregister();
}

void SimulatedGameUtil::Register() { JavaClassRegistry::Register(class_); }

void SimulatedGameUtil::Unregister() { JavaClassRegistry::Unregister(class_->name()); }

void SimulatedGameUtil::SetAdsIdentify(std::string adsId) {
    std::lock_guard<std::mutex> lock(mutex_);
    adsId_ = std::move(adsId);
}

void SimulatedGameUtil::SetAdsIdentifyReceiver(std::string objectName) {
    std::lock_guard<std::mutex> lock(mutex_);
    adsIdReceiver_ = std::move(objectName);
}

void SimulatedGameUtil::AnswerAdsIdentify() {
    std::string adsId;
    std::string receiver;
    {
        // Id and receiver are copied together under the lock and then moved into the task, so
        // setters called afterwards change later lookups, not an answer already posted.
        std::lock_guard<std::mutex> lock(mutex_);
        adsId = adsId_;
        receiver = adsIdReceiver_;
    }
    thread_.Post([adsId = std::move(adsId), receiver = std::move(receiver)] {
        NativeMessageRouter::Send(receiver, kAdsIdReceiverMethod, adsId);
    });
}

} // namespace platform::android

namespace platform::android {

void SimulatedGameUtil::PostToBridge(std::string method, std::string message) {
    // The task owns both strings and does not capture this object, so it needs no lock when it
    // runs.
    thread_.Post([method = std::move(method), message = std::move(message)] {
        NativeMessageRouter::Send(kBridgeObject, method, message);
    });
}

// The fill is read at load time and the revenue at show time, so a new revenue also applies to an
// ad already loaded. Passing false does not unload such an ad.
void SimulatedGameUtil::ScriptAppOpenAd(bool fills, std::int64_t revenueMicros) {
    appOpenFills_ = fills;
    appOpenRevenue_ = revenueMicros;
}

void SimulatedGameUtil::CloseAppOpenAd() {
    // Clearing the flag in one step lets an ad be dismissed only once; a second close posts
    // nothing. From here on loads can fill again.
    if (!appOpenShowing_.exchange(false)) return;
    std::string unit;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        unit = appOpenUnit_;
    }
    PostToBridge("onAppOpenAdDismiss", unit + ";" + kAppOpenSource);
}

// The request is posted whether or not an ad is loaded or on screen; no flag is read or changed.
void SimulatedGameUtil::AppCameToForeground() { PostToBridge("showOpenAd", "resume"); }

void SimulatedGameUtil::SetConsentAnswer(std::string answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    consentAnswer_ = std::move(answer);
}

} // namespace platform::android
