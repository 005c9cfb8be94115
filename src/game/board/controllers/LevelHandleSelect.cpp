/*
 * Turns pointer input into knot moves: a press picks a knot, a held button drags it and records
 * the holes under it, and a release either lands it there or sends it back. The holes found by
 * UpdateHover are kept in the controller's ListSelectPinPoint, which FinishSelect later judges,
 * and currentKnot is held both here and in the controller. Each drag ends in FinishSelect, whose
 * argument says whether the move may be applied. A press that hits no knot can instead open the
 * unlock popup for a locked hole.
 */
#include "board/controllers/LevelHandleSelect.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "board/building/CameraManager.h"
#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelController.h"
#include "board/knots/KnotBase.h"
#include "core/ConfigManager.h"
#include "core/Observer.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameManager.h"
#include "mechanics/board_mechanics/LimitMovePinManager.h"
#include "mechanics/boosters/UIUnlockSlotPopup.h"
#include "ui/UIManager.h"

namespace Vornic {

namespace {

using HoleList = std::vector<engine::Ref<PinPoint>>;

bool Contains(const HoleList& holes, const PinPoint* hole) {
    return std::any_of(holes.begin(), holes.end(), [hole](const engine::Ref<PinPoint>& h) { return h.get() == hole; });
}

bool IsOwnHole(const KnotBase* knot, const PinPoint* hole) { return Contains(knot->ListPinPoint, hole); }

// Both lists hold the same holes (as sets).
bool SameHoles(const HoleList& a, const HoleList& b) {
    // Checked in both directions, so order and repeats do not matter: {A, B} equals {B, A}, but
    // {A} differs from {A, B}. Null entries are ignored.
    for (const auto& hole : a)
        if (hole && !Contains(b, hole.get())) return false;
    for (const auto& hole : b)
        if (hole && !Contains(a, hole.get())) return false;
    return true;
}

bool Inside(const engine::Bounds& box, const glm::vec3& p) {
    const glm::vec3 lo = box.min();
    const glm::vec3 hi = box.max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

template <typename T>
T* OwnerOf(const engine::RaycastHit& hit) {
    // The collider may sit on a child object, so the owner is looked for up the parent chain.
    return hit.collider ? hit.collider->gameObject()->GetComponentInParent<T>() : nullptr;
}

} // namespace

void LevelHandleSelect::Initialized(AbsLevelController* controller) {
    levelController = controller;
    // Drops the camera kept from an earlier call so that Camera() searches again.
    mainCamera = nullptr;
    Camera();
}

// Searches only while no camera is held. The result can still be null, and Update then does
// nothing for that frame.
engine::Camera* LevelHandleSelect::Camera() {
    if (!mainCamera) {
        if (auto* cameras = engine::FindObjectOfType<CameraManager>(); cameras && cameras->mainCamera)
            mainCamera = cameras->mainCamera;
        else
            mainCamera = engine::FindObjectOfType<engine::Camera>();
    }
    return mainCamera.get();
}

bool LevelHandleSelect::IsPointerOverUIObject() const {
    const engine::EventSystem* events = engine::EventSystem::current();
    // Without an event system there is no UI to hit, so the press goes to the board.
    if (!events) return false;
    const glm::vec3 pointer = engine::Input::mousePosition();
    return !events->RaycastAll(glm::vec2(pointer.x, pointer.y)).empty();
}

void LevelHandleSelect::Update() {
    AbsLevelController* controller = levelController.get();
    if (!controller || !controller->CanHandleSelect()) return;
    if (!Camera()) return;

    if (engine::Input::GetMouseButtonDown(engine::Input::kPrimaryButton) && !IsPointerOverUIObject()) {
        // A press that hit a knot ends the frame here, so dragging begins on the next frame.
        if (HandlePress()) return;
    }
    if (engine::Input::GetMouseButton(engine::Input::kPrimaryButton) && currentKnot) HandleDrag();
    // Has to come before the plain release below. FinishSelect(false) clears currentKnot, so the
    // FinishSelect(true) that follows finds no knot and cannot apply the refused move.
    if (engine::Input::GetMouseButtonUp(engine::Input::kPrimaryButton) && currentKnot && FencedDrop())
        FinishSelect(false);
    // Runs on each frame without the button held, not just at the release; with no knot in hand it
    // only clears the selection state.
    if (!engine::Input::GetMouseButton(engine::Input::kPrimaryButton)) FinishSelect(true);
}

// Returns true when a knot was hit, even one that may not be picked, so such a knot still shields
// the holes behind it from the press.
bool LevelHandleSelect::HandlePress() {
    AbsLevelController* controller = levelController.get();
    // A knot still in hand was let go while input was held back: it ends
    // with the move rule before the new press counts.
    if (currentKnot) FinishSelect(true);

    const glm::vec3 pointer = engine::Input::mousePosition();
    const engine::Ray ray = mainCamera->ScreenPointToRay(pointer);
    engine::RaycastHit hit;
    KnotBase* hitKnot = nullptr;
    if (engine::Physics::Raycast(ray, hit, kRayLength, engine::LayerMask(knotLayer))) hitKnot = OwnerOf<KnotBase>(hit);
    if (!hitKnot) {
        // Picked again on its way down: the glide stops where the finger
        // takes the knot, and the drag goes on from there.
        hitKnot = SettlingKnotUnder(ray);
        if (hitKnot) engine::DOTween::Kill(hitKnot);
    }
    // Forgotten after any press that gets here, so only the first press after a drop can catch the
    // gliding knot.
    settlingKnot_ = nullptr;

    if (hitKnot) {
        if (!hitKnot->isFreeze && !hitKnot->isLocked && hitKnot->isActive) {
            hitKnot->OnSelect();
            // The place of the pick, handed to the region clamp during the drag.
            lastPos = hitKnot->position();
            currentKnot = hitKnot;
            controller->currentKnot = hitKnot;
            master::Observer::Notify(master::ObserverName::select_knot, hitKnot, true);
            controller->StartTime();
            if (controller->handleFreeRope) controller->handleFreeRope->StopScan();
        }
        // Null when the knot that was hit is frozen, locked or inactive, so its ropes and holes
        // stay unlit.
        KnotBase* knot = currentKnot.get();
        if (knot && !knot->ListPinPoint.empty()) {
            knot->SetSelectRope();
            for (auto& hole : knot->ListPinPoint)
                if (hole) hole->EnableHighlight(true);
        }
        return true;
    }

    engine::RaycastHit holeHit;
    if (engine::Physics::Raycast(ray, holeHit, kRayLength, engine::LayerMask(controller->pinLayer))) {
        PinPoint* hole = OwnerOf<PinPoint>(holeHit);
        if (hole && hole->isLocked) ShowUnlockPoint(hole);
    }
    // False lets Update go on, which does no dragging because no knot is in hand.
    return false;
}

void LevelHandleSelect::HandleDrag() {
    AbsLevelController* controller = levelController.get();
    KnotBase* knot = currentKnot.get();
    const glm::vec3 pointer = engine::Input::mousePosition();

    // The pointer on the sphere around the camera through the knot.
    const float depth = glm::distance(mainCamera->transform()->position(), knot->position());
    glm::vec3 target = mainCamera->ScreenToWorldPoint(glm::vec3(pointer.x, pointer.y, depth));
    // Time this knot has been held; FinishSelect sets it back to zero.
    touchKnotTime += engine::Time::deltaTime();
    // A fenced knot follows the finger only inside its region.
    if (LimitMovePinManager* limits = LimitMovePinManager::Current(); limits && limits->isActive && knot->isLimit)
        target = limits->ClampWorldPosWithRestrictions(target, knot, lastPos);

    const bool heldByRope = knot->Follow(target);

    const HoleList& hovered = controller->ListSelectPinPoint;
    const bool foreignHover = !hovered.empty() && !SameHoles(hovered, knot->ListPinPoint);
    // Three things end the drag without a move: a rope at full stretch after the grace time while
    // over holes that are not the knot's own set, a knot outside the board's bounds, or a pointer
    // over the UI. The hover test keeps a taut knot in hand while it has met no other holes.
    if ((heldByRope && touchKnotTime > kMaxLengthGraceSeconds && foreignHover) ||
        !Inside(controller->bounds, knot->position()) || IsPointerOverUIObject()) {
        FinishSelect(false);
        return;
    }

    const engine::Ray ray = mainCamera->ScreenPointToRay(pointer);
    const float length = glm::length(ray.direction);
    // The cast needs a unit direction; a ray too short to divide by safely gives a zero vector
    // instead.
    const glm::vec3 direction = length > kMinDirectionLength ? ray.direction / length : glm::vec3(0.0f);
    UpdateHover(knot, direction);
}

bool LevelHandleSelect::FencedDrop() {
    LimitMovePinManager* limits = LimitMovePinManager::Current();
    KnotBase* knot = currentKnot.get();
    if (!limits || !limits->isActive || !knot) return false;
    // A fenced knot may only land in its own region; any other knot may
    // not land with every attachment point over fenced cells.
    if (knot->isLimit) {
        // One hovered hole outside the region is enough to refuse. With nothing hovered this gives
        // false, and FinishSelect(true) then refuses the move because its list is empty.
        for (const auto& hole : levelController->ListSelectPinPoint)
            if (hole && !limits->IsPinInKnotCurrentRegion(hole.get(), knot)) return true;
        return false;
    }
    return limits->IsPositionInAnyLimitRegion(knot->GetAttachments());
}

KnotBase* LevelHandleSelect::SettlingKnotUnder(const engine::Ray& ray) const {
    KnotBase* knot = settlingKnot_.get();
    const engine::Collider* pick = knot ? knot->knotCollider.get() : nullptr;
    // Only a knot whose collider object is switched off is tested here, against the shape itself,
    // since the physics raycast does not see it. An active one has already had its chance in that
    // raycast.
    if (!pick || pick->gameObject()->activeSelf() || !knot->isActive) return nullptr;
    float distance = 0.0f;
    glm::vec3 normal(0.0f);
    return pick->WorldShape().Raycast(ray.origin, ray.direction, kRayLength, distance, normal) ? knot : nullptr;
}

PinPoint* LevelHandleSelect::CastHole(const glm::vec3& probe, const glm::vec3& direction) const {
    engine::RaycastHit hit;
    // Starts a little before the probe, against the cast direction, so that a hole level with the
    // probe still lies in the sphere's path.
    const glm::vec3 origin = probe - direction * kHoverBackOff;
    if (!engine::Physics::SphereCast(origin, kHoverRadius, direction, hit, kRayLength,
                                     engine::LayerMask(levelController->pinLayer)))
        return nullptr;
    return OwnerOf<PinPoint>(hit);
}

void LevelHandleSelect::UpdateHover(KnotBase* knot, const glm::vec3& direction) {
    HoleList& hovered = levelController->ListSelectPinPoint;
    auto light = [knot](PinPoint* hole) {
        // Occupied and locked holes may enter the list without being lit here, because
        // FinishSelect needs them to refuse the drop or to offer the unlock.
        if (hole->IsEmpty() && !IsOwnHole(knot, hole)) hole->EnableHighlight(true);
    };

    const std::vector<engine::Transform*> attachments = knot->GetAttachments();
    if (attachments.size() <= 1) {
        PinPoint* hole = CastHole(knot->position(), direction);
        // Finding no hole keeps the earlier one, so a knot released between holes is still judged
        // by the last hole it passed.
        if (!hole || Contains(hovered, hole)) return;
        if (!hovered.empty() && hovered.front()) hovered.front()->EnableHighlight(false);
        hovered.clear();
        light(hole);
        hovered.emplace_back(hole);
        return;
    }

    bool renewed = false;
    for (engine::Transform* point : attachments) {
        if (!point) continue;
        PinPoint* hole = CastHole(point->position(), direction);
        if (!hole || Contains(hovered, hole)) continue;
        // The first new hole empties the old list, and the other points join the new one. With {A,
        // B} listed and the points over A and C, this frame leaves {C}; the next finds A new,
        // restarts the list and ends with {A, C}.
        if (!renewed) {
            for (auto& old : hovered)
                if (old) old->EnableHighlight(false);
            hovered.clear();
            renewed = true;
        }
        light(hole);
        hovered.emplace_back(hole);
    }
}

// Ends a drag. With applying false the knot goes back whatever lies under it; with true the move
// still has to pass the test below. Without a knot only the shared selection is cleared.
void LevelHandleSelect::FinishSelect(bool applying) {
    AbsLevelController* controller = levelController.get();
    KnotBase* knot = currentKnot.get();
    if (knot && controller) {
        HoleList& hovered = controller->ListSelectPinPoint;
        int usable = 0;
        bool offered = false;
        for (auto& ref : hovered) {
            PinPoint* hole = ref.get();
            if (!hole) continue;
            hole->EnableHighlight(false);
            // Only the first locked hole without a knot is offered, so one drop opens at most one
            // popup.
            if (applying && !offered && hole->isLocked && !hole->GetKnot()) {
                ShowUnlockPoint(hole);
                offered = true;
            }
            if (hole->IsEmpty() || IsOwnHole(knot, hole)) ++usable;
        }
        // The holes the knot leaves or keeps stop pulsing and lose the
        // drop light they got at the pick.
        for (auto& hole : knot->ListPinPoint) {
            if (!hole) continue;
            hole->SetHover(false);
            hole->EnableHighlight(false);
        }
        // Each attachment needs its own usable hole. With two attachments, two empty holes give 2
        // == 2 and pass; if another knot sits in one, usable is 1 and the knot goes back. A rope
        // stretched too far also refuses the move.
        const bool accepted = !hovered.empty() && applying &&
                              usable == static_cast<int>(knot->GetAttachments().size()) && !knot->CheckMaxLength();
        if (accepted) {
            std::vector<PinPoint*> holes;
            holes.reserve(hovered.size());
            for (auto& hole : hovered)
                if (hole) holes.push_back(hole.get());
            // The new holes are set before the move is counted and release_knot is sent, so
            // listeners find the knot already in its new place.
            knot->SetPoints(&holes, false);
            controller->DecreaseMoveCount();
            master::Observer::Notify(master::ObserverName::release_knot, knot, true);
        }
        // Runs for accepted and refused moves alike, and after SetPoints, so it works from the
        // holes the knot now has.
        knot->Reposition(nullptr);
        settlingKnot_ = knot;
        master::Observer::Notify(master::ObserverName::select_knot, nullptr, true);
    }
    if (controller) {
        // Cleared after the notices above, so their listeners can still read the knot and the
        // hovered holes from the controller.
        controller->currentKnot = nullptr;
        controller->ListSelectPinPoint.clear();
    }
    currentKnot = nullptr;
    touchKnotTime = 0.0f;
}

void LevelHandleSelect::ShowUnlockPoint(PinPoint* pinPoint) {
    if (!pinPoint || pinPoint->isGrass || !ConfigManager::CF_ActiveShowPopupUnlockSlot()) return;
    // Paused before the popup is shown; the resume callback goes along with it, so each way out of
    // here needs resume to be called once.
    GameManager::Instance()->Pause();
    auto resume = [] { GameManager::Instance()->Resume(); };
    UIUnlockSlotPopup* popup = UIManager::Instance()->ShowPopup<UIUnlockSlotPopup>(resume);
    if (!popup) {
        // Without the popup nothing can close the pause.
        engine::Log::Warning("LevelHandleSelect: the unlock popup is not loaded; the hole stays locked");
        resume();
        return;
    }
    // Held as a Ref and tested in the callback, because the hole may be gone by the time the
    // player answers.
    engine::Ref<PinPoint> hole(pinPoint);
    popup->SetCallBack([hole](bool unlock) {
        if (unlock && hole) hole->SetLock(false, true);
    });
}

} // namespace Vornic
