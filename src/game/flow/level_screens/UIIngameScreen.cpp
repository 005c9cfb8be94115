/*
 * Runs the in-level screen: the clock or move count, the level's look and title, the flight of
 * bonus seconds, and the pause around its popups. Template builds the widget tree and fills the
 * fields, Initialize connects buttons and events, and Active resets what the last level left
 * behind. SetAnimClock drives the clock's animation and remembers it in animClockRun; while
 * animTween is set, a bonus flash owns the clock's look and UpdateLevelTime changes the digits
 * alone. Where a widget that would delay a callback is missing, the callback runs at once, so the
 * caller's flow goes on.
 */
#include "flow/level_screens/UIIngameScreen.h"

#include "meta/BattlePassTemplates.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "board/VisualBonusTimeLevel.h"
#include "board/building/DB_ThemeLevelSO.h"
#include "core/DataManager.h"
#include "core/ItemAvatarObjectSO.h"
#include "core/ItemType.h"
#include "core/audio/AudioManager.h"
#include "economy/StreakTimeManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "events/FlyingObject.h"
#include "flow/EGameMode.h"
#include "flow/GameManager.h"
#include "flow/level_screens/PopUpSetting.h"
#include "flow/level_screens/UICheatPanel.h"
#include "flow/level_screens/UIWarningDifficulty.h"
#include "mechanics/board_mechanics/RollingDoorUI.h"
#include "mechanics/boosters/UIBoosterButton.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "flow/level_screens/ThemeBadge.h"
#include "ui/ChangeThemeUI.h"
#include "sdk/Type_vibreate.h"
#include "ui/LocalisedLabel.h"
#include "ui/MiniShopThen.h"
#include "ui/TicketMiniShop.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"
#include "ui/ButtonLook.h"

namespace {

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
// The avatar a player has before choosing one.
constexpr int kDefaultAvatarId = 1;

// Seconds in their shortest form: 30 prints as "30", 7.5 as "7.5".
std::string ShortSeconds(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is made from the start and end pointers.
    // The shortest form of a float fits well within 32 characters; the fallback would print six
    // decimals.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return std::to_string(value);
    return std::string(buffer, end);
}

void SetTextColour(engine::Text* text, const glm::vec4& colour) {
    if (text) text->set_color(colour);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

void Vibrate() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayVibrate(zentrik::sdk::Type_vibreate::Vib_Medium);
}

// Tells the settings popup it is shown inside a level; a settings popup
// without a show location is left as it is.
template <typename Popup>
void ShowInLevel(Popup* popup) {
    // The test is settled at compile time, so a popup type without SetShowLocation still compiles
    // and the call becomes empty.
    if constexpr (requires { popup->SetShowLocation(false); }) popup->SetShowLocation(false);
}

} // namespace

// --- life of the screen ----------------------------------------------------------------------

void UIIngameScreen::Initialize(UIManager* owner) {
    ScreenUI::Initialize(owner);
    manager = owner;
    engine::Ref<UIIngameScreen> self(this);
    if (engine::Button* button = pauseButton.get())
        button->onClick.AddListener([self] {
            if (UIIngameScreen* screen = self.get()) screen->Pause();
        });
    if (engine::Button* button = btnTicket.get())
        button->onClick.AddListener([self] {
            if (UIIngameScreen* screen = self.get()) screen->OnClickTicket();
        });
    if (UICheatPanel* panel = cheatPanel.get()) panel->gameObject()->SetActive(false);
    if (UIBoosterPanel* bar = boosterPanel.get()) bar->Initialize();
    // isDispose is true while the two event subscriptions are held. The test keeps a second
    // Initialize from subscribing again, and Unsubscribe sets it back to false.
    if (!isDispose) {
        isDispose = true;
        pauseToken_ = GameManager::OnPause.Subscribe([self] {
            if (UIIngameScreen* screen = self.get()) screen->onPause();
        });
        ticketToken_ = DataManager::OnAddTicket.Subscribe([self](int, int balance, float) {
            if (UIIngameScreen* screen = self.get())
                if (engine::Text* text = screen->txtTicket.get()) text->set_text(std::to_string(balance));
        });
    }
}

void UIIngameScreen::Active() {
    ScreenUI::Active();
    // Current() reads this, so the screen activated last is the one that callers get.
    current_ = this;
    if (engine::Text* text = txtTicket.get()) text->set_text(std::to_string(DataManager::Ticket()));
    if (VisualBonusTimeLevel* pop = visualBonusTimeLevel.get()) pop->gameObject()->SetActive(false);
    // Forgets the animation of the last level, so that the next request to SetAnimClock is applied
    // instead of being skipped as already running.
    animClockRun = kAnimNone;
    SetShown(warningTime, false);
    if (engine::Image* avatar = avatarImage.get()) {
        // Without the scene's data manager the avatar keeps its sprite.
        if (const DataManager* data = engine::FindObjectOfType<DataManager>()) {
            const int id = DataManager::GET_ID_ITEM_USING(ItemType::Avatar, kDefaultAvatarId);
            if (const auto item = data->GetItemObject<Vornic::ItemAvatarObjectSO>(id, ItemType::Avatar))
                avatar->set_sprite(item->icon);
        }
    }
    // Hides the ticket balance, avatar and progress bar on level 1. The pause button, level label
    // and clock sit under a separate header node and stay visible.
    SetShown(topDisplay, DataManager::Level() > 1);
    // One screen serves every level: what a level's tutorial hid (the daily
    // challenge's first level hides the pause button and slides the booster
    // bar away) is back for the next one.
    if (engine::Button* pause = pauseButton.get()) pause->gameObject()->SetActive(true);
    if (UIBoosterPanel* bar = boosterPanel.get()) {
        bar->Renew();
        bar->Refresh();
    }
    if (engine::Animator* animator = _AnimatorController.get()) animator->Play(_AniIdleIn);
}

