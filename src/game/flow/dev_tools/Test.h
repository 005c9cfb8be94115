#pragma once
// A developer's tool on a rope object: pins every particle group of the
// rope to the target of the object's first attachment, and takes those pins
// off again.
//
// Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleAttachment;
}

class Test : public engine::Component {
    COMPONENT(, Test)
public:
    // The attachments TestRope added.
    std::vector<engine::Ref<engine::ParticleAttachment>> list;

    void TestRope();
    void Remove();
};
