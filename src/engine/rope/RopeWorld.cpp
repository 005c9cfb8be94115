#include "engine/rope/RopeWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vector_relational.hpp>

#include "engine/core/Log.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/rope/RopeSweeps.h"
#include "engine/rope/RopeTuning.h"

namespace engine {

namespace {

// Whether a lies below b (or level with it) on every axis.
inline bool BelowOrLevel(const glm::vec3& a, const glm::vec3& b) { return a.x <= b.x && a.y <= b.y && a.z <= b.z; }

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

// The squared-distance test before a contact's exact gap is taken lets
// pairs this share past the margin through, so that rounding in the square
// never drops a pair the exact test keeps (dimensionless).
constexpr float kReportSlack = 1.0001f;

// How much nearer than the sum of its radius, skin and reach a particle's
// binned point is taken for a collider's candidate (units): well above the
// rounding of a distance on a board, well below a particle's size.
constexpr float kCandidateSlack = 1e-3f;

// Times a particle laid on the others is raised again when it comes to sink
// into one above the one it left: ropes lie at most this many deep on a
// board, and a particle still sinking after that settles by its contacts.
constexpr int kRaisePasses = 4;

// linkRest_ where no element joins a slot to the next one.
constexpr float kNoLink = -1.0f;
// Slots past the last one that every per-slot array holds: a sweep over
// elements reads two registers' worth of slots at a time and may run that
// far off the end.
constexpr int kSweepOverrun = 2 * kWidestSweep;

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Finite(const ColliderShape& shape) {
    return Finite(shape.center) && Finite(shape.halfExtents) && Finite(shape.axis) && std::isfinite(shape.radius) &&
           std::isfinite(shape.halfHeight) && std::isfinite(shape.rotation.w) && std::isfinite(shape.rotation.x) &&
           std::isfinite(shape.rotation.y) && std::isfinite(shape.rotation.z);
}

} // namespace

// ------------------------------------------------------------ ropes in and out

template <typename F>
void RopeWorld::ForEachParticleArray(F&& f) {
    f(x_);
    f(y_);
    f(z_);
    f(px_);
    f(py_);
    f(pz_);
    f(vx_);
    f(vy_);
    f(vz_);
    f(invMass_);
    f(radius_);
    f(filter_);
    f(color_);
    f(ropeOfSlot_);
    f(particleOfSlot_);
}

glm::vec3 RopeWorld::PositionAt(int slot) const {
    const std::size_t s = static_cast<std::size_t>(slot);
    return {x_[s], y_[s], z_[s]};
}

void RopeWorld::SetPositionAt(int slot, const glm::vec3& p) {
    const std::size_t s = static_cast<std::size_t>(slot);
    x_[s] = p.x;
    y_[s] = p.y;
    z_[s] = p.z;
}

void RopeWorld::EnsureSlots(int count) {
    if (slotCount_ >= count) return;
    const std::size_t n = static_cast<std::size_t>(count + kSweepOverrun);
    ForEachParticleArray([n](auto& v) { v.resize(n); });
    // A fresh slot belongs to no rope and holds the particle of its own index.
    for (int s = slotCount_; s < count + kSweepOverrun; ++s) {
        const std::size_t i = static_cast<std::size_t>(s);
        ropeOfSlot_[i] = -1;
        particleOfSlot_[i] = s;
        color_[i] = glm::vec4(1.0f);
    }
    linkRest_.resize(n, kNoLink);
    stepInvMass_.resize(n, 0.0f);
    stepTravel_.resize(n, 0.0f);
    simplexOfSlot_.resize(n, -1);
    slotOf_.resize(static_cast<std::size_t>(count));
    for (int p = slotCount_; p < count; ++p) slotOf_[static_cast<std::size_t>(p)] = p;
    slotCount_ = count;
}

void RopeWorld::RotateSlotsUp(int from, int to) {
    if (to <= from) return;
    ForEachParticleArray([from, to](auto& v) {
        std::rotate(v.begin() + from, v.begin() + to, v.begin() + to + 1);
    });
    for (int s = from; s <= to; ++s) slotOf_[static_cast<std::size_t>(particleOfSlot_[static_cast<std::size_t>(s)])] = s;
}

void RopeWorld::RotateSlotsDown(int from, int to) {
    if (to <= from) return;
    ForEachParticleArray([from, to](auto& v) {
        std::rotate(v.begin() + from, v.begin() + from + 1, v.begin() + to + 1);
    });
    for (int s = from; s <= to; ++s) slotOf_[static_cast<std::size_t>(particleOfSlot_[static_cast<std::size_t>(s)])] = s;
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
    int first = slotCount_;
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
    for (int k = 0; k < count; ++k)
        if (!Finite(glm::vec3(toSolver * glm::vec4(bp.positions()[static_cast<std::size_t>(k)], 1.0f)))) {
            Log::Error("Rope world: a rope whose particle " + std::to_string(k) +
                       " would lie at a non-finite position is not loaded");
            return {};
        }
    const int capacity = count + bp.pooledParticles;
    const int first = AllocateSlots(capacity);

    int handle = -1;
    for (std::size_t i = 0; i < ropes_.size() && handle < 0; ++i)
        if (!ropes_[i].live) handle = static_cast<int>(i);
    if (handle < 0) {
        handle = static_cast<int>(ropes_.size());
        ropes_.emplace_back();
    }
    Rope& rope = ropes_[static_cast<std::size_t>(handle)];
    rope.live = true;
    rope.firstSlot = first;
    rope.capacity = capacity;
    rope.activeCount = count;
    rope.spacing = bp.interParticleDistance();
    rope.cursor = 0;
    rope.reportsContacts = true;
    rope.filter = filter;
    rope.particleIndices.resize(static_cast<std::size_t>(capacity));
    rope.pool.clear();
    rope.pool.reserve(static_cast<std::size_t>(bp.pooledParticles));
    for (int k = capacity - 1; k >= count; --k) rope.pool.push_back(k);
    rope.attachments.clear();

    // Particle k of the rope sits in slot first + k: the blueprint's in path
    // order (its chain), then the spares.
    for (int k = 0; k < capacity; ++k) {
        const std::size_t i = static_cast<std::size_t>(first + k);
        rope.particleIndices[static_cast<std::size_t>(k)] = first + k;
        slotOf_[i] = first + k;
        particleOfSlot_[i] = first + k;
        ropeOfSlot_[i] = handle;
        vx_[i] = vy_[i] = vz_[i] = 0.0f;
        glm::vec3 p(0.0f);
        if (k < count) {
            const std::size_t b = static_cast<std::size_t>(k);
            p = glm::vec3(toSolver * glm::vec4(bp.positions()[b], 1.0f));
            invMass_[i] = bp.invMasses()[b];
            radius_[i] = bp.radii()[b];
            filter_[i] = filter ? *filter : bp.filters()[b];
            color_[i] = bp.colors()[b];
        } else {
            invMass_[i] = 0.0f;
            radius_[i] = 0.0f;
            filter_[i] = filter ? *filter : 0u;
            color_[i] = glm::vec4(1.0f);
        }
        x_[i] = px_[i] = p.x;
        y_[i] = py_[i] = p.y;
        z_[i] = pz_[i] = p.z;
    }

    rope.elements.clear();
    rope.elements.reserve(static_cast<std::size_t>(std::max(capacity - 1, 1)));
    for (const RopeElement& e : bp.elements())
        rope.elements.push_back({e.particle1 + first, e.particle2 + first, e.restLength});
    rope.restLength = bp.restLength();
    RebuildLinks(rope);
    RebuildSimplices();
    return RopeHandle{handle};
}

void RopeWorld::RemoveRope(RopeHandle handle) {
    if (!Contains(handle)) return;
    Rope& rope = RopeAt(handle);
    for (int a : rope.attachments) attachments_[static_cast<std::size_t>(a)] = Attachment{};
    const int first = rope.firstSlot;
    for (int k = 0; k < rope.capacity; ++k) {
        const std::size_t i = static_cast<std::size_t>(first + k);
        slotOf_[i] = first + k;
        particleOfSlot_[i] = first + k;
        ropeOfSlot_[i] = -1;
        invMass_[i] = 0.0f;
        vx_[i] = vy_[i] = vz_[i] = 0.0f;
        linkRest_[i] = kNoLink;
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
    ++linksVersion_;
    ++particleFiltersVersion_;
    simplices_.clear();
    simplexSlots_.clear();
    std::fill(simplexOfSlot_.begin(), simplexOfSlot_.end(), -1);
    // Rope by rope, each rope's in particle index order: the blueprint's,
    // then the spares the cursor has taken.
    for (const Rope& rope : ropes_) {
        if (!rope.live) continue;
        for (const int particle : rope.particleIndices) {
            const int s = SlotOf(particle);
            if (s >= rope.firstSlot + rope.activeCount) continue;
            simplexOfSlot_[static_cast<std::size_t>(s)] = static_cast<int>(simplices_.size());
            simplices_.push_back(particle);
            simplexSlots_.push_back(s);
        }
    }
}

void RopeWorld::RebuildLinks(const Rope& rope) {
    ++linksVersion_;
    const auto begin = linkRest_.begin() + rope.firstSlot;
    std::fill(begin, begin + rope.capacity, kNoLink);
    // Every element joins a particle to the next one along the chain.
    for (const RopeElement& e : rope.elements) linkRest_[static_cast<std::size_t>(SlotOf(e.particle1))] = e.restLength;
}

RopeHandle RopeWorld::ropeOfParticle(int particle) const {
    if (particle < 0 || particle >= slotCount_) return {};
    return RopeHandle{ropeOfSlot_[static_cast<std::size_t>(SlotOf(particle))]};
}

// ------------------------------------------------------------ rope queries

float RopeWorld::restLength(RopeHandle rope) const { return Contains(rope) ? RopeAt(rope).restLength : 0.0f; }

float RopeWorld::CalculateLength(RopeHandle rope) const {
    if (!Contains(rope)) return 0.0f;
    float length = 0.0f;
    for (const RopeElement& e : RopeAt(rope).elements)
        length += glm::distance(PositionAt(SlotOf(e.particle1)), PositionAt(SlotOf(e.particle2)));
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
    return ownIndex >= 0 && ownIndex < rope.capacity && SlotOf(rope.firstSlot + ownIndex) < rope.firstSlot + rope.activeCount;
}

void RopeWorld::SetFilter(RopeHandle handle, std::uint32_t filter) {
    if (!Contains(handle)) return;
    Rope& rope = RopeAt(handle);
    rope.filter = filter;
    for (int s = rope.firstSlot; s < rope.firstSlot + rope.capacity; ++s) filter_[static_cast<std::size_t>(s)] = filter;
    ++particleFiltersVersion_;
}

void RopeWorld::ReplaceFilter(RopeHandle handle, std::uint32_t from, std::uint32_t to) {
    if (!Contains(handle)) return;
    Rope& rope = RopeAt(handle);
    if (rope.filter == from) rope.filter = to;
    for (int s = rope.firstSlot; s < rope.firstSlot + rope.capacity; ++s)
        if (std::uint32_t& filter = filter_[static_cast<std::size_t>(s)]; filter == from) filter = to;
    ++particleFiltersVersion_;
}

int RopeWorld::RaiseOutOfOthers(RopeHandle handle, std::uint32_t filter, std::uint32_t categories,
                                const glm::vec3& up) {
    if (!Contains(handle)) return 0;
    const float upLength = glm::length(up);
    if (!(upLength > 0.0f)) return 0;
    const glm::vec3 u = up / upLength;
    const Rope& rope = RopeAt(handle);
    int raised = 0;
    for (int s = rope.firstSlot; s < rope.firstSlot + rope.activeCount; ++s) {
        const std::size_t a = static_cast<std::size_t>(s);
        if (filter_[a] != filter) continue;
        bool moved = false;
        // A particle lifted off one may come to sink into one lying on it.
        for (int pass = 0; pass < kRaisePasses; ++pass) {
            float lift = 0.0f;
            const glm::vec3 p = PositionAt(s);
            for (const Rope& other : ropes_) {
                if (!other.live || &other == &rope) continue;
                for (int t = other.firstSlot; t < other.firstSlot + other.activeCount; ++t) {
                    const std::size_t b = static_cast<std::size_t>(t);
                    if ((CollisionFilter::Category(filter_[b]) & categories) == 0 ||
                        !CollisionFilter::CanCollide(filter_[a], filter_[b]))
                        continue;
                    const glm::vec3 d = p - PositionAt(t);
                    const float reach = radius_[a] + radius_[b];
                    if (glm::dot(d, d) >= reach * reach) continue;
                    // Height above the other particle's centre along up, and
                    // the height at which the two just touch.
                    const float along = glm::dot(d, u);
                    const glm::vec3 side = d - along * u;
                    const float touch = std::sqrt(std::max(reach * reach - glm::dot(side, side), 0.0f));
                    lift = std::max(lift, touch - along);
                }
            }
            if (lift <= 0.0f) break;
            const glm::vec3 to = p + u * lift;
            SetPositionAt(s, to);
            px_[a] = to.x;
            py_[a] = to.y;
            pz_[a] = to.z;
            moved = true;
        }
        if (moved) ++raised;
    }
    return raised;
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
    RebuildLinks(rope);
    return true;
}

// ------------------------------------------------------------ length cursor

void RopeWorld::SetCursor(RopeHandle handle, float mu) {
    if (!Contains(handle)) return;
    Rope& rope = RopeAt(handle);
    const int count = static_cast<int>(rope.elements.size());
    if (!std::isfinite(mu)) return;  // the cursor stays where it was
    rope.cursor = count == 0 ? 0 : std::clamp(static_cast<int>(std::floor(mu * float(count))), 0, count - 1);
}

int RopeWorld::cursorElement(RopeHandle rope) const { return Contains(rope) ? RopeAt(rope).cursor : 0; }

int RopeWorld::TakePooled(Rope& rope) {
    if (rope.pool.empty()) return -1;
    const int k = rope.pool.back();
    rope.pool.pop_back();
    // Into the first spare slot, which becomes the last active one.
    const int at = SlotOf(rope.firstSlot + k), last = rope.firstSlot + rope.activeCount;
    RotateSlotsUp(last, at);
    ++rope.activeCount;
    return k;
}

void RopeWorld::ReturnToPool(Rope& rope, int ownIndex) {
    if (ownIndex < 0 || ownIndex >= rope.capacity) return;
    const int particle = rope.particleIndices[static_cast<std::size_t>(ownIndex)];
    if (SlotOf(particle) >= rope.firstSlot + rope.activeCount) return;
    // Out of the chain: the particles after it close up.
    RotateSlotsDown(SlotOf(particle), rope.firstSlot + rope.activeCount - 1);
    --rope.activeCount;
    rope.pool.push_back(ownIndex);
    ForgetParticle(rope, particle);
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
            if (rope.pool.empty()) {
                // No spares left: the rope is as long as its particles can
                // make it. An element left longer than the spacing would keep
                // the rope stretched, and a length control that answers the
                // stretch by asking for more would grow it without end.
                elements[c].restLength = spacing;
                break;
            }
            RopeElement& e = elements[c];
            // The new particle goes into the chain right after the element's first.
            const int own = TakePooled(rope);
            const int n = rope.particleIndices[static_cast<std::size_t>(own)];
            RotateSlotsUp(SlotOf(e.particle1) + 1, SlotOf(n));
            const std::size_t a = static_cast<std::size_t>(SlotOf(e.particle1));
            const std::size_t b = static_cast<std::size_t>(SlotOf(e.particle2));
            const std::size_t m = static_cast<std::size_t>(SlotOf(n));
            const float nearPart = e.restLength - spacing;
            const float share = e.restLength > 0.0f ? nearPart / e.restLength : 0.0f;
            const glm::vec3 pa = PositionAt(static_cast<int>(a)), pb = PositionAt(static_cast<int>(b));
            const glm::vec3 p = pa + (pb - pa) * share;
            const glm::vec3 va(vx_[a], vy_[a], vz_[a]), vb(vx_[b], vy_[b], vz_[b]);
            const glm::vec3 v = va + (vb - va) * share;
            SetPositionAt(static_cast<int>(m), p);
            px_[m] = p.x;
            py_[m] = p.y;
            pz_[m] = p.z;
            vx_[m] = v.x;
            vy_[m] = v.y;
            vz_[m] = v.z;
            invMass_[m] = invMass_[a];
            radius_[m] = radius_[a];
            color_[m] = color_[a];
            filter_[m] = rope.filter ? *rope.filter : filter_[a];
            const int far = e.particle2;
            e.particle2 = n;
            e.restLength = nearPart;
            elements.insert(elements.begin() + static_cast<std::ptrdiff_t>(c + 1), {n, far, spacing});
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
            ReturnToPool(rope, absorbed - rope.firstSlot);
            particlesChanged = true;
        }
        elements[c].restLength = std::max(length, 0.0f);
    }

