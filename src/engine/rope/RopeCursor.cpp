#include "engine/rope/RopeCursor.h"

#include <algorithm>
#include <cmath>

#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"

namespace engine {

RopeActor* RopeCursor::rope() const { return GetComponent<RopeActor>(); }

void RopeCursor::set_cursorMu(float mu) {
    cursorMu_ = std::clamp(mu, 0.0f, 1.0f);
    if (RopeActor* actor = rope(); actor && actor->isLoaded()) OnRopeLoaded();
}

void RopeCursor::OnRopeLoaded() {
    RopeActor* actor = rope();
    const int count = actor ? static_cast<int>(actor->elements().size()) : 0;
    element_ = count == 0 ? 0 : std::clamp(static_cast<int>(std::floor(cursorMu_ * float(count))), 0, count - 1);
}

void RopeCursor::OnElementRemoved(int index) {
    if (index < element_) --element_;
    RopeActor* actor = rope();
    const int count = actor ? static_cast<int>(actor->elements().size()) : 0;
    element_ = std::clamp(element_, 0, std::max(count - 1, 0));
}

bool RopeCursor::ChangeLength(float newLength) {
    RopeActor* actor = rope();
    if (!actor || !actor->isLoaded() || actor->elements_.empty()) return false;
    RopeSolver& solver = *actor->solver_;
    auto& elements = actor->elements_;
    const std::size_t c =
        static_cast<std::size_t>(std::clamp(element_, 0, static_cast<int>(elements.size()) - 1));
    const float spacing = actor->blueprint_.interParticleDistance();
    const float delta = std::max(newLength, 0.0f) - actor->restLength_;
    bool particlesChanged = false;

    if (delta > 0.0f) {
        elements[c].restLength += delta;
        // Pay out: while the cursor element is longer than the spacing, a
        // spare particle splits it; the far part keeps the full spacing.
        while (elements[c].restLength > spacing * (1.0f + RopeTuning::kSplitTolerance)) {
            const int own = actor->TakePooled();
            if (own < 0) {
                // No spares left: the rope is as long as its particles can
                // make it. An element left longer than the spacing would keep
                // the rope stretched, and a length control that answers the
                // stretch by asking for more would grow it without end.
                elements[c].restLength = spacing;
                break;
            }
            const std::size_t n = static_cast<std::size_t>(actor->solverIndices_[static_cast<std::size_t>(own)]);
            RopeElement& e = elements[c];
            const std::size_t a = static_cast<std::size_t>(e.particle1), b = static_cast<std::size_t>(e.particle2);
            const float nearPart = e.restLength - spacing;
            const float share = e.restLength > 0.0f ? nearPart / e.restLength : 0.0f;
            solver.positions_[n] = solver.positions_[a] + (solver.positions_[b] - solver.positions_[a]) * share;
            solver.prevPositions_[n] = solver.positions_[n];
            solver.velocities_[n] = solver.velocities_[a] + (solver.velocities_[b] - solver.velocities_[a]) * share;
            solver.invMasses_[n] = solver.invMasses_[a];
            solver.radii_[n] = solver.radii_[a];
            solver.colors_[n] = solver.colors_[a];
            solver.filters_[n] = actor->filterOverride_ ? *actor->filterOverride_ : solver.filters_[a];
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
            actor->ReturnToPool(actor->OwnIndexOf(absorbed));
            particlesChanged = true;
        }
        elements[c].restLength = std::max(length, 0.0f);
    }

    float rest = 0.0f;
    for (const RopeElement& e : elements) rest += e.restLength;
    actor->restLength_ = rest;
    if (particlesChanged) solver.RebuildSimplices();
    return true;
}

} // namespace engine
