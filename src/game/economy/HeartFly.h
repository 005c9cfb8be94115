#pragma once
// A flying heart: it fades and grows in, then hops to the counter with a
// short swell, always in the same short time.

#include "economy/ItemFlyBase.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class HeartFly : public ItemFlyBase {
    COMPONENT(, HeartFly)
public:
    static constexpr float kAppearTime = 0.35f;
    // Every heart flies this long, whatever the flight asks.
    static constexpr float kFlightTime = 0.35f;
    static constexpr float kSwellScale = 1.3f;

    engine::Ref<engine::Image> icon;

    void Initialize() override;
    engine::Tween AnimAppear() override;
    engine::Tween MoveTo(const glm::vec3& destination, float time) override;
};
