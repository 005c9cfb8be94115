/*
 * Runs a rigid knot that spans several holes. SetupBaseModel spawns the visual, which supplies the
 * rope points, the selection points and the colliders the other methods read, so it has to come
 * first. Initialize supplies the level controller, through which SetPinPoints claims the holes
 * under the selection points. During a drag Follow moves the knot, and Reposition then slides it
 * to the mean of the holes it holds. The visual's colliders are off from pick-up until that slide
 * ends.
 */
#include "mechanics/board_mechanics/KnotGeometry.h"
#include "level_data/LevelVectors.h"

#include <algorithm>
#include <cmath>

#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelController.h"
#include "board/ropes/AbsRope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "flow/GameScene.h"

void KnotGeometry::SetupBaseModel(const engine::Prefab* visualTemplate, const DB_Rope* /*rope*/, const DB_Pin& pin) {
    dataPin = pin;
    if (visualTemplate && visualTemplate->build) {
        // Without a dedicated spawn point the visual hangs directly under the knot.
        engine::Transform* holder = _transSpawnVisual ? _transSpawnVisual.get() : transform();
        if (auto* visual = engine::Instantiate<::KnotGeometryVisual>(*visualTemplate, holder)) {
            visual->gameObject()->SetActive(true);
            knotGeometryVisual = visual;
            currentPinModel = visual->gameObject();
            // The resting scale is read before any selection growth; OnScaleSelect measures from
            // it and returns to it.
            if (visual->visualModel) scaleSave = visual->visualModel->localScale();
        }
    }
    transform()->set_position(ToVector(pin.position()));
    // The pin's turn, z first, then x, then y.
    const glm::vec3 turn = pin.has_rotation() ? ToVector(pin.rotation()) : glm::vec3(0.0f);
    transform()->set_eulerAngles(turn);

    colliders.clear();
    if (::KnotGeometryVisual* visual = knotGeometryVisual.get())
        for (const auto& collider : visual->colliders)
            if (collider) colliders.push_back(collider);
    // Only the first collider becomes the base class's knotCollider; the full set stays in
    // colliders.
    knotCollider = colliders.empty() ? nullptr : colliders.front().get();

    // The knot's own colliders are what a touch picks; they copy the shape's.
    std::vector<engine::Collider*> own = gameObject()->GetComponents<engine::Collider>();
    // The list was taken before the copies are added below, so only the previous colliders are
    // destroyed and a repeated setup does not pile them up.
    for (auto it = own.rbegin(); it != own.rend(); ++it) engine::Object::Destroy(*it);
    gameObject()->set_layer(GameScene::KnotLayer());
    for (const auto& ref : colliders) {
        engine::Collider* source = ref.get();
        // The source's centre is relative to its own object, so that object's local position is
        // added: a box centred on 0 in a child at x = 0.5 gets a copy centred on x = 0.5.
        const glm::vec3 offset = source->transform()->localPosition();
        // Boxes and capsules are copied; a collider of another kind gets no copy on the knot.
        if (auto* box = dynamic_cast<engine::BoxCollider*>(source)) {
            auto* copy = gameObject()->AddComponent<engine::BoxCollider>();
            copy->size = box->size;
            copy->center = box->center + offset;
        } else if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(source)) {
            auto* copy = gameObject()->AddComponent<engine::CapsuleCollider>();
            copy->center = capsule->center + offset;
            copy->radius = capsule->radius;
            copy->height = capsule->height;
            copy->direction = capsule->direction;
        }
    }
}

void KnotGeometry::SetPinPoints() {
    // The old holes are released before new ones are claimed; otherwise a hole the knot has left
    // would still name it as its occupant. This happens even without a controller, and the knot
    // then holds nothing.
    for (auto& hole : ListPinPoint)
        if (hole) hole->PlaceKnot(nullptr);
    ListPinPoint.clear();
    Vornic::AbsLevelController* controller = levelController.get();
    if (!controller) return;
    for (engine::Transform* point : GetAttachments()) {
        Vornic::PinPoint* hole = controller->GetPoint(point->position());
        if (!hole) continue;
        // Two points can fall on one hole. Reposition averages this list, so a repeat would pull
        // the knot aside: holes at x = 0 and x = 2 give 1, but with the first listed twice they
        // would give 0.67.
        const bool held = std::any_of(ListPinPoint.begin(), ListPinPoint.end(),
                                      [hole](const engine::Ref<Vornic::PinPoint>& h) { return h.get() == hole; });
        if (held) continue;
        ListPinPoint.emplace_back(hole);
        hole->PlaceKnot(this);
    }
}

// Points that no longer exist are left out, so an index here need not match one in the visual's
// list. The result is empty without a visual.
std::vector<engine::Transform*> KnotGeometry::GetAttRope() {
    std::vector<engine::Transform*> points;
    if (::KnotGeometryVisual* visual = knotGeometryVisual.get())
        for (const auto& point : visual->attRopes)
            if (point) points.push_back(point.get());
    return points;
}

