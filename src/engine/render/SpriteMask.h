#pragma once
// Clips sprites by the shape of its sprite (a sheet or a disc, as the sprite
// is drawn), laid on its object as a sprite renderer would lie there; the
// mask itself is never drawn. It clips the sprite renderers whose mask
// interaction asks for masks: each is shown only inside the masks that
// reach it, or only outside them. A mask reaches every such renderer, or,
// with its custom range on, only those whose sorting (layer, then order)
// lies above the back of the range and up to its front.

#include <string>

#include "engine/core/Component.h"

namespace engine {

class SpriteMask : public Component {
    COMPONENT(engine, SpriteMask)
public:
    std::string sprite;
    bool isCustomRangeActive = false;
    // The range's back (excluded) and front (included).
    std::string backSortingLayerName = "Default";
    int backSortingOrder = 0;
    std::string frontSortingLayerName = "Default";
    int frontSortingOrder = 0;

    // Whether a renderer on that layer value and order lies in the range.
    bool Reaches(int layerValue, int order) const;
};

} // namespace engine
