#pragma once
// The popup that opens a PvP race: the player's card, then a quick shuffle of
// generated opponents until the real one is found, a versus moment and a
// zoom-out. It asks the PvP manager for the opponent; load-done runs when the
// opponent is ready (the game builds the race beneath), matching-done when
// the popup has gone (the race starts).
//
// Main thread only.

#include <functional>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "modes/pvp/UIMatchingInforUserPvP.h"
#include "ui/PopupUI.h"

class PvPManager;
class UserManager;

class UIPvPMatching : public PopupUI {
    COMPONENT(, UIPvPMatching)
public:
    // Throw-away opponents before the real one: k + 1, k from these bounds.
    static constexpr int kMinShuffle = 10;
    static constexpr int kMaxShuffle = 14;
    static constexpr float kFadeInSeconds = 0.3f;
    static constexpr float kLineSeconds = 0.4f;
    static constexpr float kLineDistance = 5000.0f;
    static constexpr float kRedFadeSeconds = 0.5f;
    static constexpr float kVersusSeconds = 3.0f;
    // The versus animation: its opening, played once, then its loop.
    static constexpr const char* kVersusSkeleton = "pvp_versus";
    static constexpr const char* kVersusIn = "animation";
    static constexpr const char* kVersusIdle = "Idle";
    static constexpr float kVersusInSeconds = 1.0f;
    static constexpr float kVersusIdleSeconds = 1.2f;
    static constexpr float kZoomScale = 2.5f;
    static constexpr float kZoomSeconds = 0.5f;

    engine::Ref<UIMatchingInforUserPvP> playerInfor;
    engine::Ref<UIMatchingInforUserPvP> opponentInfor;
    engine::Ref<engine::RectTransform> line;
    engine::Ref<engine::SkeletonGraphic> vs;
    engine::Ref<engine::Image> redBg;
    engine::Ref<engine::CanvasGroup> bodyGroup;
    engine::Ref<PvPManager> pvPManager;
    engine::Ref<UserManager> userManager;
    bool isFindUserComplete = false;
    // Throw-away opponents shown since the matching started.
    int countThrowAway = 0;

    void Show(std::function<void()> onClose) override;
    void StartMatching(std::function<void()> loadDone, std::function<void()> matchingDone);

    static engine::Prefab Template();

protected:
    void OnDisable() override;

private:
    void showThrowAway();
    engine::Routine FindUser(std::function<void()> matchingDone);
    void onFound(std::function<void()> matchingDone);

    engine::RoutineId findUser_ = 0;
};