    float rest = 0.0f;
    for (const RopeElement& e : elements) rest += e.restLength;
    rope.restLength = rest;
    RebuildLinks(rope);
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
    att.refusing = false;
    att.targetToSolver = glm::mat4(1.0f);
    att.particles.clear();
    att.offsets.clear();
    att.lastTargets.clear();
    for (int own : ownParticles) {
        if (!IsParticleActive(handle, own)) continue;
        const int particle = rope.particleIndices[static_cast<std::size_t>(own)];
        const glm::vec3 p = PositionAt(SlotOf(particle));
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
    // A collider that is nowhere collides with nothing until it is given a place.
    colliders_.push_back({ColliderShape{}, 0u, body});
    const ColliderHandle handle{static_cast<int>(colliders_.size()) - 1};
    SetCollider(handle, shape, filter);
    return handle;
}

void RopeWorld::SetCollider(ColliderHandle handle, const ColliderShape& shape, std::uint32_t filter) {
    if (handle.index < 0 || handle.index >= colliderCount()) return;
    Collider& c = colliders_[static_cast<std::size_t>(handle.index)];
    if (!Finite(shape)) {
        if (!c.refusing)
            Log::Error("Rope world: collider " + std::to_string(c.body) +
                       " was given a non-finite shape; it stays where it was");
        c.refusing = true;
        return;
    }
    c.refusing = false;
    c.shape = shape;
    c.filter = filter;
    c.bounded = shape.Bounds(c.lo, c.hi);
    c.candidatesFound = false;
}

void RopeWorld::ClearColliders() { colliders_.clear(); }

// ------------------------------------------------------------------ stepping

void RopeWorld::Step(float dt, const glm::vec3& gravity) {
    if (!(dt > 0.0f)) return;
    if (!std::isfinite(dt) || !Finite(gravity)) {
        if (!refusingGravity_) Log::Error("Rope world: a step with a non-finite time or gravity is not taken");
        refusingGravity_ = true;
        return;
    }
    refusingGravity_ = false;
    stepGravity_ = gravity;
    sweepRopes_.clear();
    for (const Rope& rope : ropes_)
        if (rope.live) sweepRopes_.push_back({rope.firstSlot, rope.firstSlot + rope.activeCount});
    GatherStepColliders();

    // How far each particle can get this step: its speed and what gravity
    // adds, or what its pin moves by, no more than the speed limit allows.
    const float limit = RopeTuning::kMaxParticleSpeed * dt;
    const float fall = glm::length(stepGravity_) * dt * dt;
    Sweeps().stepTravel({vx_.data(), vy_.data(), vz_.data(), invMass_.data(), stepInvMass_.data(), stepTravel_.data()},
                        sweepRopes_.data(), static_cast<int>(sweepRopes_.size()), dt, fall, limit);
    GatherPins();
    for (const Pin& pin : pins_) {
        const std::size_t p = static_cast<std::size_t>(pin.slot);
        stepInvMass_[p] = 0.0f;
        const float t = std::min(std::max(stepTravel_[p], glm::distance(pin.from, pin.to)), limit);
        stepTravel_[p] = t;
    }
    GatherLeashes();
    FindPairs();
    // What every pass over the elements needs, for this step's held particles.
    const std::size_t coefficients = static_cast<std::size_t>(
        ElementCoefficients(static_cast<int>(simplexSlots_.size()), static_cast<int>(sweepRopes_.size())));
    if (elementCoefficients_.size() < coefficients) elementCoefficients_.resize(coefficients);
    Sweeps().prepareElements(SweepData(), sweepRopes_.data(), static_cast<int>(sweepRopes_.size()),
                             1.0f - RopeTuning::kGather, elementCoefficients_.data());

    const float h = dt / RopeTuning::kSubsteps;
    for (int s = 0; s < RopeTuning::kSubsteps; ++s) Substep(h, s);

    BuildReports();
}

void RopeWorld::GatherStepColliders() {
    stepColliders_.clear();
    int planes = 0;
    for (std::size_t c = 0; c < colliders_.size(); ++c) {
        const Collider& collider = colliders_[c];
        if (CollisionFilter::Category(collider.filter) == 0) continue;
        StepCollider sc{static_cast<int>(c)};
        if (collider.shape.type == ColliderType::Plane) {
            sc.plane = planes++;
            if (planeFilters_.size() < static_cast<std::size_t>(planes)) {
                planeFilters_.emplace_back();
                planeFiltersFor_.push_back({0u, -1});
            }
            // The row stands while neither the plane's filter nor the particles' changed.
            PlaneFilterKey& key = planeFiltersFor_[static_cast<std::size_t>(sc.plane)];
            std::vector<float>& collides = planeFilters_[static_cast<std::size_t>(sc.plane)];
            const bool current = key.filter == collider.filter && key.version == particleFiltersVersion_ &&
                                 collides.size() == filter_.size();
            key = {collider.filter, particleFiltersVersion_};
            collides.resize(filter_.size());
            if (!current)
                for (const int slot : simplexSlots_) {
                    const std::size_t i = static_cast<std::size_t>(slot);
                    collides[i] = CollisionFilter::CanCollide(filter_[i], collider.filter) ? 1.0f : 0.0f;
                }
        }
        stepColliders_.push_back(sc);
    }
}

void RopeWorld::GatherPins() {
    pins_.clear();
    for (const Rope& rope : ropes_) {
        if (!rope.live) continue;
        for (int a : rope.attachments) {
            Attachment& att = attachments_[static_cast<std::size_t>(a)];
            if (!att.hasTarget) continue;
            bool refused = false;
            for (std::size_t k = 0; k < att.particles.size(); ++k) {
                glm::vec3 to = glm::vec3(att.targetToSolver * glm::vec4(att.offsets[k], 1.0f));
                if (!Finite(to)) {
                    // Held where it was last pinned (where it was when the
                    // attachment was made, before a first target).
                    to = att.lastTargets[k];
                    refused = true;
                }
                const glm::vec3 from = att.hasLast ? att.lastTargets[k] : to;
                att.lastTargets[k] = to;
                pins_.push_back({SlotOf(att.particles[k]), from, to});
            }
            if (refused && !att.refusing)
                Log::Error("Rope world: attachment " + std::to_string(a) +
                           " was given a non-finite target; its particles stay pinned where they were");
            att.refusing = refused;
            att.hasLast = true;
        }
    }
}

void RopeWorld::GatherLeashes() {
    // Which particles are held changes only with the pins or the ropes.
    const bool samePins = leashPins_.size() == pins_.size() &&
                          std::equal(pins_.begin(), pins_.end(), leashPins_.begin(),
                                     [](const Pin& pin, int slot) { return pin.slot == slot; });
    if (samePins && leashesVersion_ == linksVersion_) return;
    leashesVersion_ = linksVersion_;
    leashPins_.clear();
    for (const Pin& pin : pins_) leashPins_.push_back(pin.slot);
    leashes_.clear();
    for (const Rope& rope : ropes_) {
        if (!rope.live) continue;
        for (const RopeElement& e : rope.elements) {
            const int a = SlotOf(e.particle1), b = SlotOf(e.particle2);
            const bool heldA = stepInvMass_[static_cast<std::size_t>(a)] <= 0.0f;
            const bool heldB = stepInvMass_[static_cast<std::size_t>(b)] <= 0.0f;
            if (heldA != heldB) leashes_.push_back(heldA ? Leash{a, b, e.restLength} : Leash{b, a, e.restLength});
        }
    }
}

void RopeWorld::NearPairs::Clear() {
    ++version;
    simplexA.clear();
    simplexB.clear();
    slotA.clear();
    slotB.clear();
    distance2.clear();
    radii.clear();
}

void RopeWorld::NearPairs::Add(int simplexOfA, int simplexOfB, int a, int b, float d2, float sumOfRadii) {
    ++version;
    simplexA.push_back(simplexOfA);
    simplexB.push_back(simplexOfB);
    slotA.push_back(a);
    slotB.push_back(b);
    distance2.push_back(d2);
    radii.push_back(sumOfRadii);
}

template <typename Drop>
std::size_t RopeWorld::NearPairs::RemoveIf(std::size_t from, Drop&& drop) {
    ++version;
    const std::size_t n = slotA.size();
    // The pairs before the first that goes stay where they are.
    std::size_t kept = std::min(from, n);
    while (kept < n && !drop(slotA[kept], slotB[kept])) ++kept;
    const std::size_t firstGone = kept;
    for (std::size_t k = kept; k < n; ++k) {
        if (drop(slotA[k], slotB[k])) continue;
        simplexA[kept] = simplexA[k];
        simplexB[kept] = simplexB[k];
        slotA[kept] = slotA[k];
        slotB[kept] = slotB[k];
        distance2[kept] = distance2[k];
        radii[kept] = radii[k];
        ++kept;
    }
    simplexA.resize(kept);
    simplexB.resize(kept);
    slotA.resize(kept);
    slotB.resize(kept);
    distance2.resize(kept);
    radii.resize(kept);
    return firstGone;
}

PairArrays RopeWorld::NearPairs::Arrays() {
    return {slotA.data(), slotB.data(), radii.data(), distance2.data(), size()};
}

std::size_t RopeWorld::NearPairs::AllocatedBytes() const {
    return Bytes(simplexA) + Bytes(simplexB) + Bytes(slotA) + Bytes(slotB) + Bytes(distance2) + Bytes(radii);
}

void RopeWorld::UpdateNearPairs() {
    // Which particles may leave their skin during this step: those whose
    // distance from where they were binned and travel this step add up to more.
    movers_.clear();
    float largestRadius = 0.0f;
    // The largest skin of the particles that stay binned where they are.
    float largestSkinKept = 0.0f;
    if (nearPairsValid_) {
        // At rest nobody moves: a sweep lists those who may (a knot
        // dragged in play moves a rope or two of the board), by slot.
        if (listedSlots_.size() < simplexSlots_.size()) {
            listedSlots_.resize(simplexSlots_.size());
            movers_.reserve(simplexSlots_.size());
        }
        const int movers = Sweeps().listMovers({x_.data(), y_.data(), z_.data(), ax_.data(), ay_.data(), az_.data(),
                                                skin_.data(), stepTravel_.data(), radius_.data()},
                                               sweepRopes_.data(), static_cast<int>(sweepRopes_.size()),
                                               listedSlots_.data(), &largestRadius, &largestSkinKept);
        largestRadius_ = largestRadius;
        largestSkin_ = largestSkinKept;
        if (movers == 0) return;
        movers_.assign(listedSlots_.begin(), listedSlots_.begin() + movers);
        // They are binned in simplex order (a rope's simplices follow its
        // particle indices, which the length control may have put out of
        // slot order): the pairs found keep the order they always had.
        const auto bySimplex = [this](int a, int b) {
            return simplexOfSlot_[static_cast<std::size_t>(a)] < simplexOfSlot_[static_cast<std::size_t>(b)];
        };
        if (!std::is_sorted(movers_.begin(), movers_.end(), bySimplex))
            std::sort(movers_.begin(), movers_.end(), bySimplex);
    } else {
        for (const int s : simplexSlots_) {
            largestRadius = std::max(largestRadius, radius_[static_cast<std::size_t>(s)]);
            movers_.push_back(s);
        }
    }
    // Structure changed or the grid's cells are too narrow: bin everything again.
    const bool fromScratch = !nearPairsValid_ || largestRadius > gridLargestRadius_;
    if (fromScratch) {
        ++pairListBuilds_;
        movers_.clear();
        glm::vec3 lo(0.0f), hi(0.0f);
        for (std::size_t k = 0; k < simplexSlots_.size(); ++k) {
            const int s = simplexSlots_[k];
            const glm::vec3 p = PositionAt(s);
            lo = k == 0 ? p : glm::min(lo, p);
            hi = k == 0 ? p : glm::max(hi, p);
            movers_.push_back(s);
        }
        std::sort(movers_.begin(), movers_.end());
        grid_.Reset(lo, hi, 2.0f * largestRadius + RopeTuning::kContactMargin + RopeTuning::kNearPairSkin,
                    std::max(RopeTuning::kGridCellsPerParticle * static_cast<int>(simplexSlots_.size()),
                             RopeTuning::kMinGridCells),
                    slotCount_);
        gridLargestRadius_ = largestRadius;
        nearPairs_.Clear();
        nearPairsValid_ = true;
    } else {
        ++pairListUpdates_;
    }
    rebinnedParticles_ += static_cast<long long>(movers_.size());

    // A mover is binned where it is now, with a skin that covers this
    // step's travel and, if it keeps going, the next few.
    const std::size_t n = x_.size();
    if (ax_.size() < n) {
        ax_.resize(n);
        ay_.resize(n);
        az_.resize(n);
        skin_.resize(n);
        rebinning_.resize(n, 0);
        pairsFrom_.resize(n, 0);
    }
    for (const int s : movers_) {
        const std::size_t p = static_cast<std::size_t>(s);
        ax_[p] = x_[p];
        ay_[p] = y_[p];
        az_[p] = z_[p];
        skin_[p] = std::max(0.5f * RopeTuning::kNearPairSkin, RopeTuning::kSkinStepsAhead * stepTravel_[p]);
        rebinning_[p] = 1;
        if (fromScratch) grid_.Insert(s, PositionAt(s));
        else grid_.Move(s, PositionAt(s));
    }
    float largestSkin = fromScratch ? 0.0f : largestSkinKept;
    for (const int s : movers_) largestSkin = std::max(largestSkin, skin_[static_cast<std::size_t>(s)]);
    largestRadius_ = largestRadius;
    largestSkin_ = largestSkin;

    // Their old pairs go; their pairs as they are binned now come in. None
    // of the old ones lies before the first place a mover's pairs can start.
    if (!fromScratch) {
        int from = nearPairs_.size();
        for (const int s : movers_) from = std::min(from, pairsFrom_[static_cast<std::size_t>(s)]);
        const int firstGone = static_cast<int>(
            nearPairs_.RemoveIf(static_cast<std::size_t>(from), [this](int a, int b) {
                return (rebinning_[static_cast<std::size_t>(a)] | rebinning_[static_cast<std::size_t>(b)]) != 0;
            }));
        // The pairs past the first that went moved up, but not before it.
        for (int& at : pairsFrom_) at = std::min(at, firstGone);
    }
    const int added = nearPairs_.size();
    for (const int s : movers_) pairsFrom_[static_cast<std::size_t>(s)] = added;
    for (const int s : movers_) FindNearPairsOf(s, largestRadius, largestSkin);
    for (const int s : movers_) rebinning_[static_cast<std::size_t>(s)] = 0;
}

void RopeWorld::FindNearPairsOf(int slot, float largestRadius, float largestSkin) {
    const std::size_t a = static_cast<std::size_t>(slot);
    const glm::vec3 at(ax_[a], ay_[a], az_[a]);
    const float reach = radius_[a] + largestRadius + RopeTuning::kContactMargin + skin_[a] + largestSkin;
    const int rope = ropeOfSlot_[a];
    // The particles of other ropes in the cells near it are weighed without
    // a branch, then the pairs are made in the grid's order.
    if (foundSlots_.size() < static_cast<std::size_t>(slotCount_)) foundSlots_.resize(static_cast<std::size_t>(slotCount_));
    int* const found = foundSlots_.data();
    int count = 0;
    grid_.ForEachNear(at, reach, [&](int other) {
        const std::size_t b = static_cast<std::size_t>(other);
        // Its own rope's particles come in runs (a cell lists the latest
        // binned first): passed over at once.
        if (ropeOfSlot_[b] == rope) return;
        // A pair of two movers is found once, from its lower slot.
        const bool foundFromOther = rebinning_[b] && other < slot;
        const float within = radius_[a] + radius_[b] + RopeTuning::kContactMargin + skin_[a] + skin_[b];
        const glm::vec3 d = at - glm::vec3(ax_[b], ay_[b], az_[b]);
        const bool near = !(glm::dot(d, d) > within * within);
        found[count] = other;
        count += static_cast<int>(!foundFromOther & near);
    });
    if (count > RopeTuning::kMostNearPairsPerParticle) count = KeepNearest(at, found, count);
    for (int k = 0; k < count; ++k) {
        const int other = found[k];
        const std::size_t b = static_cast<std::size_t>(other);
        const int lo = std::min(slot, other), hi = std::max(slot, other);
        const glm::vec3 now = PositionAt(lo) - PositionAt(hi);
        nearPairs_.Add(simplexOfSlot_[static_cast<std::size_t>(lo)], simplexOfSlot_[static_cast<std::size_t>(hi)], lo,
                       hi, glm::dot(now, now), radius_[a] + radius_[b]);
    }
}

int RopeWorld::KeepNearest(const glm::vec3& at, int* found, int count) {
    // The distance below which the nearest lie, then those particles in the
    // order they were found (the ones at that very distance first come, first kept).
    foundDistances_.resize(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const std::size_t b = static_cast<std::size_t>(found[k]);
        const glm::vec3 d = at - glm::vec3(ax_[b], ay_[b], az_[b]);
        foundDistances_[static_cast<std::size_t>(k)] = glm::dot(d, d);
    }
    nearestDistances_.assign(foundDistances_.begin(), foundDistances_.end());
    const auto cut = nearestDistances_.begin() + (RopeTuning::kMostNearPairsPerParticle - 1);
    std::nth_element(nearestDistances_.begin(), cut, nearestDistances_.end());
    const float last = *cut;
    int below = 0;
    for (const float d2 : foundDistances_) below += static_cast<int>(d2 < last);
    int atLast = RopeTuning::kMostNearPairsPerParticle - below, kept = 0;
    for (int k = 0; k < count; ++k) {
        const float d2 = foundDistances_[static_cast<std::size_t>(k)];
        const bool keep = d2 < last || (d2 == last && atLast-- > 0);
        if (keep) found[kept++] = found[k];
    }
    return kept;
}

void RopeWorld::FindPairs() {
    colliderPairs_.clear();
    if (simplexSlots_.empty()) {
        nearPairs_.Clear();
        contactPairs_.Clear();
        contactPairsFiltersVersion_ = -1;
        return;
    }
    UpdateNearPairs();
    FindContactPairs();
    FindColliderPairs();
}

void RopeWorld::FindContactPairs() {
    // Pairs that may touch during this step and whose filters let them:
    // both particles may travel, towards each other.
    listedPairs_.resize(static_cast<std::size_t>(nearPairs_.size()));
    const int within = Sweeps().pairsWithinTravel(nearPairs_.Arrays(), stepTravel_.data(),
                                                  RopeTuning::kSpeculativeDistance, listedPairs_.data());
    // At rest the same pairs come within reach step after step: their
    // batches stand while the near pairs and the filters stay the same.
    const auto listed = listedPairs_.begin();
    if (contactPairsNearVersion_ == nearPairs_.version && contactPairsFiltersVersion_ == particleFiltersVersion_ &&
        std::equal(contactPairsFrom_.begin(), contactPairsFrom_.end(), listed, listed + within))
        return;
    const std::size_t count = static_cast<std::size_t>(within);
    if (contactPairsFrom_.capacity() < count) contactPairsFrom_.reserve(count + count / 2);
    contactPairsFrom_.assign(listed, listed + within);
    contactPairsNearVersion_ = nearPairs_.version;
    contactPairsFiltersVersion_ = particleFiltersVersion_;
    // A dragged rope's pairs go to the end of the near pairs: the pairs
    // before the first that is not as it was the last time keep their
    // batches, and the rest are laid out again.
    const auto pairAt = [this, listed](int k, int& a, int& b) {
        const std::size_t i = static_cast<std::size_t>(listed[k]);
        a = nearPairs_.slotA[i];
        b = nearPairs_.slotB[i];
        return CollisionFilter::CanCollide(filter_[static_cast<std::size_t>(a)], filter_[static_cast<std::size_t>(b)]);
    };
    int k = 0, kept = 0;
    for (int a, b; k < within; ++k) {
        if (!pairAt(k, a, b)) continue;
        if (!contactPairs_.Holds(kept, a, b, nearPairs_.radii[static_cast<std::size_t>(listed[k])])) break;
        ++kept;
    }
    // Taking most of them back costs more than laying them all out afresh.
    if (kept < contactPairs_.pairs() / 3) {
        contactPairs_.Clear();
        k = 0;
    } else {
        contactPairs_.KeepFirst(kept);
    }
    for (int a, b; k < within; ++k)
        if (pairAt(k, a, b)) contactPairs_.Add(a, b, nearPairs_.radii[static_cast<std::size_t>(listed[k])]);
}

void RopeWorld::FindColliderCandidates() {
    // A particle binned at a with a skin can only be found within the
    // collider's reach this step (see FindColliderPairs) when a lies within
    // its radius, skin and that reach of the collider: the gap to a convex
    // shape changes no faster than the particle moves.
    constexpr float kReach = RopeTuning::kContactMargin + RopeTuning::kSpeculativeDistance + kCandidateSlack;
    constexpr std::size_t kCandidatesRoom = 64;
    if (candidatesOf_.size() < colliders_.size()) candidatesOf_.resize(colliders_.size());
    if (candidatesGridBuild_ != pairListBuilds_ || candidatesFiltersVersion_ != particleFiltersVersion_) {
        // The grid was laid out afresh or the particle filters changed.
        for (Collider& c : colliders_) c.candidatesFound = false;
        candidatesGridBuild_ = pairListBuilds_;
        candidatesFiltersVersion_ = particleFiltersVersion_;
    } else if (!movers_.empty()) {
        // A collider's candidates go when one of them was binned again (its
        // place in the grid's order changed) or a particle binned again may
        // be one now.
        if (rebinStamp_.size() < x_.size()) rebinStamp_.resize(x_.size(), 0);
        ++rebinStampNow_;
        glm::vec3 moversLo(0.0f), moversHi(0.0f);
        for (std::size_t k = 0; k < movers_.size(); ++k) {
            const std::size_t p = static_cast<std::size_t>(movers_[k]);
            rebinStamp_[p] = rebinStampNow_;
            const glm::vec3 at(ax_[p], ay_[p], az_[p]);
            const glm::vec3 reach(radius_[p] + skin_[p] + kReach);
            moversLo = k == 0 ? at - reach : glm::min(moversLo, at - reach);
            moversHi = k == 0 ? at + reach : glm::max(moversHi, at + reach);
        }
        for (std::size_t i = 0; i < colliders_.size(); ++i) {
            Collider& c = colliders_[i];
            if (!c.candidatesFound) continue;
            bool stale = false;
            for (const int s : candidatesOf_[i])
                if (rebinStamp_[static_cast<std::size_t>(s)] == rebinStampNow_) {
                    stale = true;
                    break;
                }
            const bool moversNear = BelowOrLevel(moversLo, c.hi) && BelowOrLevel(c.lo, moversHi);
            for (std::size_t k = 0; !stale && moversNear && k < movers_.size(); ++k) {
                const std::size_t p = static_cast<std::size_t>(movers_[k]);
                const glm::vec3 at(ax_[p], ay_[p], az_[p]);
                const glm::vec3 reach(radius_[p] + skin_[p] + kReach);
                stale = BelowOrLevel(c.lo - reach, at) && BelowOrLevel(at, c.hi + reach);
            }
            if (stale) c.candidatesFound = false;
        }
    }

    // Colliders without candidates find them from the grid.
    const glm::vec3 pad(largestRadius_ + largestSkin_ + kReach);
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = colliders_[i];
        if (c.candidatesFound || !c.bounded || CollisionFilter::Category(c.filter) == 0) continue;
        std::vector<int>& candidates = candidatesOf_[i];
        candidates.clear();
        // Room for a knot's usual few, so that a moving one seldom allocates.
        if (candidates.capacity() < kCandidatesRoom) candidates.reserve(kCandidatesRoom);
        grid_.ForEachInBox(c.lo - pad, c.hi + pad, [&](int s) {
            const std::size_t p = static_cast<std::size_t>(s);
            if (!CollisionFilter::CanCollide(filter_[p], c.filter)) return;
            const glm::vec3 at(ax_[p], ay_[p], az_[p]);
            if (SurfaceDistance(c.shape, at, nullptr) - radius_[p] - skin_[p] > kReach) return;
            candidates.push_back(s);
        });
        c.candidatesFound = true;
    }
}