// Teardown can come through here and through OnDestroy. Both may run: Unsubscribe does nothing the
// second time, and current_ is cleared only if it still names this screen, so a newer screen keeps
// its place.
void UIIngameScreen::OnScreenDestroyed() {
    ScreenUI::OnScreenDestroyed();
    if (UIBoosterPanel* bar = boosterPanel.get()) bar->Dispose();
    Unsubscribe();
    if (current_.get() == this) current_ = nullptr;
}

void UIIngameScreen::OnDestroy() {
    // Stops the delayed fade calls and the flash tweens, which carry this screen as their id.
    engine::DOTween::Kill(this);
    Unsubscribe();
    if (current_.get() == this) current_ = nullptr;
}

void UIIngameScreen::Unsubscribe() {
    if (!isDispose) return;
    // The flag falls together with the tokens, so a later Initialize can subscribe afresh.
    isDispose = false;
    GameManager::OnPause.Unsubscribe(pauseToken_);
    DataManager::OnAddTicket.Unsubscribe(ticketToken_);
    pauseToken_ = ticketToken_ = engine::kNoEventToken;
}

// Freezes the clock's animation without forgetting which one it is; the next UpdateLevelTime of a
// running level sets it moving again.
void UIIngameScreen::onPause() { SetAnimClock(kAnimPause); }

// --- the screen's own buttons ----------------------------------------------------------------

void UIIngameScreen::Pause() {
    // A booster in use keeps the game running.
    if (GameManager::IsBoosterPlay) return;
    GameManager* game = GameManager::Instance();
    // The game pauses before the popup is asked for, and the popup's close action resumes it. Each
    // path that ends without a popup must therefore resume the game itself, including the one
    // where the screen has no manager.
    game->Pause();
    PopUpSetting* popup =
        manager ? manager->ShowPopup<PopUpSetting>([] { GameManager::Instance()->Resume(); }) : nullptr;
    if (!popup) {
        // Without the popup nothing would ever resume the game.
        engine::Log::Warning("UIIngameScreen: the settings popup is not loaded; the game goes on");
        game->Resume();
        return;
    }
    ShowInLevel(popup);
}

void UIIngameScreen::OnClickTicket() {
    GameManager* game = GameManager::Instance();
    // Same bargain as in Pause: the shop's close action resumes the game, so when no shop opens
    // the resume has to happen here.
    game->Pause();
    // A purchase closes the shop, and its close lets the level go on.
    TicketMiniShop* shop = manager ? MiniShopThen::Show<TicketMiniShop>(manager.get(), {}, {}, [] {
        GameManager::Instance()->Resume();
    })
                                   : nullptr;
    if (!shop) {
        engine::Log::Warning("UIIngameScreen: the ticket mini shop is not loaded; the game goes on");
        game->Resume();
    }
}

// --- what the level controller shows ---------------------------------------------------------

const engine::Sprite* UIIngameScreen::SpriteOf(const std::vector<engine::Sprite>& list, int difficulty,
                                               const char* what) const {
    // The difficulty is the index into the list; a negative or too large one is logged and gives
    // nullptr. The pointer leads into the caller's vector, so it is good only while that vector is
    // unchanged.
    if (difficulty >= 0 && difficulty < static_cast<int>(list.size()))
        return &list[static_cast<std::size_t>(difficulty)];
    engine::Log::Error(std::string("UIIngameScreen: no ") + what + " sprite for difficulty " +
                       std::to_string(difficulty) + "; the image keeps its look");
    return nullptr;
}

// Gives each themed part the sprite of this difficulty. The parts are handled one by one, so a
// missing image or a short list leaves that part as it was and the others still change.
void UIIngameScreen::SetupLevel(int difficulty) {
    const auto apply = [&](const engine::Ref<engine::Image>& image, const std::vector<engine::Sprite>& list,
                           const char* what) {
        engine::Image* target = image.get();
        if (!target) return;
        if (const engine::Sprite* sprite = SpriteOf(list, difficulty, what)) target->set_sprite(*sprite);
    };
    apply(headerBackground, headerSprs, "header");
    apply(timeBarBackground, timeBarSprs, "time bar");
    apply(levelHolderBackGround, levelHolderSprs, "level holder");
    // The pause button's picture is an Image component on the button's own object, so it is
    // fetched there rather than from a field.
    if (engine::Button* button = pauseButton.get())
        if (engine::Image* image = button->GetComponent<engine::Image>())
            if (const engine::Sprite* sprite = SpriteOf(settingButtonSprs, difficulty, "pause button"))
                image->set_sprite(*sprite);
    apply(progressBarBackGround, progressBarSprs, "progress bar");
    // One sprite dresses both the buttons of the booster bar and the separate images in
    // _imgBtnBooster.
    if (const engine::Sprite* sprite = SpriteOf(buttonBoosterSprs, difficulty, "booster button")) {
        ChangeThemeButtonBooster(*sprite);
        for (const engine::Ref<engine::Image>& image : _imgBtnBooster)
            if (image) image->set_sprite(*sprite);
    }
}

void UIIngameScreen::ChangeThemeButtonBooster(const engine::Sprite& sprite) {
    if (UIBoosterPanel* bar = boosterPanel.get()) bar->ChangeThemeButtonBooster(sprite);
}

