/*
 * Keeps the SDK layer's session and day counts and runs the first-open ad around the splash. Awake
 * restores the stored counters and decides whether this launch opens a session or a day; Start
 * relies on those results to set up the splash and the delayed work, and Update then drives the
 * timers. The first-open ad is reached by two ways, the polling in UpdateFirstShow and the splash
 * end through checShowFirst, and both finish in doShowFirst. They share tcheckFirstShow, which
 * ends the polling, isAllowShowFirstOpen, which gates it, and flagTimeScale, which watches over
 * frozen time.
 */
#include "sdk/SDKManager.h"

#include "ads/AdCfPlacement.h"
#include "ads/AdsHelper.h"
#include "core/ZkTime.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "online/LogEventApi.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/AdjustHelper.h"
#include "sdk/AppConfig.h"
#include "sdk/FIRhelper.h"
#include "engine/loop/Time.h"
#include "engine/text/Format.h"
#include "sdk/GameRes.h"
#include "sdk/PlayerPrefsBase.h"
#include "sdk/SdkUtil.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/SplashLoadingCtr.h"
#include "sdk/GameHelper.h"

namespace zentrik::sdk {

namespace {

using engine::PlayerPrefs;

} // namespace

void SDKManager::Awake() {
    // Set before the first line is logged, so the setting already governs what Awake itself
    // writes.
    engine::Log::SetConsoleLevel(isDisableLog ? engine::LogLevel::Exception : engine::LogLevel::Debug);
    // A second manager leaves before it reads or writes a counter; otherwise its checkSession and
    // checkNewDay would run on the same stored values again.
    if (Instance && Instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    // The stored values must be in place before checkSession, which compares the clock with
    // time4SessionGame and raises counSessionGame. On a fresh install the stamp is 0, the gap is
    // far above 1800 s, and the count goes from 0 to 1.
    counSessionGame = PlayerPrefs::GetInt(kKeyCountPlay, 0);
    time4SessionGame = PlayerPrefs::GetInt(kKeyTimeSession, 0);
    timeEnterGame = PlayerPrefs::GetFloat(kKeyTimeEnterGame, 0.0f);
    timeEnterSession = PlayerPrefs::GetFloat(kKeyTimeEnterSession, 0.0f);
    checkSession("awake", 0.0f);
    activeDay = PlayerPrefs::GetInt(kKeyActiveDays, 0);
    // Has to follow checkSession, which may have just made the count 1. A relaunch within the
    // first session writes the same marker again.
    if (counSessionGame == 1) PlayerPrefs::SetInt(kKeyVerAppIns, kVerAppIns);
    engine::Log::Info(engine::Format("travok: sdkmanager ver ins={0} tenter game={1} session={2} stamp={3}",
                                     PlayerPrefs::GetInt(kKeyVerAppIns, -1), timeEnterGame, timeEnterSession,
                                     time4SessionGame));
    PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    mediaSource = prefs.getString("mem_af_media_source", kUnknown);
    mediaCampain = prefs.getString("mem_af_media_campain", kUnknown);
    afAd = prefs.getString("mem_af_ad", kUnknown);
    afAdId = prefs.getString("mem_af_ad_id", kUnknown);
    afAdset = prefs.getString("mem_af_adset", kUnknown);
    totalTimePlayGame = prefs.getInt(kKeyTotalPlay, 0);
    GameRes::transLevelOld2New();

    CBPauseGame = nullptr;
    flagTimeScale = 0;
    tShowWaitShowfull = 0.0f;
    stateShowFirstAds = 0;
    isAdsShowFirsted = true;
    isAllowShowFirstOpen = true;
    isCallShowSplash = false;
    timeWhenGetOnline = -1;
    timeOnline = -1;
    // checkNewDay also stores today's date, so it answers true once per day and its result is kept
    // in flagNewDay for Start. With no date stored it answers true, which takes activeDay from 0
    // to 1 on the first launch.
    flagNewDay = checkNewDay();
    statusCheckFollowPlay = PlayerPrefs::GetInt(kKeyStatusPlay, 0);
    if (flagNewDay) {
        ++activeDay;
        PlayerPrefs::SetInt(kKeyActiveDays, activeDay);
    }
    // Only an object without a parent is marked to outlive the scene change; under a parent the
    // call is skipped.
    if (gameObject()->parent() == nullptr) engine::Engine::Current().sceneManager().DontDestroyOnLoad(gameObject());
}

// Measures the gap since the last stamp, then stamps the current time in either case. With a stamp
// of 10000, a call at 11800 continues the session (the gap is exactly 1800) and one at 11801 opens
// a new one. A clock set back gives a negative gap and also continues it. On a new session the
// elapsed seconds are dropped from the session time but still added to timeEnterGame.
void SDKManager::checkSession(const char* source, float elapsed) {
    // Divided down to seconds before the narrowing, because the millisecond count does not fit an
    // int.
    const auto now = static_cast<int>(SdkUtil::CurrentTimeMilis() / 1000);
    if (now - time4SessionGame > kSessionGapSeconds) {
        ++counSessionGame;
        PlayerPrefs::SetInt(kKeyCountPlay, counSessionGame);
        timeEnterSession = 0.0f;
        PlayerPrefs::SetFloat(kKeyTimeEnterSession, timeEnterSession);
        engine::Log::Info(engine::Format("travok: sdkmanager {0} new session={1}", source, counSessionGame));
        // Compared as text, not by pointer. Only a session opened at creation arms the second
        // save, which Update performs; one opened by a tick or a pause is saved just once, above.
        if (std::string_view(source) == "awake") resaveCountIn_ = kSessionResaveDelay;
    } else {
        timeEnterSession += elapsed;
        PlayerPrefs::SetFloat(kKeyTimeEnterSession, timeEnterSession);
    }
    timeEnterGame += elapsed;
    PlayerPrefs::SetFloat(kKeyTimeEnterGame, timeEnterGame);
    time4SessionGame = now;
    PlayerPrefs::SetInt(kKeyTimeSession, time4SessionGame);
    engine::Log::Info(engine::Format("travok: sdkmanager {0} tenter game={1} session={2}", source, timeEnterGame,
                                     timeEnterSession));
}

// Compares the year first, then the month, then the day, and stops at the first that differs: with
// 31 December stored, 1 January of the next year is later by its year alone. An earlier date
// leaves the stored one untouched, so turning the clock back and forward again does not count a
// day twice.
bool SDKManager::checkNewDay() {
    const engine::DateTime today = gametime::ZkTime::TimeSpanToDateTimeUTC(SdkUtil::CurrentTimeMilis());
    const int year = PlayerPrefs::GetInt(kKeyYear, -1);
    const int month = PlayerPrefs::GetInt(kKeyMonth, -1);
    const int day = PlayerPrefs::GetInt(kKeyDay, -1);
    const bool later = today.Year() != year ? today.Year() > year
                       : today.Month() != month ? today.Month() > month
                                                : today.Day() > day;
    if (!later) return false;
    PlayerPrefs::SetInt(kKeyDay, today.Day());
    PlayerPrefs::SetInt(kKeyMonth, today.Month());
    PlayerPrefs::SetInt(kKeyYear, today.Year());
    engine::Log::Info("travok: sdkmanager new day");
    return true;
}

void SDKManager::Update() {
    if (Instance.get() != this) return;
    // Scaled time stands still while an ad holds timeScale at 0, so the session tick and the
    // wait-object countdown below stand still with it.
    const float scaled = engine::Time::unscaledDeltaTime() * engine::Time::timeScale();
    if (statusCheckFollowPlay == 1 && engine::Time::timeScale() >= 0.00001f)
        duarationPlayLv += engine::Time::unscaledDeltaTime();
    // With time frozen the first-open wait gets the unscaled frame instead, or its timer would
    // never move.
    UpdateFirstShow(engine::Time::timeScale() <= 0.00001f ? engine::Time::unscaledDeltaTime() : scaled);
    // Negative means idle. The countdown is left below 0 after the save, so the save runs once.
    if (resaveCountIn_ >= 0.0f) {
        resaveCountIn_ -= engine::Time::unscaledDeltaTime();
        if (resaveCountIn_ < 0.0f) PlayerPrefs::SetInt(kKeyCountPlay, counSessionGame);
    }
    // The whole accumulated time is handed over, overshoot included, so a tick at 5.02 s adds 5.02
    // s. As the timer starts at -1, the first second after creation is never added.
    tforCheckSession += scaled;
    if (tforCheckSession >= kSessionTickSeconds) {
        checkSession("tick", tforCheckSession);
        tforCheckSession = 0.0f;
    }
    if (tShowWaitShowfull > 0.0f) {
        tShowWaitShowfull -= scaled;
        if (tShowWaitShowfull <= 0.0f) {
            tShowWaitShowfull = 0.0f;
            setWaitObject(false);
        }
    }
}

// Leaving stamps the time, so the session gap is measured from the moment the app was left. A
// return opens no session here; the next tick in Update finds the gap and does so. The unfinished
// part of the current tick stays in tforCheckSession and is added then, unless that tick opens a
// new session.
void SDKManager::OnApplicationPause(bool paused) {
    if (Instance.get() != this) return;
    engine::Log::Info(std::string("travok: sdkmanager OnApplicationPause paused=") + (paused ? "true" : "false"));
    closeWaitShowFull();
    if (paused) {
        checkSession("pause", 0.0f);
        onPauseClickAd();
    } else {
        onResumeClickAd();
    }
}

void SDKManager::setWaitObject(bool shown) {
    const AdsHelper* facade = AdsHelper::Instance.get();
    if (facade && facade->obWaitAd) facade->obWaitAd->SetActive(shown);
}

// A repeated call starts the 1.05 s afresh rather than adding to what is left.
void SDKManager::showWait4ShowFull() {
    tShowWaitShowfull = kWaitShowFullSeconds;
    setWaitObject(true);
}

void SDKManager::closeWaitShowFull() {
    // With no countdown running the object is not touched, so a wait object switched on by other
    // code stays as it is.
    if (tShowWaitShowfull <= 0.0f) return;
    tShowWaitShowfull = 0.0f;
    setWaitObject(false);
}

void SDKManager::showWaitCommon() {
    if (!PopupShowFirstAds) return;
    PopupShowFirstAds->SetActive(true);
    engine::Transform* overlay = PopupShowFirstAds->transform();
    if (overlay->childCount() > 1) overlay->GetChild(1)->gameObject()->SetActive(false);
}

void SDKManager::onChangePlacement(const std::string& placement) {
    currPlacement = placement;
    engine::Log::Info("travok: sdkmanager onChangePlacement=" + placement);
}

std::string SDKManager::getDeviceId() const {
    std::string id = PlayerPrefs::GetString(kKeyAdsIdentify, "");
    // The identifier itself stays out of the log.
    engine::Log::Info(std::string("travok: sdkmanager getDeviceId ") + (id.empty() ? "unknown" : "known"));
    return id;
}

void SDKManager::Start() {
    // A second manager (destroyed at its creation) shows nothing.
    if (Instance.get() != this) return;
    getDeviceId();
    // The first-open wait runs only when the app-open rules let it.
    AdsHelper* facade = AdsHelper::Instance.get();
    // kFirstShowOver (10000) lies beyond the configured wait, so UpdateFirstShow skips its polling
    // from the first frame on.
    if (AdsHelper::isRemoveAds(0)) {
        engine::Log::Info("travok: sdkmanager removeads not show first");
        tcheckFirstShow = kFirstShowOver;
    } else {
        // Without a facade the gate is 0 and the wait ends here. Any answer other than 0 or 1
        // leaves the timer at 0, and Update begins to poll.
        const int gate = facade ? facade->isShowOpenAds(true) : 0;
        if (gate == 0 || gate == 1) {
            engine::Log::Info("travok: sdkmanager first open gate=" + std::to_string(gate));
            tcheckFirstShow = kFirstShowOver;
        }
    }
    if (loadingCanvas) {
        const engine::Prefab* splash = engine::Prefabs::Find(kSplashTemplate);
        if (!splash) {
            engine::Log::Error(std::string("travok: no splash template \"") + kSplashTemplate + "\"");
        } else if (auto* bar = engine::Instantiate<SplashLoadingCtr>(*splash, loadingCanvas.get())) {
            bar->showLoading(static_cast<float>(engine::PlayerPrefs::GetInt(kKeyTimeSplash, kDefaultTimeSplash)),
                             false, kSplashMinWait);
            splashBar_ = bar;
        }
    }
    // The plugin's own app-open ad waits for the splash to end.
    if (GameHelper* device = GameHelper::Instance.get()) device->isAlowShowAppOpenAd = false;
    // The login record, and the retry of what the event log still holds.
    engine::Engine::Current().DelayedCall(kLoginLogFirstWait + kLoginLogWait, [] {
        // Runs 2.05 s after start-up (0.05 + 2.0). The retry is armed only from here, so it comes
        // 5 s later, at about 7.05 s. Neither callback captures the manager.
        Myapi::LogEventApi::Instance().logLogin();
        engine::Engine::Current().DelayedCall(kLoginRetryWait, [] { Myapi::LogEventApi::Instance().pushMemLog(); });
    });
    // The cached more-games list, its icons fetched again.
    loadMoreGame();
    downMoreGame();
    // The flag is static, so the event is sent at most once per process, even if another manager
    // starts later.
    if (flagNewDay && !isLogRetenrion) {
        isLogRetenrion = true;
        engine::Log::Info("travok: sdkmanager Adjust Helper log retention");
        AdjustHelper::LogEvent(AdjustEventName::Retention, {});
    }
    StartCoroutine(setupLocalNotify());
    // A level the last run left open ends as terminated.
    if (statusCheckFollowPlay == 1) onEndGame(static_cast<int>(Myapi::LevelPassStatus::EndOther), "terminate");
    engine::Log::Info("travok: sdkmanager ShowCMP");
    if (GameHelper* device = GameHelper::Instance.get()) device->showCMP();
    // Every setting from 1 up loads this ad, including 2, which asks for the age popup alone.
    if (PlayerPrefs::GetInt(kKeyShowLanguage, AppConfig::Flag_show_langeAge) >= 1)
        AdsProcessCB::Instance().Enqueue(
            [] {
                // The facade is looked up when the callback runs, 3 s later, not when it is
                // queued.
                if (AdsHelper* ads = AdsHelper::Instance.get()) ads->loadNative(kPlacementNativeLanguage, true);
            },
            kNativeLanguageDelay);
}

// Advances the wait by one frame, polls for an ad that can show, then runs the overlay's lead-in
// and the way out of frozen time. The last two lie outside the wait check because they matter
// after tcheckFirstShow has been set to kFirstShowOver.
void SDKManager::UpdateFirstShow(float frame) {
    AdsHelper* facade = AdsHelper::Instance.get();
    // A missing facade gives a wait of 0, which the timer, never negative, is not below. That is
    // what lets the block under the check use facade without testing it.
    const float waitFor = facade ? static_cast<float>(facade->currConfig.OpenAdTimeWaitShowFirst) : 0.0f;
    if (tcheckFirstShow < waitFor) {
        tcheckFirstShow += frame;
        if (facade->isShowFulled()) {
            tcheckFirstShow = kFirstShowOver;
        } else if (tcheckFirstShow - tpreCheck >= kFirstShowPollSeconds || tcheckFirstShow >= waitFor) {
            // tpreCheck starts at -1, so the first poll happens on the first frame, and later ones
            // about 0.5 s apart. The test for the end of the wait forces a last poll, since the
            // next frame no longer enters the block.
            tpreCheck = tcheckFirstShow;
            if (isAllowShowFirstOpen) {
                // Types 0, 2 and 4 take an app-open ad as soon as one is loaded; 1, 3 and those
                // above 4 take an interstitial. Type 2 with a wait of 15 s polls for the app-open
                // ad from the start, accepts an interstitial from 12 s, and makes a last attempt
                // at 15 s.
                const int type = facade->currConfig.OpenAdShowtype;
                GameHelper* device = GameHelper::Instance.get();
                const bool appOpen = (type == 0 || type == 2 || type == 4) && device && device->isAppOpenAdLoaded();
                if (appOpen) {
                    tcheckFirstShow = kFirstShowOver;
                    engine::Log::Info("travok: sdkmanager doShowFirst Update1");
                    doShowFirst(false, false);
                } else if (type == 2 && tcheckFirstShow >= waitFor) {
                    stateShowFirstAds = 0;
                    engine::Log::Info("travok: sdkmanager doShowFirst Update2");
                    doShowFirst(false, false);
                } else if (type == 2 && tcheckFirstShow >= kFirstShowInterstitialFrom &&
                           facade->isFull4Show("full_splash", true, true)) {
                    tcheckFirstShow = kFirstShowOver;
                    engine::Log::Info("travok: sdkmanager doShowFirst Update3");
                    doShowFirst(false, false);
                } else if ((type == 1 || type == 3 || type > 4) && facade->isFull4Show("full_splash", true, true)) {
                    // An interstitial shows after a second of the overlay, with time held.
                    tcheckFirstShow = kFirstShowOver;
                    stateShowFirstAds = 1;
                    if (PopupShowFirstAds) PopupShowFirstAds->SetActive(true);
                    engine::Time::set_timeScale(0.0f);
                    timeCount4ShowFirstAds = 0.0f;
                    engine::Log::Info("travok: sdkmanager wait show first ok");
                } else if (type == 3 && tcheckFirstShow >= waitFor) {
                    tcheckFirstShow = kFirstShowOver;
                    engine::Log::Info("travok: sdkmanager doShowFirst Update4");
                    doShowFirst(false, false);
                }
            }
        }
    }
    if (stateShowFirstAds == 1) {
        // Counted in unscaled time, because timeScale is 0 during the lead-in.
        timeCount4ShowFirstAds += engine::Time::unscaledDeltaTime();
        if (timeCount4ShowFirstAds >= kFirstShowLeadIn) {
            // Cleared before the attempt, so the lead-in leads to a single call.
            stateShowFirstAds = 0;
            engine::Log::Info("travok: sdkmanager doShowFirst Update5");
            doShowFirst(false, false);
        }
    }
    // An ad that froze time and never reported back: a touch after 200
    // frames lets the game go on.
    if (flagTimeScale > 0 && engine::Time::timeScale() == 0.0f) {
        // doShowFirst arms this at 1, so it reaches 201 after 200 frozen frames, some 3.3 s at 60
        // frames a second, and only then does a touch count. Frames with time running leave the
        // count where it is.
        ++flagTimeScale;
        if (flagTimeScale > kFrozenFramesBeforeEscape && engine::Input::GetMouseButton(0)) {
            flagTimeScale = 0;
            engine::Time::set_timeScale(1.0f);
            if (PopupShowFirstAds) PopupShowFirstAds->SetActive(false);
        }
    }
}

void SDKManager::HideFirstAdsOverlay() {
    if (PopupShowFirstAds) PopupShowFirstAds->SetActive(false);
}

// Returns true only when the app-open ad was accepted, and then time is frozen and the pause hook
// told. It does not read isAllowShowFirstOpen, so a direct call can show an ad while polling is
// held back.
bool SDKManager::doShowFirst(bool isSetAllowShowFirst, bool isAllow) {
    engine::Log::Info(engine::Format("travok: sdkmanager doShowFirst isSetAllowShowFirst={0}, isAllow={1}, "
                                     "isAdsShowFirsted={2}",
                                     isSetAllowShowFirst, isAllow, isAdsShowFirsted));
    const bool removed = AdsHelper::isRemoveAds(0);
    if (!isAdsShowFirsted || removed) {
        if (removed) isAllowShowFirstOpen = false;
        return false;
    }
    AdsHelper* facade = AdsHelper::Instance.get();
    if (!facade || facade->isShowFulled()) {
        HideFirstAdsOverlay();
        engine::Time::set_timeScale(1.0f);
        return false;
    }
    // Stored only when the caller asks for it; the calls in this class pass false and leave the
    // permission alone.
    if (isSetAllowShowFirst) isAllowShowFirstOpen = isAllow;
    const int logic = facade->isNewlogFirtOpen;
    if (logic >= 0) {
        // Values from 20 up carry the same kind without the second chance: 3 and 23 both give kind
        // 3, but only 3 can set secondChance, from the configured session on (1000 by default). A
        // negative value shows nothing.
        const int kind = logic < 20 ? logic : logic - 20;
        const bool secondChance =
            logic < 20 && counSessionGame >= PlayerPrefs::GetInt(kKeyShowSecondFirst, kDefaultShowSecondFirst);
        GameHelper* device = GameHelper::Instance.get();
        if (device && device->showAppOpenAdFirst(kind, secondChance)) {
            engine::Log::Info("travok: sdkmanager doShowFirst show newlogic=" + std::to_string(logic));
            tcheckFirstShow = kFirstShowOver;
            // Arms the frozen-time count in UpdateFirstShow, the way back if the ad never reports
            // its end.
            flagTimeScale = 1;
            engine::Time::set_timeScale(0.0f);
            if (CBPauseGame) CBPauseGame(true);
            return true;
        }
    }
    engine::Log::Info("travok: sdkmanager doShowFirst not show newlogic=" + std::to_string(logic));
    HideFirstAdsOverlay();
    // No ad started, so the overlay and the frozen time that the lead-in may have set are undone
    // here.
    flagTimeScale = 0;
    engine::Time::set_timeScale(1.0f);
    return false;
}

void SDKManager::checShowFirst() {
    const int sessions = PlayerPrefs::GetInt(kKeyShowFirstOpen, kDefaultShowFirstOpen);
    engine::Log::Info(engine::Format("travok: sdkmanager checShowFirst cf={0} session={1}", sessions, counSessionGame));
    // With the default of 1 the very first session already qualifies, as Awake has counted it by
    // now.
    if (counSessionGame >= sessions) doShowFirst(false, false);
    // Only a first-open setting of 2 keeps the wait going after the splash.
    if (const AdsHelper* facade = AdsHelper::Instance.get(); facade && facade->currConfig.OpenAdIsShowFirstOpen != 2)
        isAllowShowFirstOpen = false;
}

void SDKManager::updateTimeSplash(int seconds) {
    if (SplashLoadingCtr* bar = splashBar_.get()) bar->updateTimeSplash(seconds);
}

void SDKManager::onSplashFinishLoding(bool isSetAllowShowFirstOpen) {
    engine::Log::Info("travok: sdkmanager onSplashFinishLoding");
    FIRhelper::logEvent("finish_loading");
    if (AdsHelper* facade = AdsHelper::Instance.get()) {
        facade->hideBannerRect();
        facade->hideRectNt();
    }
    // From here on updateTimeSplash finds no bar and does nothing.
    splashBar_.reset();
    isCallShowSplash = true;
    if (isSetAllowShowFirstOpen) isAllowShowFirstOpen = true;
    // Lifts the hold Start placed on the app-open ad, and does it before checShowFirst asks for
    // one.
    if (GameHelper* device = GameHelper::Instance.get()) device->isAlowShowAppOpenAd = true;
    checShowFirst();
    ShowFirstRunPopups();
}

// Puts up at most one popup per call and moves the stored progress on. With a setting of 3, the
// first call opens the language popup (progress 1), a later one the age popup (progress 2), and
// after that none. With 2, the age popup comes at once. A setting below 1 stores progress 2, so
// raising it later brings no popup.
void SDKManager::ShowFirstRunPopups() {
    const int configured = PlayerPrefs::GetInt(kKeyShowLanguage, AppConfig::Flag_show_langeAge);
    const int progress = PlayerPrefs::GetInt(kKeyShowLanguageProgress, 0);
    const char* chosen = nullptr;
    if (configured < 1) {
        PlayerPrefs::SetInt(kKeyShowLanguageProgress, 2);
    } else if ((configured & 1) != 0 && progress == 0) {
        onChangePlacement("choose_lang");
        chosen = kLanguageTemplate;
        PlayerPrefs::SetInt(kKeyShowLanguageProgress, 1);
    } else if ((configured & 2) != 0 && progress <= 1) {
        onChangePlacement("choose_age");
        chosen = kAgeTemplate;
        PlayerPrefs::SetInt(kKeyShowLanguageProgress, 2);
    }
    // With nothing chosen, or a template missing, the finish signal is raised at once, so the game
    // is not left waiting for a popup to close.
    if (!chosen || !ShowSdkPopup(chosen)) {
        onCloseLangAge(0);
        return;
    }
    // The interstitial that follows the popups loads meanwhile.
    AdsHelper* facade = AdsHelper::Instance.get();
    // In the load below, a flagShow under 1 turns it off, and a larger one is handed on less 1, so
    // 3 becomes 2.
    if (!facade) return;
    if (AdCfPlacement* rule = facade->getCfAdsPlacement(kPlacementChooseAge, kDefaultChooseAgeFlag);
        rule && rule->flagShow >= 1)
        facade->loadFull4ThisTurn(kPlacementChooseAge, false, GameRes::LevelCommon(), rule->flagShow - 1, true,
                                  nullptr);
}

engine::GameObject* SDKManager::ShowSdkPopup(const char* templateName) {
    engine::GameObject* shown = MakeSdkPopup(templateName);
    if (shown) StretchOverParent(shown, true);
    return shown;
}

// With the anchors on the parent's corners, a size delta of 0 means exactly the parent's size,
// whatever the screen. A null object, or one without a RectTransform, is left alone.
void SDKManager::StretchOverParent(engine::GameObject* object, bool resetScale) {
    auto* rect = object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
    if (!rect) return;
    rect->set_anchorMin({0.0f, 0.0f});
    rect->set_anchorMax({1.0f, 1.0f});
    rect->set_sizeDelta({0.0f, 0.0f});
    rect->set_anchoredPosition3D({0.0f, 0.0f, 0.0f});
    if (resetScale) rect->set_localScale({1.0f, 1.0f, 1.0f});
}

// Listeners receive 0 whichever popup closed; the argument is not passed on.
void SDKManager::onCloseLangAge(int /*flag*/) { CBFinishShowLanAge.Raise(0); }

namespace {

// The identifiers of the maker's test devices.
constexpr std::string_view kTestDevices = "";

} // namespace

bool SDKManager::isDeviceTest() {
    // An empty id is found in any list: a device that has none counts as a test device.
    const std::string id = engine::PlayerPrefs::GetString(GameHelper::kKeyAdsIdentify, "");
    return kTestDevices.find(id) != std::string_view::npos;
}

} // namespace zentrik::sdk
