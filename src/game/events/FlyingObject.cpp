#include "events/FlyingObject.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"

void FlyingObject::VisualFly4(glm::vec3 start, glm::vec3 end, engine::Transform*, engine::Ease ease,
                              std::function<void()> afterJump, std::function<void()> done, bool withJump) {
    engine::Transform* self = transform();
    self->set_localPosition(start);
    self->set_localScale(glm::vec3(0.0f));

    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    sequence.Append(engine::DOScale(self, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack));
    if (withJump) {
        if (engine::Transform* part = ticketPart.get()) {
            const glm::vec3 rest = part->localPosition();
            sequence.Append(engine::DOLocalJump(part, rest, kJumpHeight, 1, kJumpSeconds));
        } else {
            sequence.AppendInterval(kJumpSeconds);
        }
        sequence.AppendCallback([afterJump = std::move(afterJump)] {
            if (afterJump) afterJump();
        });
    }
    // A quadratic curve bent to the side of the straight line.
    const glm::vec3 middle = (start + end) * 0.5f + glm::vec3(kCurveBend, 0.0f, 0.0f);
    engine::Ref<FlyingObject> ref(this);
    sequence.Append(engine::DOTween::To([] { return 0.0f; },
                                        [ref, start, middle, end](float t) {
                                            if (FlyingObject* label = ref.get()) {
                                                const float u = 1.0f - t;
                                                label->transform()->set_localPosition(
                                                    u * u * start + 2.0f * u * t * middle + t * t * end);
                                            }
                                        },
                                        1.0f, kFlySeconds)
                        .SetEase(ease));
    sequence.OnComplete([ref, done = std::move(done)] {
        if (done) done();
        if (FlyingObject* label = ref.get()) engine::Object::Destroy(label->gameObject());
    });
}

void FlyingObject::OnDestroy() { engine::DOTween::Kill(this); }
