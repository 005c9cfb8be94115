#pragma once
// The screen after a won classic level. The level's gold (the amount for
// its difficulty) is granted when the win is recorded, so a game closed on
// this screen keeps it; the screen plays it on "continue", or after a
// rewarded ad adds the rest of that amount times the multiplier under the
// swinging arrow. Then it shows an interstitial and starts the next level or
// returns to the menu. The won gold is held back on the menu's counters
// until the menu flies it in.
//
// Main thread only.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "ads/AD_State.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ScreenUI.h"

class BarController;
class DOTextRun;
class VisualBattlePassWin;
namespace engine {
class ParticleSystem;
class SkeletonGraphic;
} // namespace engine

class UIWinScreen : public ScreenUI {
    COMPONENT(, UIWinScreen)
public:
    // The wait between the granted gold and the interstitial.
    static constexpr float kNextStepDelay = 0.25f;
    static constexpr const char* kPlacementX2 = "win_game_x2";
    static constexpr const char* kPlacementFull = "win_game";
    // The menu's gold flies in from this far left of the screen's centre, in pixels.
    static constexpr float kFlyStartLeft = 20.0f;

    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::RectTransform> rectBtnContinue;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::RectTransform> rectBtnReward;
    engine::Ref<engine::Text> rewardGoldText;
    engine::Ref<engine::Text> rewardGoldAdsText;
    engine::Ref<engine::Text> rewardPersenAdsText;
    // The level's gold counts up from 0 each time the screen opens.
    engine::Ref<DOTextRun> rewardGoldRun;
    // The trophy and the title's lettering: each plays its opening once,
    // then its idle in a loop.
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::string animPlay = "Play";
    std::string animIdle = "Idle";
    engine::Ref<engine::SkeletonGraphic> skeletonTextGraphic;
    std::string _skeText_Play = "Play";
    std::string _skeText_Idle = "Idle";
    // Played when the screen opens.
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystemsCompleted;
    engine::Ref<BarController> barController;
    // The battle pass's bar, shown while the level earned pass points.
    engine::Ref<VisualBattlePassWin> visualBattlePassWin;
    engine::Ref<engine::RectTransform> _rectGroupButton;
    // How far the button group moves up when the bar is not shown.
    float _upVisualRectGroupButton = 160.0f;

    // The level's base gold, granted with the win.
    int reward = 0;
    // Makes the step after the interstitial run once.
    bool isShowAds = false;
    glm::vec2 vcAnchordGroup{0.0f, 0.0f};

    // Gold granted by the last win screen that the menu has not flown in yet;
    // the same amount is held in the gold display cache while it is positive.
    static inline int cacheCoinGet = 0;
    // The level's gold granted with the last recorded win, which the next
    // win screen plays; 0 once a win screen has moved on.
    static inline int grantedReward = 0;

    void Initialize(UIManager* manager) override;
    void Active() override;
    void Deactive() override;

    void SetButtonState(bool active, bool animate);
    // The battle-pass bar's keys and fill, after the delay; the buttons the
    // bar held back come back when it is done.
    void VisualBattlePass(float delay);
    // The bar opens the pass screen after its fill.
    bool IsShowBattlePass() const;
    void BonusReward();
    void Continue();

    // The level's gold: the amount for its difficulty, times the level
    // challenge's gift multiplier when the level is a running challenge.
    static int GetRewardLevel();
    // Grants the won level's gold at once and holds it back on the counters;
    // called as the win is recorded, before the win screen shows.
    static void GrantReward();
    // Grants won gold at once, logged at where, and holds it back on the
    // counters until a screen plays it (a win screen, the menu's gold step or
    // the daily challenge's finish screen, which releases it itself).
    static void GrantHeldBack(int gold, const std::string& where);
    // The menu's gold step: the gold of the last win screen flies to the
    // gold counter with "+N"; done when the last coin lands (at once when
    // there is none).
    static void visualFlyGold(std::function<void()> done);
    // Releases cacheCoinGet from the display cache and clears it.
    static void ReleaseCacheCoin();

    static engine::Prefab Template();
    // Registers the template once.
    static void RegisterTemplate();

private:
    void OnGiftResult(zentrik::sdk::AD_State state);
    // Records the granted amount as held back on the counters.
    static void HoldBack(int amount);
    void NextStep();
    // Clears both skeletons, then on the next tween update plays the
    // effects and each skeleton's opening followed by its idle.
    void PlayOpening();
    // The level's gold counts up to the reward.
    void CountUpReward();
};
