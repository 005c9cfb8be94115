/*
 * Runs the settings popup and the two chains of warnings that start from its home and replay
 * buttons. Each chain asks about the streak, then the heart, then the other stakes, and a step
 * with nothing to warn about calls the next one directly. A step that does open a warning returns
 * at once, and the warning's callback carries the chain on through a Ref to this popup that is
 * tested first. Mode, hearts and points are read again at each step rather than passed along.
 * Confirmed answers end in HomeAfterAd or in the restart callback of RetryReplay, which run after
 * the ad and do not use the popup.
 */
#include "flow/level_screens/PopUpSetting.h"

#include <string>

#include "ads/AdsHelperWrapper.h"
#include "board/controllers/AbsLevelController.h"
#include "board/controllers/FPSController.h"
#include "board/controllers/LevelController.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "core/Observer.h"
#include "economy/HeartManager.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventGoldenManager.h"
#include "flow/GameManager.h"
#include "flow/ShowPopupController.h"
#include "flow/level_screens/UIQuitGamePopup.h"
#include "flow/level_screens/UIWarningHeartExitsLevel.h"
#include "flow/level_screens/UIWarningOnExitsLevel.h"
#include "mechanics/tutorials/UITutorial.h"
#include "modes/DailyChallengeManager.h"
#include "sdk/PlayerPrefsBase.h"
#include "sdk/SdkUtil.h"
#include "sdk/TrackingController.h"
#include "ui/GameLook.h"
#include "ui/SettingStoreActions.h"
#include "ui/SettingView.h"
#include "ui/ToggleButton.h"
#include "ui/UIManager.h"
#include "ui/ButtonLook.h"

namespace ui = engine::ui;

namespace {

bool InClassic() { return GameManager::CurrentMode == EGameMode::Classic; }

// The comparison is strict: at the very millisecond of the end time the unlimited period is
// already over.
bool UnlimitedHearts() { return zentrik::sdk::SdkUtil::CurrentTimeMilis() < HeartManager::InfinityEndTime(); }

// An active pass with 0 points in this level has nothing to lose, so it raises no warning.
bool BattlePassAtStake() { return GameManager::IsActiveBattlePass && GameManager::CurrentPointBattlePass > 0; }

// Prefers the manager this popup holds and falls back to the global instance when that reference
// is empty.
UIManager* Manager(const engine::Ref<UIManager>& manager) { return manager ? manager.get() : UIManager::Instance(); }

// Does nothing when there is no manager or the manager has no tutorial, so callers need not check
// either.
void HideTutorialHand(UIManager* manager) {
    if (::UITutorial* tutorial = manager ? manager->UITutorial.get() : nullptr) tutorial->DeActiveHandel();
}

// Without a current level controller there is no exit to record and the call is skipped.
void LogExit(const char* playType) {
    if (Vornic::AbsLevelController* level = GameManager::Instance()->levelController.get()) level->LogLevelExit(playType);
}

void Notify(master::ObserverName channel) { master::Observer::Notify(channel, {}, true); }

// A button the template did not wire is passed over, so a layout may leave some of them out.
void OnWire(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.get()) b->onClick.AddListener(std::move(action));
}

} // namespace

int PopUpSetting::vibrateSetting() { return zentrik::sdk::PlayerPrefsBase::Instance().getInt(kKeyVibrate, 1); }

void PopUpSetting::set_vibrateSetting(int value) { zentrik::sdk::PlayerPrefsBase::Instance().setInt(kKeyVibrate, value); }

void PopUpSetting::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    if (SettingView* view = _settingView.get()) view->Initialized();
    engine::Ref<PopUpSetting> self(this);
    // Turns a member function into a click handler. The handler holds a Ref instead of a bare
    // pointer, so a click delivered after the popup is gone does nothing.
    auto call = [self](void (PopUpSetting::*action)()) {
        return [self, action] {
            if (PopUpSetting* popup = self.get()) (popup->*action)();
        };
    };
    OnWire(btnClose, call(&PopUpSetting::Close));
    OnWire(btnBackToMenu, call(&PopUpSetting::BackToMenu));
    OnWire(btnReplay, call(&PopUpSetting::Replay));
    OnWire(btnPolicy, [] { setting_store::OpenPolicy(); });
    OnWire(btnRestore, [] { setting_store::Restore(); });
    if (engine::Button* save = btnSaveProgress.get()) save->gameObject()->SetActive(false);
}

