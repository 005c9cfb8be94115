#pragma once
// The centre of the SDK layer: a component of the first scene that makes
// itself the process-wide singleton and survives the change to the game
// scene. At its creation it counts the session (a new one after more than
// 1800 s without activity) and, on a new local day, one more active day;
// every 5 s of scaled foreground time it stamps the activity and adds the
// foreground time. At its start-up it shows the splash bar on its loading
// canvas. It carries the shared state the SDK layer reads: sessions,
// foreground seconds, active days, the new-day flag, the cached attribution
// values, the current placement and the ad-wait overlays.
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/assets/Texture2D.h"
#include "engine/event/Event.h"
#include "engine/loop/Routine.h"
#include "sdk/AppConfig.h"
#include "sdk/MoreGameOb.h"

class SplashLoadingCtr;
class PopupRateCtl;
class PopupNoConnectionCtr;

namespace zentrik::sdk {

class UpdateGameController;

class SDKManager : public engine::Component {
    COMPONENT(zentrik::sdk, SDKManager)
public:
    // The singleton; null before the first one is created.
    static inline engine::Ref<SDKManager> Instance;

    // Scene settings.
    // The engine log's console keeps only exceptions; otherwise every line
    // passes. Applied at creation.
    bool isDisableLog = false;
    // The replacement font (by asset name) of font-changing languages; empty: none.
    std::string fontReplace;
    // Factor on a text's design size while it shows the replacement font.
    float fontSize = 1.0f;
    // Full-screen wait overlay shown around the first-open ad and purchases;
    // its child at index 1 is the ad part.
    engine::Ref<engine::GameObject> PopupShowFirstAds;

    // Name of the current ad placement or SDK screen.
    std::string currPlacement;
    // 0, or 1 and then counting frames while an ad keeps time frozen.
    int flagTimeScale = 0;
    // Optional pause hook: true when an ad freezes time, false when it ends.
    std::function<void(bool)> CBPauseGame;

    // Start-up.
    // The splash bar's template, made under the loading canvas at start-up.
    static constexpr const char* kSplashTemplate = "Popup/PopupSplashLoading";
    // The splash bar's duration in seconds (remote configuration updates it).
    static constexpr const char* kKeyTimeSplash = "time_splash_scr";
    static constexpr int kDefaultTimeSplash = AppConfig::WaitSplash;
    // Forwards a new splash duration to the splash bar while it runs.
    void updateTimeSplash(int seconds);

    // The first-open ad and the first-run popups after the splash.
    static constexpr const char* kKeyShowFirstOpen = "cf_show_first_open";
    static constexpr int kDefaultShowFirstOpen = 1;
    static constexpr const char* kKeyShowSecondFirst = "cf_ss_show2_first";
    static constexpr int kDefaultShowSecondFirst = 1000;
    // Bit 1: the language popup; bit 2: the age popup.
    static constexpr const char* kKeyShowLanguage = "cf_show_langage";
    // 0 none shown, 1 the language popup was opened, 2 done.
    static constexpr const char* kKeyShowLanguageProgress = "mem_show_langage";
    static constexpr const char* kLanguageTemplate = "Popup/UIChooseLanguage";
    static constexpr const char* kAgeTemplate = "Popup/UIChooseAge";
    static constexpr const char* kPlacementChooseAge = "full_chooseage";
    static constexpr int kDefaultChooseAgeFlag = 3;
    static constexpr const char* kPlacementNativeLanguage = "nt_chose_langage";
    // The first-open wait is over.
    static constexpr float kFirstShowOver = 10000.0f;
    static constexpr float kFirstShowPollSeconds = 0.5f;
    // The interstitial may stand in for the app-open ad of type 2 from this
    // far into the wait (s).
    static constexpr float kFirstShowInterstitialFrom = 12.0f;
    // The overlay's lead-in before an interstitial first-open ad (s).
    static constexpr float kFirstShowLeadIn = 1.0f;
    // Frames of frozen time before a touch may end it.
    static constexpr int kFrozenFramesBeforeEscape = 200;
    static constexpr float kNativeLanguageDelay = 3.0f;
    static constexpr float kLoginLogFirstWait = 0.05f;
    static constexpr float kLoginLogWait = 2.0f;
    static constexpr float kLoginRetryWait = 5.0f;

