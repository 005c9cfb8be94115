#pragma once
// The particle rope solver: position-based dynamics in small substeps, for
// the ropes (RopeActor) below it. Particles live in solver space, the space
// of the solver's transform, so they move and turn with the solver; gravity
// and colliders are given in world space and brought into solver space at
// each step. The solver's transform moves and turns but is not scaled.
//
// A step (Step, driven by a RopeStepper every fixed step): read the
// colliders and attachment targets; find the pairs of particles near each
// other on a uniform spatial hash (the list is kept over steps until some
// particle has moved far enough to meet a pair not in it, so a resting board
// does not rebuild it), and the particles near each collider; then per
// substep integrate, pin attached particles, draw the elements to their
// gathered lengths (RopeTuning::kGather), push particles apart and out of
// colliders with friction, keep the particles next to pinned ones on their
// leash, and derive velocities; finally build the two contact reports and raise them. Data is kept in flat per-attribute arrays, walked in
// index order, so a step gives the same bits for the same input, and a step
// allocates nothing once its buffers have grown to the board.
//
// Contacts are reported by nearness and answered by filter: every pair of
// particles of two different reporting ropes whose surfaces are within the
// contact margin is listed in the particle report, but only pairs whose
// collision filters match push each other apart. A rope whose filter
// collides with nothing still shows up next to the ropes it lies on.
// Collider contacts are listed only where the filters match.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Ray.h"
#include "engine/rope/Contact.h"
#include "engine/event/Event.h"
#include "engine/rope/RopeElement.h"
#include "engine/rope/RopeRayHit.h"
#include "engine/rope/RopeTuning.h"
#include "engine/rope/SpatialHash.h"

namespace engine {

class RopeActor;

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
    // Steps that had to rebuild the list of particles near each other.
    int pairListBuilds() const { return pairListBuilds_; }

    // Raised after every step, also with an empty list. The list is the
    // solver's own buffer: a handler may keep a reference to it and read on
    // in later frames, when it holds the contacts of a later step.
    using ContactEvent = Event<RopeSolver&, const ContactList&>;
    ContactEvent OnParticleCollision;
    ContactEvent OnCollision;
    const ContactList& particleContacts() const { return particleContacts_; }
    const ContactList& colliderContacts() const { return colliderContacts_; }
    static constexpr float contactMargin() { return RopeTuning::kContactMargin; }

    // Simplices: every active particle is one simplex of size 1; the list
    // holds their particle indices, rope by rope.
    const std::vector<int>& simplices() const { return simplices_; }
    // Where a simplex's particles start in the simplex list, and how many.
    bool GetSimplexStartAndSize(int simplex, int& start, int& size) const;
    // The rope owning a particle, null for a free slot or bad index.
    RopeActor* particleToActor(int particle) const;
    const std::vector<RopeActor*>& actors() const { return actors_; }

    // Per-particle data by particle index (solver space for positions).
    int particleSlots() const { return static_cast<int>(positions_.size()); }
    const std::vector<glm::vec3>& positions() const { return positions_; }
    const std::vector<glm::vec3>& velocities() const { return velocities_; }
    const std::vector<float>& invMasses() const { return invMasses_; }
    const std::vector<float>& radii() const { return radii_; }
    const std::vector<std::uint32_t>& filters() const { return filters_; }
    const std::vector<glm::vec4>& colors() const { return colors_; }

    // Casts a world-space ray (any direction length) against the active
    // particles whose filter collides with `filter`; a particle is hit when
    // the ray passes within its radius plus `thickness`. The nearest hit
    // within maxDistance (world units) wins, the lower simplex on a tie.
    bool Raycast(const Ray& ray, std::uint32_t filter, float maxDistance, float thickness, RopeRayHit& hit) const;

    // Bytes the solver holds in its buffers (particles, pairs, hash, reports, ropes).
    std::size_t AllocatedBytes() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RopeActor;
    friend class RopeCursor;
    friend class ParticleAttachment;

    struct StepCollider {
        ColliderShape shape;
        int tableIndex;
        std::uint32_t filter;
        // This collider's candidates in colliderPairs_.
        int firstPair = 0;
        int pairCount = 0;
    };
    struct ContactPair {  // may push apart
        int particleA, particleB;
        float reach;  // sum of the radii
    };
    struct NearPair {  // two particles of different ropes near each other
        int simplexA, simplexB;
        int particleA, particleB;
    };
    struct ColliderPair {
        int simplex, particle;
    };
    struct Pin {
        int particle;
        glm::vec3 from, to;
    };

    // Loading and unloading ropes (called by RopeActor).
    void AddActor(RopeActor* actor);
    void RemoveActor(RopeActor* actor);
    int AllocateSlots(int count);
    void FreeSlots(int first, int count);
    void EnsureSlots(int count);
    void MarkSimplicesDirty() { simplicesDirty_ = true; }
    void RebuildSimplices();

    glm::mat4 WorldToSolver() const;
    void GatherColliders(const glm::mat4& worldToSolver);
    void GatherPins(const glm::mat4& worldToSolver);
    void FindPairs(float travel);
    void Substep(float h, int substep);
    void ProjectElements();
    void ProjectParticlePairs();
    void ProjectColliderPairs();
    void GatherLeashes();
    void ProjectLeashes();
    void BuildReports();

    bool simulate_ = true;
    int stepCount_ = 0;
    int pairListBuilds_ = 0;

    std::vector<RopeActor*> actors_;
    struct FreeRange {
        int first, count;
    };
    std::vector<FreeRange> freeRanges_;

    // Particle attributes (flat, by particle index).
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> prevPositions_;
    std::vector<glm::vec3> velocities_;
    std::vector<float> invMasses_;
    std::vector<float> radii_;
    std::vector<std::uint32_t> filters_;
    std::vector<glm::vec4> colors_;
    std::vector<int> actorOf_;

    std::vector<int> simplices_;
    bool simplicesDirty_ = true;

    // Per-step working data, reused from step to step.
    glm::vec3 stepGravity_{0.0f};
    std::vector<float> stepInvMasses_;
    std::vector<float> stepTravel_;  // how far each particle may get this step (units)
    std::vector<StepCollider> stepColliders_;
    std::vector<Pin> pins_;
    // Elements between a held particle (particle1) and a free one, this step.
    std::vector<RopeElement> leashes_;
    // Pairs near each other when the hash was last built, kept while no
    // particle has moved far enough since to meet a pair not in the list.
    std::vector<NearPair> nearPairs_;
    std::vector<glm::vec3> builtPositions_;  // by simplex
    float builtSkin_ = 0.0f;
    bool nearPairsValid_ = false;
    std::vector<ContactPair> contactPairs_;
    std::vector<ColliderPair> colliderPairs_;
    SpatialHash hash_;
    ContactList particleContacts_;
    ContactList colliderContacts_;
};

} // namespace engine
