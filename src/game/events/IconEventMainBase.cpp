/*
 * Lays out an event icon for its screen half when enabled, then runs its badge, animations and
 * info panel. An item flight ends in a landing callback, which can start the panel's slide out;
 * the caller then receives a function that slides it back. The outward slide stores the panel's
 * home in posEnd for the return. Both slides carry this object as tween id, so disabling the icon
 * kills them together.
 */
#include "events/IconEventMainBase.h"

#include <utility>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/device/Screen.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "ui/ItemFlyCurveUI.h"

namespace {

void SetIconPartX(engine::RectTransform* box, float x) {
    if (box) box->set_anchoredPosition({x, box->anchoredPosition().y});
}

// Both anchors go to the same corner, so the position becomes an offset from that corner of the
// parent.
void PinIconBadge(engine::RectTransform* badge, glm::vec2 corner, glm::vec2 at) {
    if (!badge) return;
    badge->set_anchorMin(corner);
    badge->set_anchorMax(corner);
    badge->set_anchoredPosition(at);
}

void PlaceIconPart(engine::RectTransform* box, glm::vec2 at) {
    if (box) box->set_anchoredPosition(at);
}

} // namespace

void IconEventMainBase::OnEnable() {
    // Tracks and pose are reset first so that nothing from an animation cut short by disabling
    // shows through the idle loop.
    if (engine::SkeletonGraphic* skeleton = skeleton_Icon.get()) {
        skeleton->AnimationState().ClearTracks();
        skeleton->Skeleton().SetToSetupPose();
        skeleton->AnimationState().SetAnimation(0, animation_Idle, true);
    }
    LayOutBySide();
}

// Runs only on enable, so an icon moved across the middle later keeps its old side. With a
// background 200 wide, a left icon puts the background at x 100 and the panel root at -200; a
// right icon gets -100 and 200.
void IconEventMainBase::LayOutBySide() {
    engine::RectTransform* icon = rectTransform.get();
    if (!icon) return;
    const float screenX = engine::RectTransformUtility::WorldToScreenPoint(icon->position()).x;
    isLeft = screenX < static_cast<float>(engine::Screen::width()) * 0.5f;
    const float backWidth = rect_VisualShowBG ? rect_VisualShowBG->rect().width : 0.0f;
    const float side = isLeft ? 1.0f : -1.0f;
    PlaceIconPart(rect_ItemFly.get(), isLeft ? vectorRight : vectorLeft);
    SetIconPartX(rect_VisualShowBG.get(), side * backWidth / 2.0f);
    SetIconPartX(rect_VisualShowRoot.get(), -side * backWidth);
    const glm::vec2 corner = isLeft ? glm::vec2(1.0f, 1.0f) : glm::vec2(0.0f, 1.0f);
    const glm::vec2 badgeAt = isLeft ? vc_Noti_Right : vc_Noti_Left;
    PinIconBadge(rect_Notify.get(), corner, badgeAt);
    PinIconBadge(rect_Notify_1.get(), corner, badgeAt);
    PlaceIconPart(rect_Text_Holder.get(), isLeft ? vc_text_Left : vc_text_Right);
    PlaceIconPart(rect_Tag.get(), isLeft ? vc_tag_Left : vc_tag_Right);
}

// Zero or a negative amount still shows a badge; only HideNotify removes both.
void IconEventMainBase::ShowNotify(int amount) {
    engine::RectTransform* plain = rect_Notify.get();
    engine::RectTransform* numbered = rect_Notify_1.get();
    if (amount < 1) {
        if (plain) plain->gameObject()->SetActive(true);
        if (numbered) numbered->gameObject()->SetActive(false);
        return;
    }
    if (plain) plain->gameObject()->SetActive(false);
    if (numbered) numbered->gameObject()->SetActive(true);
    if (engine::Text* number = txt_Notify_1.get()) number->set_text(std::to_string(amount));
}

