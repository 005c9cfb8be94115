/*
 * Runs the in-race screen of a PvP match: clock, two player cards, notices and emojis. Template
 * builds the tree, Initialize wires buttons and the pause event, and Active resets what a former
 * race left behind. During the race UpdateLevelTime chooses the clock's look, except while
 * animTween is set, when the time-bonus flash owns it. Most timed work carries the screen as its
 * tween id, so OnDisable can stop it together, and a callback stopped that way does not run.
 */
#include "modes/pvp/UIPvPIngameScreen.h"

#include "core/DataManager.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "flow/level_screens/PopUpSetting.h"
#include "mechanics/boosters/UIBoosterButton.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "modes/pvp/LevelControllerPvP.h"
#include "modes/pvp_challenge/PVPChallengeLook.h"
#include "online/DataUser.h"
#include "ui/UIManager.h"

namespace {

namespace ui = engine::ui;

constexpr glm::vec4 kPvPWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kPvPRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kPvPGreen{0.0f, 1.0f, 0.0f, 1.0f};
// One loop of the clock's idle and warning animations, and of the countdown
// text's pulse (seconds).
constexpr float kPvPClockIdleSeconds = 1.0f;
constexpr float kPvPClockWarningSeconds = 0.5f;
constexpr float kPvPPulseSeconds = 0.5f;
constexpr float kPvPClockSize = 100.0f;
constexpr int kPvPClockFont = 64;
constexpr int kPvPNameFont = 36;
constexpr int kPvPPanelFont = 72;
constexpr float kPvPTopHeight = 160.0f;
constexpr float kPvPCardsHeight = 260.0f;
constexpr float kPvPCardWidth = 500.0f;
constexpr float kPvPAvatar = 110.0f;
constexpr float kPvPBarHeight = 28.0f;
constexpr float kPvPMark = 40.0f;
// The bottom band the board keeps clear of (the pause button's row).
constexpr float kPvPBottomBand = 200.0f;
// The booster bar's height, as on the in-level screen.
constexpr float kPvPBoosterBarHeight = 200.0f;
// The emoji bubble on a card, the picker button and the picker's row.
constexpr float kPvPEmojiBubble = 120.0f;
constexpr float kPvPEmojiButton = 110.0f;
constexpr float kPvPEmojiPickerHeight = 130.0f;

void ShowPvPPanel(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

// Builds one side's card and stores each part in the component, which the screen later drives
// through Initialize, UpdateProgress and UpdateState. The bar colour is the only look that differs
// between the two sides.
UILevelInforUserPvP* BuildPvPCard(ui::Node& parent, const std::string& name, float anchorX, const glm::vec4& bar) {
    ui::Node card = ui::Node(parent, name)
                        .Rect({anchorX, 0.5f}, {kPvPCardWidth, kPvPCardsHeight - 20.0f})
                        .Image("bg_card");
    auto* infor = card.go()->AddComponent<UILevelInforUserPvP>();
    infor->imgAvatar = ui::Node(card, "ImgAvatar")
                           .Rect({0.0f, 0.5f}, {kPvPAvatar, kPvPAvatar}, {kPvPAvatar / 2.0f + 20.0f, 30.0f})
                           .Image("avatar_1")
                           .Clickless()
                           .image();
    infor->imgCountry = ui::Node(card, "ImgCountry")
                            .Rect({0.0f, 0.5f}, {60.0f, 40.0f}, {kPvPAvatar + 10.0f, -10.0f})
                            .Image("")
                            .Clickless()
                            .image();
    // The box is 500 - 110 - 60 = 330 wide and is shifted by half of that plus 20, so -185 from
    // the right edge. Both figures follow the avatar's size and have to change together.
    infor->txtName = ui::Node(card, "TxtName")
                         .Rect({1.0f, 0.5f}, {kPvPCardWidth - kPvPAvatar - 60.0f, 60.0f},
                               {-(kPvPCardWidth - kPvPAvatar - 60.0f) / 2.0f - 20.0f, 50.0f})
                         .Text("", kPvPNameFont)
                         .Clickless()
                         .text();
    ui::Node back = ui::Node(card, "ProgressBar")
                        .Rect({0.5f, 0.0f}, {kPvPCardWidth - 40.0f, kPvPBarHeight}, {0.0f, 90.0f})
                        .Image("bg_progress_normal", glm::vec4(0.2f, 0.2f, 0.25f, 1.0f))
                        .Clickless();
    ui::Node fill = ui::Node(back, "ImgFill").Stretch().Image("", bar).Clickless();
    engine::Image* fillImage = fill.image();
    // The fill amount acts on a Filled image only, so the type is set along with it. The bar
    // starts empty.
    fillImage->type = engine::Image::Type::Filled;
    fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
    fillImage->set_fillAmount(0.0f);
    infor->imgFillRopeProgress = fillImage;
    ui::Node bubble = ui::Node(card, "ObjEmoji")
                          .Rect({0.5f, 0.0f}, {kPvPEmojiBubble, kPvPEmojiBubble}, {0.0f, -kPvPEmojiBubble / 2.0f})
                          .Image("bg_card", glm::vec4(1.0f, 1.0f, 1.0f, 0.9f))
                          .Clickless();
    infor->objEmoji = bubble.go();
    infor->imgEmoji = ui::Node(bubble, "ImgEmoji").Stretch({10, 10, 10, 10}).Image("").Clickless().image();
    // The bubble stays active but is scaled to nothing; showEmoji makes it visible by scale alone.
    bubble.go()->transform()->set_localScale(glm::vec3(0.0f));
    infor->objLose = ui::Node(card, "ObjLose").Stretch().Image("", glm::vec4(0.0f, 0.0f, 0.0f, 0.5f)).Active(false).go();
    // The three marks are spread around the card's middle in steps of 40 + 30 = 70, which gives x
    // = -70, 0 and 70. Each holds a win and a lose overlay, both hidden at first.
    for (int i = 0; i < 3; ++i) {
        ui::Node group = ui::Node(card, "GroupProgress_" + std::to_string(i))
                             .Rect({0.5f, 0.0f}, {kPvPMark, kPvPMark},
                                   {(static_cast<float>(i) - 1.0f) * (kPvPMark + 30.0f), 40.0f})
                             .Image("", glm::vec4(0.4f, 0.4f, 0.45f, 1.0f))
                             .Clickless();
        UILevelInforUserPvP::GroupProgressUserPvP& marks = infor->groupProgress[static_cast<std::size_t>(i)];
        marks.objWin = ui::Node(group, "ObjWin").Stretch().Image("", glm::vec4(0.3f, 0.85f, 0.35f, 1.0f)).Active(false).go();
        marks.objLose = ui::Node(group, "ObjLose").Stretch().Image("", glm::vec4(0.9f, 0.25f, 0.25f, 1.0f)).Active(false).go();
    }
    return infor;
}

// The opening animation: one pass of the "ready, go" panel.
std::shared_ptr<const engine::AnimatorController> PrepareStartAnimation() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "UIPvPPrepareStart";
    // The length of this clip decides how long the opening panel stays, because PrepareStart reads
    // it back from the animator.
    controller->clips.push_back(engine::AnimationClip{UIPvPIngameScreen::kPrepareStartState,
                                                      UIPvPIngameScreen::kPrepareStartSeconds, false, {}});
    controller->states.push_back({UIPvPIngameScreen::kPrepareStartState, 0, 1.0f});
    return controller;
}

// The animations take their names from the screen's own idle and warning fields, the same strings
// SetAnimClock passes to SetAnimation. A name changed in one place only would no longer be found.
std::shared_ptr<const engine::SkeletonData> PvPClockSkeleton(const UIPvPIngameScreen& screen) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "ClockIngame";
    data->animations.push_back(engine::Animation{screen.idle, kPvPClockIdleSeconds, {}});
    data->animations.push_back(engine::Animation{screen.warning, kPvPClockWarningSeconds, {}});
    data->skins.push_back("default");
    return data;
}

