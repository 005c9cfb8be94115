#pragma once
// The staggered slide-in of the main menu's side buttons: every button waits
// off to its side, then the ones shown slide to x = 0 one after another,
// `delay` seconds apart, each over `duration` seconds eased by `curve`. Its
// tweens are tagged with the component and end when it is disabled.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

class AnimMainScreen : public engine::Component {
    COMPONENT(, AnimMainScreen)
public:
    // Where the buttons of each side wait (canvas units).
    static constexpr glm::vec2 kLeftStart{-500.0f, 0.0f};
    static constexpr glm::vec2 kRightStart{500.0f, 0.0f};
    // Seconds before the slides start, so the buttons shown are known.
    static constexpr float kStartDelay = 0.1f;

    std::vector<engine::Ref<engine::RectTransform>> listLeft;
    std::vector<engine::Ref<engine::RectTransform>> listRight;
    engine::AnimationCurve curve;
    float delay = 0.0f;
    float duration = 0.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SlideIn(const std::vector<engine::Ref<engine::RectTransform>>& list);
};
