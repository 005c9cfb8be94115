/*
 * UpdateBar sets the fill at once and starts two countdowns that Update runs down: one hides the
 * bar, the other holds the shrink bar back before it follows the fill.
 */
#include "ui/SpriteBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"

void SpriteBar::Initialize() {
    if (fillbar) {
        glm::vec3 scale = fillbar->localScale();
        scale.x = 1.0f;
        if (scaleY) scale.y = 1.0f;
        fillbar->set_localScale(scale);
    }
    Deactive();
}

void SpriteBar::UpdateBar(float normalisedAmount) {
    const float a = std::max(normalisedAmount, 0.0f);
    gameObject()->SetActive(true);
    if (fillbar) {
        const glm::vec3 scale = fillbar->localScale();
        fillbar->set_localScale({a, scaleY ? a : scale.y, scale.z});
    }
    deactiveTimer = kShowTime;
    // Each change restarts the wait, so the shrink bar stays put through a quick run of drops.
    shrinkTimer = shrinkTime;
}

void SpriteBar::Deactive() { gameObject()->SetActive(false); }

void SpriteBar::Update() {
    const float dt = engine::Time::deltaTime();
    if (deactiveTimer > 0.0f) {
        deactiveTimer -= dt;
        if (deactiveTimer <= 0.0f) Deactive();
    }
    if (!shrinkBar) return;
    if (shrinkTimer > 0.0f) {
        shrinkTimer -= dt;
        return;
    }
    if (!fillbar) return;
    glm::vec3 scale = shrinkBar->localScale();
    // With the fill at 0.5 and the shrink bar at 1, the next frames give 0.95, then 0.905; it
    // nears the fill without passing it.
    scale.x += (fillbar->localScale().x - scale.x) * kShrinkStep;
    shrinkBar->set_localScale(scale);
}
