#pragma once
// The length cursor of the rope on its object: it changes the rope's rest
// length at one element, the cursor element, by letting that element grow
// and splitting new particles off it from the rope's pool, or by letting it
// shrink and absorbing the particles after it back into the pool. Elements
// before the cursor are never touched, so a rope keeps at least
// cursorElementIndex() + 2 active particles however short it is asked to be.
// The cursor element is chosen from cursorMu (0 the first element, 1 the
// last) when the rope is loaded; the rope's world keeps it (a tear before it
// moves it down).

#include "engine/core/Component.h"
#include "engine/rope/RopeTuning.h"

namespace engine {

class RopeActor;

class RopeCursor : public Component {
    COMPONENT(engine, RopeCursor)
public:
    float cursorMu() const { return cursorMu_; }
    void set_cursorMu(float mu);
    int cursorElementIndex() const;

    // Asks for a new rest length (units, not below 0); false when the rope
    // on this object is not loaded.
    bool ChangeLength(float newLength);

    RopeActor* rope() const;

    // Places the cursor on the freshly loaded rope (called by RopeActor).
    void OnRopeLoaded();

private:
    float cursorMu_ = RopeTuning::kDefaultCursorMu;
};

} // namespace engine
