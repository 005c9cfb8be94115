// The SDK manager's small services: the update, rate and no-connection
// popups, the more-games cache, the one-time notification setup, the level
// hooks with their events, and the rule that keeps the resume app-open ad
// away while the player is out of the game through an ad's link.

#include "sdk/SDKManager.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "ads/AdsHelper.h"
#include "ads/NotifyObject.h"
#include "ads/PopupNoConnectionCtr.h"
#include "ads/PopupRateCtl.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/render/FramePicture.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Routine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "level_data/cache/DownLoadUtil.h"
#include "level_data/cache/ImageLoader.h"
#include "online/LogEventApi.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/PlayerClass.h"
#include "plugin_bridge/GameHelperAndroid.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"
#include "sdk/GameRes.h"
#include "sdk/PlayerPrefsBase.h"
#include "sdk/SdkUtil.h"
#include "sdk/UpdateGameController.h"

namespace zentrik::sdk {

namespace {

using engine::PlayerPrefs;
using Myapi::LevelPassStatus;

// The level as the level events name it: at least three digits.
std::string ServiceLevelEvent(const std::string& prefix, int level, std::string_view word) {
    // With prefix "hard_", level 7 and word "win" this gives "level_hard_007_win". An empty prefix
    // gives "level_007_win", and level 1234 keeps all four digits.
    return engine::Format("level_{0}{1:D3}_{2}", prefix, level, word);
}

// The type reaches this point as a plain int, straight from a caller or back from the prefs, so it
// is clamped before the cast. A type of -1 becomes 0 and one above Hard becomes Hard, which keeps
// the event from carrying a value outside the enum's range.
Myapi::TypeDif ServiceDifficulty(int type) {
    return static_cast<Myapi::TypeDif>(std::clamp(type, 0, static_cast<int>(Myapi::TypeDif::Hard)));
}

// Clamped for the same reason as the difficulty. A status past the last value turns into EndOther,
// which onEndGame then reports as "endother".
LevelPassStatus ServiceStatus(int status) {
    return static_cast<LevelPassStatus>(
        std::clamp(status, 0, static_cast<int>(LevelPassStatus::EndOther)));
}

} // namespace

// Places the popup beside PopupShowFirstAds when that object exists, and otherwise directly under
// the loading canvas. The result is null when the template was not registered or there is no
// parent, so callers have to check it. The SDK templates build their root switched off, which is
// why callers also call SetActive(true).
engine::GameObject* SDKManager::MakeSdkPopup(const char* templateName) {
    engine::Transform* parent = PopupShowFirstAds ? PopupShowFirstAds->transform()->parent() : loadingCanvas.get();
    const engine::Prefab* popup = engine::Prefabs::Find(templateName);
    if (!popup || !parent) {
        engine::Log::Error(std::string("travok: sdkmanager no popup \"") + templateName + "\"");
        return nullptr;
    }
    return engine::Instantiate(*popup, parent);
}

namespace {

// Squarish screens take the rate and no-connection panels a little smaller.
engine::GameObject* ServiceFitPanel(engine::GameObject* made) {
    // Child 0 is the panel, and the root carries the dim backdrop. Scaling the child alone shrinks
    // the panel while the backdrop still covers the whole parent. A null popup passes straight
    // through, so the result of MakeSdkPopup can be handed in unchecked.
    if (made && SdkUtil::isiPad() && made->transform()->childCount() > 0)
        made->transform()->GetChild(0)->set_localScale({SDKManager::kSquareScreenPanelScale,
                                                        SDKManager::kSquareScreenPanelScale,
                                                        SDKManager::kSquareScreenPanelScale});
    return made;
}

} // namespace

// --- the update popup ---

void SDKManager::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                            const std::string& title, const std::string& des) {
    engine::Log::Info(engine::Format("travok: sdkmanager showUpdate ver={0} status={1}", verup, status));
    // The popup is built on the first call and its controller is kept, so later calls only pass
    // new details to the same one. It hangs under canvasUpdate, not under the parent MakeSdkPopup
    // would choose, so it has its own lookup and its own check for a missing canvas.
    if (!updateGameController) {
        const engine::Prefab* popup = engine::Prefabs::Find(kUpdateTemplate);
        if (!popup || !canvasUpdate) {
            engine::Log::Error(std::string("travok: sdkmanager no update popup \"") + kUpdateTemplate + "\"");
            return;
        }
        if (engine::GameObject* made = engine::Instantiate(*popup, canvasUpdate.get()))
            updateGameController = made->GetComponent<UpdateGameController>();
    }
    // Read again through the handle, because the steps above may have left it empty when no object
    // or no controller came out of them.
    if (UpdateGameController* controller = updateGameController.get())
        controller->showUpdate(verup, status, gameid, link, title, des);
}

