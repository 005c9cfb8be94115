#pragma once
// The particle rope simulation: position-based dynamics in small substeps
// over ropes, attachments and colliders that the world owns and names by
// handles. It knows nothing of scene objects: everything is given in its own
// space (solver space) by whoever drives it (RopeSolver), and a step reads
// only what it was told.
//
// A step: bring the list of particle pairs near each other up to date and
// find the particles near each collider (each particle is binned on a grid
// where it was, with a skin around it; only a particle that may leave its
// skin this step is binned again and its pairs found again, so a resting
// board does no broad-phase work at all); then per substep integrate, pin attached particles, draw the
// elements to their gathered lengths (RopeTuning::kGather), push particles
// apart and out of colliders with friction, keep the particles next to
// pinned ones on their leash, and derive velocities; finally build the two
// contact reports. Data is kept in flat per-attribute arrays (x, y and z
// apart), each rope's particles in chain order so an element joins a
// particle to the next one; the sweeps over particles and elements work on
// eight at a time (every other element first, then the rest, so no two
// elements of a sweep share a particle). Everything is walked in the same
// order every time, so a step gives the same bits for the same input, and a
// step allocates nothing once its buffers have grown to the board.
//
// Contacts are reported by nearness and answered by filter: every pair of
// particles of two different reporting ropes whose surfaces are within the
// contact margin is listed in the particle report, but only pairs whose
// collision filters match push each other apart. Collider contacts are
// listed only where the filters match.
//
// Particles are named by particle index (stable while their rope is
// loaded; the slot that holds a particle moves when the cursor adds or takes
// one before it); simplices are the active particles, one simplex each,
// listed rope by rope in particle index order, and the contact reports and
// ray casts name them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/physics/ColliderShape.h"
#include "engine/rope/Contact.h"
#include "engine/rope/ContactBatches.h"
#include "engine/rope/ParticleView.h"
#include "engine/rope/RopeElement.h"
#include "engine/rope/RopeHandles.h"
#include "engine/rope/RopePathBlueprint.h"
#include "engine/rope/RopeRayHit.h"
#include "engine/rope/RopeSweeps.h"
#include "engine/rope/SpatialGrid.h"

namespace engine {

class RopeWorld {
public:
    // ---------------------------------------------------------------- ropes

    // Loads a generated blueprint, its points taken through `toSolver`, with
    // every particle's filter set to `filter` when one is given.
    RopeHandle AddRope(const RopePathBlueprint& blueprint, const glm::mat4& toSolver,
                       std::optional<std::uint32_t> filter);
    // Unloads the rope and drops its attachments.
    void RemoveRope(RopeHandle rope);
    bool Contains(RopeHandle rope) const;

    // Sum of the elements' rest lengths (units).
    float restLength(RopeHandle rope) const;
    // Sum of the distances between each element's two particles now (units).
    float CalculateLength(RopeHandle rope) const;
    const std::vector<RopeElement>& elements(RopeHandle rope) const;
    int activeParticleCount(RopeHandle rope) const;
    // Particle index of each of the rope's own particles (blueprint order, then the pool).
    const std::vector<int>& particleIndices(RopeHandle rope) const;
    bool IsParticleActive(RopeHandle rope, int ownIndex) const;

    // Gives every particle of the rope, the spares included, one filter.
    void SetFilter(RopeHandle rope, std::uint32_t filter);
    // Gives the rope's particles (the spares included) that collide by
    // filter `from` the filter `to`; the others keep theirs.
    void ReplaceFilter(RopeHandle rope, std::uint32_t from, std::uint32_t to);
    // Raises each active particle of the rope that collides by `filter`
    // along `up` until it no longer sinks into a particle of another rope
    // that it collides with and whose category bit is among `categories`,
    // gaining no speed: a rope that was let through the others comes to rest
    // on those it lies across instead of being thrown off them. Returns how
    // many particles were raised.
    int RaiseOutOfOthers(RopeHandle rope, std::uint32_t filter, std::uint32_t categories, const glm::vec3& up);
    // Whether the rope's particles appear in the particle contact report.
    void SetReportsContacts(RopeHandle rope, bool reports);
    // Removes element `index`; false for an index out of range.
    bool Tear(RopeHandle rope, int elementIndex);

    // The length cursor: the element at share `mu` along the rope (0 the
    // first, 1 the last) takes every change of rest length; particles are
    // split off it from the rope's pool or absorbed into the pool after it,
    // and elements before it are never touched.
    void SetCursor(RopeHandle rope, float mu);
    int cursorElement(RopeHandle rope) const;
    // Asks for a new rest length (units, not below 0).
    void ChangeLength(RopeHandle rope, float newLength);

    // ---------------------------------------------------------- attachments

