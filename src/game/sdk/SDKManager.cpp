#include "sdk/SDKManager.h"

#include "ads/AdsHelper.h"
#include "core/ZkTime.h"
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
    engine::Log::SetConsoleLevel(isDisableLog ? engine::LogLevel::Exception : engine::LogLevel::Debug);
    if (Instance && Instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    counSessionGame = PlayerPrefs::GetInt(kKeyCountPlay, 0);
    time4SessionGame = PlayerPrefs::GetInt(kKeyTimeSession, 0);
    timeEnterGame = PlayerPrefs::GetFloat(kKeyTimeEnterGame, 0.0f);
    timeEnterSession = PlayerPrefs::GetFloat(kKeyTimeEnterSession, 0.0f);
    checkSession("awake", 0.0f);
    activeDay = PlayerPrefs::GetInt(kKeyActiveDays, 0);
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
    isAllowShowFirstOpen = true;
    isCallShowSplash = false;
    timeWhenGetOnline = -1;
    timeOnline = -1;
    flagNewDay = checkNewDay();
    statusCheckFollowPlay = PlayerPrefs::GetInt(kKeyStatusPlay, 0);
    if (flagNewDay) {
        ++activeDay;
        PlayerPrefs::SetInt(kKeyActiveDays, activeDay);
    }
    if (gameObject()->parent() == nullptr) engine::Engine::Current().sceneManager().DontDestroyOnLoad(gameObject());
}

void SDKManager::checkSession(const char* source, float elapsed) {
    const auto now = static_cast<int>(SdkUtil::CurrentTimeMilis() / 1000);
    if (now - time4SessionGame > kSessionGapSeconds) {
        ++counSessionGame;
        PlayerPrefs::SetInt(kKeyCountPlay, counSessionGame);
        timeEnterSession = 0.0f;
        PlayerPrefs::SetFloat(kKeyTimeEnterSession, timeEnterSession);
        engine::Log::Info(engine::Format("travok: sdkmanager {0} new session={1}", source, counSessionGame));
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
    const float scaled = engine::Time::unscaledDeltaTime() * engine::Time::timeScale();
    if (resaveCountIn_ >= 0.0f) {
        resaveCountIn_ -= engine::Time::unscaledDeltaTime();
        if (resaveCountIn_ < 0.0f) PlayerPrefs::SetInt(kKeyCountPlay, counSessionGame);
    }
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

void SDKManager::OnApplicationPause(bool paused) {
    if (Instance.get() != this) return;
    if (paused) checkSession("pause", 0.0f);
    closeWaitShowFull();
}

void SDKManager::setWaitObject(bool shown) {
    const AdsHelper* facade = AdsHelper::Instance.get();
    if (facade && facade->obWaitAd) facade->obWaitAd->SetActive(shown);
}

void SDKManager::showWait4ShowFull() {
    tShowWaitShowfull = kWaitShowFullSeconds;
    setWaitObject(true);
}

void SDKManager::closeWaitShowFull() {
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

void SDKManager::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                            const std::string& title, const std::string& des) {
    engine::Log::Info(engine::Format("travok: sdkmanager showUpdate ver={0} status={1} gameid={2} link={3} "
                                     "title={4} des={5}",
                                     verup, status, gameid, link, title, des));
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
    if (Instance.get() != this || !loadingCanvas) return;
    const engine::Prefab* splash = engine::Prefabs::Find(kSplashTemplate);
    if (!splash) {
        engine::Log::Error(std::string("travok: no splash template \"") + kSplashTemplate + "\"");
        return;
    }
    if (auto* bar = engine::Instantiate<SplashLoadingCtr>(*splash, loadingCanvas.get())) {
        bar->showLoading(static_cast<float>(engine::PlayerPrefs::GetInt(kKeyTimeSplash, kDefaultTimeSplash)), false,
                         kSplashMinWait);
        splashBar_ = bar;
    }
}

void SDKManager::updateTimeSplash(int seconds) {
    if (SplashLoadingCtr* bar = splashBar_.get()) bar->updateTimeSplash(seconds);
}

void SDKManager::onSplashFinishLoding(bool /*isSuccess*/) {
    isAllowShowFirstOpen = true;
    CBFinishShowLanAge.Raise(0);
}

namespace {

// The identifiers of the maker's test devices.
constexpr std::string_view kTestDevices = "";

} // namespace

bool SDKManager::isDeviceTest() {
    return kTestDevices.find(engine::PlayerPrefs::GetString(GameHelper::kKeyAdsIdentify, "")) != std::string_view::npos;
}

} // namespace zentrik::sdk
