/*
 * Lets a screen point through only inside its object's box; without a RectTransform the cast gives
 * null and nothing passes.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(glm::vec2 screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(dynamic_cast<const RectTransform*>(transform()),
                                                              screenPoint);
}

} // namespace engine
