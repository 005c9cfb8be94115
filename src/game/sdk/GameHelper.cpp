/*
 * Puts device services behind one component: plugin calls, device facts, links, vibration,
 * notifications, app-open ads and consent. Awake loads the stored facts and registers receivers
 * for the plugin's answers; Start then applies a known country to the ads or asks the plugin for
 * one. The country code and advertising id sit in Facts behind a mutex, so an answer may arrive on
 * another thread, while the preferences and ad settings that follow from it are handed to the main
 * thread. Plugin calls made through TryPlugin turn an exception into a log line and a default
 * answer.
 */
#include "sdk/GameHelper.h"

#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

#include "ad_networks/AdsFbEcpmDF.h"
#include "ads/AdsHelper.h"
#include "ads/App_Open_ad_Orien.h"
#include "ads/GameAdsHelperBridge.h"
#include "core/MutilLanguage.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/loop/Time.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "platform/services/UrlOpener.h"
#include "plugin_bridge/GameHelperAndroid.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameRes.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/PlayerPrefsBase.h"
#include "sdk/SDKManager.h"

namespace zentrik::sdk {

// Shared so that its lifetime doesn't hang on the component alone: receivers keep a weak pointer,
// and one that is running holds the facts until it finishes.
struct GameHelper::Facts {
    mutable std::mutex mutex;
    std::string countryCode;  // guarded by mutex
    std::string adsIdentify;  // guarded by mutex
};

namespace {

using platform::android::NativeMessageRouter;

PlayerPrefsBase& Prefs() { return PlayerPrefsBase::Instance(); }

// What the log says of an advertising id: only whether there is one.
const char* Redacted(const std::string& adsId) { return adsId.empty() ? "<empty>" : "<set>"; }

// Runs one plugin call; a failing call is logged and answers false.
bool TryPlugin(std::string_view operation, const std::function<void()>& call) {
    // True means only that the call returned without throwing, not that the plugin answered yes.
    // The call runs before this function returns, so callers may capture locals by reference; such
    // a local keeps its initial value when the call throws.
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("travok: GameHelper ").append(operation).append(" failed: ").append(e.what()));
    } catch (...) {
        engine::Log::Warning(std::string("travok: GameHelper ").append(operation).append(" failed"));
    }
    return false;
}

// A text answer of the plugin; empty text when it gives none or fails.
std::string PluginText(std::string_view operation, const std::function<std::optional<std::string>()>& call) {
    // A throw leaves this unset, which then looks the same as a plugin that gave no answer.
    std::optional<std::string> answer;
    TryPlugin(operation, [&] { answer = call(); });
    return answer.value_or("");
}

// Hands work to the main thread. Any thread; without a queue the work is
// dropped with one log line.
void OnMainThread(std::string_view what, std::function<void()> action) {
    // The try covers getting the dispatcher and queueing, not the action itself, which the queue
    // runs.
    try {
        MainThreadDispatcher::Instance().Enqueue(std::move(action));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("travok: GameHelper ").append(what).append(" dropped: ").append(e.what()));
    }
}

// The first app-open ad's end: the cover goes, time runs again and the game
// is told to resume.
void HideFirstAdCover() {
    SDKManager* sdk = SDKManager::Instance.get();
    if (sdk && sdk->PopupShowFirstAds) sdk->PopupShowFirstAds->SetActive(false);
}

void EndFirstAd() {
    HideFirstAdCover();
    SDKManager* sdk = SDKManager::Instance.get();
    // The manager is tested at each use rather than once with an early return, so the time scale
    // goes back to 1 even when there is no SDKManager.
    if (sdk) sdk->flagTimeScale = 0;
    engine::Time::set_timeScale(1.0f);
    if (sdk && sdk->CBPauseGame) sdk->CBPauseGame(false);
}

