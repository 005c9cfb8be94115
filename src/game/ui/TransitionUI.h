#pragma once
// The full-screen loading overlay shown while the game moves between the main
// menu and a level: the localised loading word with dots that come and go, a
// background tinted by the level's difficulty, spinning decorations, and an
// end animation with a scale-up and a fade-out when it closes.
//
// Its tweens are tagged with the overlay itself; the countdowns run on game
// time, the dots of PreTransition on real time.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/Helper.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/StateCapText.h"
#include "ui/UIGradient.h"

namespace Vornic {

class TransitionUI : public engine::Component {
    COMPONENT(Vornic, TransitionUI)
public:
    // The animator's closing state.
    static constexpr const char* kLoadingEndState = "LoadingEnd";
    // Seconds between two dot steps.
    static constexpr float kDotInterval = 0.2f;
    // Seconds before the first dot step of Transition.
    static constexpr float kFirstDotDelay = 0.1f;
    // Seconds the overlay holds beyond the asked duration of Transition.
    static constexpr float kHoldExtra = 2.0f;
    // Seconds the "complete" word shows, and the wait before closing.
    static constexpr float kCompleteHold = 0.5f;
    // The close: the background grows to this scale over kCloseScaleTime
    // while the overlay fades out over kCloseFadeTime (seconds).
    static constexpr float kCloseScale = 1.5f;
    static constexpr float kCloseScaleTime = 1.0f;
    static constexpr float kCloseFadeTime = 0.75f;
    // The dots cycle through none, one and two.
    static constexpr int kDotCycle = 3;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> backGroundRect;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text> text;
    // Spun about their z axis every frame; ropeAnchor at a third of the speed.
    std::vector<engine::Ref<engine::Transform>> rotators;
    engine::Ref<engine::Transform> ropeAnchor;
    // Degrees per second.
    float rotateSpeed = 0.0f;
    // Background colours by level difficulty (normal, hard, super hard).
    std::vector<glm::vec4> colors1;
    std::vector<glm::vec4> colors2;
    engine::Ref<UIGradient> gradient;
    // Dots shown after the word, 0 to 2.
    int interval = 0;
    // The localised word the dots follow.
    std::string txss;

    // Covers the screen at once and stays until CloseTransition.
    void PreTransition(std::function<void()> onLoad = {});
    // Stops the dots, waits, closes, then runs onComplete.
    void CloseTransition(std::function<void()> onComplete = {});
    // Covers the screen for duration + 2 s, shows the "complete" word, closes,
    // then runs onComplete.
    void Transition(float duration, std::function<void()> onLoad, std::function<void()> onComplete);
    // Without showing anything, does after duration + 2 s what Transition does then.
    void CreateCounter(float duration, std::function<void()> onComplete);

    void ChangeText();

    // The overlay over the canvas, hidden until a cover: the background and
    // its gradient, the alternating illustrations, the spinning rope and
    // knot of its animation, and the loading line.
    static TransitionUI* Build(engine::Transform* canvas);

protected:
    void Update() override;

private:
    void Cover();
    void ApplyDifficultyColours();
    void ShowLoadingWord(zentrik::sdk::StateCapText wordCap);
    void StartRepeatingDots();
    void StopRepeatingDots();
    engine::Routine RepeatDots();
    void ShowComplete(std::function<void()> onComplete);
    void Closing(std::function<void()> onComplete);

    engine::RoutineId dotsRoutine_ = 0;
    engine::Sequence dots_;
    Helper::CounterHandle counter_;
};

} // namespace Vornic
