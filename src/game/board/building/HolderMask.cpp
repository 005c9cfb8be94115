/*
 * Stores the hole linked to a mask and puts the mask's sprite, stroke and cutting range on one
 * sorting layer, skipping parts that are unset.
 */
#include "board/building/HolderMask.h"

#include "board/building/PinPoint.h"

namespace Vornic {

void HolderMask::PinPointPlace(PinPoint* hole) { pinPointPlace_ = hole; }

void HolderMask::SetLayer(const std::string& sortingLayer) {
    if (spriteRenderer) {
        spriteRenderer->sortingLayerName = sortingLayer;
        spriteRenderer->sortingOrder = kSpriteOrder;
    }
    if (spriteRendererStroke) {
        spriteRendererStroke->sortingLayerName = sortingLayer;
        spriteRendererStroke->sortingOrder = kStrokeOrder;
    }
    if (spriteMask) {
        // The range runs from 0 to 2, so orders 1 and 2 fall inside it.
        spriteMask->isCustomRangeActive = true;
        spriteMask->backSortingLayerName = sortingLayer;
        spriteMask->backSortingOrder = kMaskBackOrder;
        spriteMask->frontSortingLayerName = sortingLayer;
        spriteMask->frontSortingOrder = kMaskFrontOrder;
    }
}

} // namespace Vornic