std::shared_ptr<const engine::AnimatorController> PvPPulseAnimation() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "TimeTextPulse";
    controller->clips.push_back(engine::AnimationClip{"Pulse", kPvPPulseSeconds, true, {}});
    controller->states.push_back({"Pulse", 0, 1.0f});
    return controller;
}

// Builds a full-screen dimmed notice with one line of text, inactive until one of the screen's
// methods shows it.
engine::GameObject* BuildPvPNotice(ui::Node& root, const std::string& name, const std::string& text) {
    ui::Node panel = ui::Node(root, name).Stretch().Image("", glm::vec4(0.0f, 0.0f, 0.0f, 0.55f));
    ui::Node(panel, "Txt").Rect({0.5f, 0.5f}, {1000.0f, 200.0f}).Text(text, kPvPPanelFont).Clickless();
    panel.go()->SetActive(false);
    return panel.go();
}

} // namespace

void UIPvPIngameScreen::Setup(Vornic::LevelControllerPvP* controller) { levelController = controller; }

void UIPvPIngameScreen::Initialize(UIManager* owner) {
    ScreenUI::Initialize(owner);
    manager = owner;
    engine::Ref<UIPvPIngameScreen> self(this);
    if (UIBoosterPanel* bar = boosterPanel.get()) bar->Initialize();
    // A list that is already filled is kept, so the sprites are not added twice. The position in
    // this list is the emoji index used by the picker and by showEmoji.
    if (spEmoji.empty())
        for (int i = 0; i < kEmojiCount; ++i) spEmoji.push_back(engine::Sprite{kEmojiSpritePrefix + std::to_string(i)});
    if (EmojiHolder* picker = emojiHolder.get())
        picker->Initialize(spEmoji, [self](int index) {
            if (self) self->OnClickEmoji(index);
        });
    if (pauseButton)
        pauseButton->onClick.AddListener([self] {
            if (self) self->Pause();
        });
    // isDispose is true while the pause subscription is in place, so a repeated Initialize does
    // not subscribe again. OnScreenDestroyed clears it.
    if (!isDispose) {
        isDispose = true;
        // This handler captures a bare this, unlike the button listeners, so the token has to be
        // given back before the screen goes away.
        pauseToken_ = GameManager::OnPause.Subscribe([this] { onPause(); });
    }
    if (btnEmoji)
        btnEmoji->onClick.AddListener([self] {
            if (self) self->ToggleEmoji();
        });
}