    // First-open wait timer (s); kFirstShowOver once the wait is over.
    float tcheckFirstShow = 0.0f;
    bool isAdsShowFirsted = true;
    float tpreCheck = -1.0f;
    // 1 during the overlay's lead-in before an interstitial first-open ad.
    int stateShowFirstAds = 0;
    float timeCount4ShowFirstAds = 0.0f;
    // The retention event was sent in this process.
    static inline bool isLogRetenrion = false;

    // Starts the first-open ad when one may show; true when one started.
    bool doShowFirst(bool isSetAllowShowFirst, bool isAllow);
    // The first-open attempt at the splash end.
    void checShowFirst();
    // A first-run popup closed (0 none, 1 language, 2 age): the game takes over.
    void onCloseLangAge(int flag);
    // Puts a first-run popup over the screen, stretched over the SDK
    // popups' parent; null when its template is missing.
    engine::GameObject* ShowSdkPopup(const char* templateName);
    // Stretches a canvas object over its parent (anchors 0,0 to 1,1, no
    // size delta, at the origin), with scale 1 when resetScale.
    static void StretchOverParent(engine::GameObject* object, bool resetScale);

    // The more-games list of the last applied remote list, in order.
    std::vector<MoreGameOb> listMoreGame;
    // The splash's minimum wait (seconds).
    static constexpr float kSplashMinWait = 2.0f;
    // The canvas the splash bar is shown on (scene setting); none: no splash.
    engine::Ref<engine::Transform> loadingCanvas;
    // Raised once the splash has handed over and the first-run popups are
    // done (or not needed).
    static inline engine::Event<int> CBFinishShowLanAge;
    // The splash loads the game scene only while this is 1 or more.
    int IndexSceneLoading = 1;
    // The first app-open ad may show (held back while the splash runs).
    bool isAllowShowFirstOpen = true;
    // Remembers the current ad placement or SDK screen.
    void onChangePlacement(const std::string& placement);
    // The splash has finished: tries the first-open ad, then puts up the
    // first-run popups or raises CBFinishShowLanAge.
    void onSplashFinishLoding(bool isSuccess);

    // Play facts.
    static constexpr const char* kKeyCountPlay = "mem_gl_count_play";
    static constexpr const char* kKeyTimeSession = "mem_gl_time_session_play";
    static constexpr const char* kKeyTimeEnterGame = "mem_tenter_game";
    static constexpr const char* kKeyTimeEnterSession = "mem_tenter_session";
    static constexpr const char* kKeyActiveDays = "mem_gl_count_acdy";
    static constexpr const char* kKeyDay = "mem_day_4new";
    static constexpr const char* kKeyMonth = "mem_month_4new";
    static constexpr const char* kKeyYear = "mem_year_4new";
    static constexpr const char* kKeyVerAppIns = "mem_ver_app_ins";
    static constexpr const char* kKeyTotalPlay = "mem_tot_tim_gpla";
    static constexpr const char* kKeyStatusPlay = "mem_status_play";
    static constexpr const char* kKeyAdsIdentify = "key_ads_identify";
    static constexpr const char* kUnknown = "unknow";
    // Activity stamps more than this far apart (s) start a new session.
    static constexpr int kSessionGapSeconds = 1800;
    // Foreground time between two session ticks (s).
    static constexpr float kSessionTickSeconds = 5.0f;
    // The first install marker written while the session count is 1.
    static constexpr int kVerAppIns = 5;
    // The first session's count is saved again this long after creation (s).
    static constexpr float kSessionResaveDelay = 0.2f;
    // The ad-wait overlay hides by itself after this long (s).
    static constexpr float kWaitShowFullSeconds = 1.05f;

