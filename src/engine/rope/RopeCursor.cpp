/*
 * Forwards cursor placement and length changes to the solver's world, which holds the cursor
 * element. This component stores just the wanted position along the rope.
 */
#include "engine/rope/RopeCursor.h"

#include <algorithm>

#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"

namespace engine {

RopeActor* RopeCursor::rope() const { return GetComponent<RopeActor>(); }

// Clamps to 0..1, so 1.5 becomes 1. On a loaded rope the cursor is placed again immediately;
// otherwise the value waits for OnRopeLoaded.
void RopeCursor::set_cursorMu(float mu) {
    cursorMu_ = std::clamp(mu, 0.0f, 1.0f);
    if (RopeActor* actor = rope(); actor && actor->isLoaded()) OnRopeLoaded();
}

int RopeCursor::cursorElementIndex() const {
    const RopeActor* actor = rope();
    return actor && actor->isLoaded() ? actor->solver()->world().cursorElement(actor->handle()) : 0;
}

void RopeCursor::OnRopeLoaded() {
    if (RopeActor* actor = rope(); actor && actor->isLoaded()) actor->solver()->world().SetCursor(actor->handle(), cursorMu_);
}

bool RopeCursor::ChangeLength(float newLength) {
    RopeActor* actor = rope();
    if (!actor || !actor->isLoaded() || actor->elements().empty()) return false;
    actor->solver()->world().ChangeLength(actor->handle(), newLength);
    return true;
}

} // namespace engine