// Puts the screen back to its state before a race: notices, warning frame and booster bar hidden,
// picker closed. Notices whose timer was stopped by OnDisable are also hidden here.
void UIPvPIngameScreen::Active() {
    ScreenUI::Active();
    if (prepareStart) prepareStart->gameObject()->SetActive(false);
    for (const engine::Ref<engine::GameObject>* panel : {&waitingOpponent, &panelOutOfTime, &panelOpponentWin})
        ShowPvPPanel(*panel, false);
    // SetAnimClock returns early when asked for the name it already holds, so the remembered name
    // is reset for the new race.
    animClockRun = kAnimNone;
    if (UIBoosterPanel* bar = boosterPanel.get()) {
        bar->Renew();
        bar->Refresh();
        bar->gameObject()->SetActive(false);
    }
    ShowPvPPanel(warningTime, false);
    // The top bar is hidden up to level 1 and appears from level 2 on.
    ShowPvPPanel(topDisplay, DataManager::Level() > 1);
    if (EmojiHolder* picker = emojiHolder.get()) {
        // A picker tween still running would overwrite the zero scale, so it is killed first. The
        // scale and isOpenEmoji must agree, or the next toggle would go the wrong way.
        engine::DOTween::Kill(picker->transform());
        picker->transform()->set_localScale(glm::vec3(0.0f));
    }
    isOpenEmoji = false;
}

void UIPvPIngameScreen::OnDisable() {
    // Stops the bonus flight, its pulse and colour fade, and the timers of showFor. The picker's
    // tween has no such id and is killed by its target.
    engine::DOTween::Kill(this);
    if (EmojiHolder* picker = emojiHolder.get()) engine::DOTween::Kill(picker->transform());
}