void UIIngameScreen::SetActionCancelButton(EBoosterType type, bool active) {
    if (UIBoosterPanel* bar = boosterPanel.get()) bar->SetActionCancelButton(type, active);
}

void UIIngameScreen::SetTextLevel(int level) {
    engine::Text* text = levelText.get();
    if (!text) return;
    // The number carries its own line break: level 12 becomes a line feed followed by "12", so the
    // number stands under the title. PvP shows its name alone and does not use this.
    const std::string secondLine = engine::Format("\n{0}", level);
    using zentrik::sdk::FormatText;
    using zentrik::sdk::StateCapText;
    switch (GameManager::CurrentMode) {
    case EGameMode::DailyChallenge:
        UIExtention::SetText(text, "_day_x", StateCapText::FirstCap, FormatText::F_String,
                             engine::FormatArg(secondLine));
        break;
    case EGameMode::PvPChallenge: UIExtention::SetValue(text, "PvP"); break;
    default:
        UIExtention::SetText(text, "_level_x", StateCapText::FirstCap, FormatText::F_String,
                             engine::FormatArg(secondLine));
        break;
    }
}

// The callback has one owner: for a difficulty above 0 with a banner present it is moved to the
// banner and not called here; otherwise it runs before this method returns. Difficulty 0 also
// takes down a banner left from an earlier level.
void UIIngameScreen::SetDifficulty(int difficulty, std::function<void()> onComplete) {
    UIWarningDifficulty* banner = difficultyPanel.get();
    if (difficulty > 0 && banner) {
        banner->Active(difficulty, std::move(onComplete));
        return;
    }
    if (banner) banner->Deactive();
    if (onComplete) onComplete();
}

void UIIngameScreen::UpdateLevelTime(float seconds, bool started, bool frozen) {
    engine::Text* text = timeText.get();
    // While a bonus flash runs, its colours and clock animation must last, so the styling below is
    // skipped. The digits at the end are still updated.
    if (!animTween) {
        if (!started || frozen) {
            // A level that has not started and a frozen one look alike: the clock stands still,
            // the frame is hidden and the text is white, even when few seconds are left.
            SetAnimClock(kAnimPause);
            SetShown(warningTime, false);
            SetTextColour(text, kWhite);
        } else if (seconds < kWarningSeconds) {
            SetShown(warningTime, true);
            SetAnimClock(warning);
            SetTextColour(text, kRed);
        } else {
            SetShown(warningTime, false);
            SetAnimClock(idle);
            SetTextColour(text, kWhite);
        }
    }
    if (!text) return;
    // Both parts are cut down, not rounded: 125.7 seconds give 2 minutes and 5 seconds, shown as
    // "02:05", and 0.9 seconds show as "00:00". Minutes do not roll over into hours, so 3600
    // seconds show as "60:00".
    const int minutes = static_cast<int>(seconds / 60.0f);
    const int rest = static_cast<int>(std::fmod(seconds, 60.0f));
    text->set_text(engine::Format("{0:00}:{1:00}", minutes, rest));
}

// Levels counted in moves reuse the time text and its warning frame. The limit itself does not
// warn: the count has to fall below kWarningMoves. The clock's animation is not touched here.
void UIIngameScreen::UpdateMoveCount(int moves) {
    engine::Text* text = timeText.get();
    const bool warn = moves < kWarningMoves;
    SetShown(warningTime, warn);
    SetTextColour(text, warn ? kRed : kWhite);
    if (text) text->set_text(engine::Format("{0} Moves", moves));
}

// Takes the pause name, an empty name or the name of a clock animation. Pausing only stops the
// time scale and keeps animClockRun; an empty name clears the clock and leaves it without an
// animation.
void UIIngameScreen::SetAnimClock(const std::string& name) {
    engine::SkeletonGraphic* clock = skeletonGraphicClock.get();
    if (name == kAnimPause) {
        if (clock) clock->timeScale = 0.0f;
        return;
    }
    // Comes before the same-name test: after a pause the same animation is usually asked for
    // again, and returning first would leave the clock frozen.
    if (clock) clock->timeScale = 1.0f;
    // UpdateLevelTime asks for an animation on each call, so this keeps a running one from
    // starting over each time.
    if (name == animClockRun) return;
    animClockRun = name;
    if (clock) clock->AnimationState().ClearTracks();
    // Switched off for any new animation and switched on again below only for the warning.
    if (engine::Animator* pulse = animTextTime.get()) pulse->set_enabled(false);
    if (!name.empty()) {
        if (clock) clock->AnimationState().SetAnimation(0, name, true);
        if (name == warning) {
            if (engine::Animator* pulse = animTextTime.get()) pulse->set_enabled(true);
            return;
        }
    }
    // Reached for an empty name and for animations other than the warning; puts the time text back
    // to its normal size once the pulse is off.
    if (engine::Text* text = timeText.get()) text->transform()->set_localScale(glm::vec3(1.0f));
}

// --- bonus seconds ---------------------------------------------------------------------------