void IconEventMainBase::HideNotify() {
    if (engine::RectTransform* plain = rect_Notify.get()) plain->gameObject()->SetActive(false);
    if (engine::RectTransform* numbered = rect_Notify_1.get()) numbered->gameObject()->SetActive(false);
}

void IconEventMainBase::JumpItemFlyCurve(int count, bool isX2, std::function<void()> OnCompleted, bool isShowContent,
                                         std::function<void()> OnSetUp,
                                         std::function<void(std::function<void()>)> OnMoveUp,
                                         std::function<void()> OnFirstComplete) {
    ItemFlyCurveUI* fly = itemFlyCurveUI.get();
    // Without a flight component none of the callbacks run, so a caller must not depend on
    // OnCompleted here.
    if (!fly) return;
    engine::Ref<IconEventMainBase> self(this);
    fly->FlyTo(
        rect_Icon.get(), count,
        [self, OnCompleted = std::move(OnCompleted), isShowContent, OnSetUp = std::move(OnSetUp),
         OnMoveUp = std::move(OnMoveUp)] {
            // OnCompleted runs even if the icon was destroyed during the flight; everything after
            // it needs the icon alive.
            if (OnCompleted) OnCompleted();
            IconEventMainBase* icon = self.get();
            if (!icon) return;
            if (icon->skeleton_Icon) icon->Animate();
            if (!isShowContent) return;
            if (OnSetUp) OnSetUp();
            icon->MoveUpContent(OnMoveUp);
        },
        isX2, std::move(OnFirstComplete));
}

void IconEventMainBase::MoveUpContent(std::function<void(std::function<void()>)> OnMoveUp) {
    engine::RectTransform* panel = rect_VisualShowRoot.get();
    if (!panel) return;
    // Home must be saved before the next step moves the panel. A left panel 300 wide then starts
    // at -300 and slides to -10.
    posEnd = panel->anchoredPosition().x;
    const float width = panel->rect().width;
    SetIconPartX(panel, isLeft ? -width : width);
    engine::Ref<IconEventMainBase> self(this);
    engine::DOAnchorPosX(panel, kPanelOutX, timeMove)
        .SetId(this)
        .OnComplete([self, OnMoveUp = std::move(OnMoveUp)] {
            if (!OnMoveUp) return;
            // The function handed out may be called much later, so it checks that the icon still
            // exists.
            OnMoveUp([self] {
                if (IconEventMainBase* icon = self.get()) icon->MoveDownContent();
            });
        });
}

// With the default timeMove, the panel goes from -10 to 0 in 0.2 s, then to posEnd in 0.5 s. It
// relies on MoveUpContent having set posEnd.
void IconEventMainBase::MoveDownContent() {
    engine::RectTransform* panel = rect_VisualShowRoot.get();
    if (!panel) return;
    engine::Sequence slide = engine::DOTween::Sequence();
    slide.SetId(this);
    slide.Append(engine::DOAnchorPosX(panel, 0.0f, kMoveDownFirst));
    slide.Append(engine::DOAnchorPosX(panel, posEnd, timeMove));
}

void IconEventMainBase::CancelJump() {
    if (ItemFlyCurveUI* fly = itemFlyCurveUI.get()) fly->StopJump();
}

void IconEventMainBase::Animate() {
    engine::SkeletonGraphic* skeleton = skeleton_Icon.get();
    if (!skeleton || animation_Idle.empty()) return;
    skeleton->AnimationState().SetAnimation(0, animation_JumpDone, false);
    // Queued behind the one-shot arrival on the same track, so idle resumes when that ends.
    skeleton->AnimationState().AddAnimation(0, animation_Idle, true, 0.0f);
}

void IconEventMainBase::ShowProgress(const std::string& text, bool active) {
    if (engine::Text* label = txt_Progress.get()) label->set_text(text);
    if (engine::GameObject* progress = obj_Progress.get()) progress->SetActive(active);
}

void IconEventMainBase::OnDisable() { engine::DOTween::Kill(this); }