// --- rating ---

bool SDKManager::showRate() {
    // A stored 1 turns the rate popup off for good as far as this method goes. The false result
    // tells the caller that nothing was shown, the same answer as when the popup can't be made.
    if (PlayerPrefs::GetInt(kKeyIsShowRate, 0) == 1) return false;
    if (!ratePopControl)
        if (engine::GameObject* made = ServiceFitPanel(MakeSdkPopup(kRateTemplate))) ratePopControl = made->GetComponent<PopupRateCtl>();
    PopupRateCtl* popup = ratePopControl.get();
    if (!popup) return false;
    popup->gameObject()->SetActive(true);
    StretchOverParent(popup->gameObject(), false);
    return true;
}

// Looks the level up in a comma-separated list from the prefs. It does not check whether rating is
// switched off; showRate does that itself.
bool SDKManager::isShowRate(int level) {
    std::string levels = PlayerPrefs::GetString(kKeyLevelsShowRate, kDefaultLevelsShowRate);
    if (levels.empty()) return false;
    // Commas are added at both ends so that each number is enclosed and only whole numbers match.
    // "5,15" becomes ",5,15,": level 5 searches for ",5," and is found, while level 1 searches for
    // ",1," and is not, although "15" contains a 1. The list must have no spaces, since ", 15,"
    // does not contain ",15,".
    if (!levels.starts_with(',')) levels.insert(levels.begin(), ',');
    if (!levels.ends_with(',')) levels.push_back(',');
    return levels.find("," + std::to_string(level) + ",") != std::string::npos;
}

// --- the connection check ---

bool SDKManager::checkConnection(const std::string& title, const std::string& msg) {
    // True means the player may go on. Being online settles it before any pref is read.
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) return true;
    // Offline play is let through only while both counts are below their limits. With limits of 5
    // plays and level 10, 3 plays at level 8 pass, but 3 plays at level 12 bring up the popup, and
    // so do 5 plays at level 2. The limits come from the prefs, with the constants as fallback.
    if (PlayerPrefs::GetInt(kKeyCountPlay, 0) < PlayerPrefs::GetInt(kKeyCountOpenCheckCon, kDefaultCountOpenCheckCon) &&
        GameRes::LevelCommon() < PlayerPrefs::GetInt(kKeyLevelCheckCon, kDefaultLevelCheckCon))
        return true;
    // The answer stays false even if the popup could not be made, so the caller's block does not
    // depend on it being visible.
    showPopupNotConnection(title, msg);
    return false;
}

void SDKManager::showPopupNotConnection(const std::string& title, const std::string& msg) {
    // Made once and then reused; the texts are passed on every call, so a later call can show a
    // different message in the same popup.
    if (!PopupLoseConnection)
        if (engine::GameObject* made = ServiceFitPanel(MakeSdkPopup(kNoConnectionTemplate)))
            PopupLoseConnection = made->GetComponent<PopupNoConnectionCtr>();
    PopupNoConnectionCtr* popup = PopupLoseConnection.get();
    if (!popup) return;
    popup->gameObject()->SetActive(true);
    popup->show(title, msg);
}

// --- purchases not supported ---

void SDKManager::showNotSupportIAP() {
    // The handle keeps the object itself, since this template has no controller component. Its OK
    // button merely hides the popup, so the next call can switch the same object on again.
    if (!PopupNotSupportIAP) PopupNotSupportIAP = ServiceFitPanel(MakeSdkPopup(kNotSupportIAPTemplate));
    if (engine::GameObject* popup = PopupNotSupportIAP.get()) popup->SetActive(true);
}