void UIIngameScreen::AnimBonusTime(float, float bonus, std::function<void()> callback, bool isStreak,
                                   float streakSeconds, int streakIndex) {
    // The stage's clock is looked up; the flight does not show it.
    static_cast<void>(dataSpriteStreakSO.GetSprite(streakIndex));
    // Ends the flash of an earlier bonus. animTween has to be emptied by hand, because
    // OnFlashDone, which normally empties it, hangs on the completion of the tween being killed; a
    // handle left set would keep UpdateLevelTime from styling the clock.
    if (animTween) {
        engine::Tweener running = *animTween;
        animTween.reset();
        running.Kill();
    }
    FlyingObject* model = _flyingObject.get();
    engine::Text* text = timeText.get();
    // The label is only decoration: without it the callback still runs, at once, so the seconds
    // are not lost with the picture.
    if (!model || !flyingObjectTemplate.build) {
        engine::Log::Warning("UIIngameScreen: no bonus label; the bonus seconds arrive at once");
        if (callback) callback();
        return;
    }
    // The new label shares the model's parent, so the local positions used for the flight below
    // are measured in the same frame.
    engine::Transform* parent = model->transform()->parent();
    auto* label = engine::Instantiate<FlyingObject>(flyingObjectTemplate, parent);
    if (!label) {
        engine::Log::Error("UIIngameScreen: the bonus label template makes no flying label");
        if (callback) callback();
        return;
    }
    label->transform()->set_position(model->transform()->position());
    label->gameObject()->SetActive(true);

    // The bonus already contains the streak's part. A bonus of 7.5 with 2.5 from the streak flies
    // as "+5s" with "2.5" beside it, and the jump turns it into "+7.5s". When either part is zero
    // or less there is no jump and the whole bonus is shown from the start.
    const float sinceStreak = bonus - streakSeconds;
    const bool withJump = isStreak && streakSeconds > 0.0f && sinceStreak > 0.0f;
    if (engine::Text* amount = label->amount.get())
        amount->set_text("+" + ShortSeconds(withJump ? sinceStreak : bonus) + "s");
    if (withJump)
        if (engine::Text* extra = label->rewardBonus.get()) extra->set_text(ShortSeconds(streakSeconds));

    engine::Ref<FlyingObject> labelRef(label);
    // Merges the two parts into the full amount. The label is held through a Ref and tested, since
    // it may be gone by the time this runs.
    auto afterJump = [labelRef, bonus] {
        Vibrate();
        if (FlyingObject* flying = labelRef.get())
            if (engine::Text* amount = flying->amount.get()) amount->set_text("+" + ShortSeconds(bonus) + "s");
    };
    engine::Ref<UIIngameScreen> self(this);
    // Runs when the label reaches the clock. The caller's callback is moved in here and runs on
    // both paths, so the bonus is reported even if the screen has gone in the meantime.
    auto arrived = [self, callback = std::move(callback)] {
        UIIngameScreen* screen = self.get();
        if (!screen) {
            if (callback) callback();
            return;
        }
        engine::Text* time = screen->timeText.get();
        SetTextColour(time, kGreen);
        if (engine::ParticleSystem* burst = screen->_particleSystemEndTimeFly.get()) burst->Play();
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(kSfxCollect, 1.0f, 1.0f, 0.0f);
        Vibrate();
        if (time) {
            engine::Transform* box = time->transform();
            // Grows the time text and shrinks it back to size 1, each over kFlashScaleSeconds. It
            // carries the screen as its id, so OnDestroy stops it.
            engine::Sequence pulse = engine::DOTween::Sequence();
            pulse.SetId(screen);
            pulse.Append(engine::DOScale(box, kFlashScale, kFlashScaleSeconds));
            pulse.Append(engine::DOScale(box, 1.0f, kFlashScaleSeconds));
            // A flight that set off before the last one's flash replaces that flash.
            if (screen->animTween) {
                engine::Tweener running = *screen->animTween;
                screen->animTween.reset();
                running.Kill();
            }
            // The text was set to green above and fades back to white. Keeping this tween in
            // animTween is what holds off UpdateLevelTime until OnFlashDone.
            engine::Tweener fade = engine::DOColor(time, kWhite, kFlashColourSeconds);
            fade.SetId(screen);
            fade.OnComplete([self] {
                if (UIIngameScreen* done = self.get()) done->OnFlashDone();
            });
            screen->animTween = fade;
        }
        // The clock borrows its warning animation for the flash, whatever time is left.
        // OnFlashDone ends it; without a time text there is no flash, and the next UpdateLevelTime
        // corrects the clock.
        screen->SetAnimClock(screen->warning);
        if (callback) callback();
    };
    const glm::vec3 from = model->transform()->localPosition();
    // Without a time text the label ends where it starts, so the flight can still be asked for and
    // its callbacks handed over.
    const glm::vec3 to = text ? text->transform()->localPosition() : from;
    label->VisualFly4(from, to, text ? text->transform() : nullptr, engine::Ease::InOutQuad, std::move(afterJump),
                      std::move(arrived), withJump);
}

// Gives the clock back to UpdateLevelTime. The empty name stops the borrowed warning and its pulse
// and resets the text size; the next update then chooses idle or warning by the time left.
void UIIngameScreen::OnFlashDone() {
    animTween.reset();
    SetAnimClock("");
}

// With the notice present the callback is handed to it and not called here; otherwise it runs at
// once.
void UIIngameScreen::ShowNotiBonusTime(int seconds, std::function<void()> callback) {
    if (VisualBonusTimeLevel* pop = visualBonusTimeLevel.get()) {
        pop->SetBonusTime(seconds, std::move(callback));
        return;
    }
    if (callback) callback();
}

// --- fades -----------------------------------------------------------------------------------

void UIIngameScreen::AnimationFadeIn(std::function<void()> callback) {
    engine::Animator* animator = _AnimatorController.get();
    if (!animator) {
        if (callback) callback();
        return;
    }
    animator->Play(_AniIdle);
    animator->Play(_AniFadeIn);
    // Read after Play, so that it is the fade-in's length and not that of the state before it.
    // With the clips built below this is 0.5 seconds.
    const float length = animator->GetCurrentAnimatorStateInfo().length;
    engine::Ref<UIIngameScreen> self(this);
    // The call carries the screen as its id, so destroying the screen during the fade drops it
    // together with the callback.
    engine::DOVirtual::DelayedCall(length, [self, callback = std::move(callback)] {
        if (UIIngameScreen* screen = self.get())
            if (engine::Animator* played = screen->_AnimatorController.get()) played->Play(screen->_AniIdle);
        if (callback) callback();
    }).SetId(this);
}

