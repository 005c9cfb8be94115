#pragma once
// The full screen shown while a level is played: the level label, the
// countdown clock (or, in the daily challenge, the move counter), the
// difficulty banner, the ticket balance and the player's avatar, the
// bonus-seconds pop and flight, the rolling-door image, and the anchors the
// booster tutorials point at. It keeps no game state: the level controller
// calls it for every change, and the screen turns the numbers into texts,
// colours and animations. Its own actions are the pause button (pause and
// the settings popup) and the ticket button (pause and the ticket mini shop).
//
// The booster bar sits at the bottom, in the "BoosterPanel" box.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/EBoosterType.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "economy/SpriteClockStreakDataSO.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "mechanics/board_mechanics/ERollingDoor.h"
#include "ui/ScreenUI.h"

// Messages of the level file (level_data/DB_Level.proto).
class DB_Map;

namespace engine {
class Animator;
class Button;
class Image;
class ParticleSystem;
class SkeletonGraphic;
class Text;
} // namespace engine

class FlyingObject;
class RollingDoorUI;
class UIBoosterPanel;
class UICheatPanel;
class UIWarningDifficulty;
class VisualBonusTimeLevel;

class UIIngameScreen : public ScreenUI {
    COMPONENT(, UIIngameScreen)
public:
    // Under this many seconds the clock warns (red, warning frame).
    static constexpr float kWarningSeconds = 15.0f;
    // Under this many moves the move counter warns.
    static constexpr int kWarningMoves = 10;
    // The clock animation name that freezes the clock where it stands.
    static constexpr const char* kAnimPause = "pause";
    // A name of no animation: the first clock state of a level always starts
    // its animation.
    static constexpr const char* kAnimNone = "aaa";
    // The bonus flash: time text pulse and colour fade back to white.
    static constexpr float kFlashScale = 1.1f;
    static constexpr float kFlashScaleSeconds = 0.25f;
    static constexpr float kFlashColourSeconds = 1.0f;
    // The fade-out with the half-time flag calls back this much before the middle.
    static constexpr float kHalfTimeLead = 0.1f;
    static constexpr const char* kSfxCollect = "SFX_Collect_Progress";

    // The anchors of one booster that its tutorial points at.
    struct UITutorialBooster {
        EBoosterType typeBooster = EBoosterType::Scissor;
        engine::Ref<engine::Button> btnBoosterBottom;
        engine::Ref<engine::Image> imgBoosterBottom;
        engine::Ref<engine::RectTransform> rectBtnBooster;
        engine::Ref<engine::Button> btnClick;
        engine::Ref<engine::RectTransform> rectBtnClick;
    };

    // --- template references ---
    // The board's visible area (read by the board camera).
    engine::Ref<engine::RectTransform> RectView;
    engine::Ref<UIWarningDifficulty> difficultyPanel;
    // The header group, shown from level 2 on.
    engine::Ref<engine::GameObject> topDisplay;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Button> pauseButton;
    // The red frame around the clock.
    engine::Ref<engine::GameObject> warningTime;
    engine::Ref<engine::Image> headerBackground;
    engine::Ref<engine::Image> timeBarBackground;
    engine::Ref<engine::Image> levelHolderBackGround;
    engine::Ref<engine::Image> progressBarBackGround;
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<UICheatPanel> cheatPanel;
    engine::Ref<UIBoosterPanel> boosterPanel;
    // One sprite per difficulty (index = difficulty).
    std::vector<engine::Sprite> headerSprs;
    std::vector<engine::Sprite> bottomSprs;
    std::vector<engine::Sprite> timeBarSprs;
    std::vector<engine::Sprite> levelHolderSprs;
    std::vector<engine::Sprite> settingButtonSprs;
    std::vector<engine::Sprite> progressBarSprs;
    std::vector<engine::Sprite> buttonBoosterSprs;
    // Extra booster-button backgrounds that take the difficulty's booster sprite.
    std::vector<engine::Ref<engine::Image>> _imgBtnBooster;
    // The clock and its two animation names.
    engine::Ref<engine::SkeletonGraphic> skeletonGraphicClock;
    std::string idle = "idle";
    std::string warning = "warning";
    engine::Ref<VisualBonusTimeLevel> visualBonusTimeLevel;
    engine::Ref<engine::Button> btnTicket;
    engine::Ref<engine::Text> txtTicket;
    // Pulse of the time text, enabled only while the clock warns.
    engine::Ref<engine::Animator> animTextTime;
    // Full-screen black panel of the bomb loss.
    engine::Ref<engine::Image> blackPanel;
    // The clock sprites of the win-streak stages.
    SpriteClockStreakDataSO dataSpriteStreakSO;
    engine::Ref<engine::ParticleSystem> _particleSystemEndTimeFly;
    engine::Ref<::RollingDoorUI> _rollingDoorUI;
    engine::Ref<engine::GameObject> _maskBooster;
    engine::Ref<engine::Button> btn_Shuffe;
    std::vector<UITutorialBooster> _UITutorialBoosters;
    // The whole-screen animator and its state names.
    engine::Ref<engine::Animator> _AnimatorController;
    std::string _AniIdle = "_AniIdle";
    std::string _AniIdleIn = "_AniIdleIn";
    std::string _AniFadeIn = "_AniFadeIn";
    std::string _AniFadeOut = "_AniFadeOut";
    // The hidden label whose place and parent the bonus flights start from,
    // and the template each flight's label is made from.
    engine::Ref<FlyingObject> _flyingObject;
    engine::Prefab flyingObjectTemplate;

