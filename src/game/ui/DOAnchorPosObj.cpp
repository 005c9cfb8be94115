/*
 * Restarts the move on each enabling; the rect is put at start before the delay begins, so it
 * waits there.
 */
#include "ui/DOAnchorPosObj.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UiShortcuts.h"

void DOAnchorPosObj::OnEnable() {
    if (!rect) rect = GetComponent<engine::RectTransform>();
    tween_.Kill();
    if (!rect) return;
    rect->set_anchoredPosition(start);
    tween_ = engine::DOAnchorPos(rect.get(), end, dur);
    tween_.SetEase(animCurve).SetDelay(delay).SetLoops(loops);
}

void DOAnchorPosObj::OnDisable() { tween_.Kill(); }
