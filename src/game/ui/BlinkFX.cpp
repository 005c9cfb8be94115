#include "ui/BlinkFX.h"

#include <cmath>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"

namespace {
// A number drawn uniformly between -limit and +limit, whatever limit's sign.
float Spread(float limit) {
    const float a = std::fabs(limit);
    return engine::Random::Range(-a, a);
}
} // namespace

void BlinkFX::OnEnable() { ActiveFX(); }

void BlinkFX::ActiveFX() {
    if (routine_ != 0) StopCoroutine(routine_);
    routine_ = 0;
    // The area is measured before the routine places its first image, so the
    // first sparkle uses this size rather than the one of the last enabling.
    if (rectTransform) rectSize = rectTransform->rect().size();
    if (blinkImgs.empty()) return;
    routine_ = StartCoroutine(Blink());
}

void BlinkFX::OnDisable() {
    if (routine_ != 0) StopCoroutine(routine_);
    routine_ = 0;
    engine::DOTween::Kill(this);
}

void BlinkFX::Place(engine::Image* image) {
    engine::RectTransform* rect = image->rectTransform();
    rect->set_localScale(glm::vec3(0.0f));
    const float rx = Spread(rectSize.x / 2.0f);
    const float ry = Spread(rectSize.y / 2.0f);
    rect->set_anchoredPosition({Spread(rx), Spread(ry)});
    rect->set_localEulerAngles(glm::vec3(0.0f));
    engine::DORotate(rect, {0.0f, 0.0f, kSpinDegrees}, timeAnim).SetId(this);
    engine::Ref<engine::RectTransform> target(rect);
    const float half = timeAnim / 2.0f;
    engine::Ref<BlinkFX> self(this);
    engine::DOScale(rect, 1.0f, half).SetId(this).OnComplete([self, target, half] {
        if (self && target) engine::DOScale(target.get(), 0.0f, half).SetId(self.get());
    });
}

engine::Routine BlinkFX::Blink() {
    while (true) {
        for (std::size_t i = 0; i < blinkImgs.size(); ++i) {
            if (blinkImgs[i]) Place(blinkImgs[i].get());
            co_await engine::WaitForSeconds(timeAnim / 2.0f);
        }
    }
}
