/*
 * Receives the plugin's messages on app-open ads, consent, tracking and focus and passes them to
 * the ad facade, the device helper and the event listeners. Awake registers a receiver for each
 * table row; a receiver only queues its message, and AdsProcessCB later runs the matching handler.
 * A resume message goes through _showOpenAds, which starts an ad and freezes game time. The freeze
 * ends with the dismiss or failure message of an app-open ad, or with the final state of an
 * interstitial. Messages with several values are split at semicolons, and their handlers check the
 * field count before indexing.
 */
#include "ads/GameAdsHelperBridge.h"

#include <charconv>
#include <exception>
#include <utility>

#include "ads/AD_State.h"
#include "ads/AdsHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "plugin_bridge/GameHelperAndroid.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"
#include "sdk/GameRes.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkUtil.h"

namespace {

using zentrik::sdk::AD_State;
using zentrik::sdk::AdsHelper;
using zentrik::sdk::AdsProcessCB;
using zentrik::sdk::FIRhelper;
using zentrik::sdk::GameHelper;
using zentrik::sdk::SDKManager;
using zentrik::sdk::SdkUtil;

using Handler = void (GameAdsHelperBridge::*)(const std::string&);

// Pairs a plugin method name with its handler. The iOS consent names point at the Android
// handlers, so both platforms end in the same code.
struct BridgeMessage {
    const char* method;
    Handler handler;
};

// Every message the plugin sends to the bridge, by the method name it uses.
constexpr BridgeMessage kBridgeMessages[] = {
    {"showOpenAd", &GameAdsHelperBridge::showOpenAd},
    {"onAppOpenAdLoad", &GameAdsHelperBridge::onAppOpenAdLoad},
    {"onAppOpenAdLoadResult", &GameAdsHelperBridge::onAppOpenAdLoadResult},
    {"onAppOpenAdPaidEvent", &GameAdsHelperBridge::onAppOpenAdPaidEvent},
    {"onAppOpenAdImpression", &GameAdsHelperBridge::onAppOpenAdImpression},
    {"onAppOpenAdClicked", &GameAdsHelperBridge::onAppOpenAdClicked},
    {"onAppOpenAdShowFailed", &GameAdsHelperBridge::onAppOpenAdShowFailed},
    {"onAppOpenAdDismiss", &GameAdsHelperBridge::onAppOpenAdDismiss},
    {"requestIDFACallBack", &GameAdsHelperBridge::requestIDFACallBack},
    {"sendFlagCheckMaxAdsErr", &GameAdsHelperBridge::sendFlagCheckMaxAdsErr},
    {"gameIsBecomeActive", &GameAdsHelperBridge::gameIsBecomeActive},
    {"gameIsResignActive", &GameAdsHelperBridge::gameIsResignActive},
    {"AndroidCBOnShowCMP", &GameAdsHelperBridge::AndroidCBOnShowCMP},
    {"AndroidCBCMP", &GameAdsHelperBridge::AndroidCBCMP},
    {"iOSCBOnShowCMP", &GameAdsHelperBridge::AndroidCBOnShowCMP},
    {"iOSCBCMP", &GameAdsHelperBridge::AndroidCBCMP},
};

// A decimal integer field; 0 when it does not read.
template <class Int>
Int BridgeNumber(const std::string& field) {
    Int value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // The whole field must be a number that fits: "12" gives 12, while "12a", an empty field and
    // an overflowing value give 0.
    return ec == std::errc() && ptr == end ? value : 0;
}

// Ends the freeze of a resume interstitial on its final states.
void BridgeOnResumeFullEnd(AD_State state, bool reloadAppOpenAd) {
    // Other states, such as those reported while the ad is still up, must leave the game frozen.
    if (state != AD_State::AD_SHOW_FAIL && state != AD_State::AD_CLOSE && state != AD_State::AD_SHOW_FAIL2 &&
        state != AD_State::AD_CLOSE2)
        return;
    if (SDKManager* sdk = SDKManager::Instance.get()) {
        sdk->closeWaitShowFull();
        sdk->flagTimeScale = 0;
        if (sdk->CBPauseGame) sdk->CBPauseGame(false);
    }
    // Outside the manager check, so time runs again even when no SDKManager exists.
    engine::Time::set_timeScale(1.0f);
    // Set only when the interstitial stood in for an app-open ad that did not start, so that one
    // can be ready for the next resume.
    if (reloadAppOpenAd)
        if (GameHelper* device = GameHelper::Instance.get()) device->loadAppOpenAd();
}

} // namespace