void RopeWorld::FindColliderPairs() {
    // The candidates of each bounded collider that may reach it during this
    // step: within the contact margin and the speculative distance of it,
    // after the particle's travel.
    FindColliderCandidates();
    const float colliderReach = RopeTuning::kContactMargin + RopeTuning::kSpeculativeDistance;
    for (StepCollider& sc : stepColliders_) {
        const Collider& collider = colliders_[static_cast<std::size_t>(sc.collider)];
        sc.firstPair = static_cast<int>(colliderPairs_.size());
        if (sc.plane >= 0 || !collider.bounded) continue;
        for (const int s : candidatesOf_[static_cast<std::size_t>(sc.collider)]) {
            const std::size_t p = static_cast<std::size_t>(s);
            if (SurfaceDistance(collider.shape, PositionAt(s), nullptr) - radius_[p] > colliderReach + stepTravel_[p])
                continue;
            colliderPairs_.push_back({simplexOfSlot_[p], s});
        }
        sc.pairCount = static_cast<int>(colliderPairs_.size()) - sc.firstPair;
    }
}

SweepArrays RopeWorld::SweepData() {
    return {x_.data(),  y_.data(),  z_.data(),  px_.data(),          py_.data(),       pz_.data(),
            vx_.data(), vy_.data(), vz_.data(), stepInvMass_.data(), linkRest_.data(), radius_.data()};
}