// Both teardown paths give back the pause token. Whichever runs first sets it to kNoEventToken, so
// the other finds nothing to unsubscribe.
void UIPvPIngameScreen::OnDestroy() {
    if (pauseToken_ != engine::kNoEventToken) GameManager::OnPause.Unsubscribe(pauseToken_);
    pauseToken_ = engine::kNoEventToken;
}

void UIPvPIngameScreen::OnScreenDestroyed() {
    if (pauseToken_ != engine::kNoEventToken) GameManager::OnPause.Unsubscribe(pauseToken_);
    pauseToken_ = engine::kNoEventToken;
    // Lets a later Initialize subscribe to the pause event again.
    isDispose = false;
    if (UIBoosterPanel* bar = boosterPanel.get()) bar->Dispose();
    ScreenUI::OnScreenDestroyed();
}

// Takes shared ownership of both users and hands each to its card, then empties the progress bar
// so that no progress from an earlier race remains.
void UIPvPIngameScreen::SetDataUser(std::shared_ptr<DataUser> player, std::shared_ptr<DataUser> opponent) {
    if (UILevelInforUserPvP* card = playerInfor.get()) {
        card->Initialize(std::move(player));
        card->UpdateProgress(0.0f);
    }
    if (UILevelInforUserPvP* card = botInfor.get()) {
        card->Initialize(std::move(opponent));
        card->UpdateProgress(0.0f);
    }
}

// In this method and in UpdateStateUser, false for isPlayer selects the opponent's card. A missing
// card is ignored.
void UIPvPIngameScreen::UpdateProgress(float fraction, bool isPlayer) {
    if (UILevelInforUserPvP* card = (isPlayer ? playerInfor : botInfor).get()) card->UpdateProgress(fraction);
}

void UIPvPIngameScreen::UpdateStateUser(bool isPlayer, int board, bool won) {
    if (UILevelInforUserPvP* card = (isPlayer ? playerInfor : botInfor).get()) card->UpdateState(board, won);
}

// The cases are tested in order of priority: bonus flash, stopped clock, warning, normal running.
// The digits are written in every case, so the time stays current even during the flash.
void UIPvPIngameScreen::UpdateLevelTime(float seconds, bool started, bool frozen) {
    engine::Text* text = timeText.get();
    if (animTween) {
        // The colour and the clock belong to the time-bonus flash.
    } else if (!started || frozen) {
        // Before the start or while frozen, the clock figure stands still and the warning look is
        // taken away, even if little time is left.
        SetAnimClock(kAnimPause);
        ShowPvPPanel(warningTime, false);
        if (text) text->set_color(kPvPWhite);
    } else if (seconds < kWarningSeconds) {
        ShowPvPPanel(warningTime, true);
        SetAnimClock(warning);
        if (text) text->set_color(kPvPRed);
    } else {
        ShowPvPPanel(warningTime, false);
        SetAnimClock(idle);
        if (text) text->set_color(kPvPWhite);
    }
    if (text) text->set_text(pvp_challenge_look::TimeText(seconds));
}

// Switches the clock figure's animation along with the pulse of the time text. It can be called
// again and again with the same name, as a repeat does not restart the animation.
void UIPvPIngameScreen::SetAnimClock(const std::string& name) {
    engine::SkeletonGraphic* clock = skeletonGraphicClock.get();
    // Pausing only stops the figure's time and leaves animClockRun alone. If idle is running, then
    // paused, then asked for again, the time scale returns to 1 and the early return below lets
    // idle go on from where it stopped.
    if (name == kAnimPause) {
        if (clock) clock->timeScale = 0.0f;
        return;
    }
    if (clock) clock->timeScale = 1.0f;
    if (name == animClockRun) return;
    animClockRun = name;
    if (clock) clock->AnimationState().ClearTracks();
    // The pulse is switched off for every change and on again only for the warning.
    if (engine::Animator* pulse = animTextTime.get()) pulse->set_enabled(false);
    // An empty name starts nothing: the tracks stay cleared and only the text's scale is restored
    // below.
    if (!name.empty()) {
        if (clock) clock->AnimationState().SetAnimation(0, name, true);
        if (name == warning) {
            if (engine::Animator* pulse = animTextTime.get()) pulse->set_enabled(true);
            return;
        }
    }
    // The pulse may have been switched off in mid-swing, so the text is put back to its normal
    // size. The warning case has returned by now and keeps the scale as it is.
    if (engine::Text* text = timeText.get()) text->transform()->set_localScale(glm::vec3(1.0f));
}

