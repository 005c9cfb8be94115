/*
 * Advances the texture offset by speed times frame time, so the scroll rate doesn't depend on the
 * frame rate.
 */
#include "core/BGMoveAnimation.h"

#include "engine/loop/Time.h"

void BGMoveAnimation::Update() {
    if (!isUpdate) return;
    const float step = engine::Time::deltaTime();
    offset += speed * step;
    if (offset.x > 1.0f) offset.x = 0.0f;
    if (offset.y > 1.0f) offset.y = 0.0f;
    if (material) material->SetTextureOffset("_MainTex", offset);
}