void RopeWorld::Substep(float h, int substep) {
    const RopeSweeps& sweeps = Sweeps();
    const SweepArrays arrays = SweepData();
    const SlotRange* ropes = sweepRopes_.data();
    const int ropeCount = static_cast<int>(sweepRopes_.size());
    sweeps.integrate(arrays, ropes, ropeCount, h, stepGravity_.x, stepGravity_.y, stepGravity_.z,
                     RopeTuning::kMaxParticleSpeed);
    const float along = float(substep + 1) / float(RopeTuning::kSubsteps);
    for (const Pin& pin : pins_) SetPositionAt(pin.slot, pin.from + (pin.to - pin.from) * along);

    for (int pass = 0; pass < RopeTuning::kElementPasses; ++pass)
        sweeps.projectElements(arrays, ropes, ropeCount, elementCoefficients_.data(),
                               kMinContactDistance * kMinContactDistance);
    ProjectParticlePairs();
    ProjectColliderPairs();
    ProjectLeashes();
    const float keep = std::max(0.0f, 1.0f - RopeTuning::kDamping * h);
    sweeps.deriveVelocities(arrays, ropes, ropeCount, (1.0f / h) * keep,
                            RopeTuning::kSleepSpeed * RopeTuning::kSleepSpeed);
}

void RopeWorld::ProjectLeashes() {
    // The particle next to a held one is kept on its leash after the
    // colliders had their say: what holds a rope (a knot) holds it firmly,
    // even where the holder's own collider would push the rope away.
    for (const Leash& leash : leashes_) {
        const glm::vec3 held = PositionAt(leash.held);
        const glm::vec3 d = PositionAt(leash.free) - held;
        const float len2 = glm::dot(d, d);
        if (len2 <= leash.length * leash.length || len2 < kMinContactDistance * kMinContactDistance) continue;
        SetPositionAt(leash.free, held + d * (leash.length / std::sqrt(len2)));
    }
}

