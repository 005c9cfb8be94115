#pragma once
// The screen after a won daily level. The day's 50 gold is granted when the
// win is recorded, so a game closed on this screen keeps it; continue plays
// it, the ad button adds as much again after a rewarded ad (100 in all). The
// gold flies to the counter, then an interstitial may show, and the game
// returns to the menu once, with the calendar open and the won day's tick
// falling into place.
//
// Main thread only.

#include "ads/AD_State.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/ItemFlyUI.h"
#include "ui/ScreenUI.h"

class UIResourcesDisplay;

class UIDailyChallengeFinishScreen : public ScreenUI {
    COMPONENT(, UIDailyChallengeFinishScreen)
public:
    static constexpr int kReward = 50;
    static constexpr int kRewardMultiplier = 2;
    static constexpr int kIconsContinue = 9;
    static constexpr int kIconsDouble = 12;
    static constexpr const char* kWhereContinue = "win_bonus";
    static constexpr const char* kWhereDouble = "win_x2_daily_challenge";
    static constexpr const char* kPlacementX2 = "win_game_x2";
    static constexpr const char* kPlacementFull = "win_game";
    // Seconds: the balance is shown this long before the flight ends; the
    // wait before the return when no interstitial took the turn.
    static constexpr float kDisplayLead = 0.5f;
    static constexpr float kSkippedAdWait = 0.5f;

    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> doubleRewardButton;
    engine::Ref<ItemFlyUI> goldFly;
    engine::Ref<engine::RectTransform> goldDisplayRect;
    // The balance strip holding the gold counter.
    engine::Ref<UIResourcesDisplay> resourcesDisplay;
    int reward = kReward;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    engine::Ref<engine::SkeletonGraphic> emojis;

    void Initialize(UIManager* manager) override;
    void Active() override;

    // The day's gold granted with the last recorded daily win, which the
    // next finish screen plays; 0 once a finish screen has moved on.
    static inline int grantedReward = 0;

    void Continue();
    void DoubleReward();
    engine::Routine Next();

    // Grants the won day's gold at once and holds it back on the counters;
    // called as the win is recorded, before the finish screen shows.
    static void GrantReward();

    // Back on the menu (with or without the loading cover): the calendar
    // opens and the day played last gets its tick.
    static void BackToCalendar(bool hasLoading);

    static engine::Prefab Template();

private:
    // Plays the gold granted with the win, adds extra more (logged at
    // where), flies icons icons to the counter, then runs Next.
    void Grant(int extra, int icons, const char* where);
    void SetButtons(bool shown);
    bool isNext_ = false;
};
