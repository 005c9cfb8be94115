#pragma once
// A rope in a solver: the particles of its blueprint plus a pool of spare
// particles for its length cursor, and the elements that link them. It lives
// in the nearest RopeSolver above it (or on its own object) and is loaded
// while it is enabled, has a blueprint and that solver runs; loading places
// the blueprint's particles through the rope's transform into solver space.
//
// The rope itself lives in the solver's world; the component holds its
// handle. Element particles are solver indices. Tearing removes one element,
// so the rope falls apart in two there. The rope's particles collide by
// their collision filter; with reportContacts (the default) they also appear
// in the solver's particle contact report whenever they come within the
// contact margin of another reporting rope's particles, whatever the filters say.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/rope/ParticleGroup.h"
#include "engine/rope/RopeElement.h"
#include "engine/rope/RopeHandles.h"
#include "engine/rope/RopePathBlueprint.h"
#include "engine/rope/RopeWorldSegment.h"

namespace engine {

class ParticleAttachment;
class RopeSolver;

class RopeActor : public Component {
    COMPONENT(engine, RopeActor)
public:
    // Takes a copy of a generated blueprint and (re)loads the rope from it.
    // An ungenerated blueprint is refused with a log line.
    bool SetBlueprint(const RopePathBlueprint& blueprint);
    bool hasBlueprint() const { return hasBlueprint_; }
    const RopePathBlueprint& blueprint() const { return blueprint_; }

    RopeSolver* solver() const { return solver_; }
    bool isLoaded() const { return solver_ != nullptr; }
    // The rope's handle in its solver's world while loaded.
    RopeHandle handle() const { return handle_; }

    // Sum of the elements' rest lengths (units).
    float restLength() const;
    // Sum of the distances between each element's two particles now (units).
    float CalculateLength() const;
    const std::vector<RopeElement>& elements() const;
    // The elements as they lie in the world now, skipping those whose
    // particles are missing; `out` is cleared first (empty when not loaded).
    void WorldSegments(std::vector<RopeWorldSegment>& out) const;
    int activeParticleCount() const;
    // Particles the rope owns: the blueprint's and the pooled ones.
    int particleCapacity() const { return static_cast<int>(solverIndices().size()); }
    // Solver index of each of the rope's own particles (blueprint order, then the pool).
    const std::vector<int>& solverIndices() const;
    bool IsParticleActive(int ownIndex) const;
    const std::vector<ParticleGroup>& particleGroups() const { return blueprint_.groups(); }

    // Gives every particle of the rope, the spares included, one filter.
    void SetCollisionFilter(std::uint32_t filter);
    // Gives the particles that collide by filter `from` (the spares
    // included) the filter `to`; the others keep theirs.
    void ReplaceCollisionFilter(std::uint32_t from, std::uint32_t to);
    // Raises the rope's particles that collide by `filter` against the
    // solver's gravity out of the particles of other ropes, of a category
    // among `categories`, that they sink into (RopeWorld::RaiseOutOfOthers);
    // the number raised.
    int RaiseOutOfOthers(std::uint32_t filter, std::uint32_t categories = CollisionFilter::kAllCategories);
    // The filter set by SetCollisionFilter, if any (else each particle keeps its blueprint's).
    std::optional<std::uint32_t> collisionFilter() const { return filterOverride_; }

    // Removes element `index`; false when the rope is not loaded or the index is out of range.
    bool Tear(int elementIndex);

    // Whether the rope's particles appear in the particle contact report.
    bool reportContacts = true;

    // Loads the rope into the nearest solver above it, when it is enabled,
    // has a blueprint and that solver runs; and back out (called by RopeSolver).
    void TryLoad();
    void Unload();
    // The attachments on the rope's object, in the order they were enabled
    // (kept by ParticleAttachment).
    void AddAttachment(ParticleAttachment* attachment);
    void RemoveAttachment(ParticleAttachment* attachment);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    RopePathBlueprint blueprint_;
    bool hasBlueprint_ = false;
    RopeSolver* solver_ = nullptr;
    RopeHandle handle_;
    std::optional<std::uint32_t> filterOverride_;
    std::vector<ParticleAttachment*> attachments_;
};

} // namespace engine