    // The splash has ended.
    bool isCallShowSplash = false;
    // This process started on a new local day.
    bool flagNewDay = false;
    // Seconds of level play in total.
    int totalTimePlayGame = 0;
    // Number of sessions, the last activity stamp (Unix s), and days with a launch.
    int counSessionGame = 0;
    int time4SessionGame = 0;
    int activeDay = 0;
    // Cached attribution values.
    std::string mediaSource = kUnknown, mediaCampain = kUnknown, afAdset = kUnknown, afAd = kUnknown,
                afAdId = kUnknown;
    // Network time and device time, in minutes, when the network time was
    // last obtained; -1 until then.
    int timeWhenGetOnline = -1;
    int timeOnline = -1;
    // Foreground seconds since the last session tick; -1 at creation, so
    // the first tick comes after 6 s.
    float tforCheckSession = -1.0f;
    // Foreground seconds since install, and in the current session.
    float timeEnterGame = 0.0f;
    float timeEnterSession = 0.0f;
    // Countdown of the ad facade's wait object.
    float tShowWaitShowfull = 0.0f;
    // Level-hook state loaded from "mem_status_play": 1 while a level is open.
    int statusCheckFollowPlay = 0;

    // Shows the ad facade's wait object for 1.05 s.
    void showWait4ShowFull();
    void closeWaitShowFull();
    // Shows the wait overlay with its ad part hidden (while a purchase runs).
    void showWaitCommon();
    // The update popup of a newer build (verup), optional (status 1) or
    // forced (2: it cannot be closed), with the store id or link to update
    // from; made under canvasUpdate on first use and kept.
    void showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                    const std::string& title, const std::string& des);

    // --- The SDK popups, the more-games cache, notifications, level hooks
    // and the ad-click rule (SDKManagerServices.cpp).
    static constexpr const char* kUpdateTemplate = "Popup/PopupUpdate";
    static constexpr const char* kRateTemplate = "Popup/PopupRate";
    static constexpr const char* kNoConnectionTemplate = "Popup/PopupNotConnection";
    static constexpr const char* kNotSupportIAPTemplate = "Popup/PopupNotSupportIAP";
    static constexpr const char* kKeyUnloadWhenLowMem = "is_unload_when_lowmem";
    static constexpr const char* kKeyIsShowRate = "is_show_rate";
    static constexpr const char* kKeyLevelsShowRate = "mem_lv_showrate";
    static constexpr const char* kDefaultLevelsShowRate = ",4,22,41,";
    static constexpr const char* kKeyCountOpenCheckCon = "cf_count_open_checkcon";
    static constexpr int kDefaultCountOpenCheckCon = 10;
    static constexpr const char* kKeyLevelCheckCon = "cf_lv_checkcon";
    static constexpr int kDefaultLevelCheckCon = 50;
    static constexpr const char* kKeyMoreGameData = "my_more_game_data_mem";
    static constexpr const char* kKeyMoreGameButton = "my_more_game_btmore_mem";
    static constexpr std::size_t kShortestMoreGameButton = 10;
    static constexpr int kMoreGameIconSize = 100;
    static constexpr const char* kNotifyData = "LocalNotify/Android/dataNotify";
    static constexpr const char* kKeyVerDataNoti = "mem_ver_data_noti";
    static constexpr const char* kNotifyIcon = "app_icon";
    static constexpr float kNotifySetupDelay = 10.0f;
    static constexpr const char* kKeyLevelPlay = "mem_lv_play_4_log";
    static constexpr const char* kKeyModePlay = "mem_mode_play_4_log";
    static constexpr const char* kKeyDifPlay = "mem_dif_play_4_log";
    // A level longer than this (s) lets the ad rules look at it again.
    static constexpr float kLevelCountsForAdsSeconds = 10.0f;
    // How long an ad click keeps the resume ad away when the app is not left,
    // and how long after a return from the click's link (s).
    static constexpr float kClickAdWaitSeconds = 2.5f;
    static constexpr float kClickAdReturnSeconds = 0.35f;
    // Screens this square scale the rate and no-connection panels.
    static constexpr float kSquareScreenPanelScale = 0.9f;

