/*
 * Plants, spreads and clears grass on the level's holes in answer to board events. Init resets the
 * state and starts a wait, which Update ends once the controller has holes; SetSeed then plants
 * the seeds, so db_level's grass data has to be filled in after Init and before that Update.
 * Picking up and releasing a knot decides samePoint, which a failed pull reads to choose whether
 * the seeds spread. SpawnGrass and DespawnGrass are where tiles enter and leave grassPins.
 */
#include "mechanics/board_mechanics/GrassPinManager.h"

#include <algorithm>
#include <cmath>

#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelController.h"
#include "board/controllers/AbsLevelGenerate.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "core/Observer.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/DOVirtual.h"
#include "mechanics/board_mechanics/Grass.h"

using master::Observer;
using master::ObserverName;
using master::ObserverValue;
using Vornic::KnotBase;
using Vornic::PinPoint;

namespace {

// Looks only on the collider's own object, so a hole's collider must sit beside its PinPoint to be
// found.
PinPoint* HoleOf(const engine::Collider* collider) {
    return collider ? collider->gameObject()->GetComponent<PinPoint>() : nullptr;
}

// Both the flag and the tile object are required; a hole with just one of them does not count as
// grassy.
bool Grassy(const PinPoint* hole) { return hole && hole->isGrass && hole->grass; }

bool ContainsHole(const std::vector<engine::Ref<PinPoint>>& list, const PinPoint* hole) {
    return std::any_of(list.begin(), list.end(), [hole](const engine::Ref<PinPoint>& h) { return h.get() == hole; });
}

// Compares the holes without regard to order. Containment is checked both ways because equal sizes
// are not enough: every hole of [A, A] is in [A, B], yet B is missing from the first.
bool SameHoles(const std::vector<engine::Ref<PinPoint>>& a, const std::vector<engine::Ref<PinPoint>>& b) {
    if (a.size() != b.size()) return false;
    for (const auto& h : a)
        if (!ContainsHole(b, h.get())) return false;
    for (const auto& h : b)
        if (!ContainsHole(a, h.get())) return false;
    return true;
}

} // namespace

void GrassPinManager::Awake() {
    _instance = this;
    // Each channel hands over its latest value at once; no grass exists yet,
    // so those deliveries change nothing.
    selectToken_ = Observer::GetObservable(ObserverName::select_knot)
                       .Subscribe([this](const ObserverValue& v) { SelectKnot(v); });
    pullFailToken_ = Observer::GetObservable(ObserverName::pull_fail)
                         .Subscribe([this](const ObserverValue& v) { PullFailHandle(v); });
    releaseToken_ = Observer::GetObservable(ObserverName::release_knot)
                        .Subscribe([this](const ObserverValue& v) { ReleaseKnot(v); });
    ropePullToken_ = Vornic::AbsRope::OnRopePull.Subscribe([this](Vornic::AbsRope* rope) { OnRopePullComplete(rope); });
    mapDoneToken_ = Vornic::AbsLevelGenerate::OnGenerateMapDone.Subscribe([this] { Init(); });
}

// The handlers capture this, so each one must be removed before the manager goes away. Resetting
// the tokens marks them as no longer held.
void GrassPinManager::OnDestroy() {
    Observer::GetObservable(ObserverName::select_knot).Unsubscribe(selectToken_);
    Observer::GetObservable(ObserverName::pull_fail).Unsubscribe(pullFailToken_);
    Observer::GetObservable(ObserverName::release_knot).Unsubscribe(releaseToken_);
    Vornic::AbsRope::OnRopePull.Unsubscribe(ropePullToken_);
    Vornic::AbsLevelGenerate::OnGenerateMapDone.Unsubscribe(mapDoneToken_);
    selectToken_ = pullFailToken_ = releaseToken_ = ropePullToken_ = mapDoneToken_ = engine::kNoEventToken;
}

void GrassPinManager::Init() {
    db_level.clear_grassdata();
    grassToClear.clear();
    grassSeedPins.clear();
    grassPins.clear();
    pins.clear();
    pinOfRope.clear();
    samePoint = false;
    // One wait at a time: a level started while the last one still waited
    // takes that wait over, so it is seeded once.
    waitingForHoles_ = true;
}

void GrassPinManager::Update() {
    if (!waitingForHoles_) return;
    Vornic::AbsLevelController* controller = levelController.get();
    // The wait stays on until the controller has at least one hole, so seeding may happen many
    // frames after Init.
    if (!controller || controller->listPoint.empty()) return;
    waitingForHoles_ = false;
    for (const engine::Ref<PinPoint>& hole : controller->listPoint)
        if (hole && hole->gameObject()->activeInHierarchy()) pins.push_back(hole);
    SetSeed();
}