void RopeWorld::ProjectParticlePairs() {
    if (contactPairs_.pairs() == 0) return;
    // Ropes laid on one another (a level may copy a rope onto itself) have
    // particles on one spot: the first of such a pair is lifted against
    // gravity (up, in a world without it), so a pile forms where the ropes
    // would otherwise stay merged, every particle near all the others.
    const float g2 = glm::dot(stepGravity_, stepGravity_);
    const glm::vec3 up = g2 > 0.0f ? -stepGravity_ / std::sqrt(g2) : glm::vec3(0.0f, 1.0f, 0.0f);
    const float apart[3] = {up.x, up.y, up.z};
    Sweeps().projectPairs(SweepData(), contactPairs_.Batches(), kMinContactDistance * kMinContactDistance, apart,
                          RopeTuning::kStaticFriction, RopeTuning::kDynamicFriction);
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
        const ColliderShape& shape = colliders_[static_cast<std::size_t>(sc.collider)].shape;
        if (sc.plane >= 0) {
            // The ground: one dot product per particle, with the same
            // arithmetic as ResolveAgainstCollider.
            Sweeps().projectOntoPlane(SweepData(), sweepRopes_.data(), static_cast<int>(sweepRopes_.size()),
                                      planeFilters_[static_cast<std::size_t>(sc.plane)].data(), shape.axis.x,
                                      shape.axis.y, shape.axis.z, glm::dot(shape.center, shape.axis),
                                      RopeTuning::kStaticFriction, RopeTuning::kDynamicFriction);
            continue;
        }
        const ColliderPair* pairs = colliderPairs_.data() + sc.firstPair;
        if (shape.type == ColliderType::Sphere) {
            // A knot: the gap first, the direction only for a particle inside.
            const glm::vec3 center = shape.center;
            for (int k = 0; k < sc.pairCount; ++k) {
                const int s = pairs[k].slot;
                const std::size_t p = static_cast<std::size_t>(s);
                if (stepInvMass_[p] <= 0.0f) continue;
                glm::vec3 x = PositionAt(s);
                const glm::vec3 d = x - center;
                const float len2 = glm::dot(d, d);
                glm::vec3 n;
                float gap;
                if (len2 > 0.0f) {
                    const float len = std::sqrt(len2);
                    gap = (len - shape.radius) - radius_[p];
                    if (gap >= 0.0f) continue;
                    n = d / len;
                } else {
                    gap = shape.SignedDistance(x, &n) - radius_[p];
                }
                ResolveAgainstCollider(x, glm::vec3(px_[p], py_[p], pz_[p]), n, -gap);
                SetPositionAt(s, x);
            }
            continue;
        }
        for (int k = 0; k < sc.pairCount; ++k) {
            const int s = pairs[k].slot;
            const std::size_t p = static_cast<std::size_t>(s);
            if (stepInvMass_[p] <= 0.0f) continue;
            glm::vec3 x = PositionAt(s);
            glm::vec3 n;
            const float gap = SurfaceDistance(shape, x, &n) - radius_[p];
            if (gap >= 0.0f) continue;
            ResolveAgainstCollider(x, glm::vec3(px_[p], py_[p], pz_[p]), n, -gap);
            SetPositionAt(s, x);
        }
    }
}

