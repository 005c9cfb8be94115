/*
 * Accepts a screen point only inside its object's box; on a plain transform the cast gives null
 * and none passes.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(glm::vec2 screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(dynamic_cast<const RectTransform*>(transform()),
                                                              screenPoint);
}

} // namespace engine
