/*
 * Records the colour last shown, then passes it to RopeColor; the renderer is ignored.
 */
#include "board/ropes/AbsRope.h"

namespace Vornic {

void AbsRope::SetColor(engine::MeshRenderer* /*renderer*/, const glm::vec4& color) {
    shownColor_ = color;
    RopeColor(color);
}

} // namespace Vornic
