#pragma once
// A special pin model's idle play: while at least one such pin is on the
// board, every few seconds three or four of them, picked at random, play
// their short "Idle" animation, each after a small random delay.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

class SpecialPinAnimator : public engine::Component {
    COMPONENT(, SpecialPinAnimator)
public:
    // Seconds between two idle rounds (unscaled).
    static constexpr float kCycleSeconds = 3.0f;
    // Pins animated per round: from kMinPicked to kMaxPicked - 1.
    static constexpr int kMinPicked = 3;
    static constexpr int kMaxPicked = 5;
    // Each picked pin starts within this many seconds of the round.
    static constexpr float kMaxDelaySeconds = 0.5f;
    static constexpr const char* kIdleState = "Idle";
    static constexpr float kIdleTransition = 0.1f;

    engine::Ref<engine::Animator> animator;

    // Shared by every special pin: the enabled ones, whether the round timer
    // runs, and its pending call.
    static inline std::vector<engine::Ref<SpecialPinAnimator>> specialPins;
    static inline bool started = false;
    static inline engine::Sequence tween;

    // The animator controller of a special pin: a resting state and "Idle".
    static constexpr const char* kAnimations = "SpecialPin";
    static constexpr float kIdleSeconds = 0.6f;

    // Schedules the next round.
    static void RunOperation();
    // The pin model template `model` with the idle animator on its root.
    static engine::Prefab WithIdle(engine::Prefab model);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void PlayRound();
};