// The lower-floor network's splash interstitial.
void OnFirstAdLowerState(AD_State state) {
    // A failed show ends the first ad just as a close does; otherwise the game would stay paused
    // behind an ad that never came. A successful show only lifts the cover and leaves time and
    // pause alone until the close.
    if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE)
        EndFirstAd();
    else if (state == AD_State::AD_SHOW)
        HideFirstAdCover();
}

// The ad facade's splash interstitial (first or second show).
void OnFirstAdFacadeState(AD_State state) {
    // The second show reports its failure and close through states of their own, and these must
    // end the first ad too.
    if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE || state == AD_State::AD_SHOW_FAIL2 ||
        state == AD_State::AD_CLOSE2)
        EndFirstAd();
    else if (state == AD_State::AD_SHOW)
        HideFirstAdCover();
}

bool IsAllowedLink(std::string_view url) {
    const std::string lower = engine::ToLowerInvariant(url);
    for (std::string_view scheme : GameHelper::kAllowedLinkSchemes)
        if (lower.size() > scheme.size() && lower.starts_with(scheme)) return true;
    return false;
}

} // namespace

// Created here rather than in Awake, so the getters always have facts to lock.
GameHelper::GameHelper() : facts_(std::make_shared<Facts>()) {}

std::string GameHelper::countryCode() const {
    std::lock_guard<std::mutex> lock(facts_->mutex);
    // The copy is made while the lock is held, so the caller's string doesn't change when a new
    // answer comes in.
    return facts_->countryCode;
}

std::string GameHelper::AdsIdentify() const {
    std::lock_guard<std::mutex> lock(facts_->mutex);
    return facts_->adsIdentify;
}

// --- creation and start-up ---

void GameHelper::Awake() {
    // The first component to wake becomes the instance. A later one leaves here without receivers,
    // and Start turns it away by the same test.
    if (Instance) return;
    Instance = this;
    gameObject()->set_name(kObjectName);

    // The plugin's answers reach the shared facts, never this component.
    std::weak_ptr<Facts> facts = facts_;
    // The tokens are kept because OnDestroy needs them to unregister.
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, kMethodAdsIdentify,
                                                       [facts](const std::string& id) {
                                                           if (auto f = facts.lock()) ApplyAdsIdentify(*f, id);
                                                       }));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, kMethodCountryCode,
                                                       [facts](const std::string& code) {
                                                           if (auto f = facts.lock()) ApplyCountryCode(*f, code);
                                                       }));

    deviceid = engine::SystemInfo::deviceUniqueIdentifier();
    std::string adsId = Prefs().getString(kKeyAdsIdentify, "");
    {
        std::lock_guard<std::mutex> lock(facts_->mutex);
        facts_->countryCode = Prefs().getString(kKeyCountryCode, "");
    }
    languageCode = Prefs().getString(kKeyLanguageCode, CountryDefault);
    isAlowShowAppOpenAd = true;

    // An id with this prefix counts as no id. Clearing it makes Start ask the plugin again, since
    // the length is then below 2.
    if (adsId.starts_with(kZeroedAdsIdPrefix))
        adsId.clear();
    else
        engine::Log::Info(std::string("travok: GameHelper AdsIdentify=") + Redacted(adsId));
    {
        std::lock_guard<std::mutex> lock(facts_->mutex);
        facts_->adsIdentify = adsId;
    }

    // This replaces the language read above with the plugin's answer. If that is empty, the next
    // line puts in CountryDefault before the language resources are initialised.
    getLanguageCode();
    if (languageCode.empty()) languageCode = CountryDefault;

    FIRhelper::checkGroupTier(countryCode());
    MutilLanguage::Instance().setDeviceLanguageCode(languageCode);
    MutilLanguage::Instance().initRes();
}