void GameAdsHelperBridge::Awake() {
    // A second bridge registers nothing, otherwise each message would be handled twice.
    if (Instance) return;
    Instance = this;
    gameObject()->set_name(kObjectName);
    for (const BridgeMessage& message : kBridgeMessages) {
        const std::string method = message.method;
        const Handler handler = message.handler;
        // Messages can still wait in the queue when the bridge goes; the reference then yields
        // null and the message is skipped.
        engine::Ref<GameAdsHelperBridge> self(this);
        receivers_.push_back(platform::android::NativeMessageRouter::Register(
            kObjectName, method, [self, method, handler](const std::string& msg) {
                // The plugin's thread: only the queue is touched here.
                try {
                    AdsProcessCB::Instance().Enqueue([self, handler, msg] {
                        if (GameAdsHelperBridge* bridge = self.get()) (bridge->*handler)(msg);
                    });
                } catch (const std::exception& error) {
                    // The message is lost but named in the log, and the exception stops here
                    // instead of passing into the plugin's call.
                    engine::Log::Error("travok: GameAdsHelperBridge " + method + " dropped: " + error.what());
                }
            }));
    }
}

void GameAdsHelperBridge::OnDestroy() {
    // The tokens are the bridge's own registrations. A duplicate that left Awake early holds none
    // and is not Instance, so its end leaves the working bridge registered.
    for (const auto token : receivers_) platform::android::NativeMessageRouter::Unregister(token);
    receivers_.clear();
    if (Instance.get() == this) Instance.reset();
}

std::vector<std::string> GameAdsHelperBridge::Fields(std::string_view msg) {
    std::vector<std::string> fields;
    for (const std::string_view field : engine::Split(msg, ';')) fields.emplace_back(field);
    return fields;
}

// Handlers report under the placement current when their message is handled; without an SDKManager
// the default open-ad name is used.
std::string GameAdsHelperBridge::currentPlacement() {
    const SDKManager* sdk = SDKManager::Instance.get();
    return sdk ? sdk->currPlacement : kPlacementOpenAdDefault;
}

void GameAdsHelperBridge::onNotShowCMP() {
    engine::Log::Info("travok: GameAdsHelperBridge onNotShowCMP");
    // Raises the same code 0 as AndroidCBOnShowCMP, with "0" as its text, so listeners waiting on
    // the consent form hear something when none is shown.
    CBRequestGDPR.Raise(0, "0");
}

// --- the plugin's app-open ad ---

void GameAdsHelperBridge::showOpenAd(const std::string& msg) { _showOpenAds(msg); }

