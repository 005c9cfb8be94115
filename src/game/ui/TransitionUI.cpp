/*
 * Covers the screen with a loading overlay while a caller's onLoad runs, then fades it away and
 * reports back. Transition is the timed way: a counter leads through ShowComplete to Closing.
 * PreTransition is the open-ended way and stays until CloseTransition, which also leads to
 * Closing. Both ways share Cover, the loading word in txss and the dot count in interval, but the
 * dots are driven by a coroutine in the first and by a looping tween in the second. Build makes
 * the whole overlay in code and leaves it inactive.
 */
#include "ui/TransitionUI.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "core/MutilLanguage.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "sdk/FormatText.h"
#include "ui/GameLook.h"
#include "ui/UIExtention.h"
#include "ui/VisualTransitionController.h"

namespace Vornic {

namespace {

constexpr const char* kLoadingKey = "_loading";
constexpr const char* kCompleteKey = "_complete";
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
// The rope anchor turns at this part of the rotators' speed.
constexpr float kRopeAnchorSpeedShare = 1.0f / 3.0f;

std::string Localised(const char* key, zentrik::sdk::StateCapText cap) {
    return MutilLanguage::getStringWithKey(key, cap, zentrik::sdk::FormatText::None, engine::FormatArg(""), "");
}

// Turns a part about its own z axis.
void SpinZ(engine::Transform* part, float degrees) {
    part->set_localRotation(part->localRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

} // namespace

// The common start of both kinds of cover. It undoes what an earlier run left behind: alpha at 0,
// root and background switched off, text in green. The animator stays off until onLoad has
// returned. With interval at 0, the first ChangeText draws the word without dots.
void TransitionUI::Cover() {
    gameObject()->SetActive(true);
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    SetActive(backGroundRect.get(), true);
    SetActive(animator.get(), false);
    interval = 0;
    if (text) text->set_color(kWhite);
}

// wordCap applies to txss, the word ChangeText redraws with its dots; the text shown until that
// first redraw is in capitals either way.
void TransitionUI::ShowLoadingWord(zentrik::sdk::StateCapText wordCap) {
    txss = Localised(kLoadingKey, wordCap);
    if (text) UIExtention::SetText(text.get(), kLoadingKey, zentrik::sdk::StateCapText::AllCap);
}

void TransitionUI::ApplyDifficultyColours() {
    if (!gradient) return;
    // In the lists Build fills, 0 is normal, 1 hard and 2 super hard. A value past a list's end
    // leaves that colour as it is.
    const std::size_t difficulty = GameManager::CurrentDifficultLevel;
    if (difficulty < colors1.size()) gradient->color1 = colors1[difficulty];
    if (difficulty < colors2.size()) gradient->color2 = colors2[difficulty];
}

// Covers for an unknown time: no counter is started here, so closing is left to CloseTransition.
// onLoad runs inside this call, after the cover is up.
void TransitionUI::PreTransition(std::function<void()> onLoad) {
    Cover();
    ShowLoadingWord(zentrik::sdk::StateCapText::AllCap);
    // A second cover restarts the dots rather than running two loops of them.
    dots_.Kill();
    engine::Ref<TransitionUI> self(this);
    dots_ = engine::DOVirtual::DelayedCall(kDotInterval, [self] {
        if (self) self->ChangeText();
    });
    // The loop has no end of its own; the id lets CloseTransition stop it with Kill(this).
    dots_.SetLoops(-1, engine::LoopType::Restart).SetId(this);
    ApplyDifficultyColours();
    if (onLoad) onLoad();
    SetActive(animator.get(), true);
}

// Covers for a set time. With a canvas group, onComplete follows three waits in a row: duration +
// kHoldExtra under the loading word, kCompleteHold under the complete text, and the fade of
// kCloseFadeTime.
void TransitionUI::Transition(float duration, std::function<void()> onLoad, std::function<void()> onComplete) {
    Cover();
    ShowLoadingWord(zentrik::sdk::StateCapText::FirstCap);
    ApplyDifficultyColours();
    StartRepeatingDots();
    if (onLoad) onLoad();
    SetActive(animator.get(), true);
    CreateCounter(duration, std::move(onComplete));
}

void TransitionUI::CreateCounter(float duration, std::function<void()> onComplete) {
    engine::Ref<TransitionUI> self(this);
    // `mutable` lets the lambda move onComplete out of its capture, so it can hand it on only
    // once. If the overlay is gone when the counter ends, onComplete is not run.
    counter_ = Helper::CreateCounter(duration + kHoldExtra, [self, onComplete = std::move(onComplete)]() mutable {
        if (self) self->ShowComplete(std::move(onComplete));
    });
}

void TransitionUI::ShowComplete(std::function<void()> onComplete) {
    // Has to come before the text is set: a further ChangeText would write the loading word over
    // the complete text.
    StopRepeatingDots();
    if (text) {
        text->set_text(Localised(kCompleteKey, zentrik::sdk::StateCapText::AllCap));
        text->set_color(kGreen);
    }
    engine::Ref<TransitionUI> self(this);
    counter_ = Helper::CreateCounter(kCompleteHold, [self, onComplete = std::move(onComplete)]() mutable {
        if (self) self->Closing(std::move(onComplete));
    });
}

void TransitionUI::CloseTransition(std::function<void()> onComplete) {
    // Stops the dots loop and any other tween tagged with this overlay, so the word stands still
    // during the hold. No complete text is shown on this path.
    engine::DOTween::Kill(this);
    engine::Ref<TransitionUI> self(this);
    counter_ = Helper::CreateCounter(kCompleteHold, [self, onComplete = std::move(onComplete)]() mutable {
        if (self) self->Closing(std::move(onComplete));
    });
}

// Both ways of covering end here. The background's scaling and the group's fade start together,
// and it is the end of the fade, not of the scaling or the closing animation, that switches the
// overlay off.
void TransitionUI::Closing(std::function<void()> onComplete) {
    if (animator && animator->isActiveAndEnabled()) animator->CrossFade(kLoadingEndState, 0.0f);
    if (backGroundRect) engine::DOScale(backGroundRect.get(), kCloseScale, kCloseScaleTime).SetEase(engine::Ease::Linear).SetId(this);
    engine::Ref<TransitionUI> self(this);
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    auto finished = [self, onComplete = std::move(onComplete)] {
        if (self) {
            SetActive(self->animator.get(), false);
            SetActive(self->backGroundRect.get(), false);
            self->gameObject()->SetActive(false);
        }
        // Comes last so that a new cover started by onComplete is not switched off by the lines
        // above. It is outside the check because the caller is told even when the overlay is gone.
        if (onComplete) onComplete();
    };
    // With no group there is nothing to fade, so the overlay goes at once.
    if (!group) {
        finished();
        return;
    }
    engine::DOTween::To([group] { return group ? group->alpha : 0.0f; },
                        [group](float alpha) {
                            if (group) group->alpha = alpha;
                        },
                        0.0f, kCloseFadeTime)
        .SetTarget(group.get())
        .SetId(this)
        .OnComplete(std::move(finished));
}

void TransitionUI::ChangeText() {
    if (text) text->set_text(txss + std::string(static_cast<std::size_t>(std::max(interval, 0)), '.'));
    // Counts 0, 1 and so on up to kDotCycle - 1, then starts again; a cycle of 4 would draw at
    // most three dots.
    interval = interval + 1 >= kDotCycle ? 0 : interval + 1;
}

void TransitionUI::StartRepeatingDots() {
    // Two routines at once would both advance interval, and the dots would run too fast.
    StopRepeatingDots();
    dotsRoutine_ = StartCoroutine(RepeatDots());
}

void TransitionUI::StopRepeatingDots() {
    if (dotsRoutine_ != 0) StopCoroutine(dotsRoutine_);
    // 0 stands for no running routine, which makes a repeated stop harmless.
    dotsRoutine_ = 0;
}

// Loops without an end of its own; StopRepeatingDots ends it through the stored handle.
engine::Routine TransitionUI::RepeatDots() {
    co_await engine::WaitForSeconds(kFirstDotDelay);
    while (true) {
        ChangeText();
        co_await engine::WaitForSeconds(kDotInterval);
    }
}

void TransitionUI::Update() {
    // At the 180 degrees a second set in Build, a frame of 1/60 s turns the ring by 3 degrees and
    // the rope anchor by 1.
    const float degrees = rotateSpeed * engine::Time::deltaTime();
    for (const engine::Ref<engine::Transform>& rotator : rotators)
        if (rotator) SpinZ(rotator.get(), degrees);
    if (ropeAnchor) SpinZ(ropeAnchor.get(), degrees * kRopeAnchorSpeedShare);
}

// --- the overlay -------------------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

// The opening animation loops while the overlay covers; the closing plays once.
constexpr const char* kLoadingState = "Loading";
constexpr float kLoadingSeconds = 1.0f;
constexpr float kLoadingEndSeconds = 0.75f;
// The rope ring turns half a turn a second.
constexpr float kSpinDegreesPerSecond = 180.0f;
// The illustration, the ring around it and the loading line (canvas units).
constexpr float kVisualSize = 360.0f;
// The ring and the rope anchor share this size, so both turn about the same centre. Around the
// 360-unit illustration it leaves (520 - 360) / 2 = 80 units on each side.
constexpr float kRingSize = 520.0f;
constexpr float kKnotSize = 96.0f;
constexpr float kLineWidth = 900.0f;
constexpr float kLineHeight = 120.0f;
constexpr float kLineBelowCentre = -420.0f;

// Unpacks 0xRRGGBB into opaque channels from 0 to 1: 0xFF8000 gives about (1, 0.502, 0, 1).
glm::vec4 Rgb(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

std::shared_ptr<const engine::AnimatorController> OverlayAnimations() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "TransitionUI";
    controller->clips.push_back(engine::AnimationClip{kLoadingState, kLoadingSeconds, true, {}});
    controller->states.push_back({kLoadingState, 0, 1.0f});
    // Closing cross-fades to this state by name, so clip, state and call all use the same
    // constant.
    controller->clips.push_back(engine::AnimationClip{TransitionUI::kLoadingEndState, kLoadingEndSeconds, false, {}});
    controller->states.push_back({TransitionUI::kLoadingEndState, 1, 1.0f});
    controller->defaultState = 0;
    return controller;
}

} // namespace

// Creates the overlay's nodes under `canvas` and hands them to the new component's fields, which
// the other methods work on. The caller gets it hidden; Cover is what switches it on.
TransitionUI* TransitionUI::Build(engine::Transform* canvas) {
    ui::Node root = ui::Node(canvas, "TransitionUI").Stretch().Group();
    // The background takes the touches while the overlay covers.
    ui::Node background = ui::Node(root, "Background").Stretch().Image("splash_cover", Rgb(GameLook::kPanelEdge));
    auto* gradient = background.go()->AddComponent<UIGradient>();

    ui::Node animated = ui::Node(root, "Animation").Stretch().Active(false);
    auto* animator = animated.go()->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(OverlayAnimations());
    ui::Node ring = ui::Node(animated, "Ring").Rect({0.5f, 0.5f}, {kRingSize, kRingSize}).Image("frame_white",
                                                                                                 Rgb(GameLook::kPanel));
    ring.Clickless();
    // A holder without a picture: the knot is attached at its top middle, so turning the holder
    // carries the knot round in a circle, at a third of the ring's speed.
    ui::Node anchor = ui::Node(animated, "RopeAnchor").Rect({0.5f, 0.5f}, {kRingSize, kRingSize});
    ui::Node(anchor, "Knot")
        .Rect({0.5f, 1.0f}, {kKnotSize, kKnotSize})
        .Image("dot_white", Rgb(GameLook::kButtonOrange))
        .Clickless();

    // One illustration of the game's pieces per cover, in turn.
    ui::Node visuals = ui::Node(root, "Visuals").Stretch();
    auto* pictures = visuals.go()->AddComponent<VisualTransitionController>();
    for (const char* sprite : {"icon_rope_0", "icon_rope_3", "icon_pin", "icon_rope_5"})
        pictures->listVisual.push_back(ui::Node(visuals, sprite)
                                           .Rect({0.5f, 0.5f}, {kVisualSize, kVisualSize})
                                           .Image(sprite)
                                           .Clickless()
                                           .Active(false)
                                           .go());

    engine::Text* line = ui::Node(root, "Loading")
                             .Rect({0.5f, 0.5f}, {kLineWidth, kLineHeight}, {0.0f, kLineBelowCentre})
                             .Text("", GameLook::kHeadingSize)
                             .Clickless()
                             .text();
    // Switched off before the component is added, so the overlay does not cover the screen while
    // its fields are being filled.
    root.go()->SetActive(false);

    auto* overlay = root.go()->AddComponent<TransitionUI>();
    overlay->canvasGroup = root.Get<engine::CanvasGroup>();
    overlay->backGroundRect = background.rect();
    overlay->animator = animator;
    overlay->text = line;
    overlay->rotators = {ring.rect()};
    overlay->ropeAnchor = anchor.rect();
    overlay->rotateSpeed = kSpinDegreesPerSecond;
    // Normal, hard and super hard levels.
    overlay->colors1 = {Rgb(GameLook::kPanel), Rgb(GameLook::kButtonPurple), Rgb(GameLook::kButtonRed)};
    overlay->colors2 = {Rgb(GameLook::kPanelEdge), Rgb(GameLook::kPanelEdge), Rgb(GameLook::kPanelEdge)};
    overlay->gradient = gradient;
    return overlay;
}

} // namespace Vornic