    // --- run-time ---
    engine::Ref<UIManager> manager;
    // The level has a rolling door.
    bool isRolling = false;
    // The colour fade of a bonus flash; while it runs the clock's colour,
    // frame and animation are left alone.
    std::optional<engine::Tweener> animTween;
    // The clock animation now playing.
    std::string animClockRun;
    // The pause and ticket subscriptions are in place.
    bool isDispose = false;

    void Initialize(UIManager* uiManager) override;
    void Active() override;
    void OnScreenDestroyed() override;

    // The themed images of the difficulty.
    void SetupLevel(int difficulty);
    // "Level 12" (the number on a second line), "Day 3", or "PvP".
    void SetTextLevel(int level);
    // The banner of a hard difficulty for a moment, then onComplete; the
    // normal difficulty runs onComplete at once.
    void SetDifficulty(int difficulty, std::function<void()> onComplete);
    // The clock: seconds left, whether the clock runs, and the freeze look.
    void UpdateLevelTime(float seconds, bool started, bool frozen);
    // The daily challenge's moves left.
    void UpdateMoveCount(int moves);
    // The bonus seconds fly to the clock; callback on arrival.
    void AnimBonusTime(float animTime, float bonus, std::function<void()> callback, bool isStreak, float streakSeconds,
                       int streakIndex);
    // The "+n" notice; callback when it has gone.
    void ShowNotiBonusTime(int seconds, std::function<void()> callback);
    void AnimationFadeIn(std::function<void()> callback);
    void AnimationFadeOut(std::function<void()> callback, bool halfTime);
    // Shows or hides the hammer button of the booster bar.
    void SetHammerButton(bool active);
    // Shows or hides a booster's cancel button.
    void SetActionCancelButton(EBoosterType type, bool active);
    // The booster buttons' background.
    void ChangeThemeButtonBooster(const engine::Sprite& sprite);
    // The flip-board button off (and its mask on) while active.
    void SetStatusBoosterShuffe(bool active);
    // The rolling-door image of the level; answers whether it has a door.
    bool SetupRollingDoorUI(const DB_Map* dataMap);
    void MoveRollingDoorUI(ERollingDoor typeRoll);
    void ActiveBlackPanel(bool active);
    // The first tutorial anchor of that booster, or null.
    UITutorialBooster* GetUITutorial(EBoosterType type);
    ::RollingDoorUI* RollingDoorUI() const { return _rollingDoorUI.get(); }
    std::vector<UITutorialBooster>& UITutorialBoosters() { return _UITutorialBoosters; }

    // The pause button: pauses the game and opens the settings popup, unless
    // a booster is in use.
    void Pause();
    // The ticket button: pauses the game and opens the ticket mini shop.
    void OnClickTicket();
    // The clock animation by name ("pause" freezes it, "" clears it).
    void SetAnimClock(const std::string& name);

    // The in-level screen now showing, or null.
    static UIIngameScreen* Current();

    // The screen's template, registered under the screen's class name.
    static engine::Prefab Template();

protected:
    void OnDestroy() override;

private:
    void onPause();
    void Unsubscribe();
    void OnFlashDone();
    // The entry of a difficulty's sprite list, or null (logged) when the list
    // has none for it.
    const engine::Sprite* SpriteOf(const std::vector<engine::Sprite>& list, int difficulty, const char* what) const;

    engine::EventToken pauseToken_ = engine::kNoEventToken;
    engine::EventToken ticketToken_ = engine::kNoEventToken;

    static inline engine::Ref<UIIngameScreen> current_;
};