// --- the screenshot ---

void SDKManager::Screenshot(std::function<void(std::shared_ptr<engine::Texture2D>)> cb) {
    engine::Log::Info("travok: sdkmanager Screenshot");
    // There is one slot for the callback, and it is read when the routine finishes, not when it
    // starts.
    _cb = std::move(cb);
    StartCoroutine(ScreenshotAfterFrame());
}

engine::Routine SDKManager::ScreenshotAfterFrame() {
    // Waits until the frame is over, so the picture is drawn from a scene whose updates for that
    // frame are done.
    co_await engine::EndOfFrame();
    std::shared_ptr<engine::Texture2D> picture;
    if (engine::Engine* running = engine::Engine::CurrentOrNull())
        picture = engine::Texture2D::FromImageFile(engine::DrawFramePng(running->sceneManager()), "screenshot");
    // With no running engine, or an image that can't be read, a new texture of the screen's size
    // stands in, so the callback is not handed a null picture.
    if (!picture) picture = std::make_shared<engine::Texture2D>(engine::Screen::width(), engine::Screen::height());
    if (_cb) _cb(picture);
}

// --- low memory and the consent form ---

void SDKManager::OnLowMemory() {
    FIRhelper::logEvent("app_low_mem");
    // The engine keeps no asset that nothing references, so with
    // "is_unload_when_lowmem" on there is nothing more to free.
    if (PlayerPrefs::GetInt(kKeyUnloadWhenLowMem, 0) == 1)
        engine::Log::Info("travok: sdkmanager low memory: no unused assets are kept");
}

void SDKManager::ShowCMPiOS() { GameHelper::showCMP(); }

// --- the more-games cache ---

void SDKManager::loadMoreGame() {
    // Reads back the text that saveMoreGame writes. Entries are appended to listMoreGame without
    // clearing it, so this belongs before anything else fills the list. An empty pref leaves the
    // list as it is.
    engine::Log::Info("travok: sdkmanager loadMoreGame");
    const std::string cached = PlayerPrefs::GetString(kKeyMoreGameData, "");
    if (cached.empty()) return;
    for (const std::string_view piece : engine::Split(cached, ';')) {
        MoreGameOb game;
        // Each piece is read on its own, so one that fails costs only that game and the rest still
        // load.
        if (game.fromString(piece)) {
            listMoreGame.push_back(std::move(game));
        } else {
            engine::Log::Warning("travok: sdkmanager loadMoreGame skips a piece that does not read");
        }
    }
}

void SDKManager::downMoreGame() {
    engine::Log::Info("travok: sdkmanager downMoreGame");
    const std::string button = PlayerPrefs::GetString(kKeyMoreGameButton, "");
    if (button.size() > kShortestMoreGameButton)
        ImageLoader::loadImageTexture(button, kMoreGameIconSize, kMoreGameIconSize);
    // Works from listMoreGame, so the list has to be filled first. isStatic takes precedence: such
    // a game fetches an image, one that is only playOnClient fetches text, and one with neither
    // fetches nothing but its icon.
    for (const MoreGameOb& game : listMoreGame) {
        if (game.isStatic == 1)
            DownLoadUtil::downloadImg(game.playAbleAds, "");
        else if (game.playOnClient == 1)
            DownLoadUtil::downloadText(game.playAbleAds, "");
        ImageLoader::loadImageTexture(game.icon, kMoreGameIconSize, kMoreGameIconSize);
    }
}

void SDKManager::saveMoreGame() {
    engine::Log::Info("travok: sdkmanager saveMoreGame");
    std::string text;
    for (const MoreGameOb& game : listMoreGame) {
        // The separator goes between entries only, so two games give "a;b" with no empty piece at
        // the end. Because loadMoreGame splits at each ';', an entry's own text must not contain
        // one. An empty list stores "", which loads as no cache.
        if (!text.empty()) text += ";";
        text += game.ToString();
    }
    PlayerPrefs::SetString(kKeyMoreGameData, text);
}

