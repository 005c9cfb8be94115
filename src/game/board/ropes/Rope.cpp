/*
 * Builds one physics rope from a level record, tracks it while it is selected, and takes it off
 * the board. Initialize turns the particle path into control points, hangs both ends on the knots
 * already stored in knots, and only then marks the rope active; a failure before that returns
 * without activating it. PullBack plays an animation that ends in Deactive, while Disappear goes
 * there directly. Ice pins the whole rope until it thaws. Tweens that must end with the rope carry
 * it as their id, so one kill stops them.
 */
#include "board/ropes/Rope.h"

#include <memory>

#include "engine/render/Material.h"
#include "level_data/LevelVectors.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "board/controllers/AbsLevelController.h"
#include "board/ropes/RopeFreeze.h"
#include "mechanics/board_mechanics/IceKnot.h"
#include "board/ropes/RopeLengthController.h"
#include "core/DataManager.h"
#include "core/ItemObjectContainerSO.h"
#include "core/ItemRopeObjectSO.h"
#include "core/ItemType.h"
#include "core/MasterHelper.h"
#include "engine/assets/Addressables.h"
#include "core/Observer.h"
#include "core/audio/AudioManager.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "board/building/LevelGenerate.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Object.h"
#include "engine/loop/Time.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/rope/RopeSolver.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"
#include "flow/GameManager.h"
#include "level_data/DB_Level.pb.h"
#include "meta/BattlePassManager.h"
#include "mechanics/board_mechanics/KeyObject.h"
#include "meta/WrapKeyBattlePass.h"
#include "sdk/GameHelper.h"

