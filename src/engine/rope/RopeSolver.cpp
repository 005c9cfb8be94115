#include "engine/rope/RopeSolver.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderTable.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/rope/ParticleAttachment.h"
#include "engine/rope/RopeActor.h"

namespace engine {

namespace {

// Two particle centres closer than this (units) give no contact direction;
// the pair waits for the constraints to move them apart.
constexpr float kMinContactDistance = 1e-6f;

// The gap between a particle centre and a collider's surface: the ground and
// spheres, by far the most common colliders on a board, without a call.
inline float SurfaceDistance(const ColliderShape& shape, const glm::vec3& p, glm::vec3* normal) {
    if (shape.type == ColliderType::Plane) {
        if (normal) *normal = shape.axis;
        return glm::dot(p - shape.center, shape.axis);
    }
    if (shape.type == ColliderType::Sphere) {
        const glm::vec3 d = p - shape.center;
        const float len2 = glm::dot(d, d);
        if (len2 > 0.0f) {
            const float len = std::sqrt(len2);
            if (normal) *normal = d / len;
            return len - shape.radius;
        }
    }
    return shape.SignedDistance(p, normal);
}

template <typename T>
std::size_t Bytes(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

} // namespace

// ------------------------------------------------------------ ropes in and out

void RopeSolver::OnEnable() {
    for (RopeActor* actor : gameObject()->GetComponentsInChildren<RopeActor>())
        if (actor->isActiveAndEnabled()) actor->TryLoad();
}

void RopeSolver::OnDisable() {
    for (std::size_t i = 0; i < actors_.size(); ++i)
        if (actors_[i]) actors_[i]->Unload();
}

void RopeSolver::EnsureSlots(int count) {
    std::size_t n = static_cast<std::size_t>(count);
    if (positions_.size() >= n) return;
    positions_.resize(n, glm::vec3(0.0f));
    prevPositions_.resize(n, glm::vec3(0.0f));
    velocities_.resize(n, glm::vec3(0.0f));
    invMasses_.resize(n, 0.0f);
    radii_.resize(n, 0.0f);
    filters_.resize(n, 0u);
    colors_.resize(n, glm::vec4(1.0f));
    actorOf_.resize(n, -1);
    stepInvMasses_.resize(n, 0.0f);
    stepTravel_.resize(n, 0.0f);
}

int RopeSolver::AllocateSlots(int count) {
    for (std::size_t r = 0; r < freeRanges_.size(); ++r) {
        FreeRange& range = freeRanges_[r];
        if (range.count < count) continue;
        int first = range.first;
        range.first += count;
        range.count -= count;
        if (range.count == 0) freeRanges_.erase(freeRanges_.begin() + static_cast<std::ptrdiff_t>(r));
        return first;
    }
    int first = particleSlots();
    EnsureSlots(first + count);
    return first;
}

void RopeSolver::FreeSlots(int first, int count) {
    if (count <= 0) return;
    auto at = std::lower_bound(freeRanges_.begin(), freeRanges_.end(), first,
                               [](const FreeRange& r, int f) { return r.first < f; });
    at = freeRanges_.insert(at, {first, count});
    // Merge with the following and the preceding range.
    auto next = at + 1;
    if (next != freeRanges_.end() && at->first + at->count == next->first) {
        at->count += next->count;
        freeRanges_.erase(next);
    }
    if (at != freeRanges_.begin()) {
        auto prev = at - 1;
        if (prev->first + prev->count == at->first) {
            prev->count += at->count;
            freeRanges_.erase(at);
        }
    }
}

void RopeSolver::AddActor(RopeActor* actor) {
    const RopePathBlueprint& bp = actor->blueprint_;
    const int count = bp.particleCount();
    const int capacity = count + bp.pooledParticles;
    const int first = AllocateSlots(capacity);

    int slot = -1;
    for (std::size_t i = 0; i < actors_.size() && slot < 0; ++i)
        if (!actors_[i]) slot = static_cast<int>(i);
    if (slot < 0) {
        slot = static_cast<int>(actors_.size());
        actors_.push_back(nullptr);
    }
    actors_[static_cast<std::size_t>(slot)] = actor;

    actor->solver_ = this;
    actor->actorSlot_ = slot;
    actor->firstParticle_ = first;
    actor->solverIndices_.resize(static_cast<std::size_t>(capacity));
    actor->active_.assign(static_cast<std::size_t>(capacity), 0);
    actor->pool_.clear();
    actor->pool_.reserve(static_cast<std::size_t>(bp.pooledParticles));
    for (int k = capacity - 1; k >= count; --k) actor->pool_.push_back(k);
    actor->activeCount_ = count;

    const glm::mat4 toSolver = WorldToSolver() * actor->transform()->localToWorldMatrix();
    for (int k = 0; k < capacity; ++k) {
        const std::size_t i = static_cast<std::size_t>(first + k);
        actor->solverIndices_[static_cast<std::size_t>(k)] = first + k;
        actorOf_[i] = slot;
        velocities_[i] = glm::vec3(0.0f);
        if (k < count) {
            const std::size_t b = static_cast<std::size_t>(k);
            actor->active_[b] = 1;
            positions_[i] = glm::vec3(toSolver * glm::vec4(bp.positions()[b], 1.0f));
            invMasses_[i] = bp.invMasses()[b];
            radii_[i] = bp.radii()[b];
            filters_[i] = actor->filterOverride_ ? *actor->filterOverride_ : bp.filters()[b];
            colors_[i] = bp.colors()[b];
        } else {
            positions_[i] = glm::vec3(0.0f);
            invMasses_[i] = 0.0f;
            radii_[i] = 0.0f;
            filters_[i] = actor->filterOverride_ ? *actor->filterOverride_ : 0u;
            colors_[i] = glm::vec4(1.0f);
        }
        prevPositions_[i] = positions_[i];
    }

    actor->elements_.clear();
    actor->elements_.reserve(static_cast<std::size_t>(std::max(capacity - 1, 1)));
    for (const RopeElement& e : bp.elements())
        actor->elements_.push_back({e.particle1 + first, e.particle2 + first, e.restLength});
    actor->restLength_ = bp.restLength();
    RebuildSimplices();
}

void RopeSolver::RemoveActor(RopeActor* actor) {
    const int slot = actor->actorSlot_;
    if (slot < 0 || slot >= static_cast<int>(actors_.size()) || actors_[static_cast<std::size_t>(slot)] != actor) return;
    const int first = actor->firstParticle_;
    const int capacity = actor->particleCapacity();
    for (int k = 0; k < capacity; ++k) {
        const std::size_t i = static_cast<std::size_t>(first + k);
        actorOf_[i] = -1;
        invMasses_[i] = 0.0f;
        velocities_[i] = glm::vec3(0.0f);
    }
    FreeSlots(first, capacity);
    actors_[static_cast<std::size_t>(slot)] = nullptr;
    while (!actors_.empty() && !actors_.back()) actors_.pop_back();
    RebuildSimplices();
}

void RopeSolver::RebuildSimplices() {
    nearPairsValid_ = false;
    simplices_.clear();
    for (RopeActor* actor : actors_) {
        if (!actor) continue;
        const int capacity = actor->particleCapacity();
        for (int k = 0; k < capacity; ++k)
            if (actor->active_[static_cast<std::size_t>(k)]) simplices_.push_back(actor->firstParticle_ + k);
    }
}

bool RopeSolver::GetSimplexStartAndSize(int simplex, int& start, int& size) const {
    if (simplex < 0 || simplex >= static_cast<int>(simplices_.size())) {
        start = 0;
        size = 0;
        return false;
    }
    start = simplex;
    size = 1;
    return true;
}

RopeActor* RopeSolver::particleToActor(int particle) const {
    if (particle < 0 || particle >= particleSlots()) return nullptr;
    const int slot = actorOf_[static_cast<std::size_t>(particle)];
    return slot < 0 ? nullptr : actors_[static_cast<std::size_t>(slot)];
}

glm::mat4 RopeSolver::WorldToSolver() const { return transform()->worldToLocalMatrix(); }

// ------------------------------------------------------------------ stepping

void RopeSolver::Step(float dt) {
    if (!simulate_ || !(dt > 0.0f)) return;
    ++stepCount_;

    const glm::mat4 worldToSolver = WorldToSolver();
    stepGravity_ = glm::mat3(worldToSolver) * gravity;
    GatherColliders(worldToSolver);

    // How far each particle can get this step: its speed and what gravity
    // adds, or what its pin moves by, no more than the speed limit allows.
    const float limit = RopeTuning::kMaxParticleSpeed * dt;
    const float fall = glm::length(stepGravity_) * dt * dt;
    float travel = 0.0f;
    for (int i : simplices_) {
        const std::size_t p = static_cast<std::size_t>(i);
        stepInvMasses_[p] = invMasses_[p];
        const float t = std::min(glm::length(velocities_[p]) * dt + fall, limit);
        stepTravel_[p] = t;
        travel = std::max(travel, t);
    }
    GatherPins(worldToSolver);
    for (const Pin& pin : pins_) {
        const std::size_t p = static_cast<std::size_t>(pin.particle);
        stepInvMasses_[p] = 0.0f;
        const float t = std::min(std::max(stepTravel_[p], glm::distance(pin.from, pin.to)), limit);
        stepTravel_[p] = t;
        travel = std::max(travel, t);
    }
    GatherLeashes();
    FindPairs(travel);

    const float h = dt / RopeTuning::kSubsteps;
    for (int s = 0; s < RopeTuning::kSubsteps; ++s) Substep(h, s);

    BuildReports();
    OnParticleCollision.Raise(*this, particleContacts_);
    OnCollision.Raise(*this, colliderContacts_);
}

void RopeSolver::GatherColliders(const glm::mat4& worldToSolver) {
    stepColliders_.clear();
    for (Collider* c : ColliderTable::Slots()) {
        if (!c || !c->participates() || CollisionFilter::Category(c->filter) == 0) continue;
        stepColliders_.push_back({c->WorldShape().Transformed(worldToSolver), c->tableIndex(), c->filter});
    }
}

void RopeSolver::GatherPins(const glm::mat4& worldToSolver) {
    pins_.clear();
    for (RopeActor* actor : actors_) {
        if (!actor) continue;
        for (ParticleAttachment* att : actor->attachments_) {
            Transform* target = att->target_.get();
            if (!att->bound_ || !target) continue;
            const glm::mat4 toSolver = worldToSolver * target->localToWorldMatrix();
            for (std::size_t k = 0; k < att->particles_.size(); ++k) {
                const glm::vec3 to = glm::vec3(toSolver * glm::vec4(att->offsets_[k], 1.0f));
                const glm::vec3 from = att->hasLast_ ? att->lastTargets_[k] : to;
                att->lastTargets_[k] = to;
                pins_.push_back({att->particles_[k], from, to});
            }
            att->hasLast_ = true;
        }
    }
}

void RopeSolver::FindPairs(float travel) {
    contactPairs_.clear();
    colliderPairs_.clear();
    const int n = static_cast<int>(simplices_.size());
    if (n == 0) {
        nearPairs_.clear();
        return;
    }

    float largest = 0.0f;
    for (int i : simplices_) largest = std::max(largest, radii_[static_cast<std::size_t>(i)]);

    // How far particles got from where the hash saw them; the list still
    // holds every pair that can come within reach this step while that
    // and this step's travel stay within half the skin it was built with.
    float moved2 = 0.0f;
    if (nearPairsValid_)
        for (int s = 0; s < n; ++s) {
            const glm::vec3 d = positions_[static_cast<std::size_t>(simplices_[static_cast<std::size_t>(s)])] -
                                builtPositions_[static_cast<std::size_t>(s)];
            moved2 = std::max(moved2, glm::dot(d, d));
        }
    float moved = std::sqrt(moved2);
    if (!nearPairsValid_ || moved + travel > 0.5f * builtSkin_) {
        ++pairListBuilds_;
        builtSkin_ = std::max(RopeTuning::kNearPairSkin, 2.0f * travel);
        const float within = RopeTuning::kContactMargin + builtSkin_;
        hash_.Build(simplices_.data(), n, positions_.data(), radii_.data(), actorOf_.data(), 2.0f * largest + within,
                    RopeTuning::kHashBucketsPerParticle);
        nearPairs_.clear();
        hash_.ForEachPair(within, [&](int sa, int sb, float) {
            if (sa > sb) std::swap(sa, sb);
            nearPairs_.push_back({sa, sb, simplices_[static_cast<std::size_t>(sa)],
                                  simplices_[static_cast<std::size_t>(sb)]});
        });
        builtPositions_.resize(static_cast<std::size_t>(n));
        for (int s = 0; s < n; ++s)
            builtPositions_[static_cast<std::size_t>(s)] =
                positions_[static_cast<std::size_t>(simplices_[static_cast<std::size_t>(s)])];
        nearPairsValid_ = true;
        moved = 0.0f;
    }

    // Pairs that may touch during this step and whose filters let them:
    // both particles may travel, towards each other.
    for (const NearPair& pair : nearPairs_) {
        const std::size_t pa = static_cast<std::size_t>(pair.particleA), pb = static_cast<std::size_t>(pair.particleB);
        const float radii = radii_[pa] + radii_[pb];
        const float reach = radii + stepTravel_[pa] + stepTravel_[pb] + RopeTuning::kSpeculativeDistance;
        const glm::vec3 d = positions_[pa] - positions_[pb];
        if (glm::dot(d, d) > reach * reach || !CollisionFilter::CanCollide(filters_[pa], filters_[pb])) continue;
        contactPairs_.push_back({pair.particleA, pair.particleB, radii});
    }

    const float colliderReach = RopeTuning::kContactMargin + RopeTuning::kSpeculativeDistance;
    for (StepCollider& sc : stepColliders_) {
        sc.firstPair = static_cast<int>(colliderPairs_.size());
        auto consider = [&](int s) {
            const std::size_t p = static_cast<std::size_t>(simplices_[static_cast<std::size_t>(s)]);
            if (!CollisionFilter::CanCollide(filters_[p], sc.filter)) return;
            if (SurfaceDistance(sc.shape, positions_[p], nullptr) - radii_[p] > colliderReach + stepTravel_[p]) return;
            colliderPairs_.push_back({s, static_cast<int>(p)});
        };
        glm::vec3 lo, hi;
        // The hash holds where particles were when it was built.
        const glm::vec3 pad(largest + colliderReach + travel + moved);
        if (!sc.shape.Bounds(lo, hi) ||
            !hash_.ForEachInBox(lo - pad, hi + pad, RopeTuning::kMaxCellsPerColliderQuery, consider))
            for (int s = 0; s < n; ++s) consider(s);
        sc.pairCount = static_cast<int>(colliderPairs_.size()) - sc.firstPair;
    }
}

void RopeSolver::Substep(float h, int substep) {
    const float keep = std::max(0.0f, 1.0f - RopeTuning::kDamping * h);
    const float maxSpeed2 = RopeTuning::kMaxParticleSpeed * RopeTuning::kMaxParticleSpeed;
    const float sleep2 = RopeTuning::kSleepSpeed * RopeTuning::kSleepSpeed;
    const glm::vec3 dv = stepGravity_ * h;

    for (int i : simplices_) {
        const std::size_t p = static_cast<std::size_t>(i);
        prevPositions_[p] = positions_[p];
        if (stepInvMasses_[p] <= 0.0f) continue;
        glm::vec3 v = velocities_[p] + dv;
        const float speed2 = glm::dot(v, v);
        if (speed2 > maxSpeed2) v *= RopeTuning::kMaxParticleSpeed / std::sqrt(speed2);
        velocities_[p] = v;
        positions_[p] += v * h;
    }
    const float along = float(substep + 1) / float(RopeTuning::kSubsteps);
    for (const Pin& pin : pins_) positions_[static_cast<std::size_t>(pin.particle)] = pin.from + (pin.to - pin.from) * along;

    for (int pass = 0; pass < RopeTuning::kElementPasses; ++pass) ProjectElements();
    ProjectParticlePairs();
    ProjectColliderPairs();
    ProjectLeashes();

    const float invH = 1.0f / h;
    for (int i : simplices_) {
        const std::size_t p = static_cast<std::size_t>(i);
        glm::vec3 v = (positions_[p] - prevPositions_[p]) * (invH * keep);
        if (glm::dot(v, v) < sleep2) v = glm::vec3(0.0f);
        velocities_[p] = v;
    }
}

void RopeSolver::ProjectElements() {
    // Every other element first, then the rest: the elements of one pass
    // share no particle, so their projections overlap in the processor
    // instead of waiting on each other down the rope. The order is the same
    // in every substep: an order that changed would move the leftover error
    // of a taut rope from place to place, and that shaking would become speed.
    for (RopeActor* actor : actors_) {
        if (!actor) continue;
        const RopeElement* els = actor->elements_.data();
        const std::size_t count = actor->elements_.size();
        for (std::size_t first = 0; first < 2; ++first)
            for (std::size_t k = first; k < count; k += 2) {
                const RopeElement& e = els[k];
                const std::size_t a = static_cast<std::size_t>(e.particle1), b = static_cast<std::size_t>(e.particle2);
                const float wa = stepInvMasses_[a], wb = stepInvMasses_[b];
                const float w = wa + wb;
                if (w <= 0.0f) continue;
                const glm::vec3 d = positions_[b] - positions_[a];
                const float len2 = glm::dot(d, d);
                if (len2 < kMinContactDistance * kMinContactDistance) continue;
                const float len = std::sqrt(len2);
                const float stretch = len - e.restLength * (1.0f - RopeTuning::kGather);
                const glm::vec3 corr = d * (stretch / (len * w));
                positions_[a] += corr * wa;
                positions_[b] -= corr * wb;
            }
    }
}

void RopeSolver::GatherLeashes() {
    leashes_.clear();
    for (RopeActor* actor : actors_) {
        if (!actor) continue;
        for (const RopeElement& e : actor->elements_) {
            const bool heldA = stepInvMasses_[static_cast<std::size_t>(e.particle1)] <= 0.0f;
            const bool heldB = stepInvMasses_[static_cast<std::size_t>(e.particle2)] <= 0.0f;
            if (heldA != heldB) leashes_.push_back(heldA ? e : RopeElement{e.particle2, e.particle1, e.restLength});
        }
    }
}

void RopeSolver::ProjectLeashes() {
    // The particle next to a held one is kept on its leash after the
    // colliders had their say: what holds a rope (a knot) holds it firmly,
    // even where the holder's own collider would push the rope away.
    for (const RopeElement& e : leashes_) {
        const std::size_t held = static_cast<std::size_t>(e.particle1), free = static_cast<std::size_t>(e.particle2);
        const glm::vec3 d = positions_[free] - positions_[held];
        const float len2 = glm::dot(d, d);
        if (len2 <= e.restLength * e.restLength || len2 < kMinContactDistance * kMinContactDistance) continue;
        positions_[free] = positions_[held] + d * (e.restLength / std::sqrt(len2));
    }
}

void RopeSolver::ProjectParticlePairs() {
    for (const ContactPair& pair : contactPairs_) {
        const std::size_t a = static_cast<std::size_t>(pair.particleA), b = static_cast<std::size_t>(pair.particleB);
        const glm::vec3 d = positions_[a] - positions_[b];
        const float dist2 = glm::dot(d, d);
        if (dist2 >= pair.reach * pair.reach || dist2 < kMinContactDistance * kMinContactDistance) continue;
        const float wa = stepInvMasses_[a], wb = stepInvMasses_[b];
        const float w = wa + wb;
        if (w <= 0.0f) continue;
        const float dist = std::sqrt(dist2);
        const float depth = pair.reach - dist;
        const glm::vec3 n = d / dist;
        positions_[a] += n * (depth * wa / w);
        positions_[b] -= n * (depth * wb / w);
        // Friction: take back (some of) the sideways slip of this substep.
        const glm::vec3 slip = (positions_[a] - prevPositions_[a]) - (positions_[b] - prevPositions_[b]);
        const glm::vec3 sideways = slip - n * glm::dot(slip, n);
        const float length2 = glm::dot(sideways, sideways);
        if (length2 <= 0.0f) continue;
        const float length = std::sqrt(length2);
        const float share = length < RopeTuning::kStaticFriction * depth
                                ? 1.0f
                                : std::min(RopeTuning::kDynamicFriction * depth / length, 1.0f);
        positions_[a] -= sideways * (share * wa / w);
        positions_[b] += sideways * (share * wb / w);
    }
}

namespace {

// Pushes a particle out along `n` by `depth` and takes back (some of) its
// sideways slip of this substep against the resting collider.
inline void ResolveAgainstCollider(glm::vec3& x, const glm::vec3& prev, const glm::vec3& n, float depth) {
    x += n * depth;
    const glm::vec3 slip = x - prev;
    const glm::vec3 sideways = slip - n * glm::dot(slip, n);
    const float length2 = glm::dot(sideways, sideways);
    if (length2 <= 0.0f) return;
    const float length = std::sqrt(length2);
    const float share = length < RopeTuning::kStaticFriction * depth
                            ? 1.0f
                            : std::min(RopeTuning::kDynamicFriction * depth / length, 1.0f);
    x -= sideways * share;
}

} // namespace

void RopeSolver::ProjectColliderPairs() {
    for (const StepCollider& sc : stepColliders_) {
        const ColliderPair* pairs = colliderPairs_.data() + sc.firstPair;
        const ColliderShape& shape = sc.shape;
        if (shape.type == ColliderType::Plane) {
            // The ground: one dot product per particle.
            const float offset = glm::dot(shape.center, shape.axis);
            for (int k = 0; k < sc.pairCount; ++k) {
                const std::size_t p = static_cast<std::size_t>(pairs[k].particle);
                const float gap = glm::dot(positions_[p], shape.axis) - offset - radii_[p];
                if (gap >= 0.0f || stepInvMasses_[p] <= 0.0f) continue;
                ResolveAgainstCollider(positions_[p], prevPositions_[p], shape.axis, -gap);
            }
            continue;
        }
        for (int k = 0; k < sc.pairCount; ++k) {
            const std::size_t p = static_cast<std::size_t>(pairs[k].particle);
            if (stepInvMasses_[p] <= 0.0f) continue;
            glm::vec3 n;
            const float gap = SurfaceDistance(shape, positions_[p], &n) - radii_[p];
            if (gap >= 0.0f) continue;
            ResolveAgainstCollider(positions_[p], prevPositions_[p], n, -gap);
        }
    }
}

void RopeSolver::BuildReports() {
    particleContacts_.clear();
    colliderContacts_.clear();
    for (const NearPair& pair : nearPairs_) {
        const std::size_t a = static_cast<std::size_t>(pair.particleA), b = static_cast<std::size_t>(pair.particleB);
        if (!actors_[static_cast<std::size_t>(actorOf_[a])]->reportContacts ||
            !actors_[static_cast<std::size_t>(actorOf_[b])]->reportContacts)
            continue;
        const float gap = glm::distance(positions_[a], positions_[b]) - radii_[a] - radii_[b];
        if (gap <= RopeTuning::kContactMargin) particleContacts_.push_back({pair.simplexA, pair.simplexB, gap});
    }
    for (const StepCollider& sc : stepColliders_) {
        const ColliderPair* pairs = colliderPairs_.data() + sc.firstPair;
        for (int k = 0; k < sc.pairCount; ++k) {
            const std::size_t p = static_cast<std::size_t>(pairs[k].particle);
            const float gap = SurfaceDistance(sc.shape, positions_[p], nullptr) - radii_[p];
            if (gap <= RopeTuning::kContactMargin) colliderContacts_.push_back({pairs[k].simplex, sc.tableIndex, gap});
        }
    }
}

// ------------------------------------------------------------------ queries

bool RopeSolver::Raycast(const Ray& ray, std::uint32_t filter, float maxDistance, float thickness,
                         RopeRayHit& hit) const {
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f) || maxDistance < 0.0f) return false;
    const glm::mat4 toSolver = WorldToSolver();
    const glm::vec3 o = glm::vec3(toSolver * glm::vec4(ray.origin, 1.0f));
    const glm::vec3 d = glm::normalize(glm::mat3(toSolver) * (ray.direction / length));
    bool found = false;
    float best = 0.0f;
    for (std::size_t s = 0; s < simplices_.size(); ++s) {
        const std::size_t p = static_cast<std::size_t>(simplices_[s]);
        if (!CollisionFilter::CanCollide(filter, filters_[p])) continue;
        const float r = radii_[p] + thickness;
        const glm::vec3 oc = o - positions_[p];
        const float b = glm::dot(oc, d);
        const float c = glm::dot(oc, oc) - r * r;
        float t = 0.0f;
        if (c > 0.0f) {
            const float disc = b * b - c;
            if (disc < 0.0f) continue;
            t = -b - std::sqrt(disc);
            if (t < 0.0f) continue;
        }
        if (t > maxDistance || (found && t >= best)) continue;
        found = true;
        best = t;
        hit.simplexIndex = static_cast<int>(s);
        hit.distance = t;
    }
    return found;
}