    // The update popup's container (scene setting).
    engine::Ref<engine::Transform> canvasUpdate;
    engine::Ref<UpdateGameController> updateGameController;
    engine::Ref<PopupRateCtl> ratePopControl;
    engine::Ref<PopupNoConnectionCtr> PopupLoseConnection;
    engine::Ref<engine::GameObject> PopupNotSupportIAP;

    // Shows the rate popup unless the player already rated; true when shown.
    bool showRate();
    // Whether this level asks for a rating ("mem_lv_showrate").
    static bool isShowRate(int level);
    // True online, or offline while the player is new enough; otherwise
    // shows the no-connection popup and answers false.
    bool checkConnection(const std::string& title, const std::string& msg);
    void showPopupNotConnection(const std::string& title, const std::string& msg);
    // Tells the player that purchases are not available on this device.
    void showNotSupportIAP();
    // After the frame, the screen as a picture of its size, handed to cb.
    void Screenshot(std::function<void(std::shared_ptr<engine::Texture2D>)> cb);
    // The system is short of memory: reported to analytics.
    void OnLowMemory();
    // The consent form, asked for when the ad networks are set up.
    void ShowCMPiOS();
    // Kept for the ad networks' frame-rate requests; the game's frame rate stays as it is.
    void changeFrameRate() {}

    // The more-games cache: restore from the preference, fetch the icons
    // and playable ads into the download cache, store the list.
    void loadMoreGame();
    void downMoreGame();
    void saveMoreGame();

    // Level hooks: a level opens and closes (LevelPassStatus values).
    void onPlayGame(int lv, int statusplay, const std::string& where, const std::string& mode, int type);
    void onEndGame(int stateEnd, const std::string& where);
    // An ad was clicked: the resume ad keeps away while its link is open.
    void onClickAd();
    // Ad-click state.
    bool isClickAd = false;
    int statusClickAd = 0;
    // Seconds of the open level.
    float duarationPlayLv = 0.0f;
    // The device's advertising identifier ("" when unknown).
    std::string getDeviceId() const;

    // The device is a test device: the built-in list of test devices holds
    // the stored advertising id. The list is empty, so exactly a device
    // without an advertising id is one.
    static bool isDeviceTest();

protected:
    void Awake() override;
    // Shows the splash bar on the loading canvas.
    void Start() override;
    // The session tick and the wait-object countdown.
    void Update() override;
    // Stamps the activity; closes the wait object on pause and resume.
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine ScreenshotAfterFrame();
    std::function<void(std::shared_ptr<engine::Texture2D>)> _cb;
    // Starts a new session after a long enough gap, else adds the elapsed
    // foreground seconds to the session; stamps the activity.
    void checkSession(const char* source, float elapsed);
    // Whether today's local date is later than the stored one (and stores it).
    bool checkNewDay();
    void setWaitObject(bool shown);
    // The first-open wait of one frame.
    void UpdateFirstShow(float frame);
    void HideFirstAdsOverlay();
    // The first-run popups the splash end puts up, else the signal.
    void ShowFirstRunPopups();
    // The SDK popups' instance under the parent of PopupShowFirstAds.
    engine::GameObject* MakeSdkPopup(const char* templateName);
    // The one-time notification setup, 10 s after start-up.
    engine::Routine setupLocalNotify();
    // The ad-click rule on pause and resume.
    void onPauseClickAd();
    void onResumeClickAd();

    float resaveCountIn_ = -1.0f;
    engine::Ref<SplashLoadingCtr> splashBar_;
};

} // namespace zentrik::sdk
