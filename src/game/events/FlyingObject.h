#pragma once
// A flying reward label (for the in-level screen, the bonus seconds that fly
// to the clock): a copy of a template label pops up, may let its inner part
// hop once, curves to its target in half a second and then goes away.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace engine {
class Text;
}

class FlyingObject : public engine::Component {
    COMPONENT(, FlyingObject)
public:
    // Seconds of the pop, of the inner part's hop, and of the flight.
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kJumpSeconds = 0.35f;
    static constexpr float kFlySeconds = 0.5f;
    // Height of the hop and sideways bend of the flight (canvas units).
    static constexpr float kJumpHeight = 60.0f;
    static constexpr float kCurveBend = 150.0f;

    // The label's amount text, its extra bonus text, and the part that hops.
    engine::Ref<engine::Text> txtAmount;
    engine::Ref<engine::Text> txtBonus;
    engine::Ref<engine::Transform> ticketPart;

    // Flies from start to end (local positions under the label's parent);
    // afterJump runs when the hop lands, done on arrival, after which the
    // label is destroyed. The label's parent is the coordinate frame; `target`
    // is the transform the label reaches.
    void VisualFly4(glm::vec3 start, glm::vec3 end, engine::Transform* target, engine::Ease ease,
                    std::function<void()> afterJump, std::function<void()> done, bool withJump);

protected:
    void OnDestroy() override;
};
