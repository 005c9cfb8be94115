#pragma once
// The ice on a knot: it holds a number of hits; the knot it covers keeps
// its reference until the ice breaks.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vornic {
class KnotBase;
}

class IceKnot : public engine::Component {
    COMPONENT(, IceKnot)
public:
    int iceCount = 0;
    engine::Ref<Vornic::KnotBase> knot;

    // Covers the knot with ice that takes `count` hits.
    void Initialize(int count, Vornic::KnotBase* owner);
};
