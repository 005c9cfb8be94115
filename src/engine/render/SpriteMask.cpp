/*
 * Tests a renderer's place against the mask's range, looking the layer names up on each call.
 */
#include "engine/render/SpriteMask.h"

#include <utility>

#include "engine/render/SortingLayer.h"

namespace engine {

bool SpriteMask::Reaches(int layerValue, int order) const {
    if (!isCustomRangeActive) return true;
    const std::pair<int, int> at{layerValue, order};
    const std::pair<int, int> back{SortingLayer::GetLayerValueFromName(backSortingLayerName), backSortingOrder};
    const std::pair<int, int> front{SortingLayer::GetLayerValueFromName(frontSortingLayerName), frontSortingOrder};
    // Pairs compare layer first: from back (0, 5) to front (1, 2), (0, 6) is reached but (1, 3) is
    // not.
    return back < at && at <= front;
}

} // namespace engine
