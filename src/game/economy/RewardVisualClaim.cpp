/*
 * Shows one granted line as an item and sends it to the counter of its kind. Initialize picks the
 * picture, the appear and disappear calls scale the item, and FindTarget chooses between shrinking
 * in place, a move and a flight of icons. The moves and the jump end in Arrive, which hides the
 * item and refreshes the counter; the flight leaves the refresh to a callback run per icon. The
 * item's tweens carry it as their id, so OnDestroy can end them together.
 */
#include "economy/RewardVisualClaim.h"

#include <string_view>

#include <glm/geometric.hpp>

#include "core/audio/AudioManager.h"
#include "economy/IResourceTarget.h"
#include "economy/RewardReceivedHub.h"
#include "economy/VisualClaimBase.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "sdk/GameHelper.h"

using zentrik::sdk::RES_type;

namespace {

engine::Transform* TargetTransform(IResourceTarget* target) { return target ? target->GetTransform() : nullptr; }

} // namespace

engine::RectTransform* RewardVisualClaim::RectTF() {
    if (!rectTF_) rectTF_ = dynamic_cast<engine::RectTransform*>(transform());
    return rectTF_;
}

// The pictures are all switched off first, so an item filled again for another kind does not keep
// the old one showing.
void RewardVisualClaim::Initialize(const ::DataResource& data) {
    if (visualDefault) visualDefault->gameObject()->SetActive(false);
    for (const auto& visual : listVisual) {
        if (visual) visual->gameObject()->SetActive(false);
    }
    dataResource = data;
    if (VisualClaimBase* visual = GetVisual(data.resType)) {
        visual->gameObject()->SetActive(true);
        visual->Init(data, nullptr, nullptr, 0);
    }
}

// The first listed visual that accepts the kind wins, so the order of listVisual matters; the
// result is null when none accepts it and no default is set.
VisualClaimBase* RewardVisualClaim::GetVisual(zentrik::sdk::RES_type type) const {
    for (const auto& visual : listVisual) {
        if (visual && visual->CanVisual(type)) return visual.get();
    }
    return visualDefault.get();
}

// The returned tween lets a caller wait for the item to leave. With no counter on screen, or no
// hub to ask for the move type, the item just shrinks and no counter is refreshed.
engine::Tween RewardVisualClaim::FindTarget(bool waiting) {
    StopAnimTopDown();
    IResourceTarget* target = RewardReceivedHub::GetResourceTarget(dataResource.resType);
    RewardReceivedHub* hub = RewardReceivedHub::Instance();
    if (!target || !hub) return AnimDisappear();
    switch (hub->GetMoveType(dataResource.resType)) {
        case MoveTypeReward::MoveSlow: return MoveToTargetSlow(target);
        case MoveTypeReward::Fly: return FlyToTarget(target, waiting);
        case MoveTypeReward::None: return AnimDisappear();
        // Leaves the switch for MoveToTarget below; kinds listed in no move group take this path
        // too.
        case MoveTypeReward::Default: break;
    }
    return MoveToTarget(target);
}

engine::Tween RewardVisualClaim::AnimAppear() {
    transform()->set_localScale(glm::vec3(0.0f));
    return engine::DOScale(transform(), 1.0f, kAppearTime).SetId(this).OnComplete([] { AudioManager::PlayOnce(kClaimSound); });
}

engine::Tween RewardVisualClaim::AnimAppearPunch() {
    transform()->set_localScale(glm::vec3(0.0f));
    // Scales to kPunchScale and then settles at 1; the sound plays between the two steps, not at
    // the end.
    return engine::DOTween::Sequence()
        .SetId(this)
        .Append(engine::DOScale(transform(), kPunchScale, kPunchTime).OnComplete([] { AudioManager::PlayOnce(kClaimSound); }))
        .Append(engine::DOScale(transform(), 1.0f, kPunchSettleTime));
}

engine::Tween RewardVisualClaim::AnimDisappear() {
    return engine::DOScale(transform(), 0.0f, kDisappearTime).SetId(this);
}

