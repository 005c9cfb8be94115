/*
 * Waits with a delayed call, then starts the turn from inside it, on the rect transform or else
 * the plain transform.
 */
#include "ui/DORotateRectTranformObj.h"

#include "engine/core/Ref.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/RectTransform.h"

void DORotateRectTranformObj::OnEnable() {
    tween_.Kill();
    engine::Ref<DORotateRectTranformObj> self(this);
    tween_ = engine::DOVirtual::DelayedCall(delay, [self] {
        if (!self) return;
        engine::Transform* rect = self->GetComponent<engine::RectTransform>();
        if (!rect) rect = self->transform();
        // The turn takes the place of the wait in tween_, so OnDisable stops whichever of the two
        // is running.
        self->tween_ = engine::DORotate(rect, self->angle, self->duration, engine::RotateMode::Fast);
    });
}

void DORotateRectTranformObj::OnDisable() { tween_.Kill(); }
