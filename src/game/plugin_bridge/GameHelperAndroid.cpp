/*
 * Each operation forwards to a static Java method through one of two templates: CallWithActivity
 * puts the host activity before the arguments, CallPlain sends the arguments alone. Which one fits
 * depends on the Java method's parameters. The exceptions are Share, which builds an Android
 * intent itself, and checkPackageAppIsPresent, which makes no call. Java method names are plain
 * strings that the compiler can't check, and several differ from the C++ names, so keep their
 * spelling when renaming anything here.
 */
#include "plugin_bridge/GameHelperAndroid.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/PlayerClass.h"

namespace zentrik::sdk {

namespace {

using platform::android::AndroidJavaClass;
using platform::android::AndroidJavaObject;

// One static call through a throwaway instance of the utility class, the host
// activity first. The references go in the reverse order of their taking
// (instance, activity, player class), also when a step fails.
template <typename R, typename... Args>
R CallWithActivity(const char* javaClass, const char* method, Args&&... args) {
    AndroidJavaClass player(platform::android::kPlayerClass);
    AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>(platform::android::kCurrentActivityField);
    AndroidJavaObject util(javaClass);
    // The activity is added here, so callers pass just the remaining arguments: Vibrate(30, 100)
    // reaches Java as vibrate(activity, 30, 100). With R = void the return of a void expression is
    // still valid C++, so one template serves both kinds of call.
    return util.CallStatic<R>(method, activity, std::forward<Args>(args)...);
}

// The counterpart for Java methods that take no activity. R appears in no parameter and can't be
// deduced, so each caller has to name it; the argument types are deduced.
template <typename R, typename... Args>
R CallPlain(const char* javaClass, const char* method, Args&&... args) {
    AndroidJavaObject util(javaClass);
    return util.CallStatic<R>(method, std::forward<Args>(args)...);
}

constexpr const char* kGameUtil = GameHelperAndroid::kGameUtilClass;

} // namespace

// The one operation that goes to the time utility class; the others that use the templates go to
// kGameUtil.
std::int64_t GameHelperAndroid::CurrentTimeMilisReal() {
    return CallWithActivity<std::int64_t>(kTimeUtilClass, "getTimeLocal");
}

std::optional<std::string> GameHelperAndroid::getLanguageCode() {
    return CallWithActivity<std::optional<std::string>>(kGameUtil, "getLanguageCode");
}

std::optional<std::string> GameHelperAndroid::getDetectedCountryCode() {
    return CallWithActivity<std::optional<std::string>>(kGameUtil, "getDetectedCountryCode");
}

int GameHelperAndroid::isVn() { return CallWithActivity<int>(kGameUtil, "isVn"); }

void GameHelperAndroid::getAdsIdentify() { CallWithActivity<void>(kGameUtil, "getAdsIdentify"); }

void GameHelperAndroid::Vibrate(int amply, int lenght) { CallWithActivity<void>(kGameUtil, "vibrate", amply, lenght); }

void GameHelperAndroid::configAppOpenAd(int timeBg, int orien) { CallPlain<void>(kGameUtil, "configAppOpenAd", timeBg); }

void GameHelperAndroid::loadAppOpenAd(const std::string& adUnitId) {
    CallPlain<void>(kGameUtil, "loadAppOpenAd", adUnitId);
}

bool GameHelperAndroid::isAppOpenAdLoaded() { return CallPlain<bool>(kGameUtil, "isAppOpenAdLoaded"); }

bool GameHelperAndroid::showAppOpenAd() { return CallPlain<bool>(kGameUtil, "showAppOpenAd"); }

void GameHelperAndroid::appReview() { CallWithActivity<void>(kGameUtil, "appReview"); }

void GameHelperAndroid::showCMP(bool istest) { CallWithActivity<void>(kGameUtil, "ShowconsentCMP", istest); }

void GameHelperAndroid::setupEnviromentNotify(const std::string& nameAc, const std::string& nameIcon) {
    CallWithActivity<void>(kGameUtil, "setupEnviromentNotify", nameAc, nameIcon);
}

// The Java name is setupPushNotify, not a form of the C++ name; search for the string when tracing
// this call into the plugin.
void GameHelperAndroid::setupLocalNotifyNotify(const std::string& dataNoti) {
    CallWithActivity<void>(kGameUtil, "setupPushNotify", dataNoti);
}

// For example, pushNotify(60, "Hi", "Come back") reaches Java as pushNoti(activity, "Hi", "Come
// back", 60). Title and message are both strings, so swapping them would still compile.
int GameHelperAndroid::pushNotify(int timeFireInseconds, const std::string& title, const std::string& message) {
    // The plugin takes the time last.
    return CallWithActivity<int>(kGameUtil, "pushNoti", title, message, timeFireInseconds);
}

void GameHelperAndroid::cancelNoti(const std::string& ids) { CallWithActivity<void>(kGameUtil, "cancelNoti", ids); }

// The Java names of this operation and the next differ in one letter pair, cb and cf: this one
// takes no argument, the other takes the flag.
void GameHelperAndroid::sendFlagCheckMaxAdsErr() { CallPlain<void>(kGameUtil, "cbCheckAdErr"); }

void GameHelperAndroid::cfCheckAdErr(bool isCheck) { CallPlain<void>(kGameUtil, "cfCheckAdErr", isCheck); }

bool GameHelperAndroid::checkPackageAppIsPresent(const std::string& pkg) { return false; }

int GameHelperAndroid::getFreeMem() { return CallWithActivity<int>(kGameUtil, "getFreeMem"); }

void GameHelperAndroid::switchFlash(bool isOn) { CallWithActivity<void>(kGameUtil, "switchFlash", isOn); }

bool GameHelperAndroid::isContainDeviceTest(const std::string& deviceId) {
    return CallPlain<bool>(kGameUtil, "isContainDeviceId", deviceId);
}

std::optional<std::string> GameHelperAndroid::getCountryCode(bool isRequestPermission) {
    return CallWithActivity<std::optional<std::string>>(kGameUtil, "getCountryCode", isRequestPermission);
}

void GameHelperAndroid::fixbugBanner() { CallPlain<void>(kGameUtil, "fixBannerBug"); }

void GameHelperAndroid::ScreenInfo() { CallWithActivity<void>(kGameUtil, "ScreenInfo"); }

// Works on Android's own Intent class instead of the plugin's utility. The intent is filled step
// by step (action and type, subject and body, optional link) and handed to the activity last, so
// an exception in an earlier step leaves nothing opened.
void GameHelperAndroid::Share(const std::string& body, const std::string& subject, const std::optional<std::string>& url,
                              const std::vector<std::string>& filePaths, const std::string& mimeType, bool chooser,
                              const std::string& chooserText) {
    engine::Log::Info("travok: GameHelperAndroid Share 1");
    AndroidJavaClass intentClass("android.content.Intent");
    AndroidJavaObject intent("android.content.Intent");
    // Intent's setters return the Intent itself, hence the object return type. The result can be
    // dropped, because the call has already changed intent in place; the same holds for setType
    // and putExtra below.
    intent.Call<AndroidJavaObject>("setAction", intentClass.GetStatic<std::string>("ACTION_SEND"));
    intent.Call<AndroidJavaObject>("setType", mimeType);

    engine::Log::Info("travok: GameHelperAndroid Share 2");
    intent.Call<AndroidJavaObject>("putExtra", intentClass.GetStatic<std::string>("EXTRA_SUBJECT"), subject);
    intent.Call<AndroidJavaObject>("putExtra", intentClass.GetStatic<std::string>("EXTRA_TEXT"), body);

    engine::Log::Info("travok: GameHelperAndroid Share 3");
    // A missing and an empty url are treated alike: the extra is left out and the share goes on
    // with subject and body. The null test must come first, since url is dereferenced after it.
    if (url && !url->empty()) {
        AndroidJavaClass uriClass("android.net.Uri");
        // EXTRA_STREAM carries a Uri, not a string, so the text is parsed before it is attached.
        AndroidJavaObject uri = uriClass.CallStatic<AndroidJavaObject>("parse", *url);
        intent.Call<AndroidJavaObject>("putExtra", intentClass.GetStatic<std::string>("EXTRA_STREAM"), uri);
    }

    engine::Log::Info("travok: GameHelperAndroid Share 4");
    AndroidJavaClass player(platform::android::kPlayerClass);
    AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>(platform::android::kCurrentActivityField);
    if (chooser) {
        // createChooser wraps the intent in a second one, so every extra has to be set before this
        // point. chooserText is the chooser's title and has no effect in the other branch.
        AndroidJavaObject chooserIntent = intentClass.CallStatic<AndroidJavaObject>("createChooser", intent, chooserText);
        activity.Call("startActivity", chooserIntent);
    } else {
        activity.Call("startActivity", intent);
    }
}

} // namespace zentrik::sdk
