/*
 * Runs the bonus bank's opening as a chain of tweens and button presses. VisualClaimBonusBank
 * stores the callback and the bank's layout, then moves the bank into the panel; when the move
 * ends the open button appears. OnOpen plays the clip, raises the gift and later offers the
 * continue button, whose handler restores the layout and runs the callback. The tweens share this
 * component as their id, so disabling it ends them together.
 */
#include "meta/BattlePassBonusBank.h"

#include <utility>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/device/Screen.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

// An empty reference is skipped, so a bank with unassigned parts still runs.
void ShowBankPart(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}
void ShowBankButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

} // namespace

void BattlePassBonusBank::Start() {
    engine::Ref<BattlePassBonusBank> self(this);
    if (engine::Button* open = btnOpen.get())
        open->onClick.AddListener([self] {
            if (self) self->OnOpen();
        });
    if (engine::Button* next = btnContinue.get())
        next->onClick.AddListener([self] {
            if (self) self->OnContinue();
        });
}

void BattlePassBonusBank::Initialized(bool locked, bool claimed) {
    // A claimed bank shows its tick without the lock, even when locked is also true.
    ShowBankPart(objLock, locked && !claimed);
    ShowBankPart(objClaim, claimed);
    if (engine::RectTransform* panel = panelOpen.get()) panel->gameObject()->SetActive(false);
}

void BattlePassBonusBank::Pose(std::string_view animation, bool dot) {
    // The dot is set before the skeleton check, so it stays right when there is no valid skeleton
    // to animate.
    ShowBankPart(noti, dot);
    engine::SkeletonGraphic* skeleton = skeletonAnimation.get();
    if (!skeleton || !skeleton->valid()) return;
    skeleton->AnimationState().SetEmptyAnimation(0, kPoseFade);
    skeleton->AnimationState().AddAnimation(0, animation, true, kPoseFade);
}

void BattlePassBonusBank::Idle() { Pose(kIdleClosed, false); }
void BattlePassBonusBank::IdleClaim() { Pose(kIdleClaim, true); }
void BattlePassBonusBank::IdleOpen() { Pose(kIdleOpen, false); }

void BattlePassBonusBank::VisualClaimBonusBank(std::function<void()> onDone) {
    onDone_ = std::move(onDone);
    ShowBankPart(noti, false);
    engine::RectTransform* panel = panelOpen.get();
    auto* bank = dynamic_cast<engine::RectTransform*>(transform());
    if (!panel || !bank) return;
    panel->gameObject()->SetActive(true);
    ShowBankButton(btnOpen, false);
    ShowBankButton(btnContinue, false);
    if (engine::RectTransform* gift = visualGiftClaim.get()) gift->gameObject()->SetActive(false);
    // Position and scale are relative to the parent, so they must be read before SetParent changes
    // it.
    savedPosition_ = bank->anchoredPosition();
    savedScale_ = bank->localScale();
    savedParent_ = bank->parent();
    bank->SetParent(panel, true);
    // Integer halves: a 1080 x 1920 screen gives (540, 960 - 300) = (540, 660).
    const glm::vec2 screenPoint{static_cast<float>(engine::Screen::width() / 2),
                                static_cast<float>(engine::Screen::height() / 2 - kOpenBelowMiddle)};
    glm::vec2 target{0.0f, 0.0f};
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, screenPoint, target);
    Idle();
    // The callback can outlive the bank, so it holds a Ref and tests it instead of using a bare
    // this.
    engine::Ref<BattlePassBonusBank> self(this);
    engine::DOTween::Sequence()
        .Insert(0.0f, engine::DOAnchorPos(bank, target, durMove1))
        .Insert(0.0f, engine::DOScale(bank, kOpenScale, durMove1))
        .AppendCallback([self] {
            if (!self) return;
            self->IdleClaim();
            ShowBankButton(self->btnOpen, true);
        })
        .SetId(engine::TweenId(this));
}

void BattlePassBonusBank::OnOpen() {
    ShowBankButton(btnOpen, false);
    // Without a valid skeleton or a clip entry this stays 0 and the continue button comes with no
    // wait for a clip.
    float openSeconds = 0.0f;
    if (engine::SkeletonGraphic* skeleton = skeletonAnimation.get(); skeleton && skeleton->valid()) {
        skeleton->AnimationState().SetEmptyAnimation(0, kPoseFade);
        if (auto entry = skeleton->AnimationState().AddAnimation(0, kOpen, false, kPoseFade))
            openSeconds = entry->animation().duration;
    }
    engine::Ref<BattlePassBonusBank> self(this);
    engine::DOVirtual::DelayedCall(openSeconds, [self] {
        if (!self) return;
        self->IdleOpen();
        ShowBankButton(self->btnContinue, true);
    }).SetId(engine::TweenId(this));
    auto* bank = dynamic_cast<engine::RectTransform*>(transform());
    engine::RectTransform* gift = visualGiftClaim.get();
    if (!gift || !bank) return;
    // The bank became a child of this panel when the claim began, so the gift must move behind it
    // in sibling order to be drawn on top.
    gift->SetAsLastSibling();
    gift->gameObject()->SetActive(true);
    // With the bank at y -300 and an offset of 60, the gift starts at -240 and rises 500 to 260.
    const glm::vec2 start = bank->anchoredPosition() + offsetGift;
    gift->set_anchoredPosition(start);
    gift->set_localScale(glm::vec3(kGiftStartScale));
    engine::DOAnchorPosY(gift, start.y + kGiftRise, kGiftRiseSeconds).SetId(engine::TweenId(this));
    engine::DOScale(gift, 1.0f, kGiftGrowSeconds).SetId(engine::TweenId(this));
}

void BattlePassBonusBank::OnContinue() {
    auto* bank = dynamic_cast<engine::RectTransform*>(transform());
    if (bank) {
        // The parent goes back first; the saved scale and position are local to it and would be
        // wrong under the panel.
        if (engine::Transform* parent = savedParent_.get()) bank->SetParent(parent, true);
        bank->set_localScale(savedScale_);
        bank->set_anchoredPosition(savedPosition_);
    }
    if (engine::RectTransform* panel = panelOpen.get()) panel->gameObject()->SetActive(false);
    // The callback is taken out and the field emptied before the call, so a second press finds
    // nothing to run and the callback may itself begin a new claim.
    std::function<void()> done = std::move(onDone_);
    onDone_ = {};
    if (done) done();
}

void BattlePassBonusBank::OnDisable() {
    engine::DOTween::Kill(engine::TweenId(this));
}