void UIIngameScreen::AnimationFadeOut(std::function<void()> callback, bool halfTime) {
    engine::Animator* animator = _AnimatorController.get();
    if (!animator) {
        if (callback) callback();
        return;
    }
    animator->Play(_AniFadeOut);
    const float length = animator->GetCurrentAnimatorStateInfo().length;
    // Half time lets the caller go on before the screen has faded: for a clip of 0.5 seconds the
    // wait is 0.25 less kHalfTimeLead, held at 0 or above for short clips. The animation itself
    // still plays in full, and unlike the fade-in nothing here returns the screen to idle
    // afterwards.
    const float wait = halfTime ? std::max(0.0f, length * 0.5f - kHalfTimeLead) : length;
    engine::DOVirtual::DelayedCall(wait, [callback = std::move(callback)] {
        if (callback) callback();
    }).SetId(this);
}

// --- boosters, door, bomb --------------------------------------------------------------------

void UIIngameScreen::SetHammerButton(bool active) {
    UIBoosterPanel* bar = boosterPanel.get();
    UIBoosterButton* hammer = bar ? bar->GetBoosterButton(EBoosterType::Hammer) : nullptr;
    if (!hammer) return;
    // Switches the hammer's parent object, so whatever shares that parent appears and disappears
    // with the button. A button without a parent is switched itself.
    engine::Transform* parent = hammer->transform()->parent();
    (parent ? parent->gameObject() : hammer->gameObject())->SetActive(active);
}

// The argument describes the mask, not the button: true covers the boosters and makes the shuffle
// button dead, false does the reverse.
void UIIngameScreen::SetStatusBoosterShuffe(bool active) {
    if (engine::Button* button = btn_Shuffe.get()) button->set_interactable(!active);
    SetShown(_maskBooster, active);
}

bool UIIngameScreen::SetupRollingDoorUI(const DB_Map* dataMap) {
    // The type serves the setup call alone and ends with this method; what stays is isRolling,
    // which is false when the screen has no door component. MoveRollingDoorUI gets its type from
    // the caller.
    ERollingDoor type = ERollingDoor::NONE;
    isRolling = _rollingDoorUI ? _rollingDoorUI->SetupVisual(dataMap, type) : false;
    return isRolling;
}

void UIIngameScreen::MoveRollingDoorUI(ERollingDoor typeRoll) {
    if (::RollingDoorUI* door = _rollingDoorUI.get()) door->MoveRollingDoorUI(typeRoll);
}

void UIIngameScreen::ActiveBlackPanel(bool active) {
    if (engine::Image* panel = blackPanel.get()) panel->gameObject()->SetActive(active);
}

UIIngameScreen::UITutorialBooster* UIIngameScreen::GetUITutorial(EBoosterType type) {
    // Gives the first anchor of this type, or nullptr if the type has none. The pointer leads into
    // the vector, so it must not be kept across a change to the list.
    for (UITutorialBooster& anchor : _UITutorialBoosters)
        if (anchor.typeBooster == type) return &anchor;
    return nullptr;
}

// --- the screen now showing ------------------------------------------------------------------

UIIngameScreen* UIIngameScreen::Current() {
    // A cached screen can be hidden and still be held in current_, so being remembered is not
    // enough: it must also be active, with all its parents.
    UIIngameScreen* screen = current_.get();
    return screen && screen->gameObject()->activeInHierarchy() ? screen : nullptr;
}

// --- the screen's template -------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

// Layout of the template (canvas units of the 1080 x 1920 reference screen).
constexpr float kHeaderHeight = 260.0f;
// Also the bottom inset of RectView and part of the side door's height, so a change here moves
// those too.
constexpr float kBoosterBarHeight = 300.0f;
constexpr float kButtonSize = 130.0f;
constexpr float kHolderWidth = 300.0f;
constexpr float kHolderHeight = 150.0f;
constexpr float kTimeBarWidth = 320.0f;
constexpr float kTimeBarHeight = 120.0f;
constexpr float kClockSize = 110.0f;
constexpr float kAvatarSize = 80.0f;
constexpr float kDoorThickness = 220.0f;
constexpr float kBannerHeight = 300.0f;
constexpr int kLevelFont = 44;
constexpr int kTimeFont = 56;
constexpr int kSmallFont = 36;
constexpr int kBannerFont = 80;
// Seconds of the screen's move-in and fades, and of one pulse of the time text.
constexpr float kIdleSeconds = 1.0f;
// The fades take this as their clip length, and AnimationFadeIn and AnimationFadeOut wait for that
// length, so a change also shifts when their callbacks run.
constexpr float kMoveSeconds = 0.5f;
constexpr float kPulseSeconds = 0.5f;
// Seconds of the clock's animations.
constexpr float kClockIdleSeconds = 1.0f;
constexpr float kClockWarningSeconds = 0.5f;

// The position is the difficulty number, 0 to 3, in this and the two tables below. A new
// difficulty needs an entry at the same place in all three, because the banner loop reads them
// with one index.
const char* const kDifficultyNames[] = {"normal", "hard", "very_hard", "special"};
const char* const kBannerTexts[] = {"", "Hard Level", "Very Hard Level", "Special Level"};
// Their string-table keys (the normal difficulty's banner has no text).
const char* const kBannerKeys[] = {nullptr, "hard_level", "very_hard_level", "special_level"};