void RopeWorld::BuildReports() {
    // Each particle's place and radius side by side: the reports take them
    // a pair (or a particle) at a time, in no particular order.
    if (quads_.size() < 4 * x_.size()) quads_.resize(4 * x_.size());
    float* const q = quads_.data();
    for (const SlotRange& rope : sweepRopes_)
        for (int s = rope.first; s < rope.end; ++s) {
            const std::size_t p = static_cast<std::size_t>(s);
            q[4 * p] = x_[p];
            q[4 * p + 1] = y_[p];
            q[4 * p + 2] = z_[p];
            q[4 * p + 3] = radius_[p];
        }
    BuildParticleReports();
    BuildColliderReports();
}

void RopeWorld::BuildParticleReports() {
    particleContacts_.clear();
    // Most near pairs are not in contact: their squared distance tells
    // without a root (the slack keeps rounding from dropping a contact). The
    // distances stay with the pairs for the next step.
    const std::size_t pairs = static_cast<std::size_t>(nearPairs_.size());
    listedPairs_.resize(pairs);
    pairGaps_.resize(pairs);
    const int touching = Sweeps().measurePairs(quads_.data(), nearPairs_.Arrays(), RopeTuning::kContactMargin,
                                               kReportSlack, pairGaps_.data(), listedPairs_.data());
    bool everyRopeReports = true;
    for (const Rope& rope : ropes_) everyRopeReports = everyRopeReports && (!rope.live || rope.reportsContacts);
    if (everyRopeReports) {
        // Every pair touching is reported: written in place (with room to
        // spare when the list grows, so a board that keeps adding a contact
        // does not allocate on every step).
        const std::size_t count = static_cast<std::size_t>(touching);
        if (particleContacts_.capacity() < count) particleContacts_.reserve(count + count / 2);
        particleContacts_.resize(count);
        Contact* const out = particleContacts_.data();
        const int *const listed = listedPairs_.data(), *const simplexA = nearPairs_.simplexA.data(),
                         *const simplexB = nearPairs_.simplexB.data();
        const float* const gaps = pairGaps_.data();
        for (int k = 0; k < touching; ++k) {
            const int i = listed[k];
            out[k] = {simplexA[i], simplexB[i], gaps[i]};
        }
        return;
    }
    for (int k = 0; k < touching; ++k) {
        const std::size_t i = static_cast<std::size_t>(listedPairs_[static_cast<std::size_t>(k)]);
        const std::size_t a = static_cast<std::size_t>(nearPairs_.slotA[i]);
        const std::size_t b = static_cast<std::size_t>(nearPairs_.slotB[i]);
        if (!ropes_[static_cast<std::size_t>(ropeOfSlot_[a])].reportsContacts ||
            !ropes_[static_cast<std::size_t>(ropeOfSlot_[b])].reportsContacts)
            continue;
        particleContacts_.push_back({nearPairs_.simplexA[i], nearPairs_.simplexB[i], pairGaps_[i]});
    }
}

