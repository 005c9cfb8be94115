#pragma once
// Sparkles over an area: one image after another pops up at a random spot,
// turns half a turn and shrinks away, the next starting when the one before
// is half done, over and over while the component is enabled. Its tweens
// are tagged with the component.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class BlinkFX : public engine::Component {
    COMPONENT(, BlinkFX)
public:
    // Seconds per sparkle on a fresh component.
    static constexpr float kDefaultTimeAnim = 2.0f;
    // Degrees a sparkle turns about z while it shows.
    static constexpr float kSpinDegrees = -180.0f;

    engine::Ref<engine::RectTransform> rectTransform;
    std::vector<engine::Ref<engine::Image>> blinkImgs;
    float timeAnim = kDefaultTimeAnim;
    // Width and height of the area the sparkles are placed in.
    glm::vec2 rectSize{0.0f, 0.0f};

    // Starts the sparkles over.
    void ActiveFX();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Blink();
    void Place(engine::Image* image);

    engine::RoutineId routine_ = 0;
};
