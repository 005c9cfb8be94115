/*
 * Mirrors scene objects into a RopeWorld and steps it in solver space. Ropes and attachments enter
 * through LoadRope and Attach, and the index in each handle doubles as the index into the solver's
 * own arrays. Step brings colliders, attachment targets and contact flags up to date before it
 * moves the world, then raises both contact events. Transform versions decide what is sent again;
 * a move of the solver itself forces everything through, because it changes every pose in solver
 * space.
 */
#include "engine/rope/RopeSolver.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderTable.h"
#include "engine/rope/RopeActor.h"

namespace engine {

// ------------------------------------------------------------ ropes in and out

void RopeSolver::OnEnable() {
    for (RopeActor* actor : gameObject()->GetComponentsInChildren<RopeActor>())
        if (actor->isActiveAndEnabled()) actor->TryLoad();
}

void RopeSolver::OnDisable() {
    // The size is read again on every round because unloading can come back through UnloadRope,
    // which shortens actorOfRope_. Only empty entries are trimmed there, so no loaded rope is
    // skipped.
    for (std::size_t i = 0; i < actorOfRope_.size(); ++i)
        if (actorOfRope_[i]) actorOfRope_[i]->Unload();
}

RopeHandle RopeSolver::LoadRope(RopeActor& actor) {
    // Read right to left: the rope's local space to world, then world to solver space.
    const glm::mat4 toSolver = WorldToSolver() * actor.transform()->localToWorldMatrix();
    const RopeHandle rope = world_.AddRope(actor.blueprint(), toSolver, actor.collisionFilter());
    if (!rope) return rope;
    const std::size_t i = static_cast<std::size_t>(rope.index);
    // Index 3 arriving at a list of one grows it to four, with null at 1 and 2.
    if (actorOfRope_.size() <= i) actorOfRope_.resize(i + 1, nullptr);
    actorOfRope_[i] = &actor;
    return rope;
}

void RopeSolver::UnloadRope(RopeHandle rope) {
    // A handle the world does not hold stops here, before its index can clear an entry.
    if (!world_.Contains(rope)) return;
    world_.RemoveRope(rope);
    // Trailing empty entries are then trimmed: unloading index 2 of [A, null, B] leaves [A].
    actorOfRope_[static_cast<std::size_t>(rope.index)] = nullptr;
    while (!actorOfRope_.empty() && !actorOfRope_.back()) actorOfRope_.pop_back();
}

AttachmentHandle RopeSolver::Attach(RopeHandle rope, const std::vector<int>& ownParticles, Transform& target) {
    const glm::mat4 solverToTarget = target.worldToLocalMatrix() * transform()->localToWorldMatrix();
    const AttachmentHandle attachment = world_.Attach(rope, ownParticles, solverToTarget);
    if (!attachment) return attachment;
    const std::size_t i = static_cast<std::size_t>(attachment.index);
    if (targetOfAttachment_.size() <= i) targetOfAttachment_.resize(i + 1);
    // With sent false, SyncTargets passes the pose on at the next step, whatever the target's
    // version is.
    targetOfAttachment_[i] = {&target, 0, false};
    return attachment;
}

void RopeSolver::Detach(AttachmentHandle attachment) {
    world_.Detach(attachment);
    if (attachment.index >= 0 && attachment.index < static_cast<int>(targetOfAttachment_.size()))
        targetOfAttachment_[static_cast<std::size_t>(attachment.index)] = {};
}

bool RopeSolver::GetSimplexStartAndSize(int simplex, int& start, int& size) const {
    // Each simplex is one particle, so its start equals its own index: of five simplices, 4 gives
    // start 4 and size 1, while 5 fails with both zero.
    if (simplex < 0 || simplex >= static_cast<int>(simplices().size())) {
        start = 0;
        size = 0;
        return false;
    }
    start = simplex;
    size = 1;
    return true;
}

RopeActor* RopeSolver::particleToActor(int particle) const {
    const RopeHandle rope = world_.ropeOfParticle(particle);
    // The list can be shorter than the world's rope slots because UnloadRope trims it.
    if (!rope || rope.index >= static_cast<int>(actorOfRope_.size())) return nullptr;
    return actorOfRope_[static_cast<std::size_t>(rope.index)];
}

glm::mat4 RopeSolver::WorldToSolver() const { return transform()->worldToLocalMatrix(); }

// ------------------------------------------------------------------ stepping

void RopeSolver::Step(float dt) {
    // Written as a negated comparison so that a NaN dt is refused along with zero and negative
    // ones.
    if (!simulate_ || !(dt > 0.0f)) return;
    ++stepCount_;

    const glm::mat4 worldToSolver = WorldToSolver();
    // The version is stored only by steps that run, so a move made while simulation is off is
    // noticed by the next one.
    const unsigned solverVersion = transform()->worldVersion();
    const bool solverMoved = solverVersion != solverTransformVersion_;
    solverTransformVersion_ = solverVersion;
    SyncColliders(worldToSolver, solverMoved);
    SyncTargets(worldToSolver, solverMoved);
    for (std::size_t i = 0; i < actorOfRope_.size(); ++i)
        if (const RopeActor* actor = actorOfRope_[i])
            world_.SetReportsContacts(RopeHandle{static_cast<int>(i)}, actor->reportContacts);

    // The 3x3 part leaves out translation, as gravity is a direction. For a solver turned 90
    // degrees about z, (0, -9.81, 0) becomes (-9.81, 0, 0).
    world_.Step(dt, glm::mat3(worldToSolver) * gravity);
    OnParticleCollision.Raise(*this, world_.particleContacts());
    OnCollision.Raise(*this, world_.colliderContacts());
}

void RopeSolver::SyncColliders(const glm::mat4& worldToSolver, bool solverMoved) {
    // The scene's colliders join and leave the world when the table changes;
    // a collider is sent again when its transform, settings or filter changed,
    // and all of them when the solver itself moved.
    if (!collidersSynced_ || colliderTableVersion_ != ColliderTable::Version()) {
        // Both lists are emptied and refilled together, in the same order, because the update loop
        // below uses a position in sceneColliders_ as the world's collider handle.
        world_.ClearColliders();
        sceneColliders_.clear();
        for (Collider* c : ColliderTable::Slots()) {
            if (!c || !c->participates()) continue;
            MirroredCollider mirrored{c, c->transform()->worldVersion(), c->Settings(), c->filter};
            world_.AddCollider(c->WorldShape().Transformed(worldToSolver), c->filter, c->tableIndex());
            sceneColliders_.push_back(mirrored);
        }
        colliderTableVersion_ = ColliderTable::Version();
        collidersSynced_ = true;
        // Everything was just sent with the current matrix, so solverMoved needs no further
        // handling.
        return;
    }
    for (std::size_t i = 0; i < sceneColliders_.size(); ++i) {
        MirroredCollider& mirrored = sceneColliders_[i];
        const Collider* c = mirrored.collider.get();
        // The entry of a collider that is gone stays in place, so the indices after it still
        // match.
        if (!c) continue;
        const unsigned transformVersion = c->transform()->worldVersion();
        const ColliderSettings settings = c->Settings();
        if (!solverMoved && transformVersion == mirrored.transformVersion && settings == mirrored.settings &&
            c->filter == mirrored.filter)
            continue;
        mirrored.transformVersion = transformVersion;
        mirrored.settings = settings;
        mirrored.filter = c->filter;
        world_.SetCollider(ColliderHandle{static_cast<int>(i)}, c->WorldShape().Transformed(worldToSolver), c->filter);
    }
}

void RopeSolver::SyncTargets(const glm::mat4& worldToSolver, bool solverMoved) {
    for (std::size_t i = 0; i < targetOfAttachment_.size(); ++i) {
        MirroredTarget& mirrored = targetOfAttachment_[i];
        if (!mirrored.target.WasAssigned()) continue;
        const AttachmentHandle attachment{static_cast<int>(i)};
        const Transform* target = mirrored.target.get();
        // Assigned but now null means the target was destroyed, unlike an entry that never had
        // one.
        if (!target) {
            world_.LoseAttachmentTarget(attachment);
            continue;
        }
        const unsigned version = target->worldVersion();
        if (mirrored.sent && !solverMoved && version == mirrored.transformVersion) continue;
        world_.SetAttachmentTarget(attachment, worldToSolver * target->localToWorldMatrix());
        mirrored.transformVersion = version;
        mirrored.sent = true;
    }
}

// ------------------------------------------------------------------ queries

bool RopeSolver::Raycast(const Ray& ray, std::uint32_t filter, float maxDistance, float thickness,
                         RopeRayHit& hit) const {
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f) || maxDistance < 0.0f) return false;
    const glm::mat4 toSolver = WorldToSolver();
    const glm::vec3 o = glm::vec3(toSolver * glm::vec4(ray.origin, 1.0f));
    // Dividing by the length first makes maxDistance independent of the direction's size: (0, 0,
    // 5) with a maxDistance of 2 reaches 2 units, not 10.
    const glm::vec3 d = glm::normalize(glm::mat3(toSolver) * (ray.direction / length));
    return world_.Raycast(o, d, filter, maxDistance, thickness, hit);
}

std::size_t RopeSolver::AllocatedBytes() const {
    // Capacity is counted rather than size, since a vector keeps its memory when it shrinks.
    std::size_t bytes = world_.AllocatedBytes() + actorOfRope_.capacity() * sizeof(RopeActor*) +
                        targetOfAttachment_.capacity() * sizeof(MirroredTarget) +
                        sceneColliders_.capacity() * sizeof(MirroredCollider);
    for (const RopeActor* actor : actorOfRope_)
        if (actor) bytes += actor->blueprint().AllocatedBytes();
    return bytes;
}

} // namespace engine