glm::vec3 RewardVisualClaim::FxPosition() { return fxPoint ? fxPoint->position() : transform()->position(); }

void RewardVisualClaim::SpawnFx(engine::Transform* parent, const glm::vec3& at) {
    if (!fx.build) return;
    engine::GameObject* effect = engine::Instantiate(fx, parent);
    if (!effect) return;
    effect->transform()->set_position(at);
    effect->SetActive(true);
    if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
}

void RewardVisualClaim::PlayFX() { SpawnFx(transform(), FxPosition()); }

void RewardVisualClaim::ActiveFXBg(bool on) {
    if (fxBG) fxBG->SetActive(on);
}

void RewardVisualClaim::AnimTopDown() {
    if (animatorHolder) animatorHolder->SetBool(kClaimFlag, true);
}

void RewardVisualClaim::StopAnimTopDown() {
    if (animatorHolder) animatorHolder->SetBool(kClaimFlag, false);
}

// Order matters: the position is read while the item is still in place, and the effect goes under
// the hub's canvas because a child of the item just deactivated would not show. Without a hub
// canvas it gets no parent.
void RewardVisualClaim::Arrive(IResourceTarget* target) {
    AudioManager::PlayOnce(kPopSound);
    const glm::vec3 at = FxPosition();
    gameObject()->SetActive(false);
    RewardReceivedHub* hub = RewardReceivedHub::Instance();
    engine::Transform* canvas = hub && hub->Canvas() ? hub->Canvas()->transform() : nullptr;
    SpawnFx(canvas, at);
    AudioManager::PlayOnce(kLandSound);
    if (target) target->UpdateVisual();
    if (auto* helper = zentrik::sdk::GameHelper::Instance.get()) helper->Vibrate(zentrik::sdk::Type_vibreate::Vib_Medium);
}

namespace {

// The counter is found again when the item lands: it may have gone on the way.
struct TargetRef {
    engine::Ref<engine::Component> component;
    explicit TargetRef(IResourceTarget* target) : component(dynamic_cast<engine::Component*>(target)) {}
    // Null when the counter was destroyed or is not a Component; Arrive and the icon callback then
    // skip the refresh.
    IResourceTarget* get() const { return dynamic_cast<IResourceTarget*>(component.get()); }
};

} // namespace

engine::Sequence RewardVisualClaim::MoveToTarget(IResourceTarget* target) {
    engine::Sequence travel = engine::DOTween::Sequence().SetId(this);
    engine::Transform* goal = TargetTransform(target);
    if (!goal) return travel;
    const glm::vec3 from = transform()->position();
    const glm::vec3 to = goal->position();
    const glm::vec3 offset = to - from;
    // Normalizing a zero-length vector gives NaN, so an item already at the counter gets a zero
    // direction and backs off by nothing.
    const glm::vec3 direction = glm::length(offset) < kSamePoint ? glm::vec3(0.0f) : glm::normalize(offset);
    // kBackOff is in world units; WorldUnit turns it into screen pixels, the measure of positions
    // on this canvas.
    const glm::vec3 back = from - kBackOff * RewardReceivedHub::WorldUnit() * direction;
    TargetRef landing(target);
    engine::Ref<RewardVisualClaim> self(this);
    travel.Append(engine::DOMove(transform(), back, kBackOffTime))
        .Append(engine::DOMove(transform(), to, kMoveInTime))
        .AppendCallback([self, landing] {
            if (self) self->Arrive(landing.get());
        });
    return travel;
}