// Flies a bonus label from the screen's position to the time text, then flashes the time green.
// The callback runs when the label lands, without waiting for the flash to end. If either text is
// missing, it runs at once.
void UIPvPIngameScreen::AnimBonusTime(float duration, float seconds, std::function<void()> callback) {
    engine::Text* bonus = txtTimeBonus.get();
    engine::Text* time = timeText.get();
    if (!bonus || !time) {
        if (callback) callback();
        return;
    }
    engine::Transform* label = bonus->transform();
    label->set_position(transform()->position());
    label->set_localScale(glm::vec3(kBonusStartScale));
    bonus->set_text(engine::Format("+{0}s", seconds));
    bonus->gameObject()->SetActive(true);
    engine::Ref<UIPvPIngameScreen> self(this);
    // Scale and flight last equally long, but only the flight carries the completion handler, so
    // the landing is handled once.
    engine::DOScale(label, 1.0f, duration).SetEase(engine::Ease::Linear).SetId(this);
    engine::DOMove(label, time->transform()->position(), duration)
        .SetEase(engine::Ease::Linear)
        .SetId(this)
        .OnComplete([self, callback = std::move(callback)] {
            // The local copy keeps the callback valid if running it disables the screen, since
            // OnDisable kills this very tween and the lambda with it.
            const std::function<void()> then = callback;
            UIPvPIngameScreen* screen = self.get();
            // Even with the screen gone the callback is still run, so the caller's flow does not
            // stall.
            if (!screen) {
                if (then) then();
                return;
            }
            if (engine::Text* shown = screen->txtTimeBonus.get()) shown->gameObject()->SetActive(false);
            if (engine::Text* text = screen->timeText.get()) {
                text->set_color(kPvPGreen);
                engine::Transform* box = text->transform();
                engine::Sequence pulse = engine::DOTween::Sequence();
                pulse.SetId(screen);
                // The text grows to kBonusPulseScale and shrinks back, which takes twice
                // kBonusPulseSeconds in all.
                pulse.Append(engine::DOScale(box, kBonusPulseScale, kBonusPulseSeconds));
                pulse.Append(engine::DOScale(box, 1.0f, kBonusPulseSeconds));
                // A second bonus can land while the first is still fading. The first fade is
                // killed, because its completion would otherwise clear animTween while the second
                // fade is running. The handle is copied out before the reset so that it can still
                // be killed.
                if (screen->animTween) {
                    engine::Tweener running = *screen->animTween;
                    screen->animTween.reset();
                    running.Kill();
                }
                engine::Tweener fade = engine::DOColor(text, kPvPWhite, kBonusColourSeconds);
                fade.SetId(screen);
                fade.OnComplete([self] {
                    if (UIPvPIngameScreen* done = self.get()) {
                        // Clearing the handle gives colour and clock back to UpdateLevelTime from
                        // its next call on.
                        done->animTween.reset();
                        done->SetAnimClock("");
                    }
                });
                // From here until the fade completes, UpdateLevelTime writes only the digits. The
                // warning animation set just below therefore keeps playing, whatever time is left.
                screen->animTween = fade;
            }
            screen->SetAnimClock(screen->warning);
            if (then) then();
        });
}

// Freezes the clock figure only. The next UpdateLevelTime that finds the clock running, with no
// bonus flash in progress, sets it going again.
void UIPvPIngameScreen::onPause() { SetAnimClock(kAnimPause); }

// Pauses the game first and leaves the resuming to the callback given to the settings popup. That
// callback looks the game manager up anew, so it holds no pointer that might be out of date.
void UIPvPIngameScreen::Pause() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->Pause();
    PopUpSetting* popup = manager ? manager->ShowPopup<PopUpSetting>([] {
        if (GameManager* running = GameManager::Instance()) running->Resume();
    })
                                  : nullptr;
    // Without a popup nothing would call Resume later, so the game is resumed right here. This
    // covers a missing UI manager too.
    if (!popup) {
        engine::Log::Warning("UIPvPIngameScreen: the settings popup is not loaded; the race goes on");
        game->Resume();
        return;
    }
    popup->SetShowLocation(false);
}