// --- local notifications ---

engine::Routine SDKManager::setupLocalNotify() {
    co_await engine::WaitForSeconds(kNotifySetupDelay);
    // The version whose notifications were last handed over, or 0 on a first run. The data's own
    // version therefore has to be at least 1 to be used at all.
    const int stored = PlayerPrefs::GetInt(kKeyVerDataNoti, 0);
    try {
        // Runs on each setup, whatever the data version. A Java exception is logged and the
        // routine carries on to the data.
        GameHelperAndroid::setupEnviromentNotify(platform::android::kPlayerActivityClass, kNotifyIcon);
    } catch (const platform::android::AndroidJavaException& error) {
        engine::Log::Error(std::string("travok: sdkmanager setupEnviromentNotify ex=") + error.what());
    }
    const std::optional<std::string> text = engine::Resources::LoadText(kNotifyData);
    if (!text || text->empty()) co_return;
    std::string error;
    const std::optional<NotifyObject> data = NotifyObject::Parse(*text, &error);
    if (!data) {
        engine::Log::Error("travok: sdkmanager notification data does not read: " + error);
        co_return;
    }
    // Only a higher version goes on. With 3 stored, version 3 stops here and version 4 continues.
    if (data->ver <= stored) co_return;
    // Saved before the data is handed over, so a version counts as done from here on, also when
    // its list is empty or the call below throws.
    PlayerPrefs::SetInt(kKeyVerDataNoti, data->ver);
    if (data->data.empty()) co_return;
    try {
        GameHelperAndroid::setupLocalNotifyNotify(data->data2String());
    } catch (const platform::android::AndroidJavaException& e) {
        engine::Log::Error(std::string("travok: sdkmanager setupLocalNotifyNotify ex=") + e.what());
    }
}

// --- level hooks ---

void SDKManager::onPlayGame(int lv, int statusplay, const std::string& where, const std::string& mode, int type) {
    duarationPlayLv = 0.0f;
    // statusCheckFollowPlay is 1 between onPlayGame and onEndGame and 0 otherwise. Two starts in a
    // row are logged, but the new level still starts and replaces the old one's stored values.
    if (statusCheckFollowPlay != 0)
        engine::Log::Error("travok: sdkmanager Follow Play game is wrong, let double check end game!!!!!!!!!!!!");
    statusCheckFollowPlay = 1;
    // Level, mode and difficulty go to the prefs because onEndGame is given only the end state and
    // reads the rest back from here. The difficulty is stored as it came and clamped only when it
    // is sent.
    PlayerPrefs::SetInt(kKeyStatusPlay, 1);
    PlayerPrefs::SetInt(kKeyLevelPlay, lv);
    PlayerPrefs::SetString(kKeyModePlay, mode);
    PlayerPrefs::SetInt(kKeyDifPlay, type);
    const std::string prefix = mode.empty() ? "" : mode + "_";
    FIRhelper::logEvent(ServiceLevelEvent(prefix, lv, "play"));
    // A replay sends its own event in addition to "play", so the "play" count covers first tries
    // and replays alike.
    if (statusplay == static_cast<int>(LevelPassStatus::PlayRe))
        FIRhelper::logEvent(ServiceLevelEvent(prefix, lv, "playre"));
    else if (statusplay == static_cast<int>(LevelPassStatus::PlayAgain))
        FIRhelper::logEvent(ServiceLevelEvent(prefix, lv, "playagain"));
    Myapi::LogEventApi::Instance().logLevel(lv, mode, ServiceDifficulty(type), ServiceStatus(statusplay), 0, where);
}

