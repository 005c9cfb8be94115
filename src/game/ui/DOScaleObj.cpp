/*
 * Restarts the scaling on each enabling, with the start scale already in place during the delay.
 */
#include "ui/DOScaleObj.h"

#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"

void DOScaleObj::OnEnable() {
    tween_.Kill();
    transform()->set_localScale(start);
    tween_ = engine::DOScale(transform(), end, duration);
    tween_.SetEase(animCurve).SetDelay(delay);
}

void DOScaleObj::OnDisable() { tween_.Kill(); }