void GameHelper::Start() {
    if (Instance.get() != this) return;
    AdsHelper* ads = AdsHelper::Instance.get();
    if (ads) ads->configWithRegion(false);

    const std::string code = countryCode();
    // A country kept from an earlier run is applied at once. An empty code or CountryDefault
    // counts as unknown and sends the question to the plugin instead.
    if (!code.empty() && code != CountryDefault) {
        if (ads) ads->FbntFullECPMdefault = AdsFbEcpmDF::getDefault(code);
        FIRhelper::checkGroupTier(code);
        engine::Log::Info("travok: GameHelper Start countryCode=" + code);
    } else {
        getCountryCode();
    }

    // Nothing is returned here: the id arrives later through the receiver registered in Awake,
    // which ends in ApplyAdsIdentify.
    if (AdsIdentify().size() < 2) getAdsIdentify();
}

void GameHelper::OnDestroy() {
    for (NativeMessageRouter::Token token : receivers_) NativeMessageRouter::Unregister(token);
    receivers_.clear();
}

// --- device facts ---

void GameHelper::getLanguageCode() {
    const std::string code =
        engine::ToLowerInvariant(PluginText("getLanguageCode", [] { return GameHelperAndroid::getLanguageCode(); }));
    languageCode = code;
    Prefs().setString(kKeyLanguageCode, code);
    engine::Log::Info("travok: GameHelper getLanguageCode=" + code);
}

void GameHelper::getCountryCode() {
    const std::string code = engine::ToLowerInvariant(
        PluginText("getDetectedCountryCode", [] { return GameHelperAndroid::getDetectedCountryCode(); }));
    {
        // The lock is held for the assignment only, so the log, preferences and plugin calls below
        // run without it. This sets the code in memory; ApplyCountryCode is where it is written to
        // the preferences.
        std::lock_guard<std::mutex> lock(facts_->mutex);
        facts_->countryCode = code;
    }
    engine::Log::Info("travok: GameHelper getCountryCode countryCode=" + code);

    int flag = getFlagVn();
    // A Vietnamese country code settles the flag without asking isVn. With another code, isVn is
    // asked unless the stored flag already says kFlagVnInVietnam, so that value, once stored, is
    // kept even if the country code later differs.
    if (code == kCountryVietnam) {
        flag = kFlagVnInVietnam;
        Prefs().setInt(kKeyFlagVn, flag);
        FIRhelper::logEvent(engine::Format("check_isvna1{0}_{1}", code, flag));
    }
    if (flag != kFlagVnInVietnam) {
        // A failed region check leaves the flag as it was, to be asked again.
        int answer = flag;
        if (TryPlugin("isVn", [&] { answer = GameHelperAndroid::isVn(); })) {
            flag = answer;
            Prefs().setInt(kKeyFlagVn, flag);
            FIRhelper::logEvent(engine::Format("check_isvna2{0}_{1}", code, flag));
        }
    }
    engine::Log::Info(engine::Format("travok: GameHelper getCountryCode iam={0}", flag));
}

void GameHelper::getAdsIdentify() {
    engine::Log::Info("travok: GameHelper call getAdsIdentify");
    TryPlugin("getAdsIdentify", [] { GameHelperAndroid::getAdsIdentify(); });
}

// Takes the same path as the router's receiver, so a direct call and a plugin message have the
// same effect.
void GameHelper::HandleGetAdsIdentify(const std::string& adsId) { ApplyAdsIdentify(*facts_, adsId); }

void GameHelper::HandleGetCountryCode(const std::string& code) { ApplyCountryCode(*facts_, code); }

void GameHelper::ApplyAdsIdentify(Facts& facts, const std::string& adsId) {
    {
        // AdsIdentify() gives the new id as soon as this block ends, while the preference follows
        // when the main thread reaches the queued work. Logging and queueing stay outside the
        // lock.
        std::lock_guard<std::mutex> lock(facts.mutex);
        facts.adsIdentify = adsId;
    }
    engine::Log::Info(std::string("travok: GameHelper HandleGetAdsIdentify AdsIdentify=") + Redacted(adsId));
    OnMainThread("HandleGetAdsIdentify", [adsId] { Prefs().setString(kKeyAdsIdentify, adsId); });
}