namespace Vornic {

namespace {

bool IsDailyChallenge() { return GameManager::CurrentMode == EGameMode::DailyChallenge; }


// Switches an attachment off at once and removes it at the end of the frame.
void DropAttachment(engine::ParticleAttachment* attachment) {
    if (!attachment) return;
    attachment->set_enabled(false);
    engine::Object::Destroy(attachment);
}

} // namespace

void Rope::Initialize(int newIndex, AbsLevelController* controller, const DB_Rope& data,
                      const engine::Material* material, const glm::vec4& color) {
    IDSkinRope = data.skinid();
    // The rope skin's material: its outline band is drawn along the rope.
    if (meshRenderer && material) meshRenderer->materials = {std::make_shared<engine::Material>(*material)};
    // In the daily challenge every rope shows grey while on the board and
    // keeps its own colour for the pull-out.
    SetColor(meshRenderer.get(), IsDailyChallenge() ? whiteColor : color);
    // The rope's own colour is stored even when grey is shown, since PullBack fades to it later.
    RopeColor(color);
    const DB_ParticleWrapper* path = BeginBuild(newIndex, controller, data);
    if (!path) return;

    const glm::vec3 origin = SolverOrigin();
    // End points carry the rope's number as their category, while body and neck have fixed ones.
    // Lift relies on this to swap the body and neck filters and leave the ends alone.
    const std::uint32_t endFilter = engine::CollisionFilter::Make(kEndMask, ropeNum_);
    const std::uint32_t bodyFilter = engine::CollisionFilter::Make(kBodyMask, kBodyCategory);
    const std::uint32_t neckFilter = engine::CollisionFilter::Make(kBodyMask, kNeckCategory);
    const glm::vec3 lift(0.0f, kLiftHeight, 0.0f);
    const int count = path->particles_size();
    // Path length from the first particle to each one, for the necks.
    std::vector<float> along(static_cast<std::size_t>(count), 0.0f);
    for (int i = 1; i < count; ++i)
        along[static_cast<std::size_t>(i)] =
            along[static_cast<std::size_t>(i - 1)] +
            glm::length(ToVector(path->particles(i).position()) - ToVector(path->particles(i - 1).position()));
    const float total = along.back();
    for (int i = 0; i < count; ++i) {
        const glm::vec3 p = origin + ToVector(path->particles(i).position());
        // The first and last particles become two control points each, so the path holds count + 2
        // points: five particles give groups 0 to 6, with 0 and 1 at one end and 6 and 5 at the
        // other.
        if (i == 0) {
            AddPathPoint(p, endFilter);
            AddPathPoint(p + lift, endFilter);
        } else if (i == count - 1) {
            AddPathPoint(p + lift, endFilter);
            AddPathPoint(p, endFilter);
        } else {
            // Distance along the path to the nearer end: with a total of 10, a particle at 3 is 3
            // away and one at 8 is 2 away.
            const float fromEnd = std::min(along[static_cast<std::size_t>(i)], total - along[static_cast<std::size_t>(i)]);
            AddPathPoint(p, fromEnd < kNeckLength ? neckFilter : bodyFilter);
        }
    }

    // Each end hangs on its knot's attachment point, at hole level and just
    // above it, so the rope leaves the knot upwards.
    const int lastGroup = static_cast<int>(currentBlueprint_.controlPoints().size()) - 1;
    const glm::vec3 firstParticle = ToVector(path->particles(0).position());
    const glm::vec3 lastParticle = ToVector(path->particles(count - 1).position());
    KnotBase* firstKnot = knots[0].get();
    KnotBase* lastKnot = knots[1].get();
    // The knots may be stored in either order. If the first has no attachment point where the path
    // starts, the two change places; a null knot is dealt with in HangOnKnot.
    if (!firstKnot || !firstKnot->GetAttachment(origin + firstParticle)) std::swap(firstKnot, lastKnot);
    HangOnKnot({firstKnot, firstParticle, 0, 1, true}, data);
    HangOnKnot({lastKnot, lastParticle, lastGroup, lastGroup - 1, true}, data);

    if (!FinishBuild()) return;
    // Freezing waits for FinishBuild, since pinning works only on an active rope with a loaded
    // physics actor.
    if (path->icecount() > 0) SetFreezeRope(path->icecount());
}

// Resets the rope's state and returns its particle path, or null when the record has no list or
// too few particles. Null makes Initialize stop before any attachment is made.
const DB_ParticleWrapper* Rope::BeginBuild(int newIndex, AbsLevelController* controller, const DB_Rope& data) {
    levelController = controller;
    isMaxLength = false;
    index = newIndex;
    // The rope's number is also what the side scenes know it by, as a
    // compound rope's is.
    index_ = newIndex;
    timeAction_ = 0.0f;
    countAction_ = 0;
    colorIndex_ = data.colorid();
    transform()->set_position(glm::vec3(0.0f));

    if (!rope) rope = GetComponent<engine::RopeActor>();
    if (!ropeCursor) ropeCursor = GetComponent<engine::RopeCursor>();
    if (!ropeLengthController) ropeLengthController = GetComponent<RopeLengthController>();

    for (auto& knot : knots)
        if (KnotBase* k = knot.get()) k->Initialize(this, controller);

    listAttachments_.clear();
    currentBlueprint_ = engine::RopePathBlueprint{};
    // The settings are copied in and the path is emptied, so the points added later count from 0.
    // HangEnd uses those indexes as particle groups.
    SetBlueprint(currentBlueprint_);
    currentBlueprint_.ClearPath();
    // SubIndex 0 gives rope number 1 and SubIndex 2 gives 3; the result is the collision category
    // of the end points.
    ropeNum_ = SubIndex + 1;

    if (data.listparticles_size() < 1) {
        engine::Log::Warning("Rope " + std::to_string(newIndex) + ": the level gives it no particle list; rope skipped");
        return nullptr;
    }
    const DB_ParticleWrapper& path = data.listparticles(0);
    if (path.particles_size() < 2) {
        engine::Log::Warning("Rope " + std::to_string(newIndex) + ": its particle list holds " +
                             std::to_string(path.particles_size()) + " particles, two are needed; rope skipped");
        return nullptr;
    }
    return &path;
}

// The offset from level particles to the control points and attachment lookups; it is zero without
// a level or solver.
glm::vec3 Rope::SolverOrigin() const {
    AbsLevelController* level = levelController.get();
    return (level && level->ropeSolver) ? level->ropeSolver->transform()->position() : glm::vec3(0.0f);
}

void Rope::AddPathPoint(const glm::vec3& position, std::uint32_t filter) {
    engine::RopeControlPoint point;
    point.position = position;
    point.normal = glm::vec3(0.0f, 1.0f, 0.0f);
    point.mass = kPointMass;
    point.rotationalMass = kPointMass;
    point.thickness = 1.0f;
    point.color = glm::vec4(1.0f);
    point.filter = filter;
    point.name = "point_" + std::to_string(currentBlueprint_.controlPoints().size());
    currentBlueprint_.AddControlPoint(point);
}

// Ties one path end to its knot with two attachments, one for the end point and one for the point
// beside it. A missing knot or attachment point is logged and the build goes on.
void Rope::HangOnKnot(const RopeEnd& end, const DB_Rope& data) {
    if (!end.knot) {
        engine::Log::Warning("Rope " + std::to_string(index) + ": an end has no knot; it hangs free");
        return;
    }
    engine::Transform* point = end.knot->GetAttachment(SolverOrigin() + end.particle);
    if (!point) {
        engine::Log::Warning("Rope " + std::to_string(index) + ": its knot has no attachment point at an end; it hangs free");
        return;
    }
    // Each transform is listed once, because PullBack searches this list for the end that is not
    // the flying one.
    const bool known = std::any_of(listAttachments_.begin(), listAttachments_.end(),
                                   [point](const engine::Ref<engine::Transform>& held) { return held.get() == point; });
    if (!known) listAttachments_.emplace_back(point);
    HangEnd(end.endGroup, point);
    // This may move the point onto its hole between the two HangEnd calls. Both attachments hold
    // the transform itself, so they share the moved target.
    PlaceEnd(end.knot, point, end.particle, data, end.addHole);
    HangEnd(end.innerGroup, point);
}

bool Rope::FinishBuild() {
    if (!currentBlueprint_.Generate()) {
        engine::Log::Warning("Rope " + std::to_string(index) + ": its path could not be built; rope skipped");
        return false;
    }
    if (!rope) {
        engine::Log::Warning("Rope " + std::to_string(index) + ": no physics rope on its object; rope skipped");
        return false;
    }
    rope->SetBlueprint(currentBlueprint_);
    // Read after SetBlueprint so that it belongs to the new path. lastLength_ starts from it as
    // the mark that UpdateLength compares with.
    restLengthDefault_ = rope->restLength();
    lastLength_ = rope->restLength();

    InitComponent();
    isActive_ = true;
    return true;
}

void Rope::HangEnd(int group, engine::Transform* target) {
    auto* attachment = gameObject()->AddComponent<engine::ParticleAttachment>();
    attachment->set_target(target);
    attachment->set_particleGroup(group);
    endAttachments_.push_back(attachment);
}

// Puts the knot on the level hole at the particle, if there is one, then passes on the lock, ice
// and bomb of the pins found there.
void Rope::PlaceEnd(KnotBase* knot, engine::Transform* attachment, const glm::vec3& particle, const DB_Rope& data,
                    bool addHole) {
    if (AbsLevelController* level = levelController.get()) {
        if (PinPoint* hole = level->GetPoint(particle)) {
            const std::vector<PinPoint*> holes{hole};
            knot->SetPoints(&holes, addHole);
            attachment->set_position(hole->position());
        }
    }
    // The pins of the level that lie at this end (height ignored).
    const glm::vec3 at = attachment->position();
    // The reference point was read after the move above, so distances count from the hole when one
    // was found.
    auto flatDistance = [&at](const DB_Pin& pin) {
        const glm::vec3 p = ToVector(pin.position());
        return glm::distance(glm::vec2(p.x, p.z), glm::vec2(at.x, at.z));
    };
    const DB_Pin* nearest = nullptr;
    const DB_Pin* nearestMechanic = nullptr;
    // Lock and mechanic are searched for separately. With a plain pin at distance 0.1 and one with
    // a mechanic at 0.2, both in reach, the lock comes from the first and the ice and bomb from
    // the second. On equal distances the earlier pin wins.
    float best = kPinReach, bestMechanic = kPinReach;
    for (const DB_Pin& pin : data.pinsdata()) {
        const float d = flatDistance(pin);
        if (d < best) {
            best = d;
            nearest = &pin;
        }
        if (pin.has_mechanic() && d < bestMechanic) {
            bestMechanic = d;
            nearestMechanic = &pin;
        }
    }
    // The setters run even with no pin in reach, then with false and null.
    knot->SetStatus(nearest ? nearest->islocked() : false);
    const MechanicPin* mechanic = nearestMechanic ? &nearestMechanic->mechanic() : nullptr;
    knot->SetFreeze(mechanic);
    knot->SetBomb(mechanic);
}

// Copies three settings and leaves the path alone; a solver index other than 0 selects bpLow.
void Rope::SetBlueprint(engine::RopePathBlueprint& blueprint) const {
    const engine::RopePathBlueprint& source = GameManager::CurrentSolverIndex != 0 ? bpLow : bp;
    blueprint.pooledParticles = source.pooledParticles;
    blueprint.thickness = source.thickness;
    blueprint.resolution = source.resolution;
}

void Rope::InitComponent() {
    if (!ropeLengthController) ropeLengthController = GetComponent<RopeLengthController>();
    if (ropeLengthController) ropeLengthController->Initialize(this);
}

void Rope::DisposeComponent() {
    if (RopeLengthController* controller = ropeLengthController.get()) controller->Dispose();
}

glm::vec4 Rope::NormalColor() const { return IsDailyChallenge() ? whiteColor : ropeColor_; }

void Rope::UpdateLength() {
    if (!rope) return;
    length_ = rope->CalculateLength();
    // A rope counts as stretched only if it is longer than when it was last laid down. With a
    // limit of 10 and a resting length of 11, 10.5 is not flagged but 11.5 is, so an overlong rope
    // can still be moved to a shorter place.
    isMaxLength = length_ <= lastLength_ ? false : length_ >= MAX_LENGTH;
}

void Rope::Update() {
    if (!isActive_) return;
    if (isSelected_) {
        timeAction_ += engine::Time::deltaTime();
        UpdateLength();
    }
    // The key follows in every frame, selected or not, because other ropes can push this one.
    if (KeyObject* key = keyItem_.get()) key->transform()->set_position(middlePoint());
    // Red is a warning ahead of the limit: with a limit of 10 and a margin of 1 it starts at 9.
    if (isChangeColor_) ShowColor(length_ >= MAX_LENGTH - kRedMargin ? kRed : NormalColor());
}

void Rope::ShowColor(const glm::vec4& color) {
    // Update comes here in each frame of a selection, so an unchanged colour ends without touching
    // the renderer.
    if (color == shownColor_) return;
    shownColor_ = color;
    // The renderer draws the rope in the colour of the shared block.
    if (!LevelGenerate::MaterialBlock) LevelGenerate::MaterialBlock = std::make_unique<engine::MaterialPropertyBlock>();
    engine::MaterialPropertyBlock& block = *LevelGenerate::MaterialBlock;
    // The block is shared through LevelGenerate, so what its last user set is cleared first.
    block.Clear();
    block.SetColor(LevelGenerate::colorID, color);
    if (meshRenderer) meshRenderer->SetPropertyBlock(block);
}

void Rope::OnSelect() {
    isSelected_ = true;
    isChangeColor_ = true;
    ++countAction_;
    Lift(true);
}

void Rope::OnUnselect() {
    isSelected_ = false;
    Lift(false);
    // The colour is put back here because Update stops repainting once isChangeColor_ is false.
    ShowColor(NormalColor());
    isChangeColor_ = false;
    const float now = rope ? rope->CalculateLength() : 0.0f;
    // The length at release becomes the mark for the next selection, or 0 without a physics rope.
    lastLength_ = now;
    length_ = now;
}

void Rope::Lift(bool lifted) {
    // The sorting order changes by a relative step, so a repeated call must do nothing, or one
    // lowering could not undo two raises. A rope that is no longer active stays as it is.
    if (lifted == lifted_ || !isActive_) return;
    lifted_ = lifted;
    const std::uint32_t body = engine::CollisionFilter::Make(kBodyMask, kBodyCategory);
    const std::uint32_t neck = engine::CollisionFilter::Make(kBodyMask, kNeckCategory);
    const std::uint32_t liftedBody = engine::CollisionFilter::Make(kLiftedMask, kBodyCategory);
    const std::uint32_t liftedNeck = engine::CollisionFilter::Make(kLiftedMask, kNeckCategory);
    if (engine::RopeActor* physics = rope.get()) {
        // The first filter must be the one the points hold now, which is why the direction decides
        // both arguments.
        physics->ReplaceCollisionFilter(lifted ? body : liftedBody, lifted ? liftedBody : body);
        physics->ReplaceCollisionFilter(lifted ? neck : liftedNeck, lifted ? liftedNeck : neck);
        // Laid down on the bodies it now lies across, not through them;
        // another rope's neck or ends that it comes down on push it aside.
        if (!lifted) {
            const std::uint32_t among = 1u << kBodyCategory;
            // Runs after the swap above, since the points to raise are named by their restored
            // filters.
            physics->RaiseOutOfOthers(body, among);
            physics->RaiseOutOfOthers(neck, among);
        }
    }
    if (engine::MeshRenderer* renderer = meshRenderer.get())
        renderer->sortingOrder += lifted ? kLiftedSortingRaise : -kLiftedSortingRaise;
}

void Rope::ResetColor() { ShowColor(NormalColor()); }

void Rope::EnableHighlight(bool on, float maxWidth) {
    // The old pulse is killed first, otherwise two tweens would write outlineWidth_. The new one
    // loops without end, so it runs until the next call here or a kill by id.
    highlightTween_.Kill();
    if (on) {
        outlineWidth_ = kOutlineFrom;
        highlightTween_ = engine::DOTween::To([this] { return outlineWidth_; }, [this](float v) { outlineWidth_ = v; },
                                              maxWidth, kOutlinePulseSeconds);
        highlightTween_.SetLoops(-1, engine::LoopType::Yoyo).SetId(this);
    } else {
        outlineWidth_ = kOutlineOff;
    }
}

// Initialize reads both slots, so they must be filled before it runs.
void Rope::SetRopeProperty(KnotBase* first, KnotBase* second) {
    knots[0] = first;
    knots[1] = second;
}

std::vector<KnotBase*> Rope::Knots() { return {knots[0].get(), knots[1].get()}; }

std::vector<DataTrackingRopeAction> Rope::GetDataTrackingRopeAction() {
    DataTrackingRopeAction action;
    action.index = Index();
    // Two decimals are kept: 12.346 seconds is reported as 12.35.
    action.timeAction = master::MasterHelper::Round(TimeAction(), 2);
    action.countAction = CountAction();
    action.isFree = !IsActive();
    return {action};
}

void Rope::ChangeSkin(int skinId) {
    DataManager* data = DataManager::Instance();
    std::shared_ptr<ItemRopeObjectSO> item =
        data && data->ropeMaterialContainer
            ? data->ropeMaterialContainer->GetItemObject<ItemRopeObjectSO>(skinId, ItemType::Rope)
            : nullptr;
    // The id is taken even when the skin is not found or fails to load; the rope then keeps the
    // material it wears.
    IDSkinRope = skinId;
    if (!item) {
        engine::Log::Warning("Load rope material by addressable failed: no rope skin " + std::to_string(skinId));
        return;
    }
    const std::string key = item->materialReference.key;
    if (!item->materialReference.RuntimeKeyIsValid()) {
        engine::Log::Warning("Load rope material by addressable failed: " + key);
        return;
    }
    // The load can finish after the rope is gone, so the callback asks a Ref for the rope and does
    // not capture this.
    engine::Ref<Rope> self(this);
    engine::Addressables::LoadAssetAsync<engine::Material>(item->materialReference)
        .Completed([self, key](const engine::AddressablesHandle& handle) {
            const engine::Material* loaded = handle.Status() == engine::AsyncOperationStatus::Succeeded
                                                 ? handle.Asset<engine::Material>()
                                                 : nullptr;
            Rope* wearer = self.get();
            if (!loaded) engine::Log::Warning("Load rope material by addressable failed: " + key);
            else if (wearer && wearer->meshRenderer) {
                // Each rope gets its own copy, so setting the colour does not tint the loaded
                // asset. The copy is made before the handle is released.
                auto material = std::make_shared<engine::Material>(*loaded);
                material->SetColor("_BaseColor", wearer->RopeColor());
                wearer->meshRenderer->materials = {std::move(material)};
            }
            if (handle.IsValid()) engine::Addressables::Release(handle);
        });
}

// Gives a position in the solver's space, unlike middlePoint, which converts to world space. The
// index is clamped, so -1 means the first element; without loaded elements the result is the zero
// vector.
glm::vec3 Rope::GetParticlePosition(int elementIndex) {
    engine::RopeActor* actor = rope.get();
    if (!actor || !actor->isLoaded() || actor->elements().empty()) return glm::vec3(0.0f);
    const int last = static_cast<int>(actor->elements().size()) - 1;
    const int i = std::clamp(elementIndex, 0, last);
    return actor->solver()->positions()[static_cast<std::size_t>(actor->elements()[static_cast<std::size_t>(i)].particle1)];
}

glm::vec3 Rope::GetParticle() {
    engine::RopeActor* actor = rope.get();
    if (!actor || !actor->isLoaded() || actor->elements().empty()) return glm::vec3(0.0f);
    return GetParticlePosition(static_cast<int>(actor->elements().size()) / 2);
}

glm::vec3 Rope::middlePoint() const {
    engine::RopeActor* actor = rope.get();
    // The key and the pull effects ask for this point, so a rope without loaded elements answers
    // with its object's position.
    if (!actor || !actor->isLoaded() || actor->elements().empty()) return transform()->position();
    const auto& element = actor->elements()[actor->elements().size() / 2];
    const glm::vec3 local = actor->solver()->positions()[static_cast<std::size_t>(element.particle1)];
    return actor->solver()->transform()->TransformPoint(local);
}

// Keeps a knot within RADIUS of the rope's other knot by shortening the offset along its own
// direction. With a RADIUS of 5 and an offset of length 10 the factor is 0.5. Height counts in the
// distance.
glm::vec3 Rope::ClampPosition(int knotIndex, const glm::vec3& position) {
    KnotBase* other = knots[knotIndex == 0 ? 1 : 0].get();
    if (!other) return position;
    const glm::vec3 centre = other->position();
    const glm::vec3 offset = position - centre;
    const float distance = glm::length(offset);
    return distance > RADIUS ? centre + offset * (RADIUS / distance) : position;
}

void Rope::PullBack() {
    if (!isActive_) return;
    // Cleared first, so a second call returns at once, Update stops and Lift no longer swaps
    // filters. pullStarted_ keeps Disappear from raising OnRopePull again.
    isActive_ = false;
    pullStarted_ = true;

    if (AbsLevelController* level = levelController.get()) level->AddRopeSequence(index);
    // Every physics rope earns the pass's points once, strands of a compound
    // rope included.
    if (GameManager::IsActiveBattlePass) GameManager::CurrentPointBattlePass += BattlePassManager::POINT_CLAIM;
    if (KeyObject* key = keyItem_.get()) {
        // Emptied before the release, so nothing that ReleaseKey sets off finds the key still on
        // this rope.
        keyItem_ = engine::Ref<KeyObject>();
        key->ReleaseKey();
    }

    for (engine::ParticleAttachment* attachment : gameObject()->GetComponents<engine::ParticleAttachment>()) {
        engine::Transform* target = attachment->target();
        // The target's name decides which attachments let go. Renaming a transform that has End in
        // its name would keep the rope tied there during the pull.
        if (target && target->gameObject()->name().find("End") != std::string::npos) attachment->set_enabled(false);
    }
    if (rope) rope->SetCollisionFilter(engine::CollisionFilter::Make(kPulledMask, kPulledCategory));

    // The knot with fewer ropes flies onto the other one; a shared knot stays.
    for (auto& knot : knots)
        if (KnotBase* k = knot.get()) k->SetActive(false);
    KnotBase* first = knots[0].get();
    KnotBase* second = knots[1].get();
    KnotBase* acting = second;
    KnotBase* anchor = first;
    if (first && second) {
        const std::size_t firstRopes = first->Ropes().size(), secondRopes = second->Ropes().size();
        const bool secondHeld = second->isLocked || second->isFreeze;
        // The second knot flies by default. With 1 rope on the first and 2 on the second, the
        // first flies instead; on a tie it does so only if the second is locked or frozen.
        if (firstRopes < secondRopes || (firstRopes == secondRopes && secondHeld)) std::swap(acting, anchor);
        // Attachment points overrule the rope counts. A first knot with three points and 1 rope,
        // facing a single knot with 2 ropes, was chosen to fly above; here the choice is turned
        // round and it stays.
        if (anchor->GetAttachments().size() < acting->GetAttachments().size()) std::swap(acting, anchor);
    } else if (!second) {
        // With one knot missing, the other one acts and the anchor is null, so the jump goes to
        // the rope's middle.
        std::swap(acting, anchor);
    }
    actingKnot_ = acting;
    anchorKnot_ = anchor;
    // Each strand lands a step higher than the one before it: SubIndex 2 adds two steps to the
    // base lift.
    const glm::vec3 lift(0.0f, kPullJumpLift + kPullJumpLiftPerStrand * static_cast<float>(SubIndex), 0.0f);
    t1_ = anchor ? anchor->transform() : nullptr;
    t2_ = acting ? acting->transform() : nullptr;
    jumpTarget_ = (anchor ? anchor->position() : middlePoint()) + lift;
    if (!listTransAtt.empty()) {
        // These pairs change only the landing point. If none names the anchor, the target stays
        // above the knot itself.
        for (const KnotAttachment& pair : listTransAtt)
            if (pair.knot.get() == anchor && pair.transform) {
                jumpTarget_ = pair.transform->position() + lift;
                break;
            }
    } else if (anchor && acting && anchor->GetAttachments().size() > 1 && acting->GetAttachments().size() == 1) {
        // A single knot flying to a multi-hole one aims for the attachment point this rope hangs
        // on, not the big knot's own transform, and the reel measures between those same two
        // points.
        t2_ = acting->GetAttachments().front();
        engine::Transform* other = nullptr;
        if (!listAttachments_.empty())
            other = (listAttachments_.front().get() == t2_.get() && listAttachments_.size() > 1)
                        ? listAttachments_[1].get()
                        : listAttachments_.front().get();
        t1_ = other;
        if (other) jumpTarget_ = other->position() + lift;
    }
    endRotation_ = glm::vec3(0.0f);
    if (anchor && acting) {
        // Turns the direction to the anchor into pitch and yaw in degrees: (1, 0, 0) gives yaw 90,
        // (0, 1, 0) gives pitch -90. Knots at the same place keep a zero rotation.
        const glm::vec3 d = anchor->position() - acting->position();
        const float flat = std::sqrt(d.x * d.x + d.z * d.z);
        if (flat > 0.0f || d.y != 0.0f)
            endRotation_ = glm::vec3(-glm::degrees(std::atan2(d.y, flat)), glm::degrees(std::atan2(d.x, d.z)), 0.0f);
    }

    if (IsDailyChallenge()) {
        // The fade from grey must finish before the pull starts. It carries the rope's id, so a
        // kill also prevents the start.
        engine::DOTween::To([this] { return shownColor_; }, [this](glm::vec4 v) { ShowColor(v); }, ropeColor_,
                            kDailyColorFadeSeconds)
            .SetId(this)
            .OnComplete([this] { StartPullAnimation(); });
    } else {
        StartPullAnimation();
    }
    // Raised when the pull begins, with the rope still on show; OnRopePullComplete follows from
    // Deactive.
    OnRopePull.Raise(this);
}

void Rope::StartPullAnimation() {
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    const float startRest = rope ? rope->restLength() : 0.0f;
    // The tween is only a clock and its value is ignored. Each step moves the rest length by the
    // fraction kPullReelBlend towards the present gap between t1_ and t2_: with a fraction of 0.5
    // and no gap, 4 becomes 2, then 1.
    sequence.Insert(0.0f, engine::DOVirtual::Float(startRest, 0.0f, kPullReelSeconds, [this](float) {
                              engine::RopeActor* actor = rope.get();
                              engine::RopeCursor* cursor = ropeCursor.get();
                              if (!actor || !cursor) return;
                              const float r = actor->restLength();
                              float d = (t1_ && t2_) ? glm::distance(t2_->position(), t1_->position()) : 0.0f;
                              // A small remaining gap counts as none, so the rope reels in towards
                              // zero.
                              if (d <= kPullReelSnap) d = 0.0f;
                              cursor->ChangeLength(r + (d - r) * kPullReelBlend);
                          }));
    KnotBase* acting = actingKnot_.get();
    if (acting) sequence.Insert(0.0f, engine::DORotate(acting->transform(), endRotation_, kPullTurnSeconds));
    if (engine::Transform* moving = t2_.get())
        sequence.Insert(kPullJumpAt, engine::DOJump(moving, jumpTarget_, kPullJumpPower, 1, kPullJumpSeconds));
    // The flip turns the model holder and the turn above the knot itself, so the two rotations do
    // not overwrite each other.
    if (acting && acting->modelHolder)
        sequence.Insert(kPullJumpAt, engine::DOLocalRotate(acting->modelHolder.get(), glm::vec3(180.0f, 0.0f, 0.0f),
                                                           kPullFlipSeconds));
    if (acting)
        sequence.Insert(kPullPunchAt, engine::DOPunchScale(acting->transform(), glm::vec3(1.1f), kPullPunchSeconds, 1, 1.0f));
    sequence.InsertCallback(kPullSoundAt, [this] {
        if (!sfx_pinMerge.empty()) AudioManager::Instance()->PlayOneShot(sfx_pinMerge, 1.0f, 1.0f, 0.0f);
        if (zentrik::sdk::GameHelper* helper = zentrik::sdk::GameHelper::Instance.get())
            helper->Vibrate(zentrik::sdk::Type_vibreate::Vib_Min);
    });
    sequence.InsertCallback(kPullHideAt, [this] {
        if (engine::MeshRenderer* renderer = meshRenderer.get()) renderer->set_enabled(false);
        if (stunVFXTemplate.build) {
            // Created without a parent, so it stays visible when Deactive switches the rope's
            // object off.
            engine::GameObject* vfx = engine::Instantiate(stunVFXTemplate, nullptr);
            KnotBase* anchor = anchorKnot_.get();
            vfx->transform()->set_position(anchor ? anchor->position() : middlePoint());
            vfx->transform()->set_eulerAngles(glm::vec3(-90.0f, 0.0f, 0.0f));
            engine::Ref<engine::GameObject> stun(vfx);
            // This call gets no id, so killing the rope's tweens does not cancel it and the effect
            // is still removed. The Ref covers an effect that is already gone.
            engine::DOVirtual::DelayedCall(kPullStunLife, [stun] {
                if (engine::GameObject* alive = stun.get()) engine::Object::Destroy(alive);
            }, false);
        }
    });
    sequence.InsertCallback(kPullEndAt, [this] { CompletePull(); });
}

void Rope::CompletePull() {
    // Deactive repeats this, because a rope that gets there through Disappear does not pass here.
    for (auto& knot : knots)
        if (KnotBase* k = knot.get()) k->SetPoints(nullptr, false);
    // PullBack counted the points strand by strand; strand 0 alone announces the sum, so three
    // strands show one claim of three times POINT_CLAIM.
    if (GameManager::IsActiveBattlePass && SubIndex == 0) {
        AbsRope* parent = ParentRope();
        const int strands = parent ? parent->GetTotalRope() : 1;
        master::Observer::Notify(master::ObserverName::visual_claim_battlepass_point,
                                 master::ObserverValue::Record(
                                     WrapKeyBattlePass{jumpTarget_, BattlePassManager::POINT_CLAIM * strands}),
                                 true);
    }
    Deactive();
}

// Takes the rope away without the animation. It also works in the middle of a pull, where Deactive
// kills the running sequence.
void Rope::Disappear() {
    if (deactivated_) return;
    isActive_ = false;
    // A rope already on its way out has told the board so.
    if (!pullStarted_) OnRopePull.Raise(this);
    pullStarted_ = true;
    Deactive();
}

void Rope::Deactive() {
    if (deactivated_) return;
    // Set before the steps below, so a call that comes back through them returns at once.
    deactivated_ = true;
    isActive_ = false;
    // Stops the pull's remaining steps and the delayed freeze before the objects are switched off.
    engine::DOTween::Kill(this);
    DisposeComponent();
    for (auto& knot : knots)
        if (KnotBase* k = knot.get()) {
            k->gameObject()->SetActive(false);
            k->SetPoints(nullptr, false);
        }
    gameObject()->SetActive(false);
    // Raised once the knots and the rope are off, so listeners see the finished state.
    OnRopePullComplete.Raise(this);
    currentBlueprint_ = engine::RopePathBlueprint{};
}

void Rope::SetFreezeRope(int iceCount) {
    // The sleeve is built once. A repeated call leaves it as it is and only tops up the knots.
    if (!ropeFreeze_) {
        engine::GameObject* sleeveObject = nullptr;
        DataManager* data = engine::FindObjectOfType<DataManager>(true);
        const engine::Prefab* sleeveTemplate = data ? data->HandleRopeFreeze.Asset<engine::Prefab>() : nullptr;
        if (sleeveTemplate && sleeveTemplate->build) sleeveObject = engine::Instantiate(*sleeveTemplate, transform());
        if (!sleeveObject) sleeveObject = engine::GameObject::Create("RopeFreeze", transform());
        RopeFreeze* sleeve = sleeveObject->GetComponent<RopeFreeze>();
        if (!sleeve) sleeve = sleeveObject->AddComponent<RopeFreeze>();
        sleeve->Initialize(iceCount, this);
        ropeFreeze_ = sleeve;
        // The delay carries the rope's id, so Deactive or OnDisable cancels the pinning.
        engine::DOVirtual::DelayedCall(kFreezeDelay, [this] { EnableFreeze(true); }, false).SetId(this);
    }
    // The knots take the same ice unless they already hold more.
    MechanicPin ice;
    ice.set_isice(true);
    ice.set_icecount(iceCount);
    for (auto& knot : knots) {
        KnotBase* k = knot.get();
        if (!k || !k->gameObject()->activeSelf()) continue;
        const ::IceKnot* held = k->IceKnot();
        // With a count of 3, a knot holding 5 keeps it, one holding 2 is frozen anew with 3, and
        // one holding 3 is left alone.
        if (!held || held->totalCount < iceCount) k->SetFreeze(&ice);
    }
    // The token shows whether the rope already listens, so a second freeze does not subscribe
    // twice.
    if (shuffleToken_ == engine::kNoEventToken)
        shuffleToken_ = AbsLevelController::OnShuffle.Subscribe([this](bool flipping) { CheckShuffle(flipping); });
}

void Rope::EnableFreeze(bool on) {
    if (on) {
        // Existing pins end the call, so repeated freezing does not stack attachments.
        if (!listAttachment_.empty() || !isActive_ || !rope || !rope->isLoaded()) return;
        engine::Transform* target = nullptr;
        for (const auto& attachment : endAttachments_)
            if (attachment && attachment->target()) {
                target = attachment->target();
                break;
            }
        if (!target) return;
        // Switched off while the pins hold, so it does not work on the length of a frozen rope.
        if (RopeLengthController* controller = ropeLengthController.get()) controller->set_enabled(false);
        const int groups = static_cast<int>(rope->particleGroups().size());
        // Every group is tied to the same transform, so the rope holds its shape relative to that
        // one point.
        for (int g = 0; g < groups; ++g) {
            auto* pin = gameObject()->AddComponent<engine::ParticleAttachment>();
            pin->set_target(target);
            pin->set_particleGroup(g);
            listAttachment_.push_back(pin);
        }
    } else {
        // The ice pins have a list of their own, apart from endAttachments_, so thawing leaves the
        // ends on their knots.
        for (auto& attachment : listAttachment_) DropAttachment(attachment.get());
        listAttachment_.clear();
        // The thawed rope takes up length control again (and listens to
        // knot pick-ups again).
        if (RopeLengthController* controller = ropeLengthController.get())
            if (isActive_) controller->set_enabled(true);
    }
}

// The pins come off while the board flips and go on again afterwards, in the shape the rope then
// has.
void Rope::CheckShuffle(bool flipping) { EnableFreeze(!flipping); }

void Rope::RemoveFreeze() {
    if (RopeFreeze* sleeve = ropeFreeze_.get()) engine::Object::Destroy(sleeve->gameObject());
    ropeFreeze_.reset();
    EnableFreeze(false);
    // If the rope kept listening, the end of the next shuffle would pin it again although it has
    // thawed.
    LeaveShuffle();
}

void Rope::LeaveShuffle() {
    // Resetting the token below makes a second call harmless, as when a thawed rope is destroyed
    // later.
    if (shuffleToken_ == engine::kNoEventToken) return;
    AbsLevelController::OnShuffle.Unsubscribe(shuffleToken_);
    shuffleToken_ = engine::kNoEventToken;
}

// This includes the pull sequence, so a rope disabled during a pull does not reach CompletePull.
void Rope::OnDisable() { engine::DOTween::Kill(this); }

// The shuffle handler captures this, so it must not outlive the rope.
void Rope::OnDestroy() { LeaveShuffle(); }

} // namespace Vornic
