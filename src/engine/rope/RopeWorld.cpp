#include "engine/rope/RopeWorld.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/physics/CollisionFilter.h"
#include "engine/rope/RopeTuning.h"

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

const std::vector<RopeElement> kNoElements;
const std::vector<int> kNoIndices;

} // namespace

// ------------------------------------------------------------ ropes in and out

void RopeWorld::EnsureSlots(int count) {
    std::size_t n = static_cast<std::size_t>(count);
    if (positions_.size() >= n) return;
    positions_.resize(n, glm::vec3(0.0f));
    prevPositions_.resize(n, glm::vec3(0.0f));
    velocities_.resize(n, glm::vec3(0.0f));
    invMasses_.resize(n, 0.0f);
    radii_.resize(n, 0.0f);
    filters_.resize(n, 0u);
    colors_.resize(n, glm::vec4(1.0f));
    ropeOf_.resize(n, -1);
    stepInvMasses_.resize(n, 0.0f);
    stepTravel_.resize(n, 0.0f);
}

int RopeWorld::AllocateSlots(int count) {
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

void RopeWorld::FreeSlots(int first, int count) {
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

RopeHandle RopeWorld::AddRope(const RopePathBlueprint& bp, const glm::mat4& toSolver,
                              std::optional<std::uint32_t> filter) {
    const int count = bp.particleCount();
    const int capacity = count + bp.pooledParticles;
    const int first = AllocateSlots(capacity);

    int slot = -1;
    for (std::size_t i = 0; i < ropes_.size() && slot < 0; ++i)
        if (!ropes_[i].live) slot = static_cast<int>(i);
    if (slot < 0) {
        slot = static_cast<int>(ropes_.size());
        ropes_.emplace_back();
    }
    Rope& rope = ropes_[static_cast<std::size_t>(slot)];
    rope.live = true;
    rope.firstParticle = first;
    rope.capacity = capacity;
    rope.activeCount = count;
    rope.spacing = bp.interParticleDistance();
    rope.cursor = 0;
    rope.reportsContacts = true;
    rope.filter = filter;
    rope.particleIndices.resize(static_cast<std::size_t>(capacity));
    rope.active.assign(static_cast<std::size_t>(capacity), 0);
    rope.pool.clear();
    rope.pool.reserve(static_cast<std::size_t>(bp.pooledParticles));
    for (int k = capacity - 1; k >= count; --k) rope.pool.push_back(k);
    rope.attachments.clear();

    for (int k = 0; k < capacity; ++k) {
        const std::size_t i = static_cast<std::size_t>(first + k);
        rope.particleIndices[static_cast<std::size_t>(k)] = first + k;
        ropeOf_[i] = slot;
        velocities_[i] = glm::vec3(0.0f);
        if (k < count) {
            const std::size_t b = static_cast<std::size_t>(k);
            rope.active[b] = 1;
            positions_[i] = glm::vec3(toSolver * glm::vec4(bp.positions()[b], 1.0f));
            invMasses_[i] = bp.invMasses()[b];
            radii_[i] = bp.radii()[b];
            filters_[i] = filter ? *filter : bp.filters()[b];
            colors_[i] = bp.colors()[b];
        } else {
            positions_[i] = glm::vec3(0.0f);
            invMasses_[i] = 0.0f;
            radii_[i] = 0.0f;
            filters_[i] = filter ? *filter : 0u;
            colors_[i] = glm::vec4(1.0f);
        }
        prevPositions_[i] = positions_[i];
    }

    rope.elements.clear();
    rope.elements.reserve(static_cast<std::size_t>(std::max(capacity - 1, 1)));
    for (const RopeElement& e : bp.elements())
        rope.elements.push_back({e.particle1 + first, e.particle2 + first, e.restLength});
    rope.restLength = bp.restLength();
    RebuildSimplices();
    return RopeHandle{slot};
}

void RopeWorld::RemoveRope(RopeHandle handle) {
    if (!Contains(handle)) return;
    Rope& rope = RopeAt(handle);
    for (int a : rope.attachments) {
        Attachment& att = attachments_[static_cast<std::size_t>(a)];
        att = Attachment{};
    }
    const int first = rope.firstParticle;
    for (int k = 0; k < rope.capacity; ++k) {
        const std::size_t i = static_cast<std::size_t>(first + k);
        ropeOf_[i] = -1;
        invMasses_[i] = 0.0f;
        velocities_[i] = glm::vec3(0.0f);
    }
    FreeSlots(first, rope.capacity);
    rope = Rope{};
    while (!ropes_.empty() && !ropes_.back().live) ropes_.pop_back();
    RebuildSimplices();
}

bool RopeWorld::Contains(RopeHandle rope) const {
    return rope.index >= 0 && rope.index < static_cast<int>(ropes_.size()) && RopeAt(rope).live;
}

void RopeWorld::RebuildSimplices() {
    nearPairsValid_ = false;
    simplices_.clear();
    for (const Rope& rope : ropes_) {
        if (!rope.live) continue;
        for (int k = 0; k < rope.capacity; ++k)
            if (rope.active[static_cast<std::size_t>(k)]) simplices_.push_back(rope.firstParticle + k);
    }
}

RopeHandle RopeWorld::ropeOfParticle(int particle) const {
    if (particle < 0 || particle >= particleSlots()) return {};
    return RopeHandle{ropeOf_[static_cast<std::size_t>(particle)]};
}

// ------------------------------------------------------------ rope queries

float RopeWorld::restLength(RopeHandle rope) const { return Contains(rope) ? RopeAt(rope).restLength : 0.0f; }

float RopeWorld::CalculateLength(RopeHandle rope) const {
    if (!Contains(rope)) return 0.0f;
    float length = 0.0f;
    for (const RopeElement& e : RopeAt(rope).elements)
        length += glm::distance(positions_[static_cast<std::size_t>(e.particle1)],
                                positions_[static_cast<std::size_t>(e.particle2)]);
    return length;
}

const std::vector<RopeElement>& RopeWorld::elements(RopeHandle rope) const {
    return Contains(rope) ? RopeAt(rope).elements : kNoElements;
}

int RopeWorld::activeParticleCount(RopeHandle rope) const { return Contains(rope) ? RopeAt(rope).activeCount : 0; }

const std::vector<int>& RopeWorld::particleIndices(RopeHandle rope) const {
    return Contains(rope) ? RopeAt(rope).particleIndices : kNoIndices;
}

bool RopeWorld::IsParticleActive(RopeHandle handle, int ownIndex) const {
    if (!Contains(handle)) return false;
    const Rope& rope = RopeAt(handle);
    return ownIndex >= 0 && ownIndex < rope.capacity && rope.active[static_cast<std::size_t>(ownIndex)] != 0;
}

void RopeWorld::SetFilter(RopeHandle handle, std::uint32_t filter) {
    if (!Contains(handle)) return;
    Rope& rope = RopeAt(handle);
    rope.filter = filter;
    for (int i : rope.particleIndices) filters_[static_cast<std::size_t>(i)] = filter;
}

void RopeWorld::SetReportsContacts(RopeHandle rope, bool reports) {
    if (Contains(rope)) RopeAt(rope).reportsContacts = reports;
}

bool RopeWorld::Tear(RopeHandle handle, int elementIndex) {
    if (!Contains(handle)) return false;
    Rope& rope = RopeAt(handle);
    if (elementIndex < 0 || elementIndex >= static_cast<int>(rope.elements.size())) return false;
    rope.restLength -= rope.elements[static_cast<std::size_t>(elementIndex)].restLength;
    rope.elements.erase(rope.elements.begin() + elementIndex);
    if (elementIndex < rope.cursor) --rope.cursor;
    rope.cursor = std::clamp(rope.cursor, 0, std::max(static_cast<int>(rope.elements.size()) - 1, 0));
    return true;
}

// ------------------------------------------------------------ length cursor

void RopeWorld::SetCursor(RopeHandle handle, float mu) {
    if (!Contains(handle)) return;
    Rope& rope = RopeAt(handle);
    const int count = static_cast<int>(rope.elements.size());
    rope.cursor = count == 0 ? 0 : std::clamp(static_cast<int>(std::floor(mu * float(count))), 0, count - 1);
}

int RopeWorld::cursorElement(RopeHandle rope) const { return Contains(rope) ? RopeAt(rope).cursor : 0; }

int RopeWorld::TakePooled(Rope& rope) {
    if (rope.pool.empty()) return -1;
    const int k = rope.pool.back();
    rope.pool.pop_back();
    rope.active[static_cast<std::size_t>(k)] = 1;
    ++rope.activeCount;
    return k;
}

void RopeWorld::ReturnToPool(Rope& rope, int ownIndex) {
    if (ownIndex < 0 || ownIndex >= rope.capacity || !rope.active[static_cast<std::size_t>(ownIndex)]) return;
    rope.active[static_cast<std::size_t>(ownIndex)] = 0;
    --rope.activeCount;
    rope.pool.push_back(ownIndex);
    ForgetParticle(rope, rope.particleIndices[static_cast<std::size_t>(ownIndex)]);
}

void RopeWorld::ForgetParticle(Rope& rope, int particle) {
    for (int a : rope.attachments) {
        Attachment& att = attachments_[static_cast<std::size_t>(a)];
        for (std::size_t k = 0; k < att.particles.size(); ++k)
            if (att.particles[k] == particle) {
                att.particles.erase(att.particles.begin() + static_cast<std::ptrdiff_t>(k));
                att.offsets.erase(att.offsets.begin() + static_cast<std::ptrdiff_t>(k));
                att.lastTargets.erase(att.lastTargets.begin() + static_cast<std::ptrdiff_t>(k));
                break;
            }
    }
}

void RopeWorld::ChangeLength(RopeHandle handle, float newLength) {
    if (!Contains(handle)) return;
    Rope& rope = RopeAt(handle);
    auto& elements = rope.elements;
    if (elements.empty()) return;
    const std::size_t c = static_cast<std::size_t>(std::clamp(rope.cursor, 0, static_cast<int>(elements.size()) - 1));
    const float spacing = rope.spacing;
    const float delta = std::max(newLength, 0.0f) - rope.restLength;
    bool particlesChanged = false;

    if (delta > 0.0f) {
        elements[c].restLength += delta;
        // Pay out: while the cursor element is longer than the spacing, a
        // spare particle splits it; the far part keeps the full spacing.
        while (elements[c].restLength > spacing * (1.0f + RopeTuning::kSplitTolerance)) {
            const int own = TakePooled(rope);
            if (own < 0) {
                // No spares left: the rope is as long as its particles can
                // make it. An element left longer than the spacing would keep
                // the rope stretched, and a length control that answers the
                // stretch by asking for more would grow it without end.
                elements[c].restLength = spacing;
                break;
            }
            const std::size_t n = static_cast<std::size_t>(rope.particleIndices[static_cast<std::size_t>(own)]);
            RopeElement& e = elements[c];
            const std::size_t a = static_cast<std::size_t>(e.particle1), b = static_cast<std::size_t>(e.particle2);
            const float nearPart = e.restLength - spacing;
            const float share = e.restLength > 0.0f ? nearPart / e.restLength : 0.0f;
            positions_[n] = positions_[a] + (positions_[b] - positions_[a]) * share;
            prevPositions_[n] = positions_[n];
            velocities_[n] = velocities_[a] + (velocities_[b] - velocities_[a]) * share;
            invMasses_[n] = invMasses_[a];
            radii_[n] = radii_[a];
            colors_[n] = colors_[a];
            filters_[n] = rope.filter ? *rope.filter : filters_[a];
            const int far = e.particle2;
            e.particle2 = static_cast<int>(n);
            e.restLength = nearPart;
            elements.insert(elements.begin() + static_cast<std::ptrdiff_t>(c + 1), {static_cast<int>(n), far, spacing});
            particlesChanged = true;
        }
    } else if (delta < 0.0f) {
        float length = elements[c].restLength + delta;
        // Reel in: a short cursor element absorbs the particle after it,
        // as long as an element follows that is linked to it (not torn off).
        while (length < RopeTuning::kMergeFraction * spacing && c + 1 < elements.size() &&
               elements[c + 1].particle1 == elements[c].particle2) {
            const int absorbed = elements[c].particle2;
            length += elements[c + 1].restLength;
            elements[c].particle2 = elements[c + 1].particle2;
            elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(c + 1));
            ReturnToPool(rope, absorbed - rope.firstParticle);
            particlesChanged = true;
        }
        elements[c].restLength = std::max(length, 0.0f);
    }

    float rest = 0.0f;
    for (const RopeElement& e : elements) rest += e.restLength;
    rope.restLength = rest;
    if (particlesChanged) RebuildSimplices();
}

// ------------------------------------------------------------ attachments

AttachmentHandle RopeWorld::Attach(RopeHandle handle, const std::vector<int>& ownParticles,
                                   const glm::mat4& solverToTarget) {
    if (!Contains(handle)) return {};
    int slot = -1;
    for (std::size_t i = 0; i < attachments_.size() && slot < 0; ++i)
        if (!attachments_[i].live) slot = static_cast<int>(i);
    if (slot < 0) {
        slot = static_cast<int>(attachments_.size());
        attachments_.emplace_back();
    }
    Rope& rope = RopeAt(handle);
    Attachment& att = attachments_[static_cast<std::size_t>(slot)];
    att.live = true;
    att.rope = handle.index;
    att.hasTarget = true;
    att.hasLast = false;
    att.targetToSolver = glm::mat4(1.0f);
    att.particles.clear();
    att.offsets.clear();
    att.lastTargets.clear();
    for (int own : ownParticles) {
        if (!IsParticleActive(handle, own)) continue;
        const int particle = rope.particleIndices[static_cast<std::size_t>(own)];
        const glm::vec3 p = positions_[static_cast<std::size_t>(particle)];
        att.particles.push_back(particle);
        att.offsets.push_back(glm::vec3(solverToTarget * glm::vec4(p, 1.0f)));
        att.lastTargets.push_back(p);
    }
    rope.attachments.push_back(slot);
    return AttachmentHandle{slot};
}

void RopeWorld::Detach(AttachmentHandle handle) {
    if (handle.index < 0 || handle.index >= static_cast<int>(attachments_.size())) return;
    Attachment& att = attachments_[static_cast<std::size_t>(handle.index)];
    if (!att.live) return;
    if (att.rope >= 0 && att.rope < static_cast<int>(ropes_.size())) {
        auto& list = ropes_[static_cast<std::size_t>(att.rope)].attachments;
        list.erase(std::remove(list.begin(), list.end(), handle.index), list.end());
    }
    att.live = false;
    att.particles.clear();
    att.offsets.clear();
    att.lastTargets.clear();
    while (!attachments_.empty() && !attachments_.back().live) attachments_.pop_back();
}

void RopeWorld::SetAttachmentTarget(AttachmentHandle handle, const glm::mat4& targetToSolver) {
    if (handle.index < 0 || handle.index >= static_cast<int>(attachments_.size())) return;
    Attachment& att = attachments_[static_cast<std::size_t>(handle.index)];
    if (!att.live) return;
    att.targetToSolver = targetToSolver;
    att.hasTarget = true;
}

void RopeWorld::LoseAttachmentTarget(AttachmentHandle handle) {
    if (handle.index < 0 || handle.index >= static_cast<int>(attachments_.size())) return;
    attachments_[static_cast<std::size_t>(handle.index)].hasTarget = false;
}

// ------------------------------------------------------------ colliders

ColliderHandle RopeWorld::AddCollider(const ColliderShape& shape, std::uint32_t filter, int body) {
    colliders_.push_back({shape, filter, body});
    return ColliderHandle{static_cast<int>(colliders_.size()) - 1};
}

void RopeWorld::SetCollider(ColliderHandle handle, const ColliderShape& shape, std::uint32_t filter) {
    if (handle.index < 0 || handle.index >= colliderCount()) return;
    Collider& c = colliders_[static_cast<std::size_t>(handle.index)];
    c.shape = shape;
    c.filter = filter;
}

void RopeWorld::ClearColliders() { colliders_.clear(); }

// ------------------------------------------------------------------ stepping

void RopeWorld::Step(float dt, const glm::vec3& gravity) {
    if (!(dt > 0.0f)) return;
    stepGravity_ = gravity;
    GatherStepColliders();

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
    GatherPins();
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
}

void RopeWorld::GatherStepColliders() {
    stepColliders_.clear();
    for (std::size_t c = 0; c < colliders_.size(); ++c)
        if (CollisionFilter::Category(colliders_[c].filter) != 0) stepColliders_.push_back({static_cast<int>(c)});
}

void RopeWorld::GatherPins() {
    pins_.clear();
    for (const Rope& rope : ropes_) {
        if (!rope.live) continue;
        for (int a : rope.attachments) {
            Attachment& att = attachments_[static_cast<std::size_t>(a)];
            if (!att.hasTarget) continue;
            for (std::size_t k = 0; k < att.particles.size(); ++k) {
                const glm::vec3 to = glm::vec3(att.targetToSolver * glm::vec4(att.offsets[k], 1.0f));
                const glm::vec3 from = att.hasLast ? att.lastTargets[k] : to;
                att.lastTargets[k] = to;
                pins_.push_back({att.particles[k], from, to});
            }
            att.hasLast = true;
        }
    }
}

void RopeWorld::FindPairs(float travel) {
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
        hash_.Build(simplices_.data(), n, positions_.data(), radii_.data(), ropeOf_.data(), 2.0f * largest + within,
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
        const Collider& collider = colliders_[static_cast<std::size_t>(sc.collider)];
        sc.firstPair = static_cast<int>(colliderPairs_.size());
        auto consider = [&](int s) {
            const std::size_t p = static_cast<std::size_t>(simplices_[static_cast<std::size_t>(s)]);
            if (!CollisionFilter::CanCollide(filters_[p], collider.filter)) return;
            if (SurfaceDistance(collider.shape, positions_[p], nullptr) - radii_[p] > colliderReach + stepTravel_[p])
                return;
            colliderPairs_.push_back({s, static_cast<int>(p)});
        };
        glm::vec3 lo, hi;
        // The hash holds where particles were when it was built.
        const glm::vec3 pad(largest + colliderReach + travel + moved);
        if (!collider.shape.Bounds(lo, hi) ||
            !hash_.ForEachInBox(lo - pad, hi + pad, RopeTuning::kMaxCellsPerColliderQuery, consider))
            for (int s = 0; s < n; ++s) consider(s);
        sc.pairCount = static_cast<int>(colliderPairs_.size()) - sc.firstPair;
    }
}

void RopeWorld::Substep(float h, int substep) {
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

void RopeWorld::ProjectElements() {
    // Every other element first, then the rest: the elements of one pass
    // share no particle, so their projections overlap in the processor
    // instead of waiting on each other down the rope. The order is the same
    // in every substep: an order that changed would move the leftover error
    // of a taut rope from place to place, and that shaking would become speed.
    for (const Rope& rope : ropes_) {
        if (!rope.live) continue;
        const RopeElement* els = rope.elements.data();
        const std::size_t count = rope.elements.size();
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

void RopeWorld::GatherLeashes() {
    leashes_.clear();
    for (const Rope& rope : ropes_) {
        if (!rope.live) continue;
        for (const RopeElement& e : rope.elements) {
            const bool heldA = stepInvMasses_[static_cast<std::size_t>(e.particle1)] <= 0.0f;
            const bool heldB = stepInvMasses_[static_cast<std::size_t>(e.particle2)] <= 0.0f;
            if (heldA != heldB) leashes_.push_back(heldA ? e : RopeElement{e.particle2, e.particle1, e.restLength});
        }
    }
}

void RopeWorld::ProjectLeashes() {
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

void RopeWorld::ProjectParticlePairs() {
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

void RopeWorld::ProjectColliderPairs() {
    for (const StepCollider& sc : stepColliders_) {
        const ColliderPair* pairs = colliderPairs_.data() + sc.firstPair;
        const ColliderShape& shape = colliders_[static_cast<std::size_t>(sc.collider)].shape;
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

void RopeWorld::BuildReports() {
    particleContacts_.clear();
    colliderContacts_.clear();
    for (const NearPair& pair : nearPairs_) {
        const std::size_t a = static_cast<std::size_t>(pair.particleA), b = static_cast<std::size_t>(pair.particleB);
        if (!ropes_[static_cast<std::size_t>(ropeOf_[a])].reportsContacts ||
            !ropes_[static_cast<std::size_t>(ropeOf_[b])].reportsContacts)
            continue;
        const float gap = glm::distance(positions_[a], positions_[b]) - radii_[a] - radii_[b];
        if (gap <= RopeTuning::kContactMargin) particleContacts_.push_back({pair.simplexA, pair.simplexB, gap});
    }
    for (const StepCollider& sc : stepColliders_) {
        const Collider& collider = colliders_[static_cast<std::size_t>(sc.collider)];
        const ColliderPair* pairs = colliderPairs_.data() + sc.firstPair;
        for (int k = 0; k < sc.pairCount; ++k) {
            const std::size_t p = static_cast<std::size_t>(pairs[k].particle);
            const float gap = SurfaceDistance(collider.shape, positions_[p], nullptr) - radii_[p];
            if (gap <= RopeTuning::kContactMargin) colliderContacts_.push_back({pairs[k].simplex, collider.body, gap});
        }
    }
}

// ------------------------------------------------------------------ queries

bool RopeWorld::Raycast(const glm::vec3& o, const glm::vec3& d, std::uint32_t filter, float maxDistance,
                        float thickness, RopeRayHit& hit) const {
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

std::size_t RopeWorld::AllocatedBytes() const {
    std::size_t bytes = Bytes(ropes_) + Bytes(attachments_) + Bytes(colliders_) + Bytes(freeRanges_) +
                        Bytes(positions_) + Bytes(prevPositions_) + Bytes(velocities_) + Bytes(invMasses_) +
                        Bytes(radii_) + Bytes(filters_) + Bytes(colors_) + Bytes(ropeOf_) + Bytes(simplices_) +
                        Bytes(stepInvMasses_) + Bytes(stepTravel_) + Bytes(stepColliders_) + Bytes(pins_) +
                        Bytes(leashes_) + Bytes(nearPairs_) + Bytes(builtPositions_) + Bytes(contactPairs_) +
                        Bytes(colliderPairs_) + Bytes(particleContacts_) + Bytes(colliderContacts_) +
                        hash_.AllocatedBytes();
    for (const Rope& rope : ropes_)
        bytes += Bytes(rope.particleIndices) + Bytes(rope.active) + Bytes(rope.pool) + Bytes(rope.elements) +
                 Bytes(rope.attachments);
    for (const Attachment& att : attachments_)
        bytes += Bytes(att.particles) + Bytes(att.offsets) + Bytes(att.lastTargets);
    return bytes;
}

} // namespace engine