// Undoes what the last showing may have left behind: the closing flag, a body hidden by a warning,
// and an alpha faded to 0.
void PopUpSetting::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    closing_ = false;
    if (SettingView* view = _settingView.get()) view->Show();
    ShowBody(true);
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        // A fade-out still running from an earlier Close carries the same id. Left alive, it would
        // pull alpha down against the new fade and then hide the popup that has just been
        // reopened.
        engine::DOTween::Kill(this);
        group->alpha = 0.0f;
        engine::DOFade(group, 1.0f, kFadeInSeconds).SetEase(engine::Ease::OutQuart).SetId(this);
    }
    // Set on each showing because the same popup serves every mode and the mode may differ from
    // last time. A PvP challenge cannot be restarted from here.
    if (engine::Button* replay = btnReplay.get())
        replay->gameObject()->SetActive(GameManager::CurrentMode != EGameMode::PvPChallenge);
}

void PopUpSetting::SetShowLocation(bool onMenu) {
    if (engine::GameObject* inLevel = storageBtns.get()) inLevel->SetActive(!onMenu);
    if (engine::GameObject* save = objSaveData.get()) save->SetActive(onMenu && ConfigManager::CF_EnableSynchData());
}

// Only the first call starts the fade. Further calls during its 0.3 seconds return at the flag, so
// repeated clicks do not restart it. The flag is cleared by Hide and by Show.
void PopUpSetting::Close() {
    if (closing_) return;
    closing_ = true;
    engine::CanvasGroup* group = canvasGroup.get();
    // With no canvas group there is nothing to fade, so the popup hides at once.
    if (!group) {
        Hide();
        return;
    }
    // Stops the fade-in if it is still running, since both tweens drive the same alpha. The
    // fade-out then starts from whatever alpha was reached.
    engine::DOTween::Kill(this);
    engine::Ref<PopUpSetting> self(this);
    engine::DOFade(group, 0.0f, kFadeOutSeconds)
        .SetEase(engine::Ease::OutQuart)
        .SetId(this)
        .OnComplete([self] {
            if (self) self->Hide();
        });
}

// Ends a faded Close and is also called directly when the streak warning is closed, so the closing
// flag is reset here and not in the fade's callback.
void PopUpSetting::Hide() {
    closing_ = false;
    if (SettingView* view = _settingView.get()) view->Hide();
    PopupUI::Hide();
}

// Switches only the panel; the popup's own object stays active, so the popup still counts as open
// while a warning stands in front of it.
void PopUpSetting::ShowBody(bool shown) {
    if (engine::RectTransform* body = mainPopUp.get()) body->gameObject()->SetActive(shown);
}

// --- back to the menu ------------------------------------------------------------------------

void PopUpSetting::BackToMenu() {
    // Outside a level nothing can be lost and there is nowhere to go back from, so the button only
    // closes the popup.
    if (!GameManager::IsInGame) {
        Close();
        return;
    }
    // True means the streak warning is up and will call the next step itself. Calling it here as
    // well would run the rest of the chain twice.
    if (!StreakWarning("give_up", false, &PopUpSetting::HomeHeartWarning)) HomeHeartWarning();
}

// The streak check is a method of the quit popup, so that popup has to be opened before it can be
// asked. If it finds no streak it is hidden again and the caller moves on. The result is also
// false outside classic mode and when the popup is unavailable.
bool PopUpSetting::StreakWarning(const char* buttonKey, bool retry, void (PopUpSetting::*next)()) {
    if (!InClassic()) return false;
    UIQuitGamePopup* quit = Manager(uiManager)->ShowPopup<UIQuitGamePopup>();
    if (!quit) return false;
    if (!quit->CheckAnyLoseStreak()) {
        quit->Hide();
        return false;
    }
    ShowBody(false);
    engine::Ref<PopUpSetting> self(this);
    // The member pointer passed as next decides the road: HomeHeartWarning when leaving,
    // RetryHeartWarning when restarting.
    quit->AddActionDone([self, next] {
        if (PopUpSetting* popup = self.get()) (popup->*next)();
    });
    // Closing the warning closes the settings too, and the game goes on.
    quit->AddActionClose([self] {
        if (self) self->Hide();
    });
    quit->SetTextButton(buttonKey);
    quit->ShowVisualPopup({}, false, retry);
    return true;
}