void GameHelper::ApplyCountryCode(Facts& facts, const std::string& code) {
    const std::string newCode = engine::ToLowerInvariant(code);
    std::string oldCode;
    {
        std::lock_guard<std::mutex> lock(facts.mutex);
        // Reading the old code and writing the new one under a single lock means that two answers
        // arriving together can't both compare themselves with the same predecessor.
        oldCode = std::exchange(facts.countryCode, newCode);
    }
    // Captures the two strings by value and nothing of the facts or the component, so the work can
    // still run after both are gone.
    OnMainThread("HandleGetCountryCode", [oldCode, newCode] {
        engine::Log::Info("travok: GameHelper HandleGetCountryCode countryCode=" + newCode);
        Prefs().setString(kKeyCountryCode, newCode);
        AdsHelper* ads = AdsHelper::Instance.get();
        // The region setup is repeated only for a real change: "us" after "us" skips it, "us"
        // after an empty code runs it. The ad floor and group tier below are set again either way.
        if (ads && oldCode != newCode) ads->configWithRegion(false);
        if (ads) ads->FbntFullECPMdefault = AdsFbEcpmDF::getDefault(newCode);
        FIRhelper::checkGroupTier(newCode);
    });
}

// The default marks a device whose region was never stored, which getCountryCode tells apart from
// the in-Vietnam flag.
int GameHelper::getFlagVn() { return Prefs().getInt(kKeyFlagVn, kFlagVnNeverAsked); }

bool GameHelper::isContainDeviceTest(const std::string& deviceId) {
    bool contained = false;
    TryPlugin("isContainDeviceTest", [&] { contained = GameHelperAndroid::isContainDeviceTest(deviceId); });
    return contained;
}

bool GameHelper::checkPackageAppIsPresent(const std::string& package) {
    return GameHelperAndroid::checkPackageAppIsPresent(package);
}

// --- links ---

void GameHelper::OpenCheckedLink(std::string_view operation, const std::string& url) {
    // A refused link is logged and dropped; the caller isn't told, as nothing is returned.
    if (!IsAllowedLink(url)) {
        engine::Log::Warning(std::string("travok: GameHelper ")
                                 .append(operation)
                                 .append(" refused a link that is not https:// or market://: ")
                                 .append(url));
        return;
    }
    platform::services::UrlOpener::Current().OpenURL(url);
}

void GameHelper::gotoStore(const std::string& appId) {
    // The formatted store link passes the same scheme check as a link given from outside.
    OpenCheckedLink("gotoStore", engine::Format(kLinkStoreFormat, appId));
}

void GameHelper::gotoLink(const std::string& url) { OpenCheckedLink("gotoLink", url); }

std::string GameHelper::getlinkStore() { return engine::Format(kLinkStoreFormat, engine::Application::identifier()); }

std::string GameHelper::getlinkHttpStore() {
    return engine::Format(AppConfig::urlstorehttp, engine::Application::identifier());
}

void GameHelper::openFanpage(const std::string& pageId) {
    // With the social app installed the page opens through the app's link format, else through the
    // web format.
    const char* format = checkPackageAppIsPresent(kSocialAppPackage) ? kFanpageAppFormat : kFanpageWebFormat;
    platform::services::UrlOpener::Current().OpenURL(engine::Format(format, pageId));
}

void GameHelper::rate() { appReview(); }

// True says that the request went through without an exception, not that the player left a review.
bool GameHelper::appReview() { return TryPlugin("appReview", [] { GameHelperAndroid::appReview(); }); }

// --- device services ---

std::int64_t GameHelper::CurrentTimeMilisReal() { return GameHelperAndroid::CurrentTimeMilisReal(); }

int GameHelper::getFreeMem() {
    // Zero is also the answer when the plugin call fails, so it can't be read as a measured value.
    int freeMem = 0;
    TryPlugin("getFreeMem", [&] { freeMem = GameHelperAndroid::getFreeMem(); });
    return freeMem;
}

float GameHelper::getScreenWidth() { return static_cast<float>(engine::Screen::width()); }