// Returns true only when an ad has started; every refusal leaves time scale and the last-shown
// time as they were.
bool GameAdsHelperBridge::_showOpenAds(const std::string& msg) {
    engine::Log::Info("travok: GameAdsHelperBridge showOpenAd " + msg);
    AdsHelper* facade = AdsHelper::Instance.get();
    const bool showing = facade && facade->count4AdShowing() > 0;
    // The facade, the one-time block and the gap are asked in turn. With OpenAdDelTimeOpen at 30,
    // a resume 29,999 ms after the last ad is refused and one at 30,000 ms passes; a
    // tShowAppOpenAd of 0 skips the gap. Since allowed needs a facade, the code after the checks
    // can use the pointer without testing it.
    bool allowed = facade && facade->isShowOpenAds(false) > 0;
    if (allowed) {
        // A block (an ad click, the splash) costs exactly one resume ad.
        if (GameHelper* device = GameHelper::Instance.get(); device && !device->isAlowShowAppOpenAd) {
            device->isAlowShowAppOpenAd = true;
            allowed = false;
        }
    }
    // Resume ads keep their configured gap (seconds) between them.
    if (allowed && tShowAppOpenAd > 0 &&
        SdkUtil::CurrentTimeMilis() - tShowAppOpenAd < static_cast<std::int64_t>(facade->currConfig.OpenAdDelTimeOpen) * 1000)
        allowed = false;
    engine::Log::Info(engine::Format("travok: GameAdsHelperBridge showOpenAd showing={0} allowed={1}", showing, allowed));
    if (!allowed || showing) return false;

    GameHelper* device = GameHelper::Instance.get();
    auto appOpen = [facade, device] {
        // The start is reported only after the device accepts the show, so a missing ad leaves no
        // start without an end.
        if (!device || !device->showAppOpenAd()) return false;
        AdsHelper::onAdShowStart(kPlacementResume, kFormatOpenAd, kMediationAdmob, facade->OpenAdIdAndroid);
        return true;
    };
    auto interstitial = [facade](bool reloadAppOpenAd) {
        return facade->showFull(kPlacementResume, zentrik::sdk::GameRes::LevelCommon(), 0, 0, 0, false, false, false,
                                [reloadAppOpenAd](AD_State state) { BridgeOnResumeFullEnd(state, reloadAppOpenAd); },
                                false, false);
    };
    bool started = false;
    // 0 tries the app-open ad alone, 2 falls back from it to an interstitial, 3 tries them the
    // other way round, and any other value, 1 included, uses the interstitial alone. The || stops
    // at the first that starts, so two ads never open for one resume.
    switch (const int type = facade->currConfig.OpenAdShowtype; type) {
    case 0:
        started = appOpen();
        break;
    case 2:
        started = appOpen() || interstitial(true);
        break;
    case 3:
        started = interstitial(false) || appOpen();
        // Neither kind was available, so an app-open ad is requested for a later resume.
        if (!started && device) device->loadAppOpenAd();
        break;
    default:
        started = interstitial(false);
        break;
    }
    if (!started) return false;
    // From here an ad is up: the gap counts from its start, not its close, and the game stays
    // frozen until an end message arrives.
    tShowAppOpenAd = SdkUtil::CurrentTimeMilis();
    engine::Time::set_timeScale(0.0f);
    if (SDKManager* sdk = SDKManager::Instance.get()) {
        sdk->flagTimeScale = 1;
        if (sdk->CBPauseGame) sdk->CBPauseGame(true);
        sdk->showWait4ShowFull();
    }
    // Takes down the waiting screen after a set time even if no end message has come. Time scale
    // is not touched, so the game stays paused under the ad.
    if (AdsProcessCB::Exists())
        AdsProcessCB::Instance().Enqueue(
            [] {
                if (SDKManager* sdk = SDKManager::Instance.get()) sdk->closeWaitShowFull();
            },
            kCloseWaitAfterResumeSeconds);
    return true;
}

// Ends the freeze for app-open ads, whose end arrives as a plugin message and not through the
// interstitial's callback.
void GameAdsHelperBridge::releaseFreeze() {
    if (SDKManager* sdk = SDKManager::Instance.get()) {
        sdk->closeWaitShowFull();
        sdk->flagTimeScale = 0;
    }
    engine::Time::set_timeScale(1.0f);
}

void GameAdsHelperBridge::onAppOpenAdLoad(const std::string& msg) {
    AdsHelper::onAdLoad(currentPlacement(), kFormatOpenAd, msg, kMediationAdmob);
}