// Names follow one pattern: "bg_header" gives "bg_header_normal", "bg_header_hard",
// "bg_header_very_hard" and "bg_header_special". The order matches the difficulty index that
// SpriteOf uses.
std::vector<engine::Sprite> SpritesPerDifficulty(const std::string& stem) {
    std::vector<engine::Sprite> sprites;
    for (const char* difficulty : kDifficultyNames)
        sprites.push_back(engine::Sprite{stem + "_" + difficulty});
    return sprites;
}

// State names come from the screen's own fields, the same ones passed to Play, so renaming an
// animation in the screen cannot leave the two apart.
std::shared_ptr<const engine::AnimatorController> ScreenAnimations(const UIIngameScreen& screen) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "UIIngameScreen";
    const auto add = [&](const std::string& name, float length, bool loop) {
        controller->clips.push_back(engine::AnimationClip{name, length, loop, {}});
        // The clip has just been added, so its index is the size less one, and each state lands at
        // the same index as its clip.
        controller->states.push_back({name, static_cast<int>(controller->clips.size()) - 1, 1.0f});
    };
    // The order counts: idle must be state 0 and the move-in state 1, because the default state
    // and the transition below name them by number.
    add(screen._AniIdle, kIdleSeconds, true);
    add(screen._AniIdleIn, kMoveSeconds, false);
    add(screen._AniFadeIn, kMoveSeconds, false);
    add(screen._AniFadeOut, kMoveSeconds, false);
    controller->defaultState = 0;
    // The move-in settles into the idle state.
    controller->transitions.push_back({1, 0, {}, 1.0f, 0.0f});
    return controller;
}

// A single looping state with no logic of its own; SetAnimClock starts and stops it by enabling
// and disabling the animator.
std::shared_ptr<const engine::AnimatorController> PulseAnimation() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "TimeTextPulse";
    controller->clips.push_back(engine::AnimationClip{"Pulse", kPulseSeconds, true, {}});
    controller->states.push_back({"Pulse", 0, 1.0f});
    return controller;
}

std::shared_ptr<const engine::SkeletonData> ClockSkeleton(const UIIngameScreen& screen) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "ClockIngame";
    // Named after the screen's idle and warning fields, which are the names SetAnimClock asks the
    // skeleton to play.
    data->animations.push_back(engine::Animation{screen.idle, kClockIdleSeconds, {}});
    data->animations.push_back(engine::Animation{screen.warning, kClockWarningSeconds, {}});
    data->skins.push_back("default");
    return data;
}

// The flying bonus-seconds label: the amount, and the streak part that hops.
engine::GameObject* BuildFlyingLabel(engine::Transform* parent) {
    // Used twice: for the hidden model that marks where flights begin, and as the template from
    // which the flying copies are made. The fields set below must therefore all be found within
    // this one small tree.
    ui::Node label(parent, "FlyingBonusTime");
    label.Rect({0.5f, 0.5f}, {kTimeBarWidth, kTimeBarHeight});
    auto* flying = label.go()->AddComponent<FlyingObject>();
    ui::Node amount = ui::Node(label, "TxtAmount").Stretch().Text("", kTimeFont);
    flying->amount = amount.text();
    flying->_rectTarget = amount.rect();
    // The image has no sprite and an alpha of 0, so it draws nothing visible itself; it carries
    // the streak text.
    ui::Node ticket = ui::Node(label, "Streak").Rect({0.5f, 1.0f}, {kTimeBarWidth, kTimeBarHeight / 2.0f}).Image("", {1.0f, 1.0f, 1.0f, 0.0f});
    flying->ticket = ticket.image();
    flying->rewardBonus = ui::Node(ticket, "TxtBonus").Stretch().Text("", kSmallFont).text();
    return label.go();
}

} // namespace

