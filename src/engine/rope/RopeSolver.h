#pragma once
// The rope solver on a scene object: it owns a RopeWorld and drives it from
// the scene. Particles live in solver space, the space of the solver's
// transform, so they move and turn with the solver; gravity and colliders
// are given in world space and brought into solver space at each step. The
// solver's transform moves and turns but is not scaled.
//
// The ropes (RopeActor), their attachments (ParticleAttachment) and length
// cursors (RopeCursor) are components that hold handles into the world; the
// solver loads them, keeps the world's colliders in step with the scene's
// (every collider that takes part, in collider-table order, so contacts
// name a collider by its table index) and tells the world where the
// attachment targets are before each step (Step, driven by a RopeStepper
// every fixed step). Then it raises the two contact reports.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ray.h"
#include "engine/rope/Contact.h"
#include "engine/rope/RopeHandles.h"
#include "engine/rope/RopeRayHit.h"
#include "engine/rope/RopeTuning.h"
#include "engine/rope/RopeWorld.h"

namespace engine {

class ParticleAttachment;
class RopeActor;
class Transform;

class RopeSolver : public Component {
    COMPONENT(engine, RopeSolver)
public:
    // World-space acceleration of every particle (units/s²).
    glm::vec3 gravity = RopeTuning::kDefaultGravity;
    // The camera the board is seen through (kept for whoever draws the ropes).
    Ref<Component> referenceCamera;

    // While off, steps do nothing: particles stay where they are and no
    // reports are raised.
    bool simulate() const { return simulate_; }
    void set_simulate(bool on) { simulate_ = on; }

    // Advances the ropes by dt seconds in RopeTuning::kSubsteps substeps.
    void Step(float dt);
    int stepCount() const { return stepCount_; }
    // Steps that rebuilt the list of particles near each other from scratch,
    // steps that binned some particles again, and how many those were in all.
    int pairListBuilds() const { return world_.pairListBuilds(); }
    int pairListUpdates() const { return world_.pairListUpdates(); }
    long long rebinnedParticles() const { return world_.rebinnedParticles(); }
    int nearPairCount() const { return world_.nearPairCount(); }
    int contactPairCount() const { return world_.contactPairCount(); }

    // Raised after every step, also with an empty list. The list is the
    // solver's own buffer: a handler may keep a reference to it and read on
    // in later frames, when it holds the contacts of a later step.
    using ContactEvent = Event<RopeSolver&, const ContactList&>;
    ContactEvent OnParticleCollision;
    ContactEvent OnCollision;
    const ContactList& particleContacts() const { return world_.particleContacts(); }
    const ContactList& colliderContacts() const { return world_.colliderContacts(); }
    static constexpr float contactMargin() { return RopeTuning::kContactMargin; }

    // Simplices: every active particle is one simplex of size 1; the list
    // holds their particle indices, rope by rope.
    const std::vector<int>& simplices() const { return world_.simplices(); }
    // Where a simplex's particles start in the simplex list, and how many.
    bool GetSimplexStartAndSize(int simplex, int& start, int& size) const;
    // The rope owning a particle, null for a free slot or bad index.
    RopeActor* particleToActor(int particle) const;

    // Per-particle data by particle index (solver space for positions).
    int particleSlots() const { return world_.particleSlots(); }
    ParticleVectorView positions() const { return world_.positions(); }
    ParticleVectorView velocities() const { return world_.velocities(); }
    ParticleAttributeView<float> invMasses() const { return world_.invMasses(); }
    ParticleAttributeView<float> radii() const { return world_.radii(); }
    ParticleAttributeView<std::uint32_t> filters() const { return world_.filters(); }
    ParticleAttributeView<glm::vec4> colors() const { return world_.colors(); }

    // Casts a world-space ray (any direction length) against the active
    // particles whose filter collides with `filter`; a particle is hit when
    // the ray passes within its radius plus `thickness`. The nearest hit
    // within maxDistance (world units) wins, the lower simplex on a tie.
    bool Raycast(const Ray& ray, std::uint32_t filter, float maxDistance, float thickness, RopeRayHit& hit) const;

    // Bytes the solver holds in its buffers (particles, pairs, grid, reports, ropes).
    std::size_t AllocatedBytes() const;

    // The simulation itself, for the rope components.
    RopeWorld& world() { return world_; }
    const RopeWorld& world() const { return world_; }

    // Loading and unloading a rope component's rope (called by RopeActor).
    RopeHandle LoadRope(RopeActor& actor);
    void UnloadRope(RopeHandle rope);
    // Holding a rope's particles on a target (called by ParticleAttachment).
    AttachmentHandle Attach(RopeHandle rope, const std::vector<int>& ownParticles, Transform& target);
    void Detach(AttachmentHandle attachment);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::mat4 WorldToSolver() const;
    // solverMoved: the solver's transform changed since the last step.
    void SyncColliders(const glm::mat4& worldToSolver, bool solverMoved);
    void SyncTargets(const glm::mat4& worldToSolver, bool solverMoved);

    bool simulate_ = true;
    int stepCount_ = 0;
    RopeWorld world_;
    // The rope component of each rope handle, the target of each attachment
    // handle and the scene collider of each world collider.
    std::vector<RopeActor*> actorOfRope_;
    // A target is told to the world again only when its transform changed.
    struct MirroredTarget {
        Ref<Transform> target;
        unsigned transformVersion = 0;
        bool sent = false;
    };
    std::vector<MirroredTarget> targetOfAttachment_;
    // What each world collider was last made from: a collider whose
    // transform, settings and filter stayed the same is not sent again.
    struct MirroredCollider {
        Ref<Collider> collider;
        unsigned transformVersion = 0;
        ColliderSettings settings;
        std::uint32_t filter = 0;
    };
    std::vector<MirroredCollider> sceneColliders_;
    unsigned colliderTableVersion_ = 0;
    unsigned solverTransformVersion_ = 0;
    bool collidersSynced_ = false;
};

} // namespace engine
