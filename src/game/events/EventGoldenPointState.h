#pragma once
// One step of the golden event's multiplier strip: its "x{0}" text and the
// arrow towards the previous step.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class EventGoldenPointState : public engine::Component {
    COMPONENT(, EventGoldenPointState)
public:
    engine::Ref<engine::Text> pointText;
    engine::Ref<engine::Image> arrowImg;

    void Init(std::int32_t multiplier);
    void TurnOnArrow(bool on);

protected:
    void OnDestroy() override;
};