void GrassPinManager::SetSeed() {
    if (!db_level.has_grassdata() || db_level.grassdata().listpostionindex_size() == 0) return;
    Vornic::AbsLevelController* controller = levelController.get();
    if (!controller) return;
    const std::vector<engine::Ref<PinPoint>>& holes = controller->listPoint;
    // The indices count through the controller's full hole list, not pins, which leaves out
    // inactive holes and would shift the numbers. An index outside the list is skipped.
    for (const int index : db_level.grassdata().listpostionindex()) {
        if (index < 0 || static_cast<std::size_t>(index) >= holes.size()) continue;
        SpawnGrass(holes[static_cast<std::size_t>(index)].get(), nullptr, false);
    }
    grassSeedPins.clear();
    // Seeds are gathered from the grass now on the active holes, so an index whose hole got no
    // tile adds no seed.
    for (const engine::Ref<PinPoint>& hole : pins)
        if (Grassy(hole.get())) grassSeedPins.push_back(hole);
}

void GrassPinManager::SpawnGrass(PinPoint* pin, PinPoint* startPin, bool playSound) {
    if (!pin) return;
    Grass* tile = pin->SpawnGlass(grassPrefab, playSound);
    if (tile) tile->PlayOpenAnimation(startPin, pin);
    // The tile object is read back from the hole, so it is placed and listed even when SpawnGlass
    // returned no Grass component.
    engine::GameObject* object = pin->grass.get();
    if (!object) return;
    object->transform()->set_position(pin->position());
    grassPins.emplace_back(object);
    // The list already includes the new tile here, so the first one gets order 1 + 5 = 6 and the
    // next 7.
    if (auto* renderer = object->GetComponentInChildren<engine::MeshRenderer>())
        renderer->sortingOrder = static_cast<int>(grassPins.size()) + 5;
}

// Fills sortedList with the colliders in a flat box around the seed, nearest first. The radius is
// a half size, so with radius 1 the box reaches a hole at offset (1, 0, 1), about 1.41 away. The
// stable sort keeps the physics order among equal distances.
void GrassPinManager::GetPinsForSpread(const glm::vec3& seedPosition, float radius) {
    sortedList.clear();
    for (engine::Collider* collider : engine::Physics::OverlapBox(seedPosition, glm::vec3(radius, 0.5f, radius),
                                                                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f), layerMask)) {
        const glm::vec3 at = collider->transform()->position();
        const glm::vec3 d = at - seedPosition;
        sortedList.emplace_back(collider, std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 0.0f);
    }
    std::stable_sort(sortedList.begin(), sortedList.end(),
                     [](const auto& a, const auto& b) { return std::get<1>(a) < std::get<1>(b); });
}

// Picks the tile the new grass appears to grow from: the first grassy hole the sphere query
// returns, which need not be the nearest. Without one it falls back to the first seed. The target
// must not be null.
PinPoint* GrassPinManager::GetStartPinForSpread(const PinPoint* target) {
    for (engine::Collider* collider : engine::Physics::OverlapSphere(target->position(), clearGrassRadius, layerMask))
        if (PinPoint* hole = HoleOf(collider); Grassy(hole)) return hole;
    return grassSeedPins.empty() ? nullptr : grassSeedPins.front().get();
}

// Grows at most one tile per call. With the default start the half size runs 1, 2, 3 up to 20, and
// each wider search starts afresh, so holes rejected earlier are looked at again. The hole taken
// is the nearest free one in the first box that has any.
void GrassPinManager::SpreadGrass(const glm::vec3& seedPosition) {
    for (float r = spreadGrassRadius; r <= kMaxSpreadRadius; r += 1.0f) {
        GetPinsForSpread(seedPosition, r);
        for (const auto& candidate : sortedList) {
            PinPoint* hole = HoleOf(std::get<0>(candidate));
            if (!hole || hole->isGrass || hole->isLocked) continue;
            lastPin = hole;
            SpawnGrass(hole, GetStartPinForSpread(hole), true);
            CheckLose();
            return;
        }
    }
    engine::Log::Warning("Không tìm thấy PinPoint hợp lệ để spread sau khi tăng radius.");
}

// The level is lost only when every hole in pins is active and either locked or holding a knot.
// One free hole is enough to go on: with 12 holes, 11 blocked ones do not end the level.
void GrassPinManager::CheckLose() {
    std::size_t blocked = 0;
    for (const engine::Ref<PinPoint>& hole : pins)
        if (hole && hole->gameObject()->activeInHierarchy() && (hole->isLocked || hole->knot)) ++blocked;
    if (blocked != pins.size()) return;
    if (Vornic::AbsLevelController* controller = levelController.get())
        controller->OnFinishLevel(false, "grass", 0.0f, ELoseBy::GRASS);
}