std::vector<engine::Transform*> KnotGeometry::GetAttachments() {
    std::vector<engine::Transform*> points;
    if (::KnotGeometryVisual* visual = knotGeometryVisual.get())
        for (const auto& point : visual->attSeletions)
            if (point) points.push_back(point.get());
    return points;
}

engine::Transform* KnotGeometry::GetAttachment(const glm::vec3& at) {
    // The first point in reach wins, not the nearest, so the order of attRopes decides where two
    // points lie within 0.5 of the same place.
    for (engine::Transform* point : GetAttRope()) {
        const glm::vec3 d = point->position() - at;
        if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= kAttachmentReach) return point;
    }
    return nullptr;
}

glm::vec3 KnotGeometry::position() const { return transform()->position(); }

void KnotGeometry::Initialize(Vornic::AbsRope* rope, Vornic::AbsLevelController* controller) {
    levelController = controller;
    isActive = true;
    // Each call adds a rope. The first one added gives the knot its colour in Tint.
    ropes.emplace_back(rope);
}

void KnotGeometry::Tint() {
    ::KnotGeometryVisual* visual = knotGeometryVisual.get();
    if (visual && !ropes.empty() && ropes.front()) visual->ChangeColor(ropes.front()->RopeColor());
}

void KnotGeometry::SetStatus(bool isLock) {
    isLocked = isLock;
    if (::KnotGeometryVisual* visual = knotGeometryVisual.get()) visual->ChangeLockVisual(isLock);
    Tint();
    for (auto& collider : colliders) GrowInCollider(collider.get());
    SetHolderScale();
}

// Unlike SetStatus, this leaves the collider growth and the holder's scale as they are.
void KnotGeometry::Unlock() {
    isLocked = false;
    if (::KnotGeometryVisual* visual = knotGeometryVisual.get()) visual->ChangeLockVisual(false);
    Tint();
}

void KnotGeometry::SetModel(engine::GameObject* objModel, engine::Collider* collider) {
    currentPinModel = objModel;
    knotCollider = collider;
}

// Whole objects are switched, so anything that shares an object with a collider goes with it. The
// copies on the knot itself are not in this list and are left alone.
void KnotGeometry::ShowColliders(bool shown) {
    for (auto& collider : colliders)
        if (collider) collider->gameObject()->SetActive(shown);
}

void KnotGeometry::SetActive(bool active) {
    isActive = active;
    ShowColliders(active);
}

void KnotGeometry::OnSelect() {
    OnScaleSelect(true);
    ShowColliders(false);
}

void KnotGeometry::OnScaleSelect(bool isScale) {
    ::KnotGeometryVisual* visual = knotGeometryVisual.get();
    if (!CF_ScaleTapKnot() || !visual || !visual->visualModel) return;
    // The goal is built from the saved scale, not the current one, so picking the knot up again in
    // mid-tween does not add up. A saved (1, 1, 1) grows to (1.2, 1, 1.2).
    const glm::vec3 goal = isScale ? scaleSave + glm::vec3(kSelectGrowth, 0.0f, kSelectGrowth) : scaleSave;
    engine::DOScale(visual->visualModel.get(), goal, repositionDuration).SetEase(engine::Ease::OutQuad).SetId(this);
}

bool KnotGeometry::Follow(const glm::vec3& target) {
    const glm::vec3 c = transform()->position();
    // Each call covers 0.45 of the remaining way: from x = 0 towards 2 the knot reaches 0.9, then
    // 1.395. The share is per call, not per second.
    const glm::vec3 next(c.x + (target.x - c.x) * kFollowShare, _fixedY, c.z + (target.z - c.z) * kFollowShare);
    auto [clamped, maxLength] = ClampPosition2(next);
    // The height is set again here, so whatever y the clamp answers is ignored and the knot stays
    // on its drag plane.
    transform()->set_position(glm::vec3(clamped.x, _fixedY, clamped.z));
    return maxLength;
}

void KnotGeometry::Reposition(std::function<void()> complete) {
    // A slide still running is stopped first, so two tweens do not pull the knot to different
    // places.
    if (repositionTween.valid()) repositionTween.Kill();
    glm::vec3 sum(0.0f);
    int held = 0;
    for (const auto& hole : ListPinPoint)
        if (hole) {
            sum += hole->position();
            ++held;
        }
    // With no hole held there is no place to go: nothing moves and complete is not called, so
    // SetPinPoints has to have found a hole first.
    if (held == 0) return;
    ShowColliders(false);
    OnScaleSelect(false);
    // The callback holds a Ref rather than this, so it can tell when the knot is gone by the end
    // of the slide.
    engine::Ref<KnotGeometry> self(this);
    repositionTween = engine::DOMove(transform(), sum / static_cast<float>(held), repositionDuration)
                          .SetEase(engine::Ease::OutQuart)
                          .SetId(this)
                          .OnComplete([self, complete = std::move(complete)] {
                              KnotGeometry* knot = self.get();
                              if (!knot) return;
                              knot->ShowColliders(true);
                              knot->SetUnselectRope(zentrik::sdk::Type_vibreate::Vib_Min);
                              if (complete) complete();
                          });
    for (auto& rope : ropes)
        if (rope) rope->ResetColor();
}