void RopeWorld::BuildColliderReports() {
    colliderContacts_.clear();
    for (const StepCollider& sc : stepColliders_) {
        const Collider& collider = colliders_[static_cast<std::size_t>(sc.collider)];
        if (sc.plane >= 0) {
            // The ground: every particle its filter lets touch it, with the
            // plane's own arithmetic (SurfaceDistance) held out of the loop.
            const float* collides = planeFilters_[static_cast<std::size_t>(sc.plane)].data();
            const glm::vec3 point = collider.shape.center, normal = collider.shape.axis;
            const int n = static_cast<int>(simplexSlots_.size());
            if (planeGaps_.size() < simplexSlots_.size()) {
                planeGaps_.resize(simplexSlots_.size());
                touchingPlane_.resize(simplexSlots_.size());
            }
            const int touching = Sweeps().planeGaps(quads_.data(), collides, simplexSlots_.data(), n, &point.x,
                                                    &normal.x,
                                                    RopeTuning::kContactMargin, planeGaps_.data(), touchingPlane_.data());
            const std::size_t first = colliderContacts_.size();
            colliderContacts_.resize(first + static_cast<std::size_t>(touching));
            Contact* out = colliderContacts_.data() + first;
            for (int t = 0; t < touching; ++t) {
                const int k = touchingPlane_[static_cast<std::size_t>(t)];
                out[t] = {k, collider.body, planeGaps_[static_cast<std::size_t>(k)]};
            }
            continue;
        }
        const ColliderPair* pairs = colliderPairs_.data() + sc.firstPair;
        for (int k = 0; k < sc.pairCount; ++k) {
            const int s = pairs[k].slot;
            const float gap = SurfaceDistance(collider.shape, PositionAt(s), nullptr) - radius_[static_cast<std::size_t>(s)];
            if (gap <= RopeTuning::kContactMargin) colliderContacts_.push_back({pairs[k].simplex, collider.body, gap});
        }
    }
}

