#pragma once
// The screen of a PvP race: the countdown of the current board, a card for
// each side (rope progress over the three boards, a mark per board), the
// opening animation, the out-of-time, opponent-won and waiting-for-opponent
// panels, the pause button, the booster bar (kept hidden in this mode) and
// the emoji picker that shows the chosen emoji on the player's card. The board is framed in RectView, the area
// below the cards. The PvP level controller drives it.
//
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/event/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/pvp/EmojiHolder.h"
#include "modes/pvp/UILevelInforUserPvP.h"
#include "modes/pvp/UIPvPPrepareStart.h"
#include "ui/ScreenUI.h"

class DataUser;
class UIBoosterPanel;
namespace Vornic {
class LevelControllerPvP;
}

class UIPvPIngameScreen : public ScreenUI {
    COMPONENT(, UIPvPIngameScreen)
public:
    // Under this many seconds the clock is red and warns.
    static constexpr float kWarningSeconds = 15.0f;
    // The opening animation's length (seconds), the out-of-time and opponent-won panels' times.
    static constexpr float kPrepareStartSeconds = 1.5f;
    static constexpr const char* kPrepareStartState = "PrepareStart";
    static constexpr float kOutOfTimeSeconds = 1.5f;
    static constexpr float kOpponentWinSeconds = 2.0f;
    static constexpr const char* kAnimPause = "pause";
    static constexpr const char* kAnimNone = "aaa";
    // The picker opens and closes in this time; an emoji bubble grows and
    // shrinks in kEmojiScaleSeconds and stays kEmojiShownSeconds between.
    static constexpr float kEmojiPickerSeconds = 0.3f;
    static constexpr float kEmojiScaleSeconds = 0.3f;
    static constexpr float kEmojiShownSeconds = 2.0f;
    // The bonus text starts this many times its size; the countdown text
    // pulses to kBonusPulseScale and back (each way kBonusPulseSeconds) and
    // turns from green back to white in kBonusColourSeconds.
    static constexpr float kBonusStartScale = 3.0f;
    static constexpr float kBonusPulseScale = 1.1f;
    static constexpr float kBonusPulseSeconds = 0.25f;
    static constexpr float kBonusColourSeconds = 1.0f;
    static constexpr const char* kEmojiSpritePrefix = "emoji_pvp_";
    static constexpr int kEmojiCount = 6;

    // The board's visible area (read by the board camera).
    engine::Ref<engine::RectTransform> RectView;
    // The top bar, shown from the player's level 2 on.
    engine::Ref<engine::GameObject> topDisplay;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::GameObject> warningTime;
    // The clock's skeletal animation and the countdown text's pulse.
    engine::Ref<engine::SkeletonGraphic> skeletonGraphicClock;
    engine::Ref<engine::Animator> animTextTime;
    engine::Ref<engine::Text> txtTimeBonus;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<UILevelInforUserPvP> playerInfor;
    engine::Ref<UILevelInforUserPvP> botInfor;
    engine::Ref<UIBoosterPanel> boosterPanel;
    engine::Ref<UIPvPPrepareStart> prepareStart;
    engine::Ref<engine::GameObject> waitingOpponent;
    engine::Ref<engine::GameObject> panelOutOfTime;
    engine::Ref<engine::GameObject> panelOpponentWin;
    // The clock's idle and warning animation names.
    std::string idle = "idle";
    std::string warning = "warning";
    std::vector<engine::Sprite> spEmoji;
    engine::Ref<EmojiHolder> emojiHolder;
    engine::Ref<engine::Button> btnEmoji;
    bool isOpenEmoji = false;
    engine::Ref<UIManager> manager;
    engine::Ref<Vornic::LevelControllerPvP> levelController;
    // The clock animation now playing.
    std::string animClockRun = kAnimNone;
    // The countdown text's colour returning to white after a time bonus.
    std::optional<engine::Tweener> animTween;
    bool isDispose = false;

    void Initialize(UIManager* owner) override;
    void Active() override;
    void OnScreenDestroyed() override;

    void Setup(Vornic::LevelControllerPvP* controller);
    void SetDataUser(std::shared_ptr<DataUser> player, std::shared_ptr<DataUser> opponent);
    void UpdateProgress(float fraction, bool isPlayer);
    void UpdateStateUser(bool isPlayer, int board, bool won);
    void UpdateLevelTime(float seconds, bool started, bool frozen);
    void PrepareStart(std::function<void()> callback);
    void OutOfTime(std::function<void()> callback);
    void OnOpponentWin(std::function<void()> callback);
    void WaittingOpponent();
    void SetHammerButton(bool shown);
    void SetAnimClock(const std::string& name);
    // Flies "+{seconds}s" from the screen's centre onto the countdown in
    // `duration`, then flashes the countdown green and calls back.
    void AnimBonusTime(float duration, float seconds, std::function<void()> callback);
    // The player's chosen emoji on their card; the same on the opponent's card.
    void OnClickEmoji(int index);
    void ShowOpponentEmoji(int index);
    // The picker button: opens or closes the picker.
    void ToggleEmoji();
    // The pause button: pauses the game and opens the settings popup.
    void Pause();

    static engine::Prefab Template();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void onPause();
    void showEmoji(UILevelInforUserPvP* card, int index);
    void showFor(const engine::Ref<engine::GameObject>& panel, float seconds, std::function<void()> callback);

    engine::EventToken pauseToken_ = engine::kNoEventToken;
};
