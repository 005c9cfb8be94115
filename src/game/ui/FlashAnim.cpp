/*
 * Awake fits the mask to the parent image, reads the mask's edges and starts an endless sweep of
 * the flash between them.
 */
#include "ui/FlashAnim.h"

#include <glm/vec3.hpp>

#include "engine/core/Rect.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/RectTransform.h"

void FlashAnim::Awake() {
    if (!maskImg) return;
    engine::RectTransform* mask = maskImg->rectTransform();
    if (parentImg) {
        const engine::Rect parentBox = parentImg->rectTransform()->rect();
        mask->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, parentBox.width);
        mask->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, parentBox.height);
    }
    // Read after the resizing above, or the edges would be the old ones.
    const engine::Rect box = mask->rect();
    startX = box.xMin();
    endX = box.xMax();
    StartAnimFlash();
}

void FlashAnim::StartAnimFlash() {
    if (!flashImg) return;
    engine::Transform* flash = flashImg->transform();
    // A restart must end the earlier endless move, or two would drive the same transform.
    engine::DOKill(flash);
    glm::vec3 at = flash->localPosition();
    at.x = startX - kLeadIn;
    flash->set_localPosition(at);
    engine::DOLocalMoveX(flash, endX, kSweepTime).SetLoops(-1);
}