// On the way home the heart warning belongs to classic mode alone, while the restart road shows it
// in any mode where hearts are active.
void PopUpSetting::HomeHeartWarning() {
    if (!HeartManager::IsActiveHeart() || !InClassic()) {
        HomeStakeWarning();
        return;
    }
    UIWarningHeartExitsLevel* warning = Manager(uiManager)->ShowPopup<UIWarningHeartExitsLevel>();
    // A missing warning must not trap the player in the level, so the chain goes on as if it had
    // been confirmed.
    if (!warning) {
        engine::Log::Warning("PopUpSetting: the heart warning is not loaded; leaving goes on without it");
        HomeStakeWarning();
        return;
    }
    engine::Ref<PopUpSetting> self(this);
    // The first callback goes on with leaving and the second gives up and closes the settings. The
    // last argument is fixed at false here; the restart road works it out from the hearts.
    warning->SetQuit(
        [self] {
            if (self) self->HomeStakeWarning();
        },
        [self] {
            if (self) self->Close();
        },
        false);
    ShowBody(false);
}

// Level challenge and battle pass share a single warning popup. With the challenge state at 1 and
// 5 battle pass points, the first open() shows the popup, the second reuses it, and both setups
// are applied to it. With state 0 and 0 points it is not opened at all.
void PopUpSetting::HomeStakeWarning() {
    ShowBody(false);
    UIWarningOnExitsLevel* warning = nullptr;
    if (InClassic()) {
        // Captures the local warning by reference, which is fine because it is called only within
        // this function. Setup(1) marks the leaving road; the restart passes 0.
        auto open = [this, &warning] {
            if (!warning) warning = Manager(uiManager)->ShowPopup<UIWarningOnExitsLevel>();
            if (warning) warning->Setup(1);
            return warning != nullptr;
        };
        if (GameManager::StateLevelChallenge == 1 && open()) warning->SetupLevelChallenge();
        if (BattlePassAtStake() && open()) warning->SetupBattlePass();
    }
    if (!warning) {
        // Nothing to ask about, so this goes on as though the player had answered 1, the value
        // that means leave.
        HomeAnswer(1);
        return;
    }
    engine::Ref<PopUpSetting> self(this);
    warning->callBackExits = [self](int answer) {
        if (self) self->HomeAnswer(answer);
    };
    warning->setPositionMove();
}

// The popup closes and the tutorial hand is put away for either answer; only what follows depends
// on it.
void PopUpSetting::HomeAnswer(int answer) {
    Close();
    HideTutorialHand(Manager(uiManager));
    // A cancelled leave keeps the player in the level: nothing is recorded.
    if (answer != 1) return;
    // The notice, the exit log and the challenge skip all happen before the ad is requested, so
    // they come ahead of the return to the menu.
    Notify(master::ObserverName::setting_to_home);
    LogExit("home");
    if (GameManager::StateLevelChallenge == 1) DataManager::Instance()->SkipLevelChallenge();
    // The callback captures nothing and HomeAfterAd is static, so it still works if the popup has
    // hidden or gone by the time the ad is over.
    AdsHelperWrapper::ShowFull(kPlacementBackToMenu, [] { HomeAfterAd(true); }, GameManager::CurrentLevel, [] {});
}

// Shared end of both ways home: a confirmed leave passes true, a restart refused for lack of
// hearts passes false. The flag governs only the streak; in classic mode the lost-level events are
// raised in both cases.
void PopUpSetting::HomeAfterAd(bool countLoss) {
    if (countLoss) DataManager::UpdateStreakLevel(false);
    if (GameManager::OnBackToMenu) GameManager::OnBackToMenu();
    Vornic::FPSController::Instance()->EndTracking();
    TrackingController::OnBackToMenu();
    // Raised before GameManager goes back to the menu, so listeners hear of the loss first. Other
    // modes raise neither event.
    if (InClassic()) {
        GameEvent::OnFinishLevel.Raise(DataManager::Level(), false, 0, EGameMode::Classic);
        Vornic::LevelController::OnLoseLevel.Raise();
    }
    GameManager::Instance()->BackToMenu(true);
}

// --- restarting the level --------------------------------------------------------------------

void PopUpSetting::Replay() {
    if (!GameManager::IsInGame) {
        Close();
        return;
    }
    if (!StreakWarning("retry", true, &PopUpSetting::RetryHeartWarning)) RetryHeartWarning();
}