std::size_t RopeSolver::AllocatedBytes() const {
    std::size_t bytes = Bytes(actors_) + Bytes(freeRanges_) + Bytes(positions_) + Bytes(prevPositions_) +
                        Bytes(velocities_) + Bytes(invMasses_) + Bytes(radii_) + Bytes(filters_) + Bytes(colors_) +
                        Bytes(actorOf_) + Bytes(simplices_) + Bytes(stepInvMasses_) + Bytes(stepTravel_) + Bytes(stepColliders_) +
                        Bytes(pins_) + Bytes(leashes_) + Bytes(nearPairs_) + Bytes(builtPositions_) + Bytes(contactPairs_) + Bytes(colliderPairs_) + Bytes(particleContacts_) +
                        Bytes(colliderContacts_) + hash_.AllocatedBytes();
    for (const RopeActor* actor : actors_) {
        if (!actor) continue;
        const RopePathBlueprint& bp = actor->blueprint_;
        bytes += Bytes(actor->solverIndices_) + Bytes(actor->active_) + Bytes(actor->pool_) +
                 Bytes(actor->elements_) + Bytes(bp.positions()) + Bytes(bp.invMasses()) + Bytes(bp.radii()) +
                 Bytes(bp.filters()) + Bytes(bp.colors()) + Bytes(bp.elements()) + Bytes(bp.controlPoints());
        for (const ParticleAttachment* att : actor->attachments_)
            bytes += Bytes(att->particles_) + Bytes(att->offsets_) + Bytes(att->lastTargets_);
    }
    return bytes;
}

} // namespace engine