void UIPvPIngameScreen::showFor(const engine::Ref<engine::GameObject>& panel, float seconds,
                                std::function<void()> callback) {
    ShowPvPPanel(panel, true);
    // The parameter refers to a member of the screen, while the delayed call outlives this
    // function, so it keeps its own Ref to the panel.
    engine::Ref<engine::GameObject> shown = panel;
    engine::DOVirtual::DelayedCall(seconds, [shown, callback = std::move(callback)] {
        ShowPvPPanel(shown, false);
        if (callback) callback();
    }, false).SetId(this);
}

// Shows the opening panel for the length of its animation, then hides it and runs the callback.
// Without a panel the callback runs at once.
void UIPvPIngameScreen::PrepareStart(std::function<void()> callback) {
    UIPvPPrepareStart* panel = prepareStart.get();
    if (!panel) {
        if (callback) callback();
        return;
    }
    // The panel is made active before its animator is asked for the current clip, and Rebind
    // starts the animation from the beginning each time.
    panel->gameObject()->SetActive(true);
    // Stays 0 when there is no animator or no clip; the panel is then hidden by a delay of zero
    // length.
    float length = 0.0f;
    if (engine::Animator* animator = panel->animator.get()) {
        animator->Rebind();
        const std::vector<engine::AnimatorClipInfo> clips = animator->GetCurrentAnimatorClipInfo(0);
        if (!clips.empty() && clips.front().clip) length = clips.front().clip->length;
    }
    engine::Ref<UIPvPPrepareStart> shown(panel);
    // The id is the panel and not the screen, so the kill by this in OnDisable does not match this
    // call.
    engine::DOVirtual::DelayedCall(length, [shown, callback = std::move(callback)] {
        // Hiding the panel kills this call: what runs after is taken first.
        const std::function<void()> then = callback;
        const engine::Ref<UIPvPPrepareStart> panelShown = shown;
        if (panelShown) panelShown->gameObject()->SetActive(false);
        if (then) then();
    }, false).SetId(panel);
}

void UIPvPIngameScreen::OutOfTime(std::function<void()> callback) {
    showFor(panelOutOfTime, kOutOfTimeSeconds, std::move(callback));
}

void UIPvPIngameScreen::OnOpponentWin(std::function<void()> callback) {
    showFor(panelOpponentWin, kOpponentWinSeconds, std::move(callback));
}

// This notice has no timer, unlike the two above. In this class only Active takes it down again.
void UIPvPIngameScreen::WaittingOpponent() { ShowPvPPanel(waitingOpponent, true); }

void UIPvPIngameScreen::SetHammerButton(bool shown) {
    UIBoosterPanel* bar = boosterPanel.get();
    UIBoosterButton* hammer = bar ? bar->GetBoosterButton(EBoosterType::Hammer) : nullptr;
    if (!hammer) return;
    // The button's parent is switched where there is one, so whatever surrounds the button
    // disappears with it. The booster bar's own visibility is not touched.
    engine::Transform* parent = hammer->transform()->parent();
    (parent ? parent->gameObject() : hammer->gameObject())->SetActive(shown);
}

void UIPvPIngameScreen::ToggleEmoji() {
    EmojiHolder* picker = emojiHolder.get();
    if (!picker) return;
    // Killing the running tween lets a quick second tap turn the picker round from its present
    // size. The target scale is chosen from the old value of isOpenEmoji, so the flag is flipped
    // only afterwards.
    engine::DOTween::Kill(picker->transform());
    engine::DOScale(picker->transform(), isOpenEmoji ? 0.0f : 1.0f, kEmojiPickerSeconds);
    isOpenEmoji = !isOpenEmoji;
}

// A tap in the picker always shows on the player's own card; ShowOpponentEmoji takes the same path
// for the other card.
void UIPvPIngameScreen::OnClickEmoji(int index) { showEmoji(playerInfor.get(), index); }