void GameAdsHelperBridge::onAppOpenAdLoadResult(const std::string& msg) {
    const std::vector<std::string> f = Fields(msg);
    if (f.size() < 3) {
        engine::Log::Warning("travok: GameAdsHelperBridge onAppOpenAdLoadResult too few fields: " + msg);
        return;
    }
    // Only "1" in the first field counts as a loaded ad; the third field is translated into the ad
    // source's name.
    AdsHelper::onAdLoadResult(currentPlacement(), kFormatOpenAd, f[1], kMediationAdmob,
                              FIRhelper::getAdsourceAdmob(f[2]), f[0] == "1");
}

// The fields are ad unit, ad source, precision, currency and amount in micros. An amount that does
// not read becomes 0, and the events are still sent.
void GameAdsHelperBridge::onAppOpenAdPaidEvent(const std::string& msg) {
    const std::vector<std::string> f = Fields(msg);
    if (f.size() < 5) {
        engine::Log::Warning("travok: GameAdsHelperBridge onAppOpenAdPaidEvent too few fields: " + msg);
        return;
    }
    const std::string& adUnitId = f[0];
    [[maybe_unused]] const int precision = BridgeNumber<int>(f[2]);
    const std::string& currency = f[3];
    const auto micros = BridgeNumber<std::int64_t>(f[4]);
    const std::string placement = currentPlacement();
    const std::string format = FIRhelper::getAdformatAdmob(kAdTypeOpenAd);
    const std::string network = FIRhelper::getAdsourceAdmob(f[1]);
    FIRhelper::logEvent("show_ads_full_open");
    FIRhelper::logEvent("show_ads_full_resume");
    FIRhelper::logEvent("show_ads_full_imp_0_oad");
    FIRhelper::logEventAdsPaidAdmob(placement, format, network, adUnitId, micros, micros, currency);
    // Divided as a double and narrowed only afterwards; the exact integer travels along as the
    // last argument.
    AdsHelper::onAdImpresstion(placement, adUnitId, format, kMediationAdmob, network,
                               static_cast<float>(static_cast<double>(micros) / kMicrosPerUnit), micros);
}

void GameAdsHelperBridge::onAppOpenAdImpression(const std::string& /*msg*/) {}

void GameAdsHelperBridge::onAppOpenAdClicked(const std::string& msg) {
    const std::vector<std::string> f = Fields(msg);
    // A short message still counts as a click, with the ad source and ad unit left empty.
    const bool complete = f.size() >= 2;
    AdsHelper::onAdClick(currentPlacement(), kFormatOpenAd, kMediationAdmob,
                         complete ? FIRhelper::getAdsourceAdmob(f[1]) : std::string(), complete ? f[0] : std::string());
}

void GameAdsHelperBridge::onAppOpenAdShowFailed(const std::string& msg) {
    // Comes before the field check, so a malformed message cannot leave the game at time scale 0;
    // only the report is skipped.
    releaseFreeze();
    const std::vector<std::string> f = Fields(msg);
    if (f.size() < 3) return;
    AdsHelper::onAdShowEnd(currentPlacement(), kFormatOpenAd, kMediationAdmob, FIRhelper::getAdsourceAdmob(f[1]), f[0],
                           false, f[2]);
}

void GameAdsHelperBridge::onAppOpenAdDismiss(const std::string& msg) {
    // Here too the game is released first. The report then carries success and an empty error
    // text.
    releaseFreeze();
    const std::vector<std::string> f = Fields(msg);
    if (f.size() < 2) return;
    AdsHelper::onAdShowEnd(currentPlacement(), kFormatOpenAd, kMediationAdmob, FIRhelper::getAdsourceAdmob(f[1]), f[0],
                           true, "");
}

// --- tracking, focus and consent ---