// Same pattern as HomeHeartWarning, but without the test for classic mode.
void PopUpSetting::RetryHeartWarning() {
    if (!HeartManager::IsActiveHeart()) {
        RetryStakeWarning();
        return;
    }
    UIWarningHeartExitsLevel* warning = Manager(uiManager)->ShowPopup<UIWarningHeartExitsLevel>();
    if (!warning) {
        engine::Log::Warning("PopUpSetting: the heart warning is not loaded; the restart goes on without it");
        RetryStakeWarning();
        return;
    }
    engine::Ref<PopUpSetting> self(this);
    // The last argument is true when the restart can be paid for: at least one heart, or unlimited
    // hearts still running. With 0 hearts and no unlimited time it is false, which is the case
    // RetryDecide sends home.
    warning->SetQuit(
        [self] {
            if (self) self->RetryStakeWarning();
        },
        [self] {
            if (self) self->Close();
        },
        DataManager::Heart() >= 1 || UnlimitedHearts());
    ShowBody(false);
}

// Only battle pass points are warned about here, and in any mode; the level challenge has no part
// in this warning.
void PopUpSetting::RetryStakeWarning() {
    ShowBody(false);
    UIWarningOnExitsLevel* warning =
        BattlePassAtStake() ? Manager(uiManager)->ShowPopup<UIWarningOnExitsLevel>() : nullptr;
    if (!warning) {
        RetryDecide();
        return;
    }
    warning->Setup(0);
    warning->SetupBattlePass();
    engine::Ref<PopUpSetting> self(this);
    // Closing the warning keeps the player in the level, as on the way home.
    warning->callBackExits = [self](int answer) {
        if (!self) return;
        if (answer == 1)
            self->RetryDecide();
        else
            self->Close();
    };
    warning->setPositionMove();
}

// Picks the outcome of a confirmed restart. With hearts active, 0 hearts and no unlimited time the
// player goes home; 0 hearts with unlimited time running, or hearts switched off, restarts the
// level. The retry notice is sent before the choice, so it goes out in both cases.
void PopUpSetting::RetryDecide() {
    Notify(master::ObserverName::setting_retry);
    if (HeartManager::IsActiveHeart() && DataManager::Heart() < 1 && !UnlimitedHearts())
        RetryHome();
    else
        RetryReplay();
}

void PopUpSetting::RetryReplay() {
    Close();
    HideTutorialHand(Manager(uiManager));
    LogExit("restart");
    // With a canvas group, Close has only begun the fade at this point, so the action is
    // registered before Hide runs at the fade's end.
    SetActionOnHideInPlace([] {
        if (Vornic::AbsLevelController* level = GameManager::Instance()->levelController.get()) level->IsStarted = false;
    });
    AdsHelperWrapper::ShowFull(
        kPlacementReplay,
        [] {
            if (GameManager::OnReplay) GameManager::OnReplay();
            ShowPopupController::OnRetry();
            TrackingController::OnReplay();
            // In classic mode a restart counts as a lost level, with the same two events as going
            // home.
            if (InClassic()) {
                GameEvent::OnFinishLevel.Raise(DataManager::Level(), false, 0, EGameMode::Classic);
                Vornic::LevelController::OnLoseLevel.Raise();
            }
            // A daily challenge is restarted for the day being played, so it needs its own call
            // with that day.
            if (GameManager::CurrentMode == EGameMode::DailyChallenge)
                GameManager::Instance()->PlayDailyChallenge(DailyChallengeManager::currentDayPlay, "replay");
            else
                GameManager::Instance()->Play("replay");
            // Current() may give no manager, so it is tested before the event is asked whether it
            // is active.
            if (EventGoldenManager* golden = EventGoldenManager::Current(); golden && golden->IsEventActive())
                golden->UpdateMultiPointAndSave();
        },
        GameManager::CurrentLevel, [] {});
}

// The restart was confirmed but no heart is left, so the player is taken home through the same ad
// placement as an ordinary leave. Passing false leaves the streak update out.
void PopUpSetting::RetryHome() {
    Close();
    HideTutorialHand(Manager(uiManager));
    if (GameManager::StateLevelChallenge == 1) DataManager::Instance()->SkipLevelChallenge();
    AdsHelperWrapper::ShowFull(kPlacementBackToMenu, [] { HomeAfterAd(false); }, GameManager::CurrentLevel, [] {});
}

// --- the template ----------------------------------------------------------------------------