    // Holds the rope's own particles `ownParticles` (the inactive ones are
    // passed over) at their present offsets in the target's frame.
    // solverToTarget maps solver space into that frame now; from then on the
    // target is given by SetAttachmentTarget.
    AttachmentHandle Attach(RopeHandle rope, const std::vector<int>& ownParticles, const glm::mat4& solverToTarget);
    void Detach(AttachmentHandle attachment);
    // Where the target is for the coming step: its frame to solver space.
    void SetAttachmentTarget(AttachmentHandle attachment, const glm::mat4& targetToSolver);
    // The target is gone: its particles go free until a target is given again.
    void LoseAttachmentTarget(AttachmentHandle attachment);

    // ------------------------------------------------------------ colliders

    // A collider in solver space; contacts with it name `body`. A filter
    // without a category collides with nothing.
    ColliderHandle AddCollider(const ColliderShape& shape, std::uint32_t filter, int body);
    void SetCollider(ColliderHandle collider, const ColliderShape& shape, std::uint32_t filter);
    void ClearColliders();
    int colliderCount() const { return static_cast<int>(colliders_.size()); }

    // ------------------------------------------------------------- stepping

    // Advances the ropes by dt seconds under `gravity` (solver space, units/s²).
    void Step(float dt, const glm::vec3& gravity);
    // Steps that had to rebuild the list of particles near each other from
    // scratch (the first, and after ropes changed), steps that binned some
    // particles again, and how many particles those were in all.
    int pairListBuilds() const { return pairListBuilds_; }
    int pairListUpdates() const { return pairListUpdates_; }
    long long rebinnedParticles() const { return rebinnedParticles_; }
    // Pairs of particles the last step held near each other, and those of
    // them it pushed apart where they overlapped.
    int nearPairCount() const { return nearPairs_.size(); }
    int contactPairCount() const { return contactPairs_.pairs(); }

    const ContactList& particleContacts() const { return particleContacts_; }
    const ContactList& colliderContacts() const { return colliderContacts_; }

    // ------------------------------------------------------------ particles

    const std::vector<int>& simplices() const { return simplices_; }
    // The rope owning a particle; no rope for a free slot or a bad index.
    RopeHandle ropeOfParticle(int particle) const;
    int particleSlots() const { return slotCount_; }
    ParticleVectorView positions() const { return Vectors(x_, y_, z_); }
    ParticleVectorView velocities() const { return Vectors(vx_, vy_, vz_); }
    ParticleAttributeView<float> invMasses() const { return Attribute(invMass_); }
    ParticleAttributeView<float> radii() const { return Attribute(radius_); }
    ParticleAttributeView<std::uint32_t> filters() const { return Attribute(filter_); }
    ParticleAttributeView<glm::vec4> colors() const { return Attribute(color_); }

    // Casts a ray (solver space, unit direction) against the active particles
    // whose filter collides with `filter`; a particle is hit when the ray
    // passes within its radius plus `thickness`. The nearest hit within
    // maxDistance wins, the lower simplex on a tie.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, std::uint32_t filter, float maxDistance,
                 float thickness, RopeRayHit& hit) const;

    // Bytes the world holds in its buffers.
    std::size_t AllocatedBytes() const;

private:
    struct Rope {
        bool live = false;
        int firstSlot = -1;  // and first particle index
        int capacity = 0;
        // Active particles fill the first activeCount slots of the rope, in
        // chain order; the spares follow.
        int activeCount = 0;
        float restLength = 0.0f;
        float spacing = 0.0f;  // the blueprint's particle spacing (units)
        int cursor = 0;
        bool reportsContacts = true;
        std::optional<std::uint32_t> filter;
        std::vector<int> particleIndices;
        std::vector<int> pool;  // own indices of the spares, next taken last
        std::vector<RopeElement> elements;
        std::vector<int> attachments;  // in the order they were made
    };
    struct Attachment {
        bool live = false;
        int rope = -1;
        bool hasTarget = true;
        bool hasLast = false;
        bool refusing = false;  // its last target put a pin at a non-finite place
        glm::mat4 targetToSolver{1.0f};
        std::vector<int> particles;          // particle indices
        std::vector<glm::vec3> offsets;      // in the target's frame
        std::vector<glm::vec3> lastTargets;  // solver space, at the last step
    };
    struct Collider {
        ColliderShape shape;
        std::uint32_t filter = 0;
        int body = -1;
        bool refusing = false;  // the last shape it was given was not finite
        // The shape's axis-aligned bounds (none for a plane).
        bool bounded = false;
        glm::vec3 lo{0.0f}, hi{0.0f};
        // Whether candidatesOf_ holds this collider's candidates.
        bool candidatesFound = false;
    };
    struct StepCollider {
        int collider;
        // This collider's candidates in colliderPairs_; a plane (the ground)
        // has none: every particle is tested against it, in sweeps.
        int firstPair = 0;
        int pairCount = 0;
        // A plane's row in planeFilters_.
        int plane = -1;
    };
    // Pairs of particles of different ropes near each other, one array per
    // attribute (so the sweeps take eight pairs at a time).
    struct NearPairs {
        std::vector<int> simplexA, simplexB;
        std::vector<int> slotA, slotB;
        // Squared distance between the two where they are now (taken when
        // the pair is found and again by the reports at the end of a step,
        // which is where the next step starts).
        std::vector<float> distance2;
        std::vector<float> radii;  // the sum of the two radii
        // Counts the changes to the list (a pair in or out, or all out).
        unsigned version = 0;

