#include "board/knots/KnotBase.h"

#include <algorithm>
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

void Vibrate(zentrik::sdk::Type_vibreate type) {
    if (auto* helper = zentrik::sdk::GameHelper::Instance.get()) helper->Vibrate(type);
}

void PlayOnce(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!clip) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot(clip, 1.0f, 1.0f, 0.0f);
}
} // namespace

bool KnotBase::CF_ScaleTapKnot() { return engine::PlayerPrefs::GetInt(kKeyScaleTapKnot, 1) == 1; }
void KnotBase::CF_ScaleTapKnot(bool value) { engine::PlayerPrefs::SetInt(kKeyScaleTapKnot, value ? 1 : 0); }

void KnotBase::SetActive(bool active) {
    isActive = active;
    if (knotCollider) knotCollider->gameObject()->SetActive(active);
}

void KnotBase::ActiveHighLight(bool active) {
    if (active && currentPinModel) {
        hasOutline = true;
        engine::ModelOutline* effect = outline.get();
        if (!effect) {
            effect = currentPinModel->AddComponent<engine::ModelOutline>();
            outline = effect;
        }
        if (hlTween.valid()) hlTween.Kill();
        if (!ropes.empty() && ropes.front()) {
            effect->color = ropes.front()->RopeColor();
            outlineWidth = kHighlightWidthFrom;
            effect->width = outlineWidth;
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

void KnotBase::SetUnselectRope() {
    ClearFollowHistory();
    for (auto& rope : ropes)
        if (rope) rope->OnUnselect();
    PlayOnce(sfx_pinDrop);
    Vibrate(zentrik::sdk::Type_vibreate::Vib_Light);
    master::Observer::Notify(master::ObserverName::select_rope, 0, true);
}

bool KnotBase::CheckMaxLength() {
    for (auto& rope : ropes)
        if (rope && rope->CheckMaxLength()) return true;
    return false;
}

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

const std::vector<RectRegion>& KnotBase::BuildAllowedRegions() {
    std::vector<glm::ivec2> cells;
    for (auto& hole : movePinPoints)
        if (hole) cells.push_back(hole->GridPos);
    allowedRegions = RectRegion::RowRuns(cells);
    return allowedRegions;
}

void KnotBase::OnDisable() { engine::DOTween::Kill(this); }

void KnotBase::OnDestroy() { bombKnot = nullptr; }

::IceKnot* KnotBase::IceKnot() const { return iceKnot.get(); }

bool KnotBase::isBomb() const { return bombKnot && bombKnot->gameObject()->activeSelf(); }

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

void KnotBase::SetHolderScale() {
    if (modelHolder) modelHolder->set_localScale(glm::vec3(SCALE_KNOT));
}

} // namespace Vornic
