/*
 * Holds what knots share: selection feedback, the outline, the holes they occupy, a hard reach
 * clamp and the pick collider. SetSelectRope and SetUnselectRope are a pair that tells ropes,
 * sound, vibration and observers about a drag. SetPoints keeps ListPinPoint and the holes' own
 * record of their knot in step, so holes should be changed through it. Delayed and looping effects
 * hold a Ref to the knot and use it as their tween id, and OnDisable stops them by that id.
 */
#include "board/knots/KnotBase.h"

#include "board/knots/KnotDistances.h"
#include <algorithm>
#include <cmath>
#include <map>

#include "board/building/PinPoint.h"
#include "board/ropes/AbsRope.h"
#include "core/Observer.h"
#include "core/audio/AudioManager.h"
#include "engine/render/ModelOutline.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"
#include "mechanics/board_mechanics/BombKnot.h"
#include "mechanics/board_mechanics/IceKnot.h"
#include "sdk/GameHelper.h"

namespace Vornic {

namespace {
constexpr const char* kKeyScaleTapKnot = "cf_scale_tap_knot";

// Smallest distance the clamp divides by (board units).
constexpr float kMinAnchorDistance = 0.00001f;

using knots::DistanceSq;
using knots::HorizontalDistanceSq;

void Vibrate(zentrik::sdk::Type_vibreate type) {
    if (auto* helper = zentrik::sdk::GameHelper::Instance.get()) helper->Vibrate(type);
}

void PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!clip) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(clip, 1.0f, 1.0f, 0.0f);
}
} // namespace

// A player without a stored value gets 1, so the pick-up scaling is on by default.
bool KnotBase::CF_ScaleTapKnot() { return engine::PlayerPrefs::GetInt(kKeyScaleTapKnot, 1) == 1; }
void KnotBase::CF_ScaleTapKnot(bool value) { engine::PlayerPrefs::SetInt(kKeyScaleTapKnot, value ? 1 : 0); }

// Switches the collider's object, not the knot's own, so the knot component stays active.
void KnotBase::SetActive(bool active) {
    isActive = active;
    if (knotCollider) knotCollider->gameObject()->SetActive(active);
}

// Switching on without a model runs the switch-off path below. Repeated switching on reuses the
// outline and restarts the pulse. A knot without a first rope gets an outline but no colour and no
// pulse.
void KnotBase::ActiveHighLight(bool active) {
    if (active && currentPinModel) {
        hasOutline = true;
        engine::ModelOutline* effect = outline.get();
        if (!effect) {
            effect = currentPinModel->AddComponent<engine::ModelOutline>();
            outline = effect;
        }
        // An older pulse has to end first, or two tweens would write the same width.
        if (hlTween.valid()) hlTween.Kill();
        if (!ropes.empty() && ropes.front()) {
            effect->color = ropes.front()->RopeColor();
            outlineWidth = kHighlightWidthFrom;
            effect->width = outlineWidth;
            // The pulse loops without end and may outlive the knot or the outline, so both are
            // checked on every write.
            engine::Ref<KnotBase> self(this);
            hlTween = engine::DOTween::To([self] { return self ? self->outlineWidth : 0.0f; },
                                          [self](float w) {
                                              if (!self) return;
                                              self->outlineWidth = w;
                                              if (self->outline) self->outline->width = w;
                                          },
                                          kHighlightWidthTo, kHighlightSeconds)
                          .SetLoops(-1, engine::LoopType::Yoyo)
                          .SetEase(engine::Ease::OutQuad)
                          .SetId(this);
        }
        return;
    }
    hasOutline = false;
    outlineWidth = 0.0f;
    if (outline) engine::Object::Destroy(outline.get());
    outline = nullptr;
    if (hlTween.valid()) hlTween.Kill();
}

void KnotBase::SetSelectRope() {
    for (auto& rope : ropes)
        if (rope) rope->OnSelect();
    for (auto& hole : ListPinPoint)
        if (hole) hole->SetHover(true);
    PlayOnce(sfx_pinDrag);
    Vibrate(zentrik::sdk::Type_vibreate::Vib_Min);
    master::Observer::Notify(master::ObserverName::select_rope, 1, true);
}

// The follow history is cleared so that the next drag does not measure finger speed from this
// one's last target.
void KnotBase::SetUnselectRope(zentrik::sdk::Type_vibreate vibration) {
    ClearFollowHistory();
    for (auto& rope : ropes)
        if (rope) rope->OnUnselect();
    PlayOnce(sfx_pinDrop);
    Vibrate(vibration);
    master::Observer::Notify(master::ObserverName::select_rope, 0, true);
}

bool KnotBase::CheckMaxLength() {
    for (auto& rope : ropes)
        if (rope && rope->CheckMaxLength()) return true;
    return false;
}

// With isAdd, holes already held are skipped, so none is listed twice. Otherwise the list replaces
// the old one, and a null list just empties the knot's holes, even with isAdd set.
void KnotBase::SetPoints(const std::vector<PinPoint*>* points, bool isAdd) {
    if (points && isAdd) {
        for (PinPoint* hole : *points) {
            if (!hole) continue;
            const bool held = std::any_of(ListPinPoint.begin(), ListPinPoint.end(),
                                          [hole](const engine::Ref<PinPoint>& h) { return h.get() == hole; });
            if (held) continue;
            hole->PlaceKnot(this);
            ListPinPoint.emplace_back(hole);
        }
        return;
    }
    // Old holes are released before new ones are taken. For a knot moving from A to A and B, the
    // reverse order would leave A listed but marked empty.
    for (auto& hole : ListPinPoint) {
        if (!hole) continue;
        hole->SetHover(false);
        hole->PlaceKnot(nullptr);
    }
    ListPinPoint.clear();
    if (!points) return;
    for (PinPoint* hole : *points) {
        if (!hole) continue;
        hole->PlaceKnot(this);
        ListPinPoint.emplace_back(hole);
    }
}