void GameHelper::switchFlash(bool isOn) {
    TryPlugin("switchFlash", [isOn] { GameHelperAndroid::switchFlash(isOn); });
}

// A constant: the device is not asked.
int GameHelper::getFreeDisk() { return kFreeDiskAlways; }

bool GameHelper::checkLvXaDu() { return true; }

void GameHelper::ScreenInfo() {}

bool GameHelper::deleteImagesFromImessage(const std::vector<std::string>& names) { return false; }

bool GameHelper::deleteImageFromImessage(const std::string& name) { return false; }

bool GameHelper::shareImages2Imessage(const std::vector<std::string>& names,
                                      const std::vector<std::vector<std::uint8_t>>& datas) {
    return false;
}

bool GameHelper::shareImage2Imessage(const std::string& name, const std::vector<std::uint8_t>& data) { return false; }

// --- vibration and notifications ---

GameHelper::Vibration GameHelper::VibrationOf(Type_vibreate type) {
    // Each pair is amplitude, then duration in milliseconds: Vib_Heavy runs at 100 for 70 ms.
    // Error, Success and Waring pass -1 in the amplitude's place. Having no default case lets a
    // compiler warn about an enumerator that isn't handled, while a value outside the enum still
    // reaches the final return.
    switch (type) {
        case Type_vibreate::Vib_Max: return {100, 200};
        case Type_vibreate::Vib_Error: return {-1, 70};
        case Type_vibreate::Vib_Success: return {-1, 60};
        case Type_vibreate::Vib_Waring: return {-1, 50};
        case Type_vibreate::Vib_Light: return {70, 40};
        case Type_vibreate::Vib_Medium: return {85, 55};
        case Type_vibreate::Vib_Heavy: return {100, 70};
        case Type_vibreate::Vib_Min: break;
    }
    return {60, 35};  // Vib_Min, and any other value
}

void GameHelper::Vibrate(Type_vibreate type) {
    // Vibration is on until a 0 is stored: a missing setting reads as 1, and other non-zero values
    // count as on as well.
    if (Prefs().getInt(KeyConfigVibrate, 1) == 0) return;
    const Vibration v = VibrationOf(type);
    TryPlugin("Vibrate", [v] { GameHelperAndroid::Vibrate(v.amplitude, v.durationMs); });
}

// Vibrate reads the setting on each call, so a change holds from the next vibration.
void GameHelper::ChangeSettingVibrate(int value) { Prefs().setInt(KeyConfigVibrate, value); }

int GameHelper::pushNotify(int timeFireInseconds, const std::string& title, const std::string& message) {
    engine::Log::Info(engine::Format("travok: GameHelper pushNotify when={0}, title={1}, msg={2}", timeFireInseconds,
                                     title, message));
    // Stays -1 when the plugin call fails.
    int id = -1;
    TryPlugin("pushNotify", [&] { id = GameHelperAndroid::pushNotify(timeFireInseconds, title, message); });
    return id;
}

void GameHelper::cancelNoti(const std::string& idsNoti) {
    engine::Log::Info("travok: GameHelper cancelNoti idsNoti=" + idsNoti);
    TryPlugin("cancelNoti", [&] { GameHelperAndroid::cancelNoti(idsNoti); });
}

// --- ads and consent ---