void UIPvPIngameScreen::ShowOpponentEmoji(int index) { showEmoji(botInfor.get(), index); }

void UIPvPIngameScreen::showEmoji(UILevelInforUserPvP* card, int index) {
    // An index outside the sprite list is ignored, so the access below stays within bounds. With
    // seven sprites, for example, 0 to 6 are accepted.
    if (!card || !card->objEmoji || index < 0 || index >= static_cast<int>(spEmoji.size())) return;
    engine::Transform* bubble = card->objEmoji->transform();
    // A new emoji replaces the one still on show: its sequence is stopped and the bubble starts
    // again from zero.
    engine::DOTween::Kill(bubble);
    if (engine::Image* image = card->imgEmoji.get()) image->set_sprite(spEmoji[static_cast<std::size_t>(index)]);
    bubble->set_localScale(glm::vec3(0.0f));
    // The bubble grows, holds and shrinks, taking twice kEmojiScaleSeconds plus
    // kEmojiShownSeconds. The bubble is set as the target of the whole sequence so that the kill
    // above can find it next time.
    engine::DOTween::Sequence()
        .Append(engine::DOScale(bubble, card->scaleEmoji, kEmojiScaleSeconds).SetEase(engine::Ease::OutBack))
        .AppendInterval(kEmojiShownSeconds)
        .Append(engine::DOScale(bubble, 0.0f, kEmojiScaleSeconds))
        .SetTarget(bubble);
}