void SDKManager::onEndGame(int stateEnd, const std::string& where) {
    if (statusCheckFollowPlay != 1)
        engine::Log::Error("travok: sdkmanager Follow Play game is wrong, let double check play game!!!!!!!!!!!!");
    // The defaults, level 1 with no mode, apply when no start was ever stored.
    const int lv = PlayerPrefs::GetInt(kKeyLevelPlay, 1);
    const std::string mode = PlayerPrefs::GetString(kKeyModePlay, "");
    const int type = PlayerPrefs::GetInt(kKeyDifPlay, 1);
    PlayerPrefs::SetInt(kKeyStatusPlay, 0);
    statusCheckFollowPlay = 0;
    // Part seconds are dropped, so 59.9 adds 59 to the total and is logged as 59.
    const int seconds = static_cast<int>(duarationPlayLv);
    totalTimePlayGame += seconds;
    PlayerPrefsBase::Instance().setInt(kKeyTotalPlay, totalTimePlayGame);
    std::string_view word = "endother";
    std::string_view second;
    switch (ServiceStatus(stateEnd)) {
    case LevelPassStatus::Win: word = "win"; break;
    // A repeated win or loss sends two events: the plain word, so that totals include it, and the
    // "again" word to tell it apart. States without a case here keep "endother".
    case LevelPassStatus::WinAgain: word = "win"; second = "winagain"; break;
    case LevelPassStatus::Lose: word = "lose"; break;
    case LevelPassStatus::LoseAgain: word = "lose"; second = "loseagain"; break;
    case LevelPassStatus::Skip: word = "skip"; break;
    default: break;
    }
    const std::string prefix = mode.empty() ? "" : mode + "_";
    FIRhelper::logEvent(ServiceLevelEvent(prefix, lv, word));
    if (!second.empty()) FIRhelper::logEvent(ServiceLevelEvent(prefix, lv, second));
    Myapi::LogEventApi::Instance().logLevel(lv, mode, ServiceDifficulty(type), ServiceStatus(stateEnd), seconds, where);
    // Compares the unrounded time, and a level lasting exactly the limit does not count.
    if (duarationPlayLv > kLevelCountsForAdsSeconds)
        if (AdsHelper* facade = AdsHelper::Instance.get()) facade->checkChangeSpecialCon();
}

// --- the ad click and the resume app-open ad ---

void SDKManager::onClickAd() {
    // Blocks the app-open ad and then waits to see whether the click leaves the game. If a pause
    // comes in time, onPauseClickAd sets statusClickAd to 0 and onResumeClickAd lifts the block
    // later. If none comes, the timer below lifts it, so a click that opened nothing does not keep
    // the ad blocked.
    isClickAd = true;
    statusClickAd = 1;
    if (GameHelper* device = GameHelper::Instance.get()) device->isAlowShowAppOpenAd = false;
    engine::Ref<SDKManager> self(this);
    engine::Engine::Current().DelayedCall(
        kClickAdWaitSeconds,
        [self] {
            SDKManager* sdk = self.get();
            // A status other than 1 means the pause or the resume has already taken over, and the
            // block is theirs to lift.
            if (!sdk || sdk->statusClickAd != 1) return;
            sdk->isClickAd = false;
            sdk->statusClickAd = 0;
            if (GameHelper* device = GameHelper::Instance.get()) device->isAlowShowAppOpenAd = true;
            engine::Log::Info("travok: sdkmanager ad click but not openLink");
        },
        true, engine::Ref<engine::Object>(this));
}

void SDKManager::onPauseClickAd() {
    // Only a pause that follows an ad click matters. isClickAd stays true on purpose: it is how
    // onResumeClickAd knows the return belongs to that click.
    if (statusClickAd != 1 || !isClickAd) return;
    engine::Log::Info("travok: sdkmanager OnApplicationPause clear flag check click ad wait resume app will allow show "
                      "openad");
    statusClickAd = 0;
}

void SDKManager::onResumeClickAd() {
    if (!isClickAd) return;
    engine::Log::Info("travok: sdkmanager OnApplicationPause after openlink when click ad");
    isClickAd = false;
    statusClickAd = 0;
    // The flags are cleared at once, but the permission comes back only after the delay, so a
    // resume ad asked for at the moment of return still finds it off.
    engine::Engine::Current().DelayedCall(
        kClickAdReturnSeconds,
        [] {
            if (GameHelper* device = GameHelper::Instance.get()) device->isAlowShowAppOpenAd = true;
            engine::Log::Info("travok: sdkmanager set allow openad after open link");
        },
        true, engine::Ref<engine::Object>(this));
}

} // namespace zentrik::sdk