void GameAdsHelperBridge::requestIDFACallBack(const std::string& msg) {
    engine::Log::Info("travok: GameAdsHelperBridge requestIDFACallBack status=" + msg);
    // Any 3 in the text stores 1 and asks for the advertising id; another text such as "2" stores
    // -1, and an empty one leaves the saved choice as it was.
    if (msg.find('3') != std::string::npos) {
        engine::PlayerPrefs::SetInt(kKeyAllowTrack, 1);
        if (GameHelper* device = GameHelper::Instance.get()) device->getAdsIdentify();
    } else if (!msg.empty()) {
        engine::PlayerPrefs::SetInt(kKeyAllowTrack, -1);
    }
    // Runs whatever the answer was, so a refusal still starts the ads and the attribution check.
    if (AdsHelper* facade = AdsHelper::Instance.get()) facade->initAds();
    if (zentrik::sdk::AppsFlyerHelperScript* attribution = zentrik::sdk::AppsFlyerHelperScript::Instance.get())
        attribution->checkStartAF();
}

void GameAdsHelperBridge::sendFlagCheckMaxAdsErr(const std::string& /*msg*/) {
    try {
        zentrik::sdk::GameHelperAndroid::sendFlagCheckMaxAdsErr();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("travok: GameAdsHelperBridge sendFlagCheckMaxAdsErr ex=") + error.what());
    }
}

void GameAdsHelperBridge::gameIsBecomeActive(const std::string& /*msg*/) {
    const AdsHelper* facade = AdsHelper::Instance.get();
    if (!facade) {
        engine::Log::Info("travok: GameAdsHelperBridge gameIsBecomeActive without an ad facade");
        return;
    }
    engine::Log::Info(engine::Format("travok: GameAdsHelperBridge gameIsBecomeActive full close err={0} gift err={1}",
                                     facade->statuschekAdsFullCloseErr, facade->statuschekAdsGiftErr));
    // The check waits a moment after focus returns instead of running at once. The reference
    // covers a bridge destroyed meanwhile, and without the queue the check is skipped.
    auto schedule = [self = engine::Ref<GameAdsHelperBridge>(this)] {
        if (!AdsProcessCB::Exists()) return;
        AdsProcessCB::Instance().Enqueue(
            [self] {
                if (GameAdsHelperBridge* bridge = self.get()) bridge->waitCheckAdsCloseErr();
            },
            kCloseErrCheckDelaySeconds);
    };
    // The two states are tested separately, so when both are pending the check is queued twice.
    if (facade->statuschekAdsFullCloseErr == kCloseErrPending) schedule();
    if (facade->statuschekAdsGiftErr == kCloseErrPending) schedule();
}

void GameAdsHelperBridge::waitCheckAdsCloseErr() {
    engine::Log::Info("travok: GameAdsHelperBridge waitCheckAdsCloseErr");
    // Fetched again rather than carried over from gameIsBecomeActive, as the facade may have gone
    // during the delay.
    if (AdsHelper* facade = AdsHelper::Instance.get()) facade->waitStatusAdsCloseErr();
}

void GameAdsHelperBridge::gameIsResignActive(const std::string& /*msg*/) {
    engine::Log::Info("travok: GameAdsHelperBridge gameIsResignActive");
}

void GameAdsHelperBridge::AndroidCBOnShowCMP(const std::string& msg) {
    engine::Log::Info("travok: GameAdsHelperBridge CBOnShowCMP " + msg);
    // Saved before the event is raised, so a listener that reads the preference already finds 1.
    engine::PlayerPrefs::SetInt(kKeyShowCmp, 1);
    CBRequestGDPR.Raise(0, msg);
}

void GameAdsHelperBridge::AndroidCBCMP(const std::string& msg) {
    // The platform's text encoding is UTF-8: the text passes unchanged.
    engine::Log::Info("travok: GameAdsHelperBridge CBCMP " + msg);
    // Code 1 marks the consent result, where 0 announced the form; the text goes to the listeners
    // unread.
    CBRequestGDPR.Raise(1, msg);
}