bool GameHelper::showAppOpenAdFirst(int flagShow, bool allow2) {
    engine::Log::Info(
        engine::Format("travok: ads open GameHelper showAppOpenAdFirst isAlowShowAppOpenAd={0} flagShow={1} low2={2}",
                       isAlowShowAppOpenAd, flagShow, allow2));
    AdsHelper* ads = AdsHelper::Instance.get();
    // A refusal also re-arms the permission, so setting isAlowShowAppOpenAd to false holds back
    // one call, not the ones after it.
    if (!isAlowShowAppOpenAd || !ads || ads->isShowOpenAds(true) <= 0) {
        isAlowShowAppOpenAd = true;
        return false;
    }

    bool shown = false;
    // The flag picks the route: 1 tries only the lower-floor network, 2 tries it and then the
    // facade, 3 and above go straight to the facade, and values below 1 skip both. When no
    // interstitial shows, the app-open ad is the last resort. The facade receives the flag less 3,
    // so 2 arrives as -1 and 3 as 0.
    if ((flagShow == 1 || flagShow == 2) && ads->adsAdmobMyLower)
        shown = ads->adsAdmobMyLower->showFull(kPlacementSplash, 0.0f, false, OnFirstAdLowerState);
    if (flagShow >= 2 && !shown) {
        if (ads->showFull(kPlacementSplash, GameRes::LevelCommon(), 0, flagShow - 3, 0, false, false, false,
                          OnFirstAdFacadeState, false, allow2))
            return true;
    }
    // The lower-floor ad was accepted; its end comes back through OnFirstAdLowerState, which
    // resumes the game.
    if (shown) return true;

    // The placement is set before the show, so it is already in force while the app-open ad
    // starts.
    if (SDKManager* sdk = SDKManager::Instance.get()) sdk->currPlacement = kPlacementSplash;
    return showAppOpenAd();
}

void GameHelper::configAppOpenAd(int timeBg) {
    // The plugin takes only the background time; the orientation is not sent.
    TryPlugin("configAppOpenAd", [timeBg] {
        GameHelperAndroid::configAppOpenAd(timeBg, static_cast<int>(App_Open_ad_Orien::Orien_Portraid));
    });
}

void GameHelper::loadAppOpenAd() {
    AdsHelper* ads = AdsHelper::Instance.get();
    // The ad-unit id lives in the facade, so without one there is nothing to load.
    if (!ads) {
        engine::Log::Warning("travok: GameHelper loadAppOpenAd without an ad facade: no app-open ad-unit id");
        return;
    }
    const std::string adUnitId = ads->OpenAdIdAndroid;
    TryPlugin("loadAppOpenAd", [&adUnitId] { GameHelperAndroid::loadAppOpenAd(adUnitId); });
}

bool GameHelper::isAppOpenAdLoaded() {
    bool loaded = false;
    TryPlugin("isAppOpenAdLoaded", [&] { loaded = GameHelperAndroid::isAppOpenAdLoaded(); });
    return loaded;
}

bool GameHelper::showAppOpenAd() {
    // False covers both a plugin that showed nothing and a call that threw.
    bool shown = false;
    TryPlugin("showAppOpenAd", [&] { shown = GameHelperAndroid::showAppOpenAd(); });
    return shown;
}

void GameHelper::cfCheckAdErr(bool isCheck) {
    TryPlugin("cfCheckAdErr", [isCheck] { GameHelperAndroid::cfCheckAdErr(isCheck); });
}

bool GameHelper::isRequestIDFA() {
    engine::Log::Info(
        engine::Format("travok: GameHelper requestIDFA lvshowrequest={0}", Prefs().getInt(kKeyRequestIdfa, 0)));
    // The stored value is only logged; the answer doesn't depend on it.
    return false;
}

void GameHelper::requestIDFA() { Prefs().setInt(kKeyRequestIdfa, -1); }

bool GameHelper::showCMP() {
    // Once the form was opened by this component, or the stored value is above 0, it isn't opened
    // again. The bridge is told in that case too, so the caller's flow goes on without a form.
    if (isShowCMP || Prefs().getInt(kKeyShowCmp, 0) > 0) {
        GameAdsHelperBridge::onNotShowCMP();
        return false;
    }
    // Set before the plugin runs, so a second call that arrives while the form is opening takes
    // the branch above.
    isShowCMP = true;
    if (!TryPlugin("showCMP", [] { GameHelperAndroid::showCMP(false); })) {
        // The form did not open: the game goes on as without it, and a later
        // call may try again.
        isShowCMP = false;
        GameAdsHelperBridge::onNotShowCMP();
        return false;
    }
    return true;
}

} // namespace zentrik::sdk