        int size() const { return static_cast<int>(slotA.size()); }
        void Clear();
        void Add(int simplexOfA, int simplexOfB, int a, int b, float d2, float sumOfRadii);
        // Drops the pairs for which drop(slotA, slotB) holds, none of which
        // lies before `from`; the rest keep their order. Returns the place
        // of the first that went (size() if none did).
        template <typename Drop>
        std::size_t RemoveIf(std::size_t from, Drop&& drop);
        PairArrays Arrays();
        std::size_t AllocatedBytes() const;
    };
    struct ColliderPair {
        int simplex, slot;
    };
    struct Pin {
        int slot;
        glm::vec3 from, to;
    };
    struct Leash {  // an element between a held particle and a free one
        int held, free;
        float length;
    };
    struct FreeRange {
        int first, count;
    };

    Rope& RopeAt(RopeHandle rope) { return ropes_[static_cast<std::size_t>(rope.index)]; }
    const Rope& RopeAt(RopeHandle rope) const { return ropes_[static_cast<std::size_t>(rope.index)]; }
    int SlotOf(int particle) const { return slotOf_[static_cast<std::size_t>(particle)]; }
    glm::vec3 PositionAt(int slot) const;
    void SetPositionAt(int slot, const glm::vec3& p);
    ParticleVectorView Vectors(const std::vector<float>& x, const std::vector<float>& y,
                               const std::vector<float>& z) const {
        return {x.data(), y.data(), z.data(), slotOf_.data(), static_cast<std::size_t>(slotCount_)};
    }
    template <typename T>
    ParticleAttributeView<T> Attribute(const std::vector<T>& bySlot) const {
        return {bySlot.data(), slotOf_.data(), static_cast<std::size_t>(slotCount_)};
    }
    // Calls f on every per-slot array that a particle carries with it.
    template <typename F>
    void ForEachParticleArray(F&& f);

    int AllocateSlots(int count);
    void FreeSlots(int first, int count);
    void EnsureSlots(int count);
    // Moves the particle in slot `to` down to slot `from` and those in
    // between one up; and the other way round.
    void RotateSlotsUp(int from, int to);
    void RotateSlotsDown(int from, int to);
    void RebuildSimplices();
    void RebuildLinks(const Rope& rope);
    // Cursor plumbing: an own index from the pool (-1 when empty), and back.
    int TakePooled(Rope& rope);
    void ReturnToPool(Rope& rope, int ownIndex);
    void ForgetParticle(Rope& rope, int particle);

    void GatherStepColliders();
    void GatherPins();
    void GatherLeashes();
    void UpdateNearPairs();
    void FindNearPairsOf(int slot, float largestRadius, float largestSkin);
    // Keeps the nearest of the `count` particles found near `at` (slots,
    // kept in their order) to the most a particle may list; returns how many.
    int KeepNearest(const glm::vec3& at, int* found, int count);
    void FindPairs();
    void FindContactPairs();
    void FindColliderCandidates();
    void FindColliderPairs();
    void Substep(float h, int substep);
    SweepArrays SweepData();
    void ProjectParticlePairs();
    void ProjectColliderPairs();
    void ProjectLeashes();
    void DeriveVelocities(float h);
    void BuildReports();
    void BuildParticleReports();
    void BuildColliderReports();

    std::vector<Rope> ropes_;
    std::vector<Attachment> attachments_;
    std::vector<Collider> colliders_;
    std::vector<FreeRange> freeRanges_;
    bool refusingGravity_ = false;
    int pairListBuilds_ = 0;
    int pairListUpdates_ = 0;
    long long rebinnedParticles_ = 0;