// The hard counterpart of the soft clamp: an attachment in reach has no effect, one beyond it
// counts in full, with no margin or weight. The wished height is kept.
std::pair<glm::vec3, bool> KnotBase::ClampPosition2(const glm::vec3& next) {
    const engine::Transform* own = transform();
    std::vector<AbsRope*> live;
    for (auto& rope : ropes)
        if (rope) live.push_back(rope.get());
    if (live.empty()) return {next, false};

    auto unitFrom = [](const glm::vec3& a, const glm::vec3& b) {
        const float d = std::sqrt(DistanceSq(a, b));
        return d < kMinAnchorDistance ? glm::vec3(0.0f) : (b - a) / d;
    };

    if (live.size() == 1) {
        AbsRope* rope = live.front();
        glm::vec3 result = next;
        for (const auto& att : rope->ListAttachments()) {
            if (!att || att.get() == own) continue;
            const glm::vec3 a = att->position();
            if (std::sqrt(DistanceSq(a, next)) < AbsRope::RADIUS) continue;
            const glm::vec3 u = unitFrom(a, next);
            // Each attachment out of reach overwrites the result, so with several of them the last
            // in the list decides.
            result = glm::vec3(a.x + u.x * AbsRope::RADIUS, next.y, a.z + u.z * AbsRope::RADIUS);
        }
        return {result, rope->CheckMaxLength()};
    }

    bool maxLength = false;
    const float limit = kMultiReachShare * AbsRope::MAX_LENGTH;
    glm::vec3 sum(0.0f);
    int n = 0;
    for (AbsRope* rope : live) {
        if (rope->CheckMaxLength()) maxLength = true;
        for (const auto& att : rope->ListAttachments()) {
            if (!att || att.get() == own) continue;
            const glm::vec3 a = att->position();
            if (std::sqrt(DistanceSq(a, next)) < limit) continue;
            // Sums the nearest reachable point of each overstretched attachment; projections at x
            // = 1 and x = 3 give a goal of x = 2.
            sum += a + unitFrom(a, next) * limit;
            ++n;
        }
    }
    if (n == 0) return {next, maxLength};
    const glm::vec3 goal = sum / static_cast<float>(n);
    const glm::vec3 current = transform()->position();
    if (std::sqrt(HorizontalDistanceSq(current, goal)) < kMinAnchorDistance)
        return {glm::vec3(current.x, next.y, current.z), maxLength};
    // Moves a share of the way from the present position, not from the wished one, so opposing
    // ropes cannot throw the knot about.
    const glm::vec3 moved = current + (goal - current) * kHardNudge;
    return {glm::vec3(moved.x, next.y, moved.z), maxLength};
}

// Rebuilt from movePinPoints on each call. The returned reference is to the member, so the next
// call changes what the caller sees.
const std::vector<RectRegion>& KnotBase::BuildAllowedRegions() {
    std::vector<glm::ivec2> cells;
    for (auto& hole : movePinPoints)
        if (hole) cells.push_back(hole->GridPos);
    allowedRegions = RectRegion::RowRuns(cells);
    return allowedRegions;
}

// Ends the outline pulse, the collider growth and, for a derived knot using the same id, its glide
// and scaling.
void KnotBase::OnDisable() { engine::DOTween::Kill(this); }

void KnotBase::OnDestroy() { bombKnot = nullptr; }

::IceKnot* KnotBase::IceKnot() const { return iceKnot.get(); }

// A bomb whose object has been switched off no longer counts, even though the knot still refers to
// it.
bool KnotBase::isBomb() const { return bombKnot && bombKnot->gameObject()->activeSelf(); }

// The collider is off during the delay and then grows from scale 0 to 1. The callback keeps the
// collider it was given, so replacing knotCollider meanwhile does not redirect the growth, and a
// destroyed collider or knot ends it quietly.
void KnotBase::GrowInCollider(engine::Collider* collider) {
    if (!collider) return;
    collider->filter = engine::CollisionFilter::FromBits(kModelColliderMask, kModelColliderCategoryBits);
    collider->gameObject()->SetActive(false);
    engine::Ref<engine::Collider> grow(collider);
    engine::Ref<KnotBase> self(this);
    engine::DOVirtual::DelayedCall(
        kColliderGrowDelay,
        [grow, self] {
            engine::Collider* c = grow.get();
            if (!c || !self) return;
            c->transform()->set_localScale(glm::vec3(0.0f));
            c->gameObject()->SetActive(true);
            engine::DOScale(c->transform(), 1.0f, kColliderGrowSeconds).SetId(self.get());
        },
        true)
        .SetId(this);
}

void KnotBase::SetColliderShown(bool shown) {
    if (knotCollider) knotCollider->gameObject()->SetActive(shown);
}

// The base size sits on the holder, which leaves the model's own scale free for the pick-up
// effect.
void KnotBase::SetHolderScale() {
    if (modelHolder) modelHolder->set_localScale(glm::vec3(SCALE_KNOT));
}

} // namespace Vornic
