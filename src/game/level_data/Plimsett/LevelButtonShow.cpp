/*
 * Runs an endless scale tween on the button and ends it when the component is disabled. The
 * transform is the tween's target, which is how OnDisable finds it.
 */
#include "level_data/Plimsett/LevelButtonShow.h"

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"

namespace Plimsett {

namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f; // each way
} // namespace

void LevelButtonShow::AnimScale() {
    engine::Ref<engine::Transform> self(transform());
    engine::DOTween::To([self] { return self ? self->localScale() : glm::vec3(1.0f); },
                        [self](glm::vec3 s) {
                            if (self) self->set_localScale(s);
                        },
                        glm::vec3(kPulseScale), kPulseSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(transform());
}

void LevelButtonShow::OnDisable() {
    // The tween has to go before the scale is reset, or its next step would overwrite the normal
    // size.
    engine::DOTween::Kill(transform());
    transform()->set_localScale(glm::vec3(1.0f));
}

} // namespace Plimsett