namespace {

constexpr float kSettingIconSize = 80.0f;

// A button with its label, and the mark of what it does on its left.
engine::Ref<engine::Button> SettingButton(ui::Node& parent, const char* name, glm::vec2 at, const char* sprite,
                                          const char* label, const char* icon) {
    ui::Node button = ui::Node(parent, name).Rect({0.5f, 0.5f}, {360.0f, 130.0f}, at).Image(sprite).Button();
    ui::Node text = ui::Node(button, "Label").Stretch().Text(label, GameLook::kCaptionSize);
    ButtonLook::IconBeside(button, icon, text.text(), kSettingIconSize);
    return button.button();
}

// Builds one row with its label on the left and the switch on the right, y being measured from the
// top of the group. The off picture is a child stretched over the on picture, and the toggle keeps
// a reference to it.
ToggleButton* SettingSwitch(ui::Node& parent, const char* name, float y, const char* label) {
    ui::Node row = ui::Node(parent, name).Rect({0.5f, 1.0f}, {700.0f, 120.0f}, {0.0f, y});
    ui::Node(row, "Label").Rect({0.0f, 0.5f}, {360.0f, 100.0f}, {200.0f, 0.0f}).Text(label, GameLook::kBodySize, engine::TextAnchor::MiddleLeft);
    ui::Node knob = ui::Node(row, "Switch").Rect({1.0f, 0.5f}, {200.0f, 96.0f}, {-110.0f, 0.0f}).Image("switch_on").Button();
    ui::Node off = ui::Node(knob, "Off").Stretch().Image("switch_off");
    auto* toggle = knob.go()->AddComponent<ToggleButton>();
    toggle->_imgOff = off.image();
    return toggle;
}

} // namespace

// Builds the popup's object tree in code and fills in its references. Click handlers are not
// attached here but in Initialize, so a button added to the tree also needs its member set and a
// line there.
engine::Prefab PopUpSetting::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        ui::Node root(parent, std::string(StaticTypeName()));
        // Group adds the CanvasGroup that is fetched two lines below. Without it Show and Close
        // would have nothing to fade.
        root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.6f}).Group(1.0f);
        auto* popup = root.go()->AddComponent<PopUpSetting>();
        popup->canvasGroup = root.Get<engine::CanvasGroup>();
        ui::Node body = ui::Node(root, "Body").Rect({0.5f, 0.5f}, {860.0f, 1200.0f}).Image("bg_popup");
        popup->mainPopUp = body.rect();
        ui::Node(body, "Title").Rect({0.5f, 1.0f}, {760.0f, 120.0f}, {0.0f, -90.0f}).Text("Settings", 60);
        popup->btnClose =
            ui::Node(body, "BtnClose").Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f}).Image("btn_close").Button().button();

        ui::Node switches = ui::Node(body, "SettingView").Rect({0.5f, 1.0f}, {760.0f, 420.0f}, {0.0f, -380.0f});
        auto* view = switches.go()->AddComponent<SettingView>();
        // Steps of 140 between rows 120 high leave a gap of 20.
        view->_btnMusic = SettingSwitch(switches, "Music", -60.0f, "Music");
        view->_btnSound = SettingSwitch(switches, "Sound", -200.0f, "Sound");
        view->_btnVibrate = SettingSwitch(switches, "Vibrate", -340.0f, "Vibration");
        popup->_settingView = view;

        // Home and Replay sit under one object so that SetShowLocation can switch both together.
        ui::Node inLevel = ui::Node(body, "StorageBtns").Rect({0.5f, 0.0f}, {800.0f, 160.0f}, {0.0f, 420.0f});
        popup->storageBtns = inLevel.go();
        popup->btnBackToMenu = SettingButton(inLevel, "BtnBackToMenu", {-200.0f, 0.0f}, "btn_red", "Home", "icon_home");
        popup->btnReplay = SettingButton(inLevel, "BtnReplay", {200.0f, 0.0f}, "btn_green", "Replay", "icon_replay");

        ui::Node links = ui::Node(body, "Links").Rect({0.5f, 0.0f}, {800.0f, 160.0f}, {0.0f, 240.0f});
        popup->btnPolicy = SettingButton(links, "BtnPolicy", {-200.0f, 0.0f}, "btn_blue", "Policy", "icon_info");
        popup->btnRestore = SettingButton(links, "BtnRestore", {200.0f, 0.0f}, "btn_blue", "Restore", "icon_shop");

        ui::Node save = ui::Node(body, "ObjSaveData").Rect({0.5f, 0.0f}, {800.0f, 140.0f}, {0.0f, 90.0f});
        popup->objSaveData = save.go();
        popup->btnSaveProgress = SettingButton(save, "BtnSaveProgress", {0.0f, 0.0f}, "btn_blue", "Save progress", "icon_tick_white");
        return root.go();
    }};
}

// A prefab already registered under this name is kept, so repeated calls have no further effect.
void PopUpSetting::RegisterTemplate() {
    if (!engine::Prefabs::Find(StaticTypeName())) engine::Prefabs::Register(Template());
}