void GrassPinManager::GetGrassToClear(const glm::vec3& position) {
    grassToClear.clear();
    for (engine::Collider* collider : engine::Physics::OverlapSphere(position, clearGrassRadius, layerMask)) {
        PinPoint* hole = HoleOf(collider);
        // A hole with several colliders can turn up more than once in the query, so it is added
        // only if not yet collected.
        if (Grassy(hole) && !ContainsHole(grassToClear, hole)) grassToClear.emplace_back(hole);
    }
}

void GrassPinManager::RemoveGrass(const std::vector<KnotBase*>& knots) {
    for (KnotBase* knot : knots) {
        if (!knot) continue;
        GetGrassToClear(knot->transform()->position());
        // grassToClear is shared state that is refilled for each knot, so the loop walks its own
        // copy and tests each hole again before clearing it.
        const std::vector<engine::Ref<PinPoint>> collected = grassToClear;
        for (const engine::Ref<PinPoint>& hole : collected)
            if (Grassy(hole.get())) DespawnGrass(hole.get());
    }
}

bool GrassPinManager::Listed(const engine::GameObject* grass) const {
    return grass && std::any_of(grassPins.begin(), grassPins.end(),
                                [grass](const engine::Ref<engine::GameObject>& g) { return g.get() == grass; });
}

// Clears only tiles listed in grassPins, which makes a second call for the same hole do nothing.
void GrassPinManager::DespawnGrass(PinPoint* pin) {
    if (!pin || !Listed(pin->grass.get())) return;
    // The pointer is taken before the hole gives up its tile, because the list entry is looked up
    // by it afterwards.
    engine::GameObject* object = pin->grass.get();
    pin->DespawnGrass();
    std::erase_if(grassPins, [object](const engine::Ref<engine::GameObject>& g) { return g.get() == object; });
    if (!close_vfx.build) return;
    engine::GameObject* vfx = engine::Instantiate(close_vfx, nullptr);
    if (!vfx) return;
    vfx->transform()->set_position(pin->position());
    if (auto* particles = vfx->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    engine::Ref<engine::GameObject> made(vfx);
    // The effect may already be gone when the delay ends, so the call holds a Ref and destroys the
    // object only if it still exists.
    engine::DOVirtual::DelayedCall(kCloseVfxSeconds, [made] {
        if (made) engine::Object::Destroy(made.get());
    });
}

void GrassPinManager::ClearAllGrass() {
    const std::vector<engine::Ref<PinPoint>> holes = pins;
    for (const engine::Ref<PinPoint>& ref : holes)
        if (ref && ref->isGrass) DespawnGrass(ref.get());
}

// Gives a vector of length 1: from (0,0) to (3,4) the result is (0.6, 0.8). Points that almost
// coincide give zero rather than a division by a tiny length.
glm::vec2 GrassPinManager::GetDirection(const glm::vec2& from, const glm::vec2& to) {
    const glm::vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    return length < 0.00001f ? glm::vec2(0.0f) : d / length;
}

void GrassPinManager::SelectKnot(const ObserverValue& value) {
    // pinOfRope keeps its own list of the holes, to be compared with the knot's list at release. A
    // value without a knot leaves the last record in place.
    if (KnotBase* knot = value.AsObject<KnotBase>()) pinOfRope = knot->ListPinPoint;
}

// A value without a knot counts as a move, so samePoint becomes false.
void GrassPinManager::ReleaseKnot(const ObserverValue& value) {
    KnotBase* knot = value.AsObject<KnotBase>();
    samePoint = knot && SameHoles(knot->ListPinPoint, pinOfRope);
}

void GrassPinManager::PullFailHandle(const ObserverValue& /*value*/) {
    // samePoint comes from the latest release, so release_knot has to arrive before pull_fail for
    // the same drop. Once no tile is left, the seeds stop spreading.
    if (samePoint || grassPins.empty()) return;
    // The spread may add to the list of seeds' neighbours; the seeds stay.
    const std::vector<engine::Ref<PinPoint>> seeds = grassSeedPins;
    // A seed is used for its position alone, so it goes on spreading after its own tile was
    // cleared, as long as other grass remains.
    for (const engine::Ref<PinPoint>& seed : seeds)
        if (seed) SpreadGrass(seed->position());
}

void GrassPinManager::OnRopePullComplete(Vornic::AbsRope* rope) {
    if (rope) RemoveGrass(rope->Knots());
}