// The returned prefab holds a function that builds the whole tree when it runs. The component is
// added first, because the animations and the clock's skeleton take their names from its fields,
// and the other fields are filled as their widgets are made.
engine::Prefab UIIngameScreen::Template() {
    return engine::Prefab{
        std::string(StaticTypeName()), [](engine::Transform* parent) {
            ui::Node root(parent, std::string(StaticTypeName()));
            root.Stretch();
            auto* screen = root.go()->AddComponent<UIIngameScreen>();
            // One screen serves every level.
            screen->isCache = true;
            auto* animator = root.go()->AddComponent<engine::Animator>();
            animator->set_runtimeAnimatorController(ScreenAnimations(*screen));
            screen->_AnimatorController = animator;

            // The free area between header and booster bar: on the 1920-unit reference height,
            // 1920 - 260 - 300 leaves 1360 units.
            screen->RectView =
                ui::Node(root, "RectView")
                    .Stretch({0, 0, static_cast<int>(kHeaderHeight), static_cast<int>(kBoosterBarHeight)})
                    .rect();

            // The header: ticket balance, avatar and progress bar (from level 2 on).
            ui::Node top = ui::Node(root, "TopDisplay")
                               .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
                               .Pivot({0.5f, 1.0f})
                               .Size({0.0f, kHeaderHeight})
                               .Image("bg_header_normal");
            // Active() switches this object by level, so anything that level 1 needs must go under
            // the separate header node below instead.
            screen->topDisplay = top.go();
            screen->headerBackground = top.image();
            ui::Node ticket = ui::Node(top, "BtnTicket")
                                  .Rect({1.0f, 1.0f}, {kHolderWidth * 0.7f, kButtonSize * 0.7f},
                                        {-kHolderWidth * 0.4f, -kButtonSize * 0.4f})
                                  .Image("bg_ticket")
                                  .Button();
            screen->btnTicket = ticket.button();
            screen->txtTicket = ui::Node(ticket, "TxtTicket").Stretch().Text("0", kSmallFont).text();
            ButtonLook::IconBeside(ticket, "icon_ticket", screen->txtTicket.get());
            // The player's avatar at the left end of the progress bar, below
            // the level label rather than behind it.
            screen->avatarImage = ui::Node(top, "Avatar")
                                      .Rect({0.5f, 0.0f}, {kAvatarSize, kAvatarSize},
                                            {-kHolderWidth - kAvatarSize / 2.0f - 5.0f, kAvatarSize / 2.0f})
                                      .Image("avatar_1")
                                      .image();
            screen->progressBarBackGround = ui::Node(top, "ProgressBar")
                                                .Rect({0.5f, 0.0f}, {kHolderWidth * 2.0f, 20.0f}, {0.0f, 20.0f})
                                                .Image("bg_progress_normal")
                                                .image();

            // Level label, clock and pause button (every level).
            ui::Node header = ui::Node(root, "Header")
                                  .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
                                  .Pivot({0.5f, 1.0f})
                                  .Size({0.0f, kHeaderHeight});
            ui::Node pause = ui::Node(header, "BtnPause")
                                 .Rect({0.0f, 0.5f}, {kButtonSize, kButtonSize}, {kButtonSize * 0.75f, 0.0f})
                                 .Image("btn_setting_normal")
                                 .Button();
            screen->pauseButton = pause.button();
            ui::Node holder = ui::Node(header, "LevelHolder")
                                  .Rect({0.5f, 0.5f}, {kHolderWidth, kHolderHeight}, {-kHolderWidth * 0.6f, 0.0f})
                                  .Image("bg_level_holder_normal");
            screen->levelHolderBackGround = holder.image();
            screen->levelText = ui::Node(holder, "TxtLevel").Stretch().Text("", kLevelFont).text();

            ui::Node timeBar = ui::Node(header, "TimeBar")
                                   .Rect({0.5f, 0.5f}, {kTimeBarWidth, kTimeBarHeight}, {kTimeBarWidth * 0.6f, 0.0f})
                                   .Image("bg_time_bar_normal");
            screen->timeBarBackground = timeBar.image();
            // Negative insets let the frame stand out 12 units beyond the time bar on each side.
            screen->warningTime = ui::Node(timeBar, "WarningTime")
                                      .Stretch({-12, -12, -12, -12})
                                      .Image("frame_warning_time", glm::vec4(1.0f, 0.0f, 0.0f, 1.0f))
                                      .Active(false)
                                      .go();
            ui::Node clock = ui::Node(timeBar, "Clock").Rect({0.0f, 0.5f}, {kClockSize, kClockSize});
            auto* skeleton = clock.go()->AddComponent<engine::SkeletonGraphic>();
            skeleton->set_skeletonData(ClockSkeleton(*screen));
            screen->skeletonGraphicClock = skeleton;
            // Leaves room for the clock on the left: the text is 320 - 110 = 210 units wide and
            // moved 55 to the right, so its right edge, 55 + 105 = 160, meets that of the bar.
            ui::Node time =
                ui::Node(timeBar, "TxtTime")
                    .Rect({0.5f, 0.5f}, {kTimeBarWidth - kClockSize, kTimeBarHeight}, {kClockSize / 2.0f, 0.0f})
                    .Text("00:00", kTimeFont);
            screen->timeText = time.text();
            auto* pulse = time.go()->AddComponent<engine::Animator>();
            pulse->set_runtimeAnimatorController(PulseAnimation());
            // Off until SetAnimClock turns to the warning animation.
            pulse->set_enabled(false);
            screen->animTextTime = pulse;
            // The art has one clock, worn at every streak stage.
            screen->dataSpriteStreakSO._spriteClockDefault = engine::Sprite("bg_bonus_time");
            // One entry per stage, so a lookup by stage has a sprite for each.
            screen->dataSpriteStreakSO._spriteClockStreaks.assign(StreakTimeManager::STAGE_MAX, engine::Sprite("bg_bonus_time"));
            screen->_particleSystemEndTimeFly = ui::Node(timeBar, "FxEndTimeFly")
                                                    .Rect({0.5f, 0.5f}, {kTimeBarWidth, kTimeBarHeight})
                                                    .With<engine::ParticleSystem>()
                                                    .Get<engine::ParticleSystem>();
            // The flights start below the clock, in the time text's frame.
            engine::GameObject* model = BuildFlyingLabel(timeBar.go()->transform());
            // Two bar heights down, 240 units. The model stays inactive: AnimBonusTime reads its
            // parent and position and flies a fresh copy, which it activates itself.
            model->transform()->set_localPosition(glm::vec3(0.0f, -kTimeBarHeight * 2.0f, 0.0f));
            model->SetActive(false);
            screen->_flyingObject = model->GetComponent<FlyingObject>();
            screen->flyingObjectTemplate = engine::Prefab{"FlyingBonusTime", BuildFlyingLabel};

            // The difficulty's badge under the header (a normal level has
            // none): its title picture and level name, from the theme table.
            level_screens::AddThemeBadge(root, {0.5f, 1.0f},
                                         {0.0f, -kHeaderHeight - level_screens::kThemeTitleHeight * 0.6f});

            // Each list holds four sprites indexed by difficulty, and SetupLevel picks from them.
            // The sprites given to the widgets above are the normal ones, shown until it runs.
            screen->headerSprs = SpritesPerDifficulty("bg_header");
            screen->bottomSprs = SpritesPerDifficulty("bg_bottom");
            screen->timeBarSprs = SpritesPerDifficulty("bg_time_bar");
            screen->levelHolderSprs = SpritesPerDifficulty("bg_level_holder");
            screen->settingButtonSprs = SpritesPerDifficulty("btn_setting");
            screen->progressBarSprs = SpritesPerDifficulty("bg_progress");
            screen->buttonBoosterSprs = SpritesPerDifficulty("btn_booster");

            // The booster bar.
            ui::Node boosterBox = ui::Node(root, "BoosterPanel")
                                      .Anchors({0.0f, 0.0f}, {1.0f, 0.0f})
                                      .Pivot({0.5f, 0.0f})
                                      .Size({0.0f, kBoosterBarHeight});
            screen->boosterPanel = UIBoosterPanel::Build(boosterBox.go()->transform());
            // The booster tutorials point at the bar's buttons.
            for (const engine::Ref<UIBoosterButton>& ref : screen->boosterPanel->boosterButtons) {
                UIBoosterButton* booster = ref.get();
                // An anchor needs the button and its rectangle, so a bar entry without a button
                // gets none, and GetUITutorial returns nullptr for its type.
                if (!booster || !booster->button) continue;
                engine::RectTransform* box = engine::RectTransformOf(booster->button.get());
                screen->_UITutorialBoosters.push_back(
                    {booster->boosterType, booster->button, booster->imgButton, box, booster->button, box});
            }

            // The battle pass's "+5" pop-ups over pulled ropes.
            battle_pass_templates::BuildKeyOverlay(root);

            // The rolling-door images, hidden until a door level.
            ui::Node doors = ui::Node(root, "RollingDoorUI").Stretch().Active(false);
            // Starts 260 units down, directly under the header, and spans the full width.
            ui::Node doorTop = ui::Node(doors, "DoorTop")
                                   .Anchors({0.0f, 1.0f}, {1.0f, 1.0f})
                                   .Pivot({0.5f, 1.0f})
                                   .Size({0.0f, kDoorThickness})
                                   .Pos({0.0f, -kHeaderHeight})
                                   .Image("door_top")
                                   .Active(false);
            // Stretched from top to bottom, so the negative height is taken off the parent's: 1920
            // - 260 - 300 = 1360 units on the reference screen.
            ui::Node doorLeft = ui::Node(doors, "DoorLeft")
                                    .Anchors({0.0f, 0.0f}, {0.0f, 1.0f})
                                    .Pivot({0.0f, 0.5f})
                                    .Size({kDoorThickness, -kHeaderHeight - kBoosterBarHeight})
                                    .Image("door_left")
                                    .Active(false);
            auto* door = doors.go()->AddComponent<::RollingDoorUI>();
            door->_rectImgTop = doorTop.rect();
            door->_rectImgLeft = doorLeft.rect();
            // The parent is activated after the component has both rectangles; the two images keep
            // their own inactive state.
            doors.Active(true);
            screen->_rollingDoorUI = door;

            // The difficulty banners (the normal difficulty has none).
            ui::Node banners = ui::Node(root, "DifficultyPanel").Stretch().Active(false);
            auto* warningDifficulty = banners.go()->AddComponent<UIWarningDifficulty>();
            // The normal difficulty gets an entry too, although SetDifficulty shows no banner for
            // it. It keeps the list in step, so that entry 1 is hard, 2 very hard and 3 special.
            for (std::size_t d = 0; d < std::size(kDifficultyNames); ++d) {
                ui::Node banner = ui::Node(banners, std::string("Diff_") + kDifficultyNames[d])
                                      .Anchors({0.0f, 0.5f}, {1.0f, 0.5f})
                                      .Size({0.0f, kBannerHeight})
                                      .Image(std::string("banner_") + kDifficultyNames[d])
                                      .Active(false);
                ui::Node text = ui::Node(banner, "TxtBanner").Stretch().Text(kBannerTexts[d], kBannerFont);
                // The normal difficulty has no key and is passed over; the plain text set above
                // goes along with the key for the others.
                if (kBannerKeys[d]) LocalisedLabel(text.text(), kBannerKeys[d], kBannerTexts[d]);
                warningDifficulty->diff.emplace_back(banner.go());
            }
            screen->difficultyPanel = warningDifficulty;

            // The "+N" notice of bonus seconds.
            ui::Node notice = ui::Node(root, "VisualBonusTimeLevel")
                                  .Rect({0.5f, 0.5f}, {kHolderWidth * 1.5f, kHolderHeight * 1.5f}, {0.0f, 200.0f})
                                  .Active(false);
            // Added while its object is inactive, and Active() hides it again for each level;
            // ShowNotiBonusTime is the way it is put to use.
            auto* pop = notice.go()->AddComponent<VisualBonusTimeLevel>();
            ui::Node body = ui::Node(notice, "Body").Stretch().Image("bg_bonus_time");
            pop->obj = body.go();
            pop->txtBonusTime = ui::Node(body, "TxtBonusTime").Stretch().Text("", kBannerFont).text();
            screen->visualBonusTimeLevel = pop;

            // An opaque black cover over the full screen, hidden until ActiveBlackPanel(true).
            screen->blackPanel = ui::Node(root, "BlackPanel")
                                     .Stretch()
                                     .Image("", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f))
                                     .Active(false)
                                     .image();
            // Comes back inactive from Build, and the screen's Initialize switches it off once
            // more.
            screen->cheatPanel = UICheatPanel::Build(root);
            return root.go();
        }};
}