    // Particle attributes, flat, by slot (sized past slotCount_ so a sweep
    // of eight may run off the end).
    int slotCount_ = 0;
    std::vector<float> x_, y_, z_;
    std::vector<float> px_, py_, pz_;  // where the particle began the substep
    std::vector<float> vx_, vy_, vz_;
    std::vector<float> invMass_;
    std::vector<float> radius_;
    std::vector<std::uint32_t> filter_;
    std::vector<glm::vec4> color_;
    std::vector<int> ropeOfSlot_;
    std::vector<int> particleOfSlot_;
    // Rest length of the element from each slot to the next one, kNoLink
    // where there is none (a rope's last particle, a tear, the spares).
    std::vector<float> linkRest_;
    std::vector<int> slotOf_;  // by particle index

    std::vector<int> simplices_;      // particle index of each simplex
    std::vector<int> simplexSlots_;   // slot of each simplex
    std::vector<int> simplexOfSlot_;  // -1 for an inactive slot

    // Per-step working data, reused from step to step.
    glm::vec3 stepGravity_{0.0f};
    std::vector<float> stepInvMass_;  // 0 for the particles held this step
    std::vector<float> stepTravel_;   // how far each particle may get this step (units)
    std::vector<SlotRange> sweepRopes_;  // the live ropes' active slots
    std::vector<StepCollider> stepColliders_;
    // For each plane collider of the step, 1 by slot where the particle's
    // filter lets it collide with the plane, else 0.
    std::vector<std::vector<float>> planeFilters_;
    struct PlaneFilterKey {
        std::uint32_t filter;  // the plane's
        int version;           // particleFiltersVersion_ when the row was made
    };
    std::vector<PlaneFilterKey> planeFiltersFor_;
    // Counts the changes to which particles are active and to their filters.
    int particleFiltersVersion_ = 0;
    std::vector<Pin> pins_;
    std::vector<Leash> leashes_;
    // The leashes stand while the elements and inverse masses (linksVersion_)
    // and the held slots stay as they were when they were gathered.
    int linksVersion_ = 0;
    int leashesVersion_ = -1;
    std::vector<int> leashPins_;  // slot of each pin when the leashes were gathered
    // Every pair of particles of different ropes whose binned points lie
    // within the sum of their radii, the contact margin and their skins: a
    // pair not listed cannot come within reach while each particle stays
    // within its skin of where it was binned.
    NearPairs nearPairs_;
    std::vector<int> listedPairs_;  // near pairs picked by a sweep (indices)
    std::vector<int> listedSlots_;  // particles picked by a sweep (slots)
    std::vector<int> foundSlots_;   // particles found near one binned again (slots)
    std::vector<float> foundDistances_, nearestDistances_;  // their squared distances, as found and partly sorted
    bool nearPairsValid_ = false;
    SpatialGrid grid_;
    float gridLargestRadius_ = 0.0f;      // of the particles when the grid was laid out
    std::vector<float> ax_, ay_, az_;     // where each slot's particle was binned
    std::vector<float> skin_;             // how far it may get from there (units)
    // The largest radius and skin of the particles, as this step binned them.
    float largestRadius_ = 0.0f, largestSkin_ = 0.0f;
    std::vector<std::uint8_t> rebinning_; // 1 while the slot is binned again this step
    // By slot: no near pair of the particle lies before this place in the
    // list (pairs are added at the end, and the list closes up over a gap).
    std::vector<int> pairsFrom_;
    std::vector<int> movers_;             // the slots binned again this step
    std::vector<float> elementCoefficients_;  // the sweeps' element passes of this step
    ContactBatches contactPairs_;  // the pairs that may push apart this step
    // The near pairs within reach that they were made from, as the near
    // pairs and the particle filters stood then.
    std::vector<int> contactPairsFrom_;
    unsigned contactPairsNearVersion_ = 0;
    int contactPairsFiltersVersion_ = -1;
    std::vector<ColliderPair> colliderPairs_;
    // By collider, the particles that may come within its reach while each
    // stays within its skin of where it was binned, in the grid's order.
    // They stand while the collider, the grid's layout and the particle
    // filters stay the same and no particle binned again could be one.
    std::vector<std::vector<int>> candidatesOf_;
    int candidatesGridBuild_ = -1;       // pairListBuilds_ when they were found
    int candidatesFiltersVersion_ = -1;  // particleFiltersVersion_ then
    std::vector<int> rebinStamp_;        // by slot: the last candidate update that saw it binned again
    int rebinStampNow_ = 0;
    std::vector<float> quads_;         // the reports' x, y, z and radius of each slot, side by side
    std::vector<float> pairGaps_;      // the particle report: each near pair's gap between surfaces
    std::vector<float> planeGaps_;     // the ground's report: each simplex's gap to the plane
    std::vector<int> touchingPlane_;   // and the simplices within the contact margin of it
    ContactList particleContacts_;
    ContactList colliderContacts_;
};

} // namespace engine