engine::Prefab UIPvPIngameScreen::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        ui::Node root(parent, std::string(StaticTypeName()));
        root.Stretch();
        // The component is added before the children, since each part is stored in it as it is
        // built and the clock's skeleton reads its animation names.
        auto* screen = root.go()->AddComponent<UIPvPIngameScreen>();
        screen->isCache = false;
        ui::Node top = ui::Node(root, "TopDisplay")
                           .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
                           .Pivot({0.5f, 1.0f})
                           .Size({0.0f, kPvPTopHeight})
                           .Image("bg_header_normal", glm::vec4(0.15f, 0.18f, 0.3f, 1.0f));
        screen->topDisplay = top.go();
        ui::Node clock = ui::Node(root, "Clock").Rect({0.5f, 1.0f}, {320.0f, 120.0f}, {0.0f, -kPvPTopHeight / 2.0f});
        screen->warningTime = ui::Node(clock, "WarningTime")
                                  .Stretch()
                                  .Image("frame_warning_time", glm::vec4(1.0f, 0.2f, 0.2f, 0.6f))
                                  .Clickless()
                                  .Active(false)
                                  .go();
        ui::Node clockFigure = ui::Node(clock, "ClockFigure")
                                   .Rect({0.0f, 0.5f}, {kPvPClockSize, kPvPClockSize}, {-kPvPClockSize / 2.0f, 0.0f});
        auto* skeleton = clockFigure.go()->AddComponent<engine::SkeletonGraphic>();
        skeleton->set_skeletonData(PvPClockSkeleton(*screen));
        screen->skeletonGraphicClock = skeleton;
        ui::Node time = ui::Node(clock, "TxtTime").Stretch().Text("00:00", kPvPClockFont).Clickless();
        screen->timeText = time.text();
        auto* pulse = time.go()->AddComponent<engine::Animator>();
        pulse->set_runtimeAnimatorController(PvPPulseAnimation());
        // The pulse starts disabled; SetAnimClock enables it for the warning.
        pulse->set_enabled(false);
        screen->animTextTime = pulse;
        screen->pauseButton = ui::Node(root, "BtnPause")
                                  .Rect({0.0f, 1.0f}, {110.0f, 110.0f}, {90.0f, -kPvPTopHeight / 2.0f})
                                  .Image("btn_setting_normal")
                                  .Button()
                                  .button();
        ui::Node cards = ui::Node(root, "Cards")
                             .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
                             .Pivot({0.5f, 1.0f})
                             .Size({0.0f, kPvPCardsHeight})
                             .Pos({0.0f, -kPvPTopHeight});
        screen->playerInfor = BuildPvPCard(cards, "PlayerInfor", 0.26f, glm::vec4(0.3f, 0.75f, 1.0f, 1.0f));
        screen->botInfor = BuildPvPCard(cards, "BotInfor", 0.74f, glm::vec4(1.0f, 0.45f, 0.3f, 1.0f));
        // The board's area: below the cards, above the bottom band.
        ui::Node view = ui::Node(root, "RectView")
                            .Stretch({0, 0, static_cast<int>(kPvPTopHeight + kPvPCardsHeight),
                                      static_cast<int>(kPvPBottomBand)});
        screen->RectView = view.rect();
        screen->txtTimeBonus = ui::Node(root, "TxtTimeBonus")
                                   .Rect({0.5f, 0.5f}, {300.0f, 100.0f})
                                   .Text("", kPvPClockFont)
                                   .Clickless()
                                   .Active(false)
                                   .text();
        // The booster bar, below the board's area; the race keeps it hidden.
        ui::Node boosterBox = ui::Node(root, "BoosterPanel")
                                  .Anchors({0.0f, 0.0f}, {1.0f, 0.0f})
                                  .Pivot({0.5f, 0.0f})
                                  .Size({0.0f, kPvPBoosterBarHeight});
        screen->boosterPanel = UIBoosterPanel::Build(boosterBox.go()->transform());
        // The emoji picker button in the bottom band, the picker above it.
        screen->btnEmoji = ui::Node(root, "BtnEmoji")
                               .Rect({1.0f, 0.0f}, {kPvPEmojiButton, kPvPEmojiButton},
                                     {-kPvPEmojiButton / 2.0f - 40.0f, kPvPBottomBand / 2.0f})
                               .Image("emoji_pvp_0")
                               .Button()
                               .button();
        // Each emoji adds 120 to the width, 110 for the button and 10 for the gap, plus 20 for the
        // row. The gap matches the spacing set on the layout group below. Vertically the row's
        // offset is 200 + 65 = 265.
        ui::Node picker = ui::Node(root, "EmojiHolder")
                              .Rect({0.5f, 0.0f}, {static_cast<float>(kEmojiCount) * (kPvPEmojiButton + 10.0f) + 20.0f,
                                                   kPvPEmojiPickerHeight},
                                    {0.0f, kPvPBottomBand + kPvPEmojiPickerHeight / 2.0f})
                              .Image("bg_card", glm::vec4(1.0f, 1.0f, 1.0f, 0.95f));
        auto* holder = picker.go()->AddComponent<EmojiHolder>();
        holder->emojiPrefab = EmojiHolder::EmojiTemplate();
        holder->holder = picker.go()->transform();
        auto* row = picker.go()->AddComponent<engine::HorizontalLayoutGroup>();
        row->set_childAlignment(engine::TextAnchor::MiddleCenter);
        row->set_childForceExpandWidth(false);
        row->set_childForceExpandHeight(false);
        // The layout group only places the emoji buttons; with control and expansion off they keep
        // their own size.
        row->set_childControlWidth(false);
        row->set_childControlHeight(false);
        row->set_spacing(10.0f);
        // Starts closed by scale, as Active leaves it, while the object itself stays active.
        picker.go()->transform()->set_localScale(glm::vec3(0.0f));
        screen->emojiHolder = holder;
        engine::GameObject* opening = BuildPvPNotice(root, "PrepareStart", "READY? GO!");
        auto* prepare = opening->AddComponent<UIPvPPrepareStart>();
        // The animator sits on the notice itself, and PrepareStart reaches it through the
        // component's animator field to replay the clip and read its length.
        auto* animator = opening->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(PrepareStartAnimation());
        prepare->animator = animator;
        screen->prepareStart = prepare;
        screen->waitingOpponent = BuildPvPNotice(root, "WaitingOpponent", "Waiting for the opponent...");
        screen->panelOutOfTime = BuildPvPNotice(root, "PanelOutOfTime", "Out of time!");
        screen->panelOpponentWin = BuildPvPNotice(root, "PanelOpponentWin", "Your opponent won!");
        return root.go();
    }};
}