engine::Sequence RewardVisualClaim::MoveToTargetSlow(IResourceTarget* target) {
    engine::Sequence travel = engine::DOTween::Sequence().SetId(this);
    engine::Transform* goal = TargetTransform(target);
    if (!goal) return travel;
    TargetRef landing(target);
    engine::Ref<RewardVisualClaim> self(this);
    // Insert places the tweens at fixed times, so the scaling can run during the move; the
    // appended callback waits for whichever of them ends last.
    travel.Insert(0.0f, engine::DOMove(transform(), goal->position(), kSlowMoveTime).SetEase(engine::Ease::InQuad))
        .Insert(kSwellAt, engine::DOScale(transform(), kSwellScale, kSwellTime).SetEase(engine::Ease::OutQuad))
        .Insert(kShrinkAt, engine::DOScale(transform(), kShrinkScale, kShrinkTime).SetEase(engine::Ease::OutQuad))
        .AppendCallback([self, landing] {
            if (self) self->Arrive(landing.get());
        });
    return travel;
}

engine::Sequence RewardVisualClaim::JumpToTarget(IResourceTarget* target) {
    engine::Sequence travel = engine::DOTween::Sequence().SetId(this);
    engine::Transform* goal = TargetTransform(target);
    if (!goal) return travel;
    TargetRef landing(target);
    engine::Ref<RewardVisualClaim> self(this);
    const RES_type kind = dataResource.resType;
    travel.Append(engine::DOJump(transform(), goal->position(), kJumpHeight * RewardReceivedHub::WorldUnit(), 1,
                                 kJumpTime))
        .AppendCallback([self, landing, kind] {
            // The amount is updated before Arrive redraws the counter, and outside the check on
            // the item, as it needs just the copied kind.
            IResourceTarget::UpdateAmount(kind);
            if (self) self->Arrive(landing.get());
        });
    return travel;
}

engine::Sequence RewardVisualClaim::FlyToTarget(IResourceTarget* target, bool waiting) {
    engine::Sequence travel = engine::DOTween::Sequence().SetId(this);
    travel.Append(AnimDisappear());
    const RES_type kind = dataResource.resType;
    RewardReceivedHub* hub = RewardReceivedHub::Instance();
    auto* goal = dynamic_cast<engine::RectTransform*>(TargetTransform(target));
    // Other kinds have no icon flight here, so their sequence holds just the shrink.
    if (!hub || !goal || (kind != RES_type::GOLD && kind != RES_type::Ticket)) return travel;
    // The hub's canvas is drawn in screen space: its world points are screen points.
    const glm::vec2 screenPoint = engine::RectTransformUtility::WorldToScreenPoint(transform()->position());
    // Pops at once, before the shrink has run. It carries the real amount, since the flight is
    // given kFlyIcons instead and no text number of its own.
    hub->ShowPopText(engine::Format("+{0}", dataResource.amount), screenPoint, kFlyTextSorting);
    TargetRef landing(target);
    auto onIcon = [kind, landing](int index, int) {
        // The amount is updated once, with icon 0, while the counter is redrawn on every call.
        if (index == 0) IResourceTarget::UpdateAmount(kind);
        if (IResourceTarget* counter = landing.get()) counter->UpdateVisual();
    };
    engine::Ref<RewardReceivedHub> hubRef(hub);
    engine::Ref<engine::RectTransform> goalRef(goal);
    // Waiting puts the flight inside the returned sequence, which then lasts until the flight is
    // over. Otherwise the sequence ends after the shrink and just starts the flight; the hub or
    // the counter may be gone by then, hence the refs checked in the callback.
    if (waiting) {
        engine::Sequence flight = kind == RES_type::GOLD ? hub->CoinFly(screenPoint, goal, kFlyIcons, onIcon)
                                                         : hub->TicketFly(screenPoint, goal, kFlyIcons, onIcon);
        travel.Append(flight);
    } else {
        travel.AppendCallback([hubRef, goalRef, kind, screenPoint, onIcon] {
            if (!hubRef || !goalRef) return;
            if (kind == RES_type::GOLD) hubRef->CoinFly(screenPoint, goalRef.get(), kFlyIcons, onIcon);
            else hubRef->TicketFly(screenPoint, goalRef.get(), kFlyIcons, onIcon);
        });
    }
    return travel;
}

void RewardVisualClaim::OnDestroy() { engine::DOTween::Kill(this); }