// ------------------------------------------------------------------ queries

bool RopeWorld::Raycast(const glm::vec3& o, const glm::vec3& d, std::uint32_t filter, float maxDistance,
                        float thickness, RopeRayHit& hit) const {
    bool found = false;
    float best = 0.0f;
    for (std::size_t s = 0; s < simplexSlots_.size(); ++s) {
        const std::size_t p = static_cast<std::size_t>(simplexSlots_[s]);
        if (!CollisionFilter::CanCollide(filter, filter_[p])) continue;
        const float r = radius_[p] + thickness;
        const glm::vec3 oc = o - PositionAt(simplexSlots_[s]);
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
    std::size_t bytes = Bytes(ropes_) + Bytes(attachments_) + Bytes(colliders_) + Bytes(freeRanges_) + Bytes(x_) +
                        Bytes(y_) + Bytes(z_) + Bytes(px_) + Bytes(py_) + Bytes(pz_) + Bytes(vx_) + Bytes(vy_) +
                        Bytes(vz_) + Bytes(invMass_) + Bytes(radius_) + Bytes(filter_) + Bytes(color_) +
                        Bytes(ropeOfSlot_) + Bytes(particleOfSlot_) + Bytes(linkRest_) + Bytes(slotOf_) +
                        Bytes(simplices_) + Bytes(simplexSlots_) + Bytes(simplexOfSlot_) + Bytes(stepInvMass_) +
                        Bytes(stepTravel_) + Bytes(sweepRopes_) + Bytes(stepColliders_) + Bytes(planeFilters_) +
                        Bytes(planeFiltersFor_) + Bytes(pins_) + Bytes(leashes_) + nearPairs_.AllocatedBytes() +
                        Bytes(listedPairs_) + Bytes(listedSlots_) + Bytes(foundSlots_) + Bytes(foundDistances_) +
                        Bytes(nearestDistances_) + Bytes(leashPins_) +
                        Bytes(ax_) + Bytes(ay_) + Bytes(az_) + Bytes(skin_) + Bytes(rebinning_) + Bytes(pairsFrom_) +
                        Bytes(movers_) + Bytes(elementCoefficients_) + contactPairs_.AllocatedBytes() +
                        Bytes(contactPairsFrom_) + Bytes(colliderPairs_) + Bytes(particleContacts_) +
                        Bytes(colliderContacts_) + grid_.AllocatedBytes();
    for (const Rope& rope : ropes_)
        bytes += Bytes(rope.particleIndices) + Bytes(rope.pool) + Bytes(rope.elements) + Bytes(rope.attachments);
    for (const Attachment& att : attachments_)
        bytes += Bytes(att.particles) + Bytes(att.offsets) + Bytes(att.lastTargets);
    for (const std::vector<float>& plane : planeFilters_) bytes += Bytes(plane);
    bytes += Bytes(candidatesOf_) + Bytes(rebinStamp_) + Bytes(planeGaps_) + Bytes(touchingPlane_) + Bytes(pairGaps_) + Bytes(quads_);
    for (const std::vector<int>& candidates : candidatesOf_) bytes += Bytes(candidates);
    return bytes;
}

} // namespace engine
