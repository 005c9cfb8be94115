#pragma once
// A coloured sprite piece of a map-stage board with the hole masks that lie
// on it.

#include <vector>

#include "board/building/HolderMask.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Vornic {

class SpriteID : public engine::Component {
    COMPONENT(Vornic, SpriteID)
public:
    // Set by the piece template.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::SpriteRenderer> spriteRendererStroke;
    // The hole masks created on the piece.
    std::vector<engine::Ref<HolderMask>> listHolderMask;
};

} // namespace Vornic
